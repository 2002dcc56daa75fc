#pragma once
// Small conversions: millisecond time stamps (the ad rules store their last-shown times as these),
// number and duration texts, colour packing, a service check, SHA-256 and Base64, list joining.
// Calendar arithmetic is in UTC. Number and date texts use English (United States) conventions.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Extension final {
 public:
  using Date = std::chrono::system_clock::time_point;

  Extension() = delete;

  // Format strings in composite syntax: "{0:D2}" is an integer padded with zeros to 2 digits.
  static constexpr std::string_view NUMBER_FORMAT = "N0";
  static constexpr std::string_view NUMBER_FORMAT_THOUSAND = "0K";
  static constexpr std::string_view NUMBER_FORMAT_MILLION = "0M";
  static constexpr std::string_view TIME_FORMAT_MM_SS = "{0:D2}:{1:D2}";
  static constexpr std::string_view TIME_FORMAT_HH_MM_SS = "{0:D}:{1:D2}:{2:D2}";
  static constexpr std::string_view TIME_FORMAT_DD_HH_MM = "{0:D}:{1:D2}:{2:D2}";
  static constexpr std::string_view TIME_FORMAT_DD_HH_MM_SS_SHORT = "{0:D}d {1:D2}:{2:D2}:{3:D2}";
  static constexpr std::string_view TIME_FORMAT_DD_HH_SHORT = "{0:D}d {1:D2}h";

  // --- time stamps: milliseconds since 1970-01-01 00:00:00 UTC ---

  // Rounded to a whole millisecond (halves away from zero); out-of-range stamps are clamped.
  static Date JavaTimeStampToDateTime(double ms);
  static double ToJavaTimeStamp(Date date);
  static Date TimeStampToDateTime(std::int64_t seconds);
  // (new - old) in seconds, minutes or hours; negative when new is earlier.
  static double DeltaSecond(double newTimestamp, double oldTimestamp);
  static double DeltaMinute(double newTimestamp, double oldTimestamp);
  static double DeltaHour(double newTimestamp, double oldTimestamp);
  // Whole calendar days between the two UTC dates.
  static double DeltaDay(double newTimestamp, double oldTimestamp);
  static double DeltaSecondToNextDay(double timestamp);
  // Seconds to hours:minutes:00 UTC of the day after the stamp's.
  static double DeltaSecondToNextDayinTime(double timestamp, int hours, int minutes);
  static double AddMinutes(double javaTimeStamp, double minutes);
  // 1 = Sunday to 7 = Saturday.
  static int ToDayOfWeek(double javaTimeStamp);

  // --- numbers ---

  // Grouped by thousands with ",", no decimals, rounded half away from zero.
  static std::string ToFullNumberString(int num);
  static std::string ToFullNumberString(float num);
  static std::string ToFullNumberString(double num);
  // From 1,000,000: millions and "M"; from 100,000: thousands and "K"; below: as the full form.
  // The int form divides in integers (999,999 gives 999K); the others round (1000K).
  static std::string ToShortNumberString(int num);
  static std::string ToShortNumberString(float num);
  static std::string ToShortNumberString(double num);
  // At least two digits: 7 gives 07, -3 gives -03.
  static std::string To2DigitNumber(int num);

  // --- durations in seconds, split after rounding to a whole millisecond ---

  static std::string ToShortTimeString(double num);               // mm:ss
  static std::string ToFullTimeString(double num);                // h:mm:ss
  static std::string ToFullTimeStringWithDay(double num);         // d:hh:mm
  static std::string ToFullTimeStringWithDaySecond(double num);   // dd hh:mm:ss
  static std::string ToFullAdaptiveTimeString(double totalSec);   // with a day: dd hh:mm:ss
  static std::string ToShortAdaptiveTimeString(double totalSec);  // with a day: dd hhh
  // Total hours (may exceed 23), minutes and seconds: 100:05:09.
  static std::string ToAllHourTimeString(double totalSec);
  // "Thursday, January 1, 1970 12:00:00 AM" for the UTC date of the stamp.
  static std::string ToFullDateTimeString(double ms);

  // --- other ---

  // `length` elements of `data` from `index`; the caller keeps both inside `data`.
  template <class T>
  static std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
    const auto first = data.begin() + index;
    return std::vector<T>(first, first + length);
  }
  // True for a reference that was never set; a destroyed object still counts as referenced.
  template <class T>
  static bool IsNull(const engine::Handle<T>& obj) {
    return !obj.IsSet();
  }
  static bool IsNull(const void* obj) { return obj == nullptr; }
  // The point lies strictly inside the main camera's view and in front of it; false without a
  // main camera.
  static bool isVisible(engine::Vector3 position);
  // ARGB, each channel x 255 rounded half to even, alpha in the top byte.
  static int ToInt(engine::Color color);
  static engine::Color ToColor(int value);
  // Only Android asks its play services; every other platform has what it needs.
  static bool IsPlayServicesAvailable();
  // SHA-256 of the UTF-8 bytes, as 64 lower-case hexadecimal digits.
  static std::string sha256(std::string_view src);
  // Standard Base64 with padding.
  static std::string base64(std::string_view src);
  // "1,2,3"; empty for an empty list.
  static std::string ListIntToString(const std::vector<int>& list);

 private:
  static inline int _playServiceState = -1;  // the Android check's cached result code
};
