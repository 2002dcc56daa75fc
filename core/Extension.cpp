/*
 * Turns time stamps, numbers, durations, colours and byte strings into texts or packed values, and
 * some of them back. The duration texts share SpanOfSeconds, which rounds to whole milliseconds
 * once before splitting, so the parts of one text agree with each other. Calendar days come from
 * FloorDiv, so stamps before 1970 fall on the right date. Texts of floating-point numbers pass
 * through RoundedDigits and then Grouped. The methods write no shared state and can be called in
 * any order.
 */
#include "core/Extension.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

#include "platform/device/DeviceInfo.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;
// The clock counts nanoseconds in 64 bits: about 292 years either side of 1970.
constexpr double kMaxMs = 9.2e12;

// A stamp or span in whole milliseconds, halves away from zero; bad or huge input is clamped.
std::int64_t RoundMs(double ms) {
  // NaN needs its own test: clamp would let it through, and converting it to an integer is
  // undefined.
  if (std::isnan(ms)) return 0;
  // The clamp comes before the cast so that the value fits. At the limit, 9.2e12 ms is 9.2e18 ns,
  // just under the 64-bit maximum of about 9.22e18.
  return static_cast<std::int64_t>(std::round(std::clamp(ms, -kMaxMs, kMaxMs)));
}

// Division rounded towards minus infinity; b must not be zero. One millisecond before 1970 is day
// -1 here, while plain division would truncate to day 0 and merge the two days around the epoch.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// "{0:D}" and "{0:D2}": the sign, then the digits padded with zeros to `width`.
std::string FormatD(std::int64_t value, int width = 0) {
  // Adding 1 before negating avoids overflow on the smallest 64-bit value, which has no positive
  // counterpart. For -5: -(-4) is 4, plus 1 is 5.
  const std::uint64_t magnitude =
      value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  // The width counts digits without the sign, so -3 at width 2 becomes "-03".
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// Digits of an integral text grouped by thousands: "-1234567" gives "-1,234,567".
std::string Grouped(std::string digits) {
  const std::size_t start = !digits.empty() && digits[0] == '-' ? 1 : 0;
  // Commas go in from the right, so an insertion does not move the positions still to come. The
  // index is signed because it can drop below zero for short texts. For "-123456" a comma goes in
  // at 4, then i is 1, equal to start, and the loop ends without placing one right after the sign.
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > static_cast<std::ptrdiff_t>(start);
       i -= 3) {
    digits.insert(static_cast<std::size_t>(i), 1, ',');
  }
  return digits;
}

// A whole number text of the value rounded half away from zero ("0" rather than "-0").
std::string RoundedDigits(double value) {
  if (!std::isfinite(value)) return fmt::format("{}", value);
  double r = std::round(value);
  // Negative zero compares equal to 0.0, so this replaces it with positive zero; -0.4 would
  // otherwise print as "-0".
  if (r == 0.0) r = 0.0;
  return fmt::format("{:.0f}", r);
}

// The parts are remainders of totalMs, each cut towards zero: 90061 seconds gives 1 day, 1 hour, 1
// minute and 1 second.
struct Span {
  std::int64_t totalMs;
  std::int64_t days, hours, minutes, seconds;  // signed like the span; hours 0-23, minutes and seconds 0-59
};

Span SpanOfSeconds(double seconds) {
  Span s{};
  // Rounding happens before the split, so it can carry into the minutes: 59.9996 seconds becomes
  // 60000 ms, which is 1 minute and 0 seconds, not 59 seconds.
  s.totalMs = RoundMs(seconds * 1000.0);
  s.days = s.totalMs / kMsPerDay;
  s.hours = (s.totalMs / kMsPerHour) % 24;
  s.minutes = (s.totalMs / kMsPerMinute) % 60;
  s.seconds = (s.totalMs / kMsPerSecond) % 60;
  return s;
}

std::chrono::sys_days DayOf(std::int64_t ms) {
  return std::chrono::sys_days{std::chrono::days{FloorDiv(ms, kMsPerDay)}};
}

}  // namespace

// ---------------------------------------------------------------- time stamps

Extension::Date Extension::JavaTimeStampToDateTime(double ms) {
  return Date{} + std::chrono::duration_cast<Date::duration>(std::chrono::milliseconds{RoundMs(ms)});
}

double Extension::ToJavaTimeStamp(Date date) {
  // A floating-point duration keeps the fraction of a millisecond that an integer one would cut
  // off.
  return std::chrono::duration<double, std::milli>(date.time_since_epoch()).count();
}

