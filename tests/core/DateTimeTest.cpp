// The date type and its two stored forms' numeric half: ticks, kinds, zones and the decimal text
// every dated entry of the saved progress is kept in.
#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "platform/device/DeviceClock.h"
#include "tests/core/CoreTestClock.h"
#include "tests/support/TestGame.h"

using engine::CivilCalendar;
using std::chrono::hours;
using std::chrono::minutes;
using DateTimeTest = support::GameTest;

namespace {

// Builds a date for the tests and reports bad fields as a failure. It then returns the first tick
// instead of reading an empty optional. EXPECT is used because ASSERT cannot stand in a function
// that returns a value.
DateTime Fields(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, DateTimeKind kind = DateTimeKind::Unspecified) {
  std::optional<DateTime> date = DateTime::FromFields(y, mo, d, h, mi, s, 0, kind);
  EXPECT_TRUE(date.has_value()) << y << "-" << mo << "-" << d;
  return date.value_or(DateTime{});
}

// Pins the stored number itself, because a round trip alone would also pass if writing and reading
// changed together.
TEST_F(DateTimeTest, TheStoredExampleIsBitExact) {
  coretest::TestClock clock;
  clock.Zone(hours(3));
  const engine::TimePoint newYearUtc = CivilCalendar::FromFields(2026, 1, 1, 0, 0, 0);

  const DateTime utc = Fields(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  // Ticks are 100 ns long and count from 0001-01-01: 739616 days * 864000000000 =
  // 639028224000000000.
  EXPECT_EQ(utc.Ticks(), 639028224000000000);

  // A local date at that moment: the UTC ticks with bit 63 set, whatever the zone.
  const DateTime local = DateTime::FromTimePoint(newYearUtc, DateTimeKind::Local);
  // The clock shows 3 o'clock, but the text is built from UTC ticks: 639028224000000000 - 2^63 =
  // -8584343812854775808. The two other kinds write their own ticks, the UTC one with 2^62 added.
  EXPECT_EQ(local.Hour(), 3);
  EXPECT_EQ(local.ToBinaryText(), "-8584343812854775808");
  EXPECT_EQ(Fields(2026, 1, 1).ToBinaryText(), "639028224000000000");
  EXPECT_EQ(utc.ToBinaryText(), "5250714242427387904");  // bit 62

  const std::optional<DateTime> read = DateTime::FromBinaryText("-8584343812854775808");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Kind(), DateTimeKind::Local);
  EXPECT_EQ(*read, local);
  EXPECT_EQ(read->ToTimePoint(), newYearUtc);
}

TEST_F(DateTimeTest, EveryKindComesBackFromItsText) {
  coretest::TestClock clock;
  struct Case {
    const char* name;
    int zoneMinutes;
    DateTime date;
  };
  // The two calendar-edge cases have a UTC moment outside the calendar: midnight on 0001-01-01 at
  // +5 hours lies five hours before the first tick, and the last second of 9999 at -5 hours lies
  // past the end. Their text must still bring back the same local fields.
  const std::vector<Case> cases = {
      {"local, east of UTC", 330, Fields(2026, 3, 5, 9, 7, 3, DateTimeKind::Local)},
      {"local, west of UTC", -480, Fields(2026, 12, 31, 23, 59, 59, DateTimeKind::Local)},
      {"local at the calendar's start, east", 300, Fields(1, 1, 1, 0, 0, 0, DateTimeKind::Local)},
      {"local at the calendar's end, west", -300, Fields(9999, 12, 31, 23, 59, 59, DateTimeKind::Local)},
      {"utc", 60, Fields(2000, 2, 29, 12, 0, 0, DateTimeKind::Utc)},
      {"no zone", 60, Fields(1999, 1, 2, 3, 4, 5)},
      {"no zone, first tick", 0, DateTime{}},
  };
  for (const Case& c : cases) {
    // Writing and reading happen in the same zone, or the local ticks would rightly differ.
    clock.Zone(minutes(c.zoneMinutes));
    const std::string text = c.date.ToBinaryText();
    const std::optional<DateTime> back = DateTime::FromBinaryText(text);
    // Ends the test before an empty optional is read below.
    ASSERT_TRUE(back) << c.name << ": " << text;
    EXPECT_EQ(back->Ticks(), c.date.Ticks()) << c.name;
    EXPECT_EQ(back->Kind(), c.date.Kind()) << c.name;
  }
}

TEST_F(DateTimeTest, ALocalDateReadInAnotherZoneShowsTheSameMoment) {
  coretest::TestClock clock;
  clock.Zone(hours(2));
  const DateTime written = Fields(2026, 3, 5, 23, 30, 0, DateTimeKind::Local);
  const std::string text = written.ToBinaryText();
  // Text and moment are both taken while the zone is still +2, so the later comparison does not
  // depend on how the date reads at -5.
  const engine::TimePoint moment = written.ToTimePoint();

  clock.Zone(hours(-5));
  const std::optional<DateTime> read = DateTime::FromBinaryText(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ToTimePoint(), moment);
  EXPECT_EQ(read->Day(), 5);
  EXPECT_EQ(read->Hour(), 16);  // 21:30 UTC on a clock five hours behind

  // A date without a zone keeps its clock fields wherever it is read.
  clock.Zone(hours(2));
  const std::string plain = Fields(2026, 3, 5, 23, 30).ToBinaryText();
  clock.Zone(hours(-5));
  EXPECT_EQ(DateTime::FromBinaryText(plain)->Hour(), 23);
}

// Bad text gives an empty optional, not an exception. The last entry has bit 62 set, and taking
// away 2^62 leaves 4000000000000000000 ticks, above the calendar's limit of 3155378976000000000.
TEST_F(DateTimeTest, TextsThatAreNoDateReadAsNone) {
  const std::vector<std::string> bad = {
      "",
      "   ",
      "abc",
      "12x",
      "1.5",
      "--1",
      "+-5",
      "99999999999999999999",  // beyond 64 bits
      "3155378976000000000",   // one tick past 9999-12-31
      "8611686018427387904",   // a UTC date with ticks far past the calendar's end
  };
  for (const std::string& text : bad) EXPECT_FALSE(DateTime::FromBinaryText(text)) << '"' << text << '"';
  // Spaces around the number and a leading plus are accepted.
  EXPECT_EQ(DateTime::FromBinaryText(" 639028224000000000 ")->Ticks(), 639028224000000000);
  EXPECT_EQ(DateTime::FromBinaryText("+639028224000000000")->Ticks(), 639028224000000000);
}

TEST_F(DateTimeTest, CalendarFieldsAgreeWithTheDeviceCalendar) {
  struct Case {
    int y, mo, d, h, mi, s;
  };
  // 1969 and 1800 lie before the device clock's epoch, where the count is negative and rounding
  // towards zero would give wrong fields. 2000 is a leap year and 2100 is not, hence the 1 March
  // case here and the refused 29 February below.
  const std::vector<Case> cases = {{1970, 1, 1, 0, 0, 0},   {1969, 12, 31, 23, 59, 59}, {2000, 2, 29, 12, 0, 0},
                                   {2024, 2, 29, 1, 2, 3},   {2100, 3, 1, 0, 0, 0},     {1800, 6, 15, 18, 30, 0},
                                   {2026, 12, 31, 23, 59, 59}};
  for (const Case& c : cases) {
    const DateTime date = Fields(c.y, c.mo, c.d, c.h, c.mi, c.s, DateTimeKind::Utc);
    EXPECT_EQ(date.ToTimePoint(), CivilCalendar::FromFields(c.y, c.mo, c.d, c.h, c.mi, c.s)) << c.y << "-" << c.mo;
    EXPECT_EQ(date.Year(), c.y);
    EXPECT_EQ(date.Month(), c.mo);
    EXPECT_EQ(date.Day(), c.d);
    EXPECT_EQ(date.Hour(), c.h);
    EXPECT_EQ(date.Minute(), c.mi);
    EXPECT_EQ(date.Second(), c.s);
  }
  EXPECT_FALSE(DateTime::FromFields(2100, 2, 29));
  EXPECT_FALSE(DateTime::FromFields(2026, 13, 1));
  // Hours end at 23, so midnight written as 24 is refused, and the calendar has no year 0.
  EXPECT_FALSE(DateTime::FromFields(2026, 1, 1, 24, 0, 0));
  EXPECT_FALSE(DateTime::FromFields(0, 1, 1));
}

TEST_F(DateTimeTest, NowComesFromTheDeviceClockAndTrustedNowFromTheOtherClock) {
  coretest::TestClock clock;
  // The zone has to be set before Local, which subtracts it: 01:00 at -3 hours is 04:00 UTC.
  clock.Zone(hours(-3));
  clock.Local(2026, 3, 5, 1, 0, 0);
  // Anchored before the device clock moves on, and TestClock freezes the time this clock runs on.
  // It therefore stays at 5 March while the device shows the 7th.
  coretest::TestClock::Trusted(clock.UtcNow());
  clock.Advance(hours(48));  // the player moves the device clock on

  EXPECT_EQ(DateTime::Now().Day(), 7);
  EXPECT_EQ(DateTime::Now().Hour(), 1);
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::UtcNow().Hour(), 4);
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::TrustedNow().Day(), 5);
  EXPECT_EQ(DateTime::TrustedNow().Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, SpansHaveTruncatedPartsAndDatesTheirMidnight) {
  const DateTime a = Fields(2026, 3, 5, 23, 30, 0);
  const DateTime b = Fields(2026, 3, 6, 0, 10, 0);
  EXPECT_EQ((b - a).TotalMinutes(), 40.0);
  // The dates are one day apart although the moments differ by 40 minutes, because Date drops the
  // time of day first.
  EXPECT_EQ((b.Date() - a.Date()).Days(), 1);
  const TimeSpan back = a - b;
  // The parts are cut towards zero: -40 minutes is 0 hours and -40 minutes, where rounding down
  // would give -1 hour and 20 minutes.
  EXPECT_EQ(back.Minutes(), -40);
  EXPECT_EQ(back.Hours(), 0);
  EXPECT_EQ(Fields(2026, 3, 5, 23, 30).Date(), Fields(2026, 3, 5));
  // The sum would be tick -5.
  EXPECT_EQ(a.Add(TimeSpan{-a.Ticks() - 5}).Ticks(), 0);  // clamped at the calendar's start
}

