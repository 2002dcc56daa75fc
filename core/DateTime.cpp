/*
 * Keeps a date as one count of 100 ns ticks and converts it to and from calendar fields, system
 * clock moments, a flagged 64-bit number and text. Two day-count formulas carry the calendar
 * arithmetic, and a pair of zone helpers shifts ticks between UTC and the device's local clock.
 * Each path that builds a date checks or clamps the count to 0..MaxTicks, and the field getters
 * rely on that, because their divisions expect a non-negative count. The parsers report bad input
 * by an empty optional, while moment conversions and additions clamp instead.
 */
#include "core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/device/TrustedClock.h"

namespace {

using std::int64_t;
constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr int64_t kTicksPerMs = TimeSpan::TicksPerMillisecond;
constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kUtcBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kTicksMask = kUtcBit - 1;
// 2^62 lies above MaxTicks, so a valid count never reaches the two flag bits.
constexpr int64_t kTicksCeiling = static_cast<int64_t>(kUtcBit);

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March here, so January and February belong to the year before and a
  // leap day comes last, where it shifts no other month.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // The fraction yields the days before each month counted from March: 2 / 5 = 0 for March, 155 /
  // 5 = 31 for April, 308 / 5 = 61 for May.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the number of days from 0000-03-01 to 1970-01-01. For 1970-01-01 the steps give era
  // 4, yoe 369, doy 306 and doe 135080, and 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

constexpr Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing by 365. On the last day of an era, 146096, this is
  // (146096 - 100 + 4 - 1) / 365 = 399; without the final term it would be 400, one year too many.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  return Civil{static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr int64_t kDayOne = DaysFromCivil(1, 1, 1);  // 0001-01-01 in days since 1970
// Ties the public constant to the formula: kDayOne is -719162, and that many days of ticks must
// equal UnixEpochTicks.
static_assert(DateTime::UnixEpochTicks == -kDayOne * kTicksPerDay);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Expects m in 1..12, since m - 1 indexes the table.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

int64_t ClampTicks(int64_t t) { return std::clamp<int64_t>(t, 0, DateTime::MaxTicks); }

// Zones are asked about moments the system clock type can hold; beyond these years a zone's
// offset is taken from the edge, which is as good as any.
constexpr int64_t kZoneLow = (DaysFromCivil(1700, 1, 1) - kDayOne) * kTicksPerDay;
constexpr int64_t kZoneHigh = (DaysFromCivil(2250, 1, 1) - kDayOne) * kTicksPerDay;

engine::TimePoint TimePointOf(int64_t ticks) {
  // A 64-bit nanosecond count reaches about 292 years either side of 1970, so the multiplication
  // by 100 would overflow for distant dates without this clamp.
  const int64_t clamped = std::clamp(ticks, kZoneLow, kZoneHigh);
  const std::chrono::nanoseconds ns((clamped - DateTime::UnixEpochTicks) * 100);
  return engine::TimePoint(std::chrono::duration_cast<engine::TimePoint::duration>(ns));
}

// Division truncates toward zero, so -150 ns gives -1 with remainder -50, and the correction makes
// it -2.
int64_t TicksOf(engine::TimePoint moment) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
  // floor, so moments before 1970 land on the tick that holds them
  const int64_t q = ns / 100 - ((ns % 100 < 0) ? 1 : 0);
  return DateTime::UnixEpochTicks + q;
}

int64_t UtcToLocal(int64_t utcTicks) {
  return utcTicks + engine::DeviceClock::UtcOffset(TimePointOf(utcTicks)).count() * kTicksPerSecond;
}

int64_t LocalToUtc(int64_t localTicks) {
  int64_t probe = std::clamp(localTicks, kZoneLow, kZoneHigh);
  // The clock is asked in whole milliseconds. A finer remainder left in probe would be counted as
  // part of the zone offset below.
  probe -= probe % kTicksPerMs;
  const int64_t days = probe / kTicksPerDay;
  const int64_t rest = probe % kTicksPerDay;
  const Civil c = CivilFromDays(days + kDayOne);
  const int hour = static_cast<int>(rest / TimeSpan::TicksPerHour);
  const int minute = static_cast<int>(rest / TimeSpan::TicksPerMinute % 60);
  const int second = static_cast<int>(rest / kTicksPerSecond % 60);
  const int ms = static_cast<int>(rest / kTicksPerMs % 1000);
  const engine::TimePoint utc = engine::DeviceClock::FromLocal(c.year, c.month, c.day, hour, minute, second, ms);
  // The bracket is the zone offset found for probe. Taking it from the untouched localTicks keeps
  // the ticks below a millisecond and dates outside the zone range: at two hours ahead, 12:00
  // becomes 10:00.
  return localTicks - (probe - TicksOf(utc));
}

