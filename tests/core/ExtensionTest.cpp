/*
 * Checks the helper functions of Extension, mostly as tables of a computed value beside the
 * expected one. The time helpers take stamps as doubles in milliseconds since 1970 UTC, and the
 * tables lean on day borders, negative stamps and rounding. Number and duration texts, colour
 * packing, hashing and sub-arrays need no engine and run as plain tests. The checks on handles,
 * platform and camera visibility use the game fixture, since they depend on live objects or device
 * state.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Extension.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/Camera.h"
#include "tests/support/TestGame.h"

using ExtensionTest = support::GameTest;

namespace {

constexpr double kDayMs = 86400000.0;

TEST(ExtensionTimeStamps, DifferencesAndCalendarDays) {
  struct Case {
    const char* name;
    double got;
    double expected;
  };
  const double lateEvening = 20 * kDayMs - 60000.0;  // 23:59 of a day
  // DeltaDay counts calendar days, not spans of 24 hours: two minutes across midnight give 1,
  // while twenty hours within one date give 0. Before 1970 the day must be floored, because a
  // stamp of -1 truncated toward zero would fall on the same day as 0 and give 0. The time at 8:30
  // the next day is 90 s to midnight plus 30600 s. In the last row 0.00001 minutes are 0.6 ms, so
  // 1000.4 becomes 1001.
  const std::vector<Case> cases{
      {"DeltaSecond forward", Extension::DeltaSecond(1500, 500), 1.0},
      {"DeltaSecond backward", Extension::DeltaSecond(500, 1500), -1.0},
      {"DeltaMinute", Extension::DeltaMinute(180000, 60000), 2.0},
      {"DeltaHour", Extension::DeltaHour(5400000, 0), 1.5},
      {"DeltaDay across midnight", Extension::DeltaDay(lateEvening + 120000.0, lateEvening), 1.0},
      {"DeltaDay same day", Extension::DeltaDay(lateEvening, lateEvening - 20 * 3600000.0), 0.0},
      {"DeltaDay before 1970", Extension::DeltaDay(0, -1), 1.0},
      {"DeltaSecondToNextDay", Extension::DeltaSecondToNextDay(kDayMs - 90000.0), 90.0},
      {"DeltaSecondToNextDayinTime", Extension::DeltaSecondToNextDayinTime(kDayMs - 90000.0, 8, 30), 90.0 + 8.5 * 3600},
      {"AddMinutes", Extension::AddMinutes(1000.0, 1.5), 91000.0},
      {"AddMinutes rounds to a millisecond", Extension::AddMinutes(1000.4, 0.00001), 1001.0},
  };
  // The values were computed when the table was built; EXPECT_DOUBLE_EQ allows for a few units in
  // the last place.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.got, c.expected) << c.name;
}

// Days run from 1 for Sunday to 7 for Saturday, so there is no 0. A negative stamp again needs
// flooring, or -1 would still count as Thursday.
TEST(ExtensionTimeStamps, DayOfWeekCountsFromSunday) {
  EXPECT_EQ(Extension::ToDayOfWeek(0), 5);                // Thursday 1970-01-01
  EXPECT_EQ(Extension::ToDayOfWeek(3 * kDayMs), 1);       // Sunday
  EXPECT_EQ(Extension::ToDayOfWeek(2 * kDayMs + 1), 7);   // Saturday
  EXPECT_EQ(Extension::ToDayOfWeek(-1), 4);               // Wednesday, a millisecond before
}

TEST(ExtensionTimeStamps, DatesRoundTripThroughStamps) {
  const double stamp = 1767225600000.0;  // 2026-01-01 00:00:00 UTC
  EXPECT_DOUBLE_EQ(Extension::ToJavaTimeStamp(Extension::JavaTimeStampToDateTime(stamp)), stamp);
  // Dates keep whole milliseconds, and a half is rounded away from zero on either side of 1970.
  EXPECT_DOUBLE_EQ(Extension::ToJavaTimeStamp(Extension::JavaTimeStampToDateTime(1.5)), 2.0);
  EXPECT_DOUBLE_EQ(Extension::ToJavaTimeStamp(Extension::JavaTimeStampToDateTime(-1.5)), -2.0);
  // The first helper takes seconds, the second milliseconds; the same moment differs by a factor
  // of 1000.
  EXPECT_EQ(Extension::TimeStampToDateTime(1767225600), Extension::JavaTimeStampToDateTime(stamp));
  // Thirteen hours past midnight must read as 1 PM, and midnight itself as 12 AM, not 0.
  EXPECT_EQ(Extension::ToFullDateTimeString(stamp + 13 * 3600000.0 + 5000.0), "Thursday, January 1, 2026 1:00:05 PM");
  EXPECT_EQ(Extension::ToFullDateTimeString(0), "Thursday, January 1, 1970 12:00:00 AM");
  // Stamps from bad stored data are clamped, not overflowed.
  EXPECT_GT(Extension::ToJavaTimeStamp(Extension::JavaTimeStampToDateTime(1e300)), 9e12);
  // NaN compares false with every limit, so a plain range check can't catch it. It has to come out
  // as the stamp 0.
  EXPECT_DOUBLE_EQ(Extension::ToJavaTimeStamp(Extension::JavaTimeStampToDateTime(std::nan(""))), 0.0);
}

TEST(ExtensionNumbers, ShortAndFullNumberTexts) {
  struct Case {
    std::string got;
    std::string expected;
  };
  // The argument's type decides the rounding. Integers are cut, so 999999 is "999K" and 2500000 is
  // "2M"; float and double are rounded, which gives "1000K" and "3M". Shortening starts at 100000,
  // and the negative -250000 is written in full. A value that rounds to zero must lose its minus
  // sign, and in the two-digit form the sign doesn't count as a digit.
  const std::vector<Case> cases{
      {Extension::ToShortNumberString(99999), "99,999"},
      {Extension::ToShortNumberString(100000), "100K"},
      {Extension::ToShortNumberString(999999), "999K"},
      {Extension::ToShortNumberString(999999.0), "1000K"},
      {Extension::ToShortNumberString(999999.0f), "1000K"},
      {Extension::ToShortNumberString(2500000), "2M"},
      {Extension::ToShortNumberString(2500000.0), "3M"},
      {Extension::ToShortNumberString(-250000), "-250,000"},
      {Extension::ToFullNumberString(1234567), "1,234,567"},
      {Extension::ToFullNumberString(-1234), "-1,234"},
      {Extension::ToFullNumberString(999), "999"},
      {Extension::ToFullNumberString(1234.5), "1,235"},
      {Extension::ToFullNumberString(-0.4f), "0"},
      {Extension::To2DigitNumber(7), "07"},
      {Extension::To2DigitNumber(0), "00"},
      {Extension::To2DigitNumber(10), "10"},
      {Extension::To2DigitNumber(123), "123"},
      {Extension::To2DigitNumber(-3), "-03"},
      {Extension::To2DigitNumber(-12), "-12"},
      {Extension::ListIntToString({1, -2, 30}), "1,-2,30"},
      {Extension::ListIntToString({}), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(ExtensionDurations, SplitIntoDaysHoursMinutesSeconds) {
  struct Case {
    // Holds any of the formatters, so one table can run them all on a number of seconds.
    std::function<std::string(double)> format;
    double seconds;
    std::string expected;
  };
  // 3725 s are 1 h 2 min 5 s and 90061 s are 1 d 1 h 1 min 1 s. The short form drops the hours and
  // the full form drops the days, so 90000 s reads "1:00:00"; only ToAllHourTimeString carries
  // days over into hours. The adaptive forms change layout once a whole day is reached. For
  // negative input each part keeps its own sign, hence "-01:-05".
  const std::vector<Case> cases{
      {Extension::ToShortTimeString, 3725, "02:05"},
      {Extension::ToShortTimeString, 59.9996, "01:00"},  // rounded to a millisecond first
      {Extension::ToFullTimeString, 90000, "1:00:00"},
      {Extension::ToFullTimeString, 3725, "1:02:05"},
      {Extension::ToFullTimeStringWithDay, 90061, "1:01:01"},
      {Extension::ToFullTimeStringWithDaySecond, 90061, "1d 01:01:01"},
      {Extension::ToFullAdaptiveTimeString, 90061, "1d 01:01:01"},
      {Extension::ToFullAdaptiveTimeString, 86399, "23:59:59"},
      {Extension::ToShortAdaptiveTimeString, 90000, "1d 01h"},
      {Extension::ToShortAdaptiveTimeString, 3725, "1:02:05"},
      {Extension::ToAllHourTimeString, 100 * 3600 + 5 * 60 + 9, "100:05:09"},
      {Extension::ToAllHourTimeString, 65, "00:01:05"},
      {Extension::ToShortTimeString, -65, "-01:-05"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.format(c.seconds), c.expected) << c.seconds;
}

TEST(ExtensionColours, PackAsArgbAndBack) {
  // Alpha is the top byte, so an opaque colour sets the sign bit and the literal needs the cast to
  // int.
  EXPECT_EQ(Extension::ToInt({1, 0, 0, 1}), static_cast<int>(0xFFFF0000u));
  EXPECT_EQ(Extension::ToInt({0, 0, 1, 0}), 0x000000FF);
  EXPECT_EQ(Extension::ToInt({0.5f, 0, 0, 0}), 0x00800000);  // 127.5 rounds to even 128
  EXPECT_EQ(Extension::ToInt({2, -1, 0, 0}), 0x00FF0000) << "out-of-range channels are clamped";
  const std::vector<engine::Color> colours{{0.1f, 0.5f, 0.9f, 1.0f}, {0, 0, 0, 0}, {1, 1, 1, 0.3f}, {0.25f, 0.75f, 0.33f, 0.66f}};
  for (const engine::Color& c : colours) {
    const engine::Color back = Extension::ToColor(Extension::ToInt(c));
    // Rounding to 255 steps moves a channel by at most half a step, so a whole step is a
    // comfortable tolerance.
    EXPECT_NEAR(back.r, c.r, 1.0f / 255);
    EXPECT_NEAR(back.g, c.g, 1.0f / 255);
    EXPECT_NEAR(back.b, c.b, 1.0f / 255);
    EXPECT_NEAR(back.a, c.a, 1.0f / 255);
  }
}

TEST(ExtensionHashing, Sha256AndBase64OfKnownTexts) {
  EXPECT_EQ(Extension::sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Extension::sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // These 56 bytes leave no room in a 64-byte block for the end marker and the 8-byte length, so
  // the padding spills into a second block. The 1000 letters below run through many blocks.
  EXPECT_EQ(Extension::sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(Extension::sha256(std::string(1000, 'a')),
            "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
  // One, two and three bytes cover both padding lengths and none. The last text isn't valid UTF-8,
  // so the input has to be encoded byte by byte as it stands, and its result contains the "/" of
  // the standard alphabet.
  const std::vector<std::pair<std::string, std::string>> base64{
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xC3\xA9\xFF", "w6n/"}};
  for (const auto& [text, encoded] : base64) EXPECT_EQ(Extension::base64(text), encoded) << text;
}

TEST_F(ExtensionTest, IsNullTellsUnsetFromDestroyed) {
  engine::Handle<engine::GameObject> unset;
  engine::Handle<engine::GameObject> live = MakeObject("live");
  engine::Handle<engine::GameObject> gone = MakeObject("gone");
  engine.DestroyImmediate(gone.Get());
  EXPECT_TRUE(Extension::IsNull(unset));
  EXPECT_FALSE(Extension::IsNull(live));
  // A destroyed object is not reported as null: IsNull asks whether the handle was ever set, not
  // whether its object is still alive.
  EXPECT_FALSE(Extension::IsNull(gone));
  // The cast picks the overload for raw pointers.
  EXPECT_TRUE(Extension::IsNull(static_cast<const void*>(nullptr)));
}

TEST_F(ExtensionTest, PlayServicesAreOnlyAskedForOnAndroid) {
  // Away from Android the answer is yes without asking anyone.
  EXPECT_TRUE(Extension::IsPlayServicesAvailable());
  engine::DeviceInfo::SetPlatform(engine::RuntimePlatform::Android);
  EXPECT_FALSE(Extension::IsPlayServicesAvailable()) << "no bridge to answer";
  // The platform is set globally, so it is put back for the tests that follow.
  engine::DeviceInfo::Reset();
}

TEST_F(ExtensionTest, IsVisibleInsideTheMainCameraOnly) {
  // Comes first, while the scene has no camera yet; the answer must be false and not a failure.
  EXPECT_FALSE(Extension::isVisible({0, 0, 0})) << "no main camera";
  engine::GameObject* cam = MakeObject("Main Camera");
  cam->tag = "MainCamera";
  // Moved back to z = -10 so that the origin lies in front of the camera and z = -20 behind it.
  cam->transform()->SetPosition({0, 0, -10});
  Add<engine::Camera>(cam);
  EXPECT_TRUE(Extension::isVisible({0, 0, 0}));
  EXPECT_TRUE(Extension::isVisible({1, 3, 5}));
  EXPECT_FALSE(Extension::isVisible({0, 3.5f, 0})) << "on the edge is not inside";
  EXPECT_FALSE(Extension::isVisible({50, 0, 0}));
  EXPECT_FALSE(Extension::isVisible({0, 0, -20})) << "behind the camera";
}

TEST(ExtensionSubArray, CopiesTheRange) {
  const std::vector<int> data{1, 2, 3, 4, 5};
  // The numbers are a start index and a length, not an end index: 1 and 3 give the elements at 1,
  // 2 and 3.
  EXPECT_EQ(Extension::SubArray(data, 1, 3), (std::vector<int>{2, 3, 4}));
  // A start equal to the size is allowed when the length is 0.
  EXPECT_TRUE(Extension::SubArray(data, 5, 0).empty());
}

}  // namespace
