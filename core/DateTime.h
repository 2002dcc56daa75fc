#pragma once
// A calendar date and time as the game keeps it: ticks of 100 ns since 0001-01-01 00:00:00 as a
// clock shows them, and which clock that is (the device's local clock, UTC, or none named).
//
// The numeric date text is the form every dated entry of the saved progress uses, and the
// services' stores too, so it must not change: a signed 64-bit number in decimal text,
//   - a local date: its moment in UTC, in ticks, with bit 63 set (so the text is negative);
//     reading it back gives the same moment on the device's local clock of the time of reading;
//   - a UTC date: its ticks with bit 62 set;
//   - a date without a zone: its plain ticks.
// 2026-01-01 00:00:00 UTC is 639028224000000000 ticks; a local date at that moment is the text
// "-8584343812854775808", the same clock value without a zone "639028224000000000".
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/TimeSpan.h"
#include "platform/device/DeviceClock.h"

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime final {
 public:
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

  // 0001-01-01 00:00:00 without a zone.
  constexpr DateTime() = default;

  // None when the ticks lie outside 0001-01-01 .. 9999-12-31.
  static std::optional<DateTime> FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // None when the fields don't form a date (month 13, 30 February, hour 24 ...).
  static std::optional<DateTime> FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                            int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
  // A UTC moment as a local date on the device's clock, or as a UTC date.
  static DateTime FromTimePoint(engine::TimePoint utc, DateTimeKind kind = DateTimeKind::Local);

  // Now on the device clock, which the player can set: local and UTC.
  static DateTime Now();
  static DateTime UtcNow();
  // Now on the clock that resists changes of the device clock, as a local date.
  static DateTime TrustedNow();

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;

  // Midnight of the same day, same kind.
  DateTime Date() const;
  // A date without a zone is read as the device's local clock here: every such date of the game
  // comes from a local text.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  // The moment in UTC.
  engine::TimePoint ToTimePoint() const;

  // Clamped to the calendar's range.
  DateTime Add(TimeSpan span) const;
  // Clock difference; the kinds are not looked at (a local and a UTC date compare as written).
  TimeSpan operator-(const DateTime& other) const { return TimeSpan{ticks_ - other.ticks_}; }
  // Order and equality by the clock value alone.
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

  // The numeric date form (see the top of this file).
  std::int64_t ToBinary() const;
  // None when the number holds no date of the calendar's range.
  static std::optional<DateTime> FromBinary(std::int64_t data);
  std::string ToBinaryText() const;
  // None for an empty text, a text that is not a signed decimal 64-bit number, or no date.
  static std::optional<DateTime> FromBinaryText(std::string_view text);

  // The date text of this platform's locale, "3/5/2026 9:07:03 AM", as older versions stored
  // dates. TryParse reads that form, the same with a 24-hour clock, "5.3.2026 9:07:03" and
  // "2026-03-05 09:07:03" (also with a "T"), seconds and the time optional; the result has no zone.
  std::string ToString() const;
  static std::optional<DateTime> TryParse(std::string_view text);

 private:
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};