// A small reader for the locale date texts.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : s_(text) {}
  bool AtEnd() const { return i_ >= s_.size(); }
  bool Peek(char c) const { return i_ < s_.size() && s_[i_] == c; }
  bool Take(char c) {
    if (!Peek(c)) return false;
    ++i_;
    return true;
  }
  void Spaces() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }
  std::optional<int> Number(std::size_t minDigits, std::size_t maxDigits) {
    std::size_t n = 0;
    int value = 0;
    while (i_ + n < s_.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(s_[i_ + n]))) {
      value = value * 10 + (s_[i_ + n] - '0');
      ++n;
    }
    // On failure the position stays where it was. Digits beyond maxDigits are left for the next
    // read, which usually makes the caller reject the text.
    if (n < minDigits) return std::nullopt;
    i_ += n;
    return value;
  }
  // Digits after a decimal point, as ticks (at most seven count).
  int64_t Fraction() {
    int64_t ticks = 0;
    int64_t scale = kTicksPerSecond / 10;
    // ".25" gives 2 * 1000000 + 5 * 100000 = 2500000 ticks. After seven digits scale is 0, so
    // further digits are consumed but add nothing.
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
      ticks += (s_[i_] - '0') * scale;
      scale /= 10;
      ++i_;
    }
    return ticks;
  }
  // "AM" / "PM" in any case: 0 / 12; -1 when neither comes.
  int Meridiem() {
    if (i_ + 2 > s_.size()) return -1;
    const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i_])));
    const char m = static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i_ + 1])));
    if (m != 'M' || (a != 'A' && a != 'P')) return -1;
    i_ += 2;
    return a == 'A' ? 0 : 12;
  }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
  return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute, int second,
                                             int millisecond, DateTimeKind kind) {
  // The month is tested before DaysInMonth runs, which keeps its table index in range.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return std::nullopt;
  }
  const int64_t days = DaysFromCivil(year, month, day) - kDayOne;
  const int64_t ticks = days * kTicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                        second * kTicksPerSecond + millisecond * kTicksPerMs;
  return DateTime(ticks, kind);
}

DateTime DateTime::FromTimePoint(engine::TimePoint utc, DateTimeKind kind) {
  const int64_t utcTicks = TicksOf(utc);
  // Only Local shifts the clock value; the other kinds keep the UTC ticks under their own label.
  if (kind == DateTimeKind::Local) return DateTime(ClampTicks(UtcToLocal(utcTicks)), kind);
  return DateTime(ClampTicks(utcTicks), kind);
}

DateTime DateTime::Now() { return FromTimePoint(engine::DeviceClock::UtcNow(), DateTimeKind::Local); }

DateTime DateTime::UtcNow() { return FromTimePoint(engine::DeviceClock::UtcNow(), DateTimeKind::Utc); }

DateTime DateTime::TrustedNow() { return FromTimePoint(engine::TrustedClock::UtcNow(), DateTimeKind::Local); }