Extension::Date Extension::TimeStampToDateTime(std::int64_t seconds) {
  // The same range as kMaxMs in seconds, 9.2e9, so the conversion to clock ticks cannot overflow.
  const auto limit = static_cast<std::int64_t>(kMaxMs / 1000.0);
  return Date{} + std::chrono::duration_cast<Date::duration>(std::chrono::seconds{std::clamp(seconds, -limit, limit)});
}

double Extension::DeltaSecond(double newTimestamp, double oldTimestamp) { return (newTimestamp - oldTimestamp) / 1000.0; }

double Extension::DeltaMinute(double newTimestamp, double oldTimestamp) {
  return (newTimestamp - oldTimestamp) / 60000.0;
}

double Extension::DeltaHour(double newTimestamp, double oldTimestamp) {
  return (newTimestamp - oldTimestamp) / 3600000.0;
}

double Extension::DeltaDay(double newTimestamp, double oldTimestamp) {
  // Counts midnights crossed rather than elapsed time: from 23:59:59 to 00:00:01 is 1, and from
  // 00:00:01 to 23:59:59 of the same day is 0.
  return static_cast<double>(FloorDiv(RoundMs(newTimestamp), kMsPerDay) - FloorDiv(RoundMs(oldTimestamp), kMsPerDay));
}

double Extension::DeltaSecondToNextDay(double timestamp) { return DeltaSecondToNextDayinTime(timestamp, 0, 0); }

double Extension::DeltaSecondToNextDayinTime(double timestamp, int hours, int minutes) {
  const std::int64_t ms = RoundMs(timestamp);
  // Starts from the next midnight even when the wanted time is still ahead today. At 10:00 with a
  // target of 12:00 the result is 14 + 12 = 26 hours, or 93600 seconds. The hours and minutes are
  // not range-checked.
  const std::int64_t target = (FloorDiv(ms, kMsPerDay) + 1) * kMsPerDay + static_cast<std::int64_t>(hours) * kMsPerHour +
                              static_cast<std::int64_t>(minutes) * kMsPerMinute;
  return static_cast<double>(target - ms) / 1000.0;
}

double Extension::AddMinutes(double javaTimeStamp, double minutes) {
  // Stamp and offset are each rounded and clamped, and the sum is clamped again, so the result
  // stays within the range the other methods accept.
  return static_cast<double>(RoundMs(static_cast<double>(RoundMs(javaTimeStamp)) + static_cast<double>(RoundMs(minutes * 60000.0))));
}

int Extension::ToDayOfWeek(double javaTimeStamp) {
  // c_encoding counts from 0 for Sunday, hence the 1 added. Stamp 0 is a Thursday: 4 + 1 = 5.
  return static_cast<int>(std::chrono::weekday{DayOf(RoundMs(javaTimeStamp))}.c_encoding()) + 1;
}

// ---------------------------------------------------------------- numbers

std::string Extension::ToFullNumberString(int num) { return Grouped(std::to_string(num)); }

std::string Extension::ToFullNumberString(float num) { return ToFullNumberString(static_cast<double>(num)); }

std::string Extension::ToFullNumberString(double num) {
  std::string digits = RoundedDigits(num);
  return std::isfinite(num) ? Grouped(std::move(digits)) : digits;
}

std::string Extension::ToShortNumberString(int num) {
  // The larger limit is tested first, since such a number passes the second test too. Integer
  // division drops the rest, so 1,999,999 gives "1M". Negative numbers match neither limit and are
  // written in full.
  if (num >= 1000000) return std::to_string(num / 1000000) + "M";
  if (num >= 100000) return std::to_string(num / 1000) + "K";
  return ToFullNumberString(num);
}

std::string Extension::ToShortNumberString(float num) { return ToShortNumberString(static_cast<double>(num)); }

std::string Extension::ToShortNumberString(double num) {
  // Rounds where the int form truncates: 1,500,000 gives "2M" here and "1M" there. NaN fails both
  // comparisons and ends in the full form, which prints it as text.
  if (num >= 1000000.0) return RoundedDigits(num / 1000000.0) + "M";
  if (num >= 100000.0) return RoundedDigits(num / 1000.0) + "K";
  return ToFullNumberString(num);
}

std::string Extension::To2DigitNumber(int num) {
  // A negative number keeps its sign in front of its two digits.
  if (num < 0) return FormatD(num, 2);
  std::string digits = std::to_string(num);
  // Padded in place: g++ 12 sees a false overlap in "0" + text when optimising.
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return digits;
}

// ---------------------------------------------------------------- durations

std::string Extension::ToShortTimeString(double num) {
  const Span s = SpanOfSeconds(num);
  // The minutes are what is left after whole hours, so hours do not appear: 3725 seconds gives
  // "02:05".
  return FormatD(s.minutes, 2) + ":" + FormatD(s.seconds, 2);
}

