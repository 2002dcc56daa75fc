/*
 * Keeps one process-wide clock state behind a mutex and computes a reading as the anchor plus the
 * monotonic time since it plus a test offset. UtcNow does the arithmetic and sets the anchor if
 * there is none; Now converts that result to local time. The setters change the same state under
 * the same lock.
 */
#include "platform/device/TrustedClock.h"

#include <mutex>
#include <optional>

namespace engine {
namespace {

using namespace std::chrono;

struct State {
  std::mutex mutex;
  std::optional<TimePoint> anchorUtc;
  nanoseconds anchorMonotonic{0};
  milliseconds offset{0};
  TrustedClock::MonotonicSource monotonic;
};

State& S() {
  static State state;
  return state;
}

// Called with the lock held, so a custom source must not call back into this clock.
nanoseconds Monotonic(const State& s) {
  return s.monotonic ? s.monotonic() : duration_cast<nanoseconds>(steady_clock::now().time_since_epoch());
}

}  // namespace

TimePoint TrustedClock::UtcNow() {
  State& s = S();
  std::unique_lock lock(s.mutex);
  if (!s.anchorUtc) {
    lock.unlock();
    const TimePoint device = DeviceClock::UtcNow();  // outside the lock: the device source may be a test's
    lock.lock();
    // Another thread may have anchored while the lock was open; its anchor then stands.
    if (!s.anchorUtc) {
      s.anchorUtc = device;
      s.anchorMonotonic = Monotonic(s);
    }
  }
  // With an anchor of 12:00:00, 90 s elapsed and an offset of 500 ms, the result is 12:01:30.5.
  const nanoseconds elapsed = Monotonic(s) - s.anchorMonotonic;
  return *s.anchorUtc + duration_cast<system_clock::duration>(elapsed) + s.offset;
}

LocalTime TrustedClock::Now() { return DeviceClock::ToLocal(UtcNow()); }

void TrustedClock::SetOffset(std::chrono::milliseconds offset) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.offset = offset;
}

void TrustedClock::Anchor(TimePoint utc) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.anchorUtc = utc;
  s.anchorMonotonic = Monotonic(s);
}

void TrustedClock::SetMonotonicSource(MonotonicSource source) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  // Keep the reading continuous across the switch.
  if (s.anchorUtc) {
    // Measured with the old source, since the two sources need not share a zero point.
    const nanoseconds elapsed = Monotonic(s) - s.anchorMonotonic;
    s.anchorUtc = *s.anchorUtc + duration_cast<system_clock::duration>(elapsed);
  }
  s.monotonic = std::move(source);
  s.anchorMonotonic = Monotonic(s);
}

void TrustedClock::Reset() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.anchorUtc.reset();
  s.anchorMonotonic = nanoseconds(0);
  s.offset = milliseconds(0);
  s.monotonic = nullptr;
}

}  // namespace engine
