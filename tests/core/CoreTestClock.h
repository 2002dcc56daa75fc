#pragma once
// The device clock held at a moment the test sets, in a zone of fixed offset, and the clock that
// resists device changes frozen where the test anchors it. Both go back to the system's on
// destruction (the core reset hook does so too).
#include <chrono>
#include <memory>

#include "platform/device/DeviceClock.h"
#include "platform/device/TrustedClock.h"

namespace coretest {

class TestClock final {
 public:
  TestClock() {
    engine::DeviceClock::SetSource([now = now_] { return *now; });
    engine::DeviceClock::SetFixedZone(std::chrono::seconds(0));
    engine::TrustedClock::SetMonotonicSource([] { return std::chrono::nanoseconds(0); });
    engine::TrustedClock::Anchor(*now_);
  }
  ~TestClock() {
    engine::DeviceClock::Reset();
    engine::TrustedClock::Reset();
  }
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;

  // The device's zone; the device clock's moment stays where it was.
  void Zone(std::chrono::minutes utcOffset) {
    zone_ = utcOffset;
    engine::DeviceClock::SetFixedZone(std::chrono::duration_cast<std::chrono::seconds>(utcOffset));
  }
  // The device clock shows these local fields (in the current zone) from now on.
  void Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    *now_ = engine::CivilCalendar::FromFields(year, month, day, hour, minute, second) - zone_;
  }
  void Utc(engine::TimePoint moment) { *now_ = moment; }
  void Advance(std::chrono::system_clock::duration by) { *now_ += by; }
  engine::TimePoint UtcNow() const { return *now_; }
  // The trusted clock reads this moment until anchored again.
  static void Trusted(engine::TimePoint moment) { engine::TrustedClock::Anchor(moment); }

 private:
  std::shared_ptr<engine::TimePoint> now_ =
      std::make_shared<engine::TimePoint>(engine::CivilCalendar::FromFields(2026, 3, 5, 12, 0, 0));
  std::chrono::minutes zone_{0};
};

}  // namespace coretest