std::string Extension::ToFullTimeString(double num) {
  const Span s = SpanOfSeconds(num);
  return FormatD(s.hours) + ":" + FormatD(s.minutes, 2) + ":" + FormatD(s.seconds, 2);
}

std::string Extension::ToFullTimeStringWithDay(double num) {
  const Span s = SpanOfSeconds(num);
  return FormatD(s.days) + ":" + FormatD(s.hours, 2) + ":" + FormatD(s.minutes, 2);
}

std::string Extension::ToFullTimeStringWithDaySecond(double num) {
  const Span s = SpanOfSeconds(num);
  return FormatD(s.days) + "d " + FormatD(s.hours, 2) + ":" + FormatD(s.minutes, 2) + ":" + FormatD(s.seconds, 2);
}

std::string Extension::ToFullAdaptiveTimeString(double totalSec) {
  // ToFullTimeString leaves days out, so spans of a day or more take the other form: 86399 seconds
  // gives "23:59:59" and 90061 gives "1d 01:01:01".
  return SpanOfSeconds(totalSec).days >= 1 ? ToFullTimeStringWithDaySecond(totalSec) : ToFullTimeString(totalSec);
}

std::string Extension::ToShortAdaptiveTimeString(double totalSec) {
  const Span s = SpanOfSeconds(totalSec);
  if (s.days >= 1) return FormatD(s.days) + "d " + FormatD(s.hours, 2) + "h";
  return ToFullTimeString(totalSec);
}

std::string Extension::ToAllHourTimeString(double totalSec) {
  const Span s = SpanOfSeconds(totalSec);
  const std::int64_t totalHours = s.totalMs / kMsPerHour;
  // RoundMs already limits the total to about 2.6 million hours, so the narrowing to int loses
  // nothing.
  const int hours = static_cast<int>(std::clamp<std::int64_t>(totalHours, INT32_MIN, INT32_MAX));
  return To2DigitNumber(hours) + ":" + To2DigitNumber(static_cast<int>(s.minutes)) + ":" +
         To2DigitNumber(static_cast<int>(s.seconds));
}

std::string Extension::ToFullDateTimeString(double ms) {
  static constexpr std::array<std::string_view, 7> kDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                         "Thursday", "Friday", "Saturday"};
  static constexpr std::array<std::string_view, 12> kMonths{"January", "February", "March",     "April",
                                                            "May",     "June",     "July",      "August",
                                                            "September", "October", "November", "December"};
  const std::int64_t total = RoundMs(ms);
  const std::chrono::sys_days day = DayOf(total);
  const std::chrono::year_month_day date{day};
  const std::chrono::weekday weekday{day};
  // Flooring keeps the time within the day non-negative before 1970. A stamp of -1000 ms lies in
  // day -1 with 86,399,000 ms elapsed, giving Wednesday, December 31, 1969 11:59:59 PM.
  const std::int64_t inDay = total - FloorDiv(total, kMsPerDay) * kMsPerDay;
  const std::int64_t hour = inDay / kMsPerHour;
  const std::int64_t minute = (inDay / kMsPerMinute) % 60;
  const std::int64_t second = (inDay / kMsPerSecond) % 60;
  // Hours 0 and 12 both show as 12 and are told apart by AM and PM; 13 shows as 1.
  const std::int64_t hour12 = hour % 12 == 0 ? 12 : hour % 12;
  return fmt::format("{}, {} {}, {} {}:{:02}:{:02} {}", kDays[weekday.c_encoding()],
                     kMonths[static_cast<unsigned>(date.month()) - 1], static_cast<unsigned>(date.day()),
                     static_cast<int>(date.year()), hour12, minute, second, hour < 12 ? "AM" : "PM");
}

// ---------------------------------------------------------------- other

bool Extension::isVisible(Vector3 position) {
  const Camera* camera = Camera::main();
  if (!camera) return false;
  const Vector3 p = camera->WorldToViewportPoint(position);
  // The depth test is needed because a point behind the camera can still project to x and y
  // between 0 and 1.
  return p.x > 0.0f && p.x < 1.0f && p.y > 0.0f && p.y < 1.0f && p.z > 0.0f;
}

int Extension::ToInt(Color color) {
  auto channel = [](float c) {
    // Clamping after scaling keeps an overbright or negative channel from spilling into its
    // neighbours' bits.
    return static_cast<std::uint32_t>(std::clamp(std::nearbyint(c * 255.0f), 0.0f, 255.0f));
  };
  // The shifts are done unsigned, so an alpha of 128 or more does not overflow a signed int.
  // Opaque red packs to 0xFFFF0000, which is returned as -65536.
  const std::uint32_t argb = channel(color.a) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
  return static_cast<int>(argb);
}

