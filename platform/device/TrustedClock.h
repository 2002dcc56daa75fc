#pragma once
// The clock that resists changes of the device clock. It takes the device clock's reading once
// (at first use) and from then on advances only with the monotonic clock, so a player who sets
// the device clock forward or back while the game runs moves neither timers nor rewards. Local
// readings use the device's time zone of the moment, like the device clock.
//
// It cannot see a change made before the game started: a desktop has no trusted time source,
// and the game does not ask a server.
#include <chrono>
#include <functional>

#include "platform/device/DeviceClock.h"

namespace engine {

class TrustedClock final {
 public:
  TrustedClock() = delete;
  using MonotonicSource = std::function<std::chrono::nanoseconds()>;

  static TimePoint UtcNow();
  static LocalTime Now();

  // Test hooks. The offset shifts this clock alone.
  static void SetOffset(std::chrono::milliseconds offset);
  // Takes `utc` as the time now, from which the clock runs on.
  static void Anchor(TimePoint utc);
  // nullptr: std::chrono::steady_clock.
  static void SetMonotonicSource(MonotonicSource source);
  // Forgets the anchor (the next reading takes the device clock again), the offset and the source.
  static void Reset();
};

}  // namespace engine