int DateTime::Year() const { return CivilFromDays(ticks_ / kTicksPerDay + kDayOne).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / kTicksPerDay + kDayOne).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / kTicksPerDay + kDayOne).day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / TimeSpan::TicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / kTicksPerMs % 1000); }

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(ClampTicks(LocalToUtc(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Utc) return DateTime(ClampTicks(UtcToLocal(ticks_)), DateTimeKind::Local);
  // A date without a zone is only relabelled, because its clock value already counts as local.
  return DateTime(ticks_, DateTimeKind::Local);
}

engine::TimePoint DateTime::ToTimePoint() const { return TimePointOf(ToUniversalTime().ticks_); }

DateTime DateTime::Add(TimeSpan span) const {
  // Both lie well inside the 64-bit range only when the span is sane; clamp before adding.
  const int64_t room = span.ticks >= 0 ? MaxTicks - ticks_ : -ticks_;
  // With 100 ticks and a span of -250, room is -100, so the step is -100 and the result stops at
  // 0.
  const int64_t step = span.ticks >= 0 ? std::min(span.ticks, room) : std::max(span.ticks, room);
  return DateTime(ticks_ + step, kind_);
}

std::int64_t DateTime::ToBinary() const {
  switch (kind_) {
    case DateTimeKind::Local: {
      int64_t utc = LocalToUtc(ticks_);
      // A moment just before the calendar's start wraps into the top of the tick range.
      if (utc < 0) utc += kTicksCeiling;
      return static_cast<int64_t>(static_cast<std::uint64_t>(utc) | kLocalBit);
    }
    case DateTimeKind::Utc:
      return static_cast<int64_t>(static_cast<std::uint64_t>(ticks_) | kUtcBit);
    case DateTimeKind::Unspecified:
      break;
  }
  return ticks_;
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t data) {
  const auto bits = static_cast<std::uint64_t>(data);
  // Tested first, so a number with both flags set is read as local, and the mask then drops bit 62
  // as well.
  if (bits & kLocalBit) {
    int64_t utc = static_cast<int64_t>(bits & kTicksMask);
    // Undoes the wrap made by ToBinary. The last day below 2^62 lies far above MaxTicks, so no
    // ordinary date falls into it: a value two hours below 2^62 becomes minus two hours.
    if (utc > kTicksCeiling - kTicksPerDay) utc -= kTicksCeiling;
    int64_t local = UtcToLocal(utc);
    if (local < 0) local += kTicksPerDay;
    return FromTicks(local, DateTimeKind::Local);
  }
  const int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  return FromTicks(ticks, (bits & kUtcBit) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::ToBinaryText() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
  text = Trimmed(text);
  // from_chars accepts no leading plus, so it is removed by hand. The second sign check stops
  // "+-5" from being read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Overflow shows up in ec, and trailing characters show up as ptr short of the end.
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return FromBinary(value);
}

std::string DateTime::ToString() const {
  const int h = Hour();
  // Hour 0 prints as 12 AM, 12 as 12 PM and 13 as 1 PM. Fractions of a second and the kind are not
  // written.
  return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", Month(), Day(), Year(), h % 12 == 0 ? 12 : h % 12, Minute(),
                     Second(), h < 12 ? "AM" : "PM");
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  Scanner in(Trimmed(text));
  int year = 0;
  int month = 0;
  int day = 0;
  const std::optional<int> first = in.Number(1, 4);
  if (!first) return std::nullopt;
  char separator = 0;
  for (char c : {'-', '/', '.'}) {
    if (in.Take(c)) separator = c;
    if (separator) break;
  }
  if (!separator) return std::nullopt;
  const std::optional<int> second = in.Number(1, 2);
  if (!second || !in.Take(separator)) return std::nullopt;
  // The dash form ends in a day of one or two digits, the others in a year of exactly four.
  // "3/5/26" therefore fails here, and "5-3-2026" fails below because "26" is left over after day
  // 20.
  const std::optional<int> third = in.Number(separator == '-' ? 1 : 4, separator == '-' ? 2 : 4);
  if (!third) return std::nullopt;
  switch (separator) {
    case '-':  // 2026-03-05
      year = *first;
      month = *second;
      day = *third;
      break;
    case '/':  // 3/5/2026
      month = *first;
      day = *second;
      year = *third;
      break;
    default:  // 5.3.2026
      day = *first;
      month = *second;
      year = *third;
      break;
  }

  int hour = 0;
  int minute = 0;
  int sec = 0;
  int64_t fraction = 0;
  if (!in.AtEnd()) {
    if (!(separator == '-' && in.Take('T'))) {
      // Checked before the blanks are skipped, since a date running straight into more characters
      // must be refused.
      const bool spaced = in.Peek(' ') || in.Peek('\t');
      in.Spaces();
      if (!spaced) return std::nullopt;
    }
    const std::optional<int> h = in.Number(1, 2);
    if (!h || !in.Take(':')) return std::nullopt;
    const std::optional<int> m = in.Number(2, 2);
    if (!m) return std::nullopt;
    hour = *h;
    minute = *m;
    if (in.Take(':')) {
      const std::optional<int> s = in.Number(2, 2);
      if (!s) return std::nullopt;
      sec = *s;
      if (in.Take('.')) fraction = in.Fraction();
    }
    in.Spaces();
    const int meridiem = in.Meridiem();
    if (meridiem >= 0) {
      if (hour < 1 || hour > 12) return std::nullopt;
      // 12 AM becomes 0, 12 PM becomes 12 and 9 PM becomes 21. Without a marker the hour stays as
      // read, and FromFields checks its range.
      hour = hour % 12 + meridiem;
    }
    if (!in.AtEnd()) return std::nullopt;
  }
  std::optional<DateTime> date = FromFields(year, month, day, hour, minute, sec);
  if (!date) return std::nullopt;
  // FromFields takes nothing finer than milliseconds, so the fraction is added afterwards. It is
  // less than a second on top of a whole one, so the sum can't pass MaxTicks.
  return DateTime(date->ticks_ + fraction, DateTimeKind::Unspecified);
}