Color Extension::ToColor(int value) {
  // Read as unsigned so that shifting alpha down brings in zeros; a negative int would bring in
  // copies of its sign bit.
  const auto bits = static_cast<std::uint32_t>(value);
  return Color{static_cast<float>((bits >> 16) & 0xFF) / 255.0f, static_cast<float>((bits >> 8) & 0xFF) / 255.0f,
               static_cast<float>(bits & 0xFF) / 255.0f, static_cast<float>(bits >> 24) / 255.0f};
}

bool Extension::IsPlayServicesAvailable() {
  if (DeviceInfo::Platform() != RuntimePlatform::Android) return true;
  // Android's play services answer through a bridge to its classes, which this build does not
  // have; without an answer the state stays unknown and the services count as missing.
  return _playServiceState == 0;
}

std::string Extension::sha256(std::string_view src) {
  static constexpr std::array<std::uint32_t, 64> k{
      0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
      0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
      0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
      0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
      0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
      0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
      0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
      0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
  std::array<std::uint32_t, 8> h{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  auto rotr = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };

  std::vector<unsigned char> msg(src.begin(), src.end());
  // Taken before the padding below, which makes msg longer than the text being hashed.
  const std::uint64_t bitLength = static_cast<std::uint64_t>(msg.size()) * 8;
  // The padding ends 8 bytes short of a 64-byte boundary to leave room for the length. A 3-byte
  // text gets this byte and 52 zeros, filling one block; a 56-byte text has no room left and runs
  // into a second block.
  msg.push_back(0x80);
  while (msg.size() % 64 != 56) msg.push_back(0);
  // The length goes in with its highest byte first, the same order in which the words are read
  // below.
  for (int i = 7; i >= 0; --i) msg.push_back(static_cast<unsigned char>(bitLength >> (i * 8)));

  for (std::size_t block = 0; block < msg.size(); block += 64) {
    std::array<std::uint32_t, 64> w{};
    for (std::size_t i = 0; i < 16; ++i) {
      const unsigned char* p = &msg[block + i * 4];
      w[i] = std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
    }
    // Each word is built from earlier ones, the nearest two places back, so the loop has to run
    // upwards.
    for (std::size_t i = 16; i < 64; ++i) {
      const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // The rounds work on a copy because the state from before the block is added back afterwards.
    std::array<std::uint32_t, 8> v = h;
    for (std::size_t i = 0; i < 64; ++i) {
      const std::uint32_t s1 = rotr(v[4], 6) ^ rotr(v[4], 11) ^ rotr(v[4], 25);
      const std::uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
      const std::uint32_t t1 = v[7] + s1 + ch + k[i] + w[i];
      const std::uint32_t s0 = rotr(v[0], 2) ^ rotr(v[0], 13) ^ rotr(v[0], 22);
      const std::uint32_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
      const std::uint32_t t2 = s0 + maj;
      // The braced list is evaluated in full before v is overwritten, so each element on the right
      // is still the old one.
      v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    // This sum carries each block's result into the next one, so the blocks must be processed in
    // order.
    for (std::size_t i = 0; i < 8; ++i) h[i] += v[i];
  }
  std::string out;
  out.reserve(64);
  // Padding each word to 8 digits keeps its leading zeros, so the text is 64 characters long for
  // any input.
  for (std::uint32_t word : h) out += fmt::format("{:08x}", word);
  return out;
}

std::string Extension::base64(std::string_view src) {
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((src.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < src.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, src.size() - i);
    std::uint32_t chunk = 0;
    for (std::size_t j = 0; j < 3; ++j) {
      chunk <<= 8;
      // The cast stops a byte above 127 from being sign-extended over the bytes already in the
      // chunk. Places past the end of the input stay zero.
      if (j < n) chunk |= static_cast<unsigned char>(src[i + j]);
    }
    for (std::size_t j = 0; j < 4; ++j) {
      // n input bytes fill n + 1 characters and the rest become "=". The single byte "M" makes the
      // chunk 0x4D0000, whose first two 6-bit groups are 19 and 16, giving "TQ==".
      out += j <= n ? kAlphabet[(chunk >> (18 - 6 * j)) & 0x3F] : '=';
    }
  }
  return out;
}

std::string Extension::ListIntToString(const std::vector<int>& list) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The comma goes before each number but the first, so none is left at the end.
    if (i > 0) out += ',';
    out += std::to_string(list[i]);
  }
  return out;
}
