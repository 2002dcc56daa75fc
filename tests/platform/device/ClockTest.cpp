#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/device/DeviceClock.h"
#include "platform/device/TrustedClock.h"
#include "tests/support/TestGame.h"

namespace {

using namespace std::chrono;
using engine::CivilCalendar;
using engine::DeviceClock;
using engine::LocalTime;
using engine::TimePoint;
using engine::TrustedClock;

// 2026-01-01 00:00:00 UTC.
const TimePoint kNewYear = CivilCalendar::FromFields(2026, 1, 1, 0, 0, 0);

class ClockTest : public support::GameTest {
 protected:
  void FreezeDevice(TimePoint at) {
    deviceNow = at;
    DeviceClock::SetSource([this] { return deviceNow; });
  }
  void FreezeMonotonic() {
    TrustedClock::SetMonotonicSource([this] { return monotonic; });
  }
  TimePoint deviceNow;
  nanoseconds monotonic{0};
};

TEST_F(ClockTest, CalendarFieldsRoundTripAndRollOver) {
  EXPECT_EQ(DeviceClock::ToUnixMilliseconds(kNewYear), 1767225600000LL);
  struct Case {
    int y, mo, d, h, mi, s;
    LocalTime expected;
  };
  const std::vector<Case> cases{
      {2026, 3, 5, 9, 7, 3, {2026, 3, 5, 9, 7, 3, 0, 4, seconds(0)}},
      {2025, 13, 1, 0, 0, 0, {2026, 1, 1, 0, 0, 0, 0, 4, seconds(0)}},   // month 13 is next January
      {2024, 2, 30, 0, 0, 0, {2024, 3, 1, 0, 0, 0, 0, 5, seconds(0)}},   // leap year: Feb 30 is Mar 1
      {2026, 1, 1, 23, 59, 60, {2026, 1, 2, 0, 0, 0, 0, 5, seconds(0)}}, // a second past midnight
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CivilCalendar::ToFields(CivilCalendar::FromFields(c.y, c.mo, c.d, c.h, c.mi, c.s), seconds(0)), c.expected)
        << c.expected.ToString();
  }
}

TEST_F(ClockTest, OffsetMovesTheDeviceClockButNotTheTrustedOne) {
  FreezeDevice(kNewYear);
  FreezeMonotonic();
  EXPECT_EQ(TrustedClock::UtcNow(), kNewYear);  // anchored on first use
  DeviceClock::SetOffset(hours(-30));
  EXPECT_EQ(DeviceClock::UtcNow(), kNewYear - hours(30));
  EXPECT_EQ(TrustedClock::UtcNow(), kNewYear);
  deviceNow = kNewYear + hours(500);  // the player sets the clock weeks ahead
  monotonic += seconds(90);           // while 90 s really pass
  EXPECT_EQ(TrustedClock::UtcNow(), kNewYear + seconds(90));
  TrustedClock::SetOffset(hours(2));
  EXPECT_EQ(TrustedClock::UtcNow(), kNewYear + seconds(90) + hours(2));
}

TEST_F(ClockTest, ResetTrustedClockTakesTheDeviceClockAgain) {
  FreezeDevice(kNewYear);
  FreezeMonotonic();
  ASSERT_EQ(TrustedClock::UtcNow(), kNewYear);
  deviceNow = kNewYear + hours(5);
  TrustedClock::Reset();
  FreezeMonotonic();
  EXPECT_EQ(TrustedClock::UtcNow(), kNewYear + hours(5));
  TrustedClock::Anchor(kNewYear - hours(1));
  EXPECT_EQ(TrustedClock::UtcNow(), kNewYear - hours(1));
}

TEST_F(ClockTest, TheSystemTrustedClockRunsWithRealTime) {
  const TimePoint first = TrustedClock::UtcNow();
  const TimePoint second = TrustedClock::UtcNow();
  EXPECT_GE(second, first);
  EXPECT_LT(abs(duration_cast<seconds>(first - system_clock::now()).count()), 5);
}

TEST_F(ClockTest, LocalReadingsFollowATimeZoneChangeAtOnce) {
  FreezeDevice(CivilCalendar::FromFields(2026, 1, 1, 22, 30, 0));
  FreezeMonotonic();
  DeviceClock::SetFixedZone(hours(1));
  EXPECT_EQ(DeviceClock::Now().ToString(), "2026-01-01 23:30:00");
  EXPECT_EQ(TrustedClock::Now().ToString(), "2026-01-01 23:30:00");
  DeviceClock::SetFixedZone(hours(9));  // the player flies east
  EXPECT_EQ(DeviceClock::Now().ToString(), "2026-01-02 07:30:00");
  EXPECT_EQ(DeviceClock::Now().utcOffset, hours(9));
  EXPECT_EQ(TrustedClock::Now().ToString(), "2026-01-02 07:30:00");
  EXPECT_EQ(TrustedClock::UtcNow(), CivilCalendar::FromFields(2026, 1, 1, 22, 30, 0));  // the moment did not move
  DeviceClock::SetFixedZone(-hours(5) - minutes(30));
  EXPECT_EQ(DeviceClock::Now().ToString(), "2026-01-01 17:00:00");
}

TEST_F(ClockTest, LocalReadingsBecomeMomentsAcrossDaylightSavingChanges) {
  // A zone at +1 that moves to +2 at 2026-03-29 01:00 UTC and back at 2026-10-25 01:00 UTC.
  const TimePoint spring = CivilCalendar::FromFields(2026, 3, 29, 1, 0, 0);
  const TimePoint autumn = CivilCalendar::FromFields(2026, 10, 25, 1, 0, 0);
  DeviceClock::SetZone([=](TimePoint utc) { return utc >= spring && utc < autumn ? hours(2) : hours(1); });
  struct Case {
    const char* what;
    int mo, d, h, mi;
    TimePoint expected;
  };
  const std::vector<Case> cases{
      {"winter", 1, 10, 12, 0, CivilCalendar::FromFields(2026, 1, 10, 11, 0, 0)},
      {"summer", 7, 10, 12, 0, CivilCalendar::FromFields(2026, 7, 10, 10, 0, 0)},
      {"skipped hour lands after the gap", 3, 29, 2, 30, CivilCalendar::FromFields(2026, 3, 29, 1, 30, 0)},
      {"repeated hour takes the earlier moment", 10, 25, 2, 30, CivilCalendar::FromFields(2026, 10, 25, 0, 30, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeviceClock::FromLocal(2026, c.mo, c.d, c.h, c.mi, 0), c.expected) << c.what;
  }
  EXPECT_EQ(DeviceClock::ToLocal(spring - seconds(1)).ToString(), "2026-03-29 01:59:59");
  EXPECT_EQ(DeviceClock::ToLocal(spring).ToString(), "2026-03-29 03:00:00");
}

TEST_F(ClockTest, ResetPutsTheDeviceClockBackOnTheSystem) {
  DeviceClock::SetOffset(hours(48));
  DeviceClock::SetFixedZone(hours(3));
  DeviceClock::Reset();
  EXPECT_EQ(DeviceClock::Offset(), milliseconds(0));
  EXPECT_LT(abs(duration_cast<seconds>(DeviceClock::UtcNow() - system_clock::now()).count()), 5);
  EXPECT_EQ(DeviceClock::UtcOffset(kNewYear), DeviceClock::SystemZoneOffset(kNewYear));
}

}  // namespace
