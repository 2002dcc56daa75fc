// The at-sign date text, elapsed times, the duration text, the Christmas-season test, date
// differences and the small store wrappers.
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/CheckTimeAction.h"
#include "core/DataGameplay.h"
#include "core/DateTimeUtils.h"
#include "core/GameData.h"
#include "core/MyPlayerPrefs.h"
#include "core/TimeUtils.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/core/CoreTestClock.h"
#include "tests/support/TestGame.h"

using engine::PlayerPrefs;
using std::chrono::hours;
using DateTimeUtilsTest = support::GameTest;

namespace {

// Fields that FromFields refuses become a default DateTime without any error here, so a mistyped
// date in a table can only show up later, as a failed expectation.
DateTime Fields(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime::FromFields(y, mo, d, h, mi, s).value_or(DateTime{});
}

TEST_F(DateTimeUtilsTest, PutDateTimeWritesTheLocalClockFieldsJoinedByAtSigns) {
  coretest::TestClock clock;
  clock.Zone(hours(9));
  clock.Local(2026, 3, 5, 9, 7, 3);
  // The parts carry no leading zeros: March is written as 3 and seven minutes as 7. The second
  // write below uses the same key and must replace the first text.
  DateTimeUtils::PutDateTime(DateTime::Now(), "stamp");
  EXPECT_EQ(PlayerPrefs::GetString("stamp"), "2026@3@5@9@7@3");
  DateTimeUtils::PutDateTime(Fields(2026, 12, 24, 23, 59, 0), "stamp");
  EXPECT_EQ(PlayerPrefs::GetString("stamp"), "2026@12@24@23@59@0");
}

TEST_F(DateTimeUtilsTest, EveryWrittenTextReadsBackAsTheSameDate) {
  // The years have one to four digits on purpose. The elapsed-time calls below refuse a text in
  // which no part is longer than one character, yet whatever ToAtSignText writes for 9-9-9 9:09:09
  // still has to parse.
  const std::vector<DateTime> dates = {
      Fields(1, 1, 1),          Fields(5, 1, 1, 0, 0, 0), Fields(9, 9, 9, 9, 9, 9), Fields(10, 1, 1),
      Fields(99, 2, 3, 4, 5, 6), Fields(999, 1, 1),        Fields(2026, 3, 5, 9, 7, 3), Fields(9999, 12, 31, 23, 59, 59),
  };
  for (const DateTime& date : dates) {
    const std::string text = DateTimeUtils::ToAtSignText(date);
    const std::optional<DateTime> back = DateTimeUtils::ParseAtSignText(text);
    // ASSERT leaves the test here, because the lines below dereference the optional.
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(DateTimeUtils::ToAtSignText(*back), text);
    // Comparing the two texts alone would miss a field that is written and read wrongly in the
    // same way, so year and second are also held against the source date.
    EXPECT_EQ(back->Year(), date.Year()) << text;
    EXPECT_EQ(back->Second(), date.Second()) << text;
  }
}

TEST_F(DateTimeUtilsTest, ElapsedTimeSinceAnAtSignText) {
  coretest::TestClock clock;
  clock.Zone(hours(-4));
  // Now is ten past midnight, so a text from 23:30 the evening before lies 40 minutes back, across
  // a change of date.
  clock.Local(2026, 3, 6, 0, 10, 0);
  DateTimeUtils utils;  // GetDurationMinute is the instance's
  struct Case {
    const char* text;
    float minutes;
  };
  // A text that can't be read gives 0, the same answer as no time passed, so callers can't tell
  // the two apart. A time ahead of now gives a negative value and is not cut to 0.
  const std::vector<Case> cases = {
      {"2026@3@5@23@30@0", 40.0f},
      {" 2026@3@5@23@30@0 ", 40.0f},
      {"2026@3@5@23@30@0@extra", 40.0f},  // parts past the sixth are not read
      {"2026@3@6@1@10@0", -60.0f},        // ahead of now
      {"", 0.0f},
      {"  @1@  ", 0.0f},  // three characters once trimmed
      {"1@2@3@4@5@6", 0.0f},  // no part longer than one character
      {"2026@3@5", 0.0f},
      {"2026@x@5@1@1@1", 0.0f},
      {"2026@2@30@1@1@1", 0.0f},
      {"2026@3@5@24@0@0", 0.0f},
  };
  for (const Case& c : cases) {
    // Hours and days are the same span divided by 60 and 1440, and the tolerance shrinks along
    // with the values.
    EXPECT_NEAR(utils.GetDurationMinute(c.text), c.minutes, 1e-3) << '"' << c.text << '"';
    EXPECT_NEAR(DateTimeUtils::GetDurationHours(c.text), c.minutes / 60.0f, 1e-4) << c.text;
    EXPECT_NEAR(DateTimeUtils::GetDurationDays(c.text), c.minutes / 1440.0f, 1e-5) << c.text;
  }
  // These two are written out as numbers and don't rest on the division above: 40 / 60 is about
  // 0.667 and 40 / 1440 about 0.028.
  EXPECT_NEAR(DateTimeUtils::GetDurationHours("2026@3@5@23@30@0"), 0.67f, 0.005f);
  EXPECT_NEAR(DateTimeUtils::GetDurationDays("2026@3@5@23@30@0"), 0.03f, 0.005f);
  EXPECT_EQ(DateTimeUtils::ToAtSignText(*DateTimeUtils::ParseAtSignText("2026@3@5@9@7@3")), "2026@3@5@9@7@3");
}

TEST_F(DateTimeUtilsTest, DurationTextShowsDaysOrHoursThenMinutesAndSeconds) {
  struct Case {
    float minutes;
    const char* text;
  };
  // 1505.5 minutes are 1440 + 60 + 5.5, hence one day, a dropped hour, 5m and 30s. Minutes are
  // left out when they are zero, as in "1d 0s", while seconds are shown in every row. NaN and
  // infinity must give "0s".
  const std::vector<Case> cases = {
      {1505.5f, "1d 5m 30s"},  // the hour of the second day is not shown
      {65.0f, "1h 5m 0s"},
      {0.5f, "30s"},
      {0.0f, "0s"},
      {1440.0f, "1d 0s"},
      {2.0f, "2m 0s"},
      {0.0083f, "0s"},  // 498 ms round to the millisecond, not the second
      {std::numeric_limits<float>::quiet_NaN(), "0s"},
      {std::numeric_limits<float>::infinity(), "0s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeUtils::GetStringDateTime(c.minutes), c.text) << c.minutes;
    // Both classes offer this text, and they have to agree on every row.
    EXPECT_EQ(TimeUtils::GetStringDateTime(c.minutes), c.text) << c.minutes;
  }
}

TEST_F(DateTimeUtilsTest, ChristmasSeasonRunsFromTheFifteenthToTheThirtiethOfDecember) {
  coretest::TestClock clock;
  clock.Zone(hours(10));
  struct Case {
    int month, day, hour;
    bool season;
  };
  // Both ends are inclusive. With the half hour added below, 30 December 23:30 is still in season
  // and 31 December 00:30 is not.
  const std::vector<Case> cases = {{12, 14, 23, false}, {12, 15, 0, true}, {12, 30, 23, true},
                                   {12, 31, 0, false},  {11, 20, 12, false}, {1, 15, 12, false}};
  for (const Case& c : cases) {
    clock.Local(2026, c.month, c.day, c.hour, 30, 0);
    EXPECT_EQ(TimeUtils::isNoelEvent(), c.season) << c.month << "/" << c.day;
  }
  // The local date decides: 14 December 20:00 UTC is already the 15th ten hours east.
  clock.Utc(engine::CivilCalendar::FromFields(2026, 12, 14, 20, 0, 0));
  EXPECT_TRUE(TimeUtils::isNoelEvent());
}

TEST_F(DateTimeUtilsTest, DateDifferencesTruncateTowardZero) {
  struct Case {
    const char* name;
    DateTime oldTime, newTime;
    std::int64_t seconds;
    int hours, minutes;
  };
  const DateTime base = Fields(2026, 3, 5, 12, 0, 0);
  // The "back" row separates truncation from flooring: -5400 s is -1.5 hours, which must give -1
  // and not -2. In the first row 172740 s is one minute short of 48 hours, so it counts as 47.
  const std::vector<Case> cases = {
      {"1 d 23 h 59 min", base, Fields(2026, 3, 7, 11, 59, 0), 172740, 47, 2879},
      {"59 s", base, Fields(2026, 3, 5, 12, 0, 59), 59, 0, 0},
      {"90 min back", base, Fields(2026, 3, 5, 10, 30, 0), -5400, -1, -90},
      // Beyond 32 bits of seconds: exact in 64 bits.
      {"100 years", Fields(1926, 3, 5, 12, 0, 0), base, 3155760000, 876600, 52596000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckTimeAction::CaculateTime(c.oldTime, c.newTime), c.seconds) << c.name;
    EXPECT_EQ(CheckTimeAction::CaculateHour(c.oldTime, c.newTime), c.hours) << c.name;
    EXPECT_EQ(CheckTimeAction::CaculateMinute(c.oldTime, c.newTime), c.minutes) << c.name;
  }
  // Minutes over the whole calendar do not fit an int: the edge, not a wrap.
  const DateTime last = DateTime::FromTicks(DateTime::MaxTicks).value();
  // The full range is about 5.3 billion minutes, more than twice what a 32-bit int holds.
  EXPECT_EQ(CheckTimeAction::CaculateMinute(DateTime{}, last), std::numeric_limits<int>::max());
}

TEST_F(DateTimeUtilsTest, SmallStoreWrappersAndTheGameplayRecord) {
  EXPECT_TRUE(MyPlayerPrefs::GetBoolean("tutorial", true));
  // The fallback of -1 tells a missing key apart from a stored 0 or 1.
  EXPECT_EQ(PlayerPrefs::GetInt("tutorial", -1), 1);  // the default was stored
  EXPECT_TRUE(MyPlayerPrefs::GetBoolean("tutorial", false));
  MyPlayerPrefs::SetBoolean("tutorial", false);
  EXPECT_EQ(PlayerPrefs::GetInt("tutorial", -1), 0);
  PlayerPrefs::SetInt("tutorial", 2);
  EXPECT_FALSE(MyPlayerPrefs::GetBoolean("tutorial", true));  // only 1 is true

  EXPECT_EQ(DataGameplay{}.toJSON(), (nlohmann::json{{"level", 0}, {"result", "WIN"}}));
  // The extra parentheses keep the preprocessor from splitting the macro arguments at the commas
  // inside the braces.
  EXPECT_EQ((DataGameplay{12, GAMEPLAY_STATE::PASS_FIRSTTIME}.toJSON()),
            (nlohmann::json{{"level", 12}, {"result", "PASS_FIRSTTIME"}}));
}

}  // namespace