// Slashes mean month first and dots day first, so "3/5/2026" and "5.3.2026" are both 5 March. With
// AM or PM, 12 AM is hour 0 and 12 PM stays 12, while 13 PM is refused. Minutes need two digits,
// text left over at the end is an error, and the binary form is not taken for a date.
TEST_F(DateTimeTest, LocaleTextsOfOlderVersionsParseWithoutAZone) {
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  };
  const std::vector<Case> cases = {
      {"3/5/2026 9:07:03 AM", Fields(2026, 3, 5, 9, 7, 3)},
      {"3/5/2026 9:07:03 PM", Fields(2026, 3, 5, 21, 7, 3)},
      {"12/31/2025 12:00:00 AM", Fields(2025, 12, 31, 0, 0, 0)},
      {"12/31/2025 12:30:00 pm", Fields(2025, 12, 31, 12, 30, 0)},
      {"3/5/2026 21:07:03", Fields(2026, 3, 5, 21, 7, 3)},
      {"3/5/2026", Fields(2026, 3, 5)},
      {" 2026-03-05 09:07:03 ", Fields(2026, 3, 5, 9, 7, 3)},
      {"2026-03-05T09:07", Fields(2026, 3, 5, 9, 7, 0)},
      {"5.3.2026 9:07:03", Fields(2026, 3, 5, 9, 7, 3)},
      {"2/30/2026 1:00:00 AM", std::nullopt},
      {"13/1/2026", std::nullopt},
      {"3/5/2026 13:00:00 PM", std::nullopt},
      {"3/5/2026 9:7:03", std::nullopt},
      {"2026-03-05 09:07:03 later", std::nullopt},
      {"-8584343812854775808", std::nullopt},
      {"hello", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<DateTime> parsed = DateTime::TryParse(c.text);
    // Stops on a mismatch, so after the check below both optionals hold a date and can be read.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (!parsed) continue;
    EXPECT_EQ(parsed->Ticks(), c.expected->Ticks()) << c.text;
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified) << c.text;
  }
  // Midnight is the hour that a 12-hour text must write as 12, and reading it back must give 0
  // again.
  const DateTime date = Fields(2026, 3, 5, 0, 7, 3);
  EXPECT_EQ(date.ToString(), "3/5/2026 12:07:03 AM");
  EXPECT_EQ(DateTime::TryParse(date.ToString())->Ticks(), date.Ticks());
}

}  // namespace
