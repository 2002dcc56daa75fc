/*
 * Reads the time from a source plus an offset, and turns moments into local calendar fields and
 * back. A reading goes from UtcNow through UtcOffset to CivilCalendar::ToFields; FromLocal goes
 * the other way, testing candidate offsets against UtcOffset until one agrees. The offset, source
 * and zone live in one state behind a mutex. UtcNow and UtcOffset copy what they need under the
 * lock and call the source or zone after releasing it.
 */
#include "platform/device/DeviceClock.h"

#include <time.h>

#include <mutex>

#include <fmt/format.h>

namespace engine {
namespace {

using namespace std::chrono;

// An empty source or zone stands for the system's own; the mutex guards the other three fields.
struct State {
  std::mutex mutex;
  milliseconds offset{0};
  DeviceClock::Source source;
  DeviceClock::ZoneFunction zone;
};

// Built at the first call, so it also works during the static initialisation of other code.
State& S() {
  static State state;
  return state;
}

// Separate from the state's mutex: it serialises the C library's process-wide zone data, which
// tzset rewrites and localtime_r reads.
std::mutex& SystemZoneMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

std::string LocalTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

TimePoint CivilCalendar::FromFields(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // Out-of-range fields roll over as the calendar does (month 13 is January of the next year).
  const int monthIndex = month - 1;
  // Integer division truncates toward zero, so negative indexes are shifted to round down. Month 0
  // gives index -1, a year shift of -1 and normalised month 12: December of the year before.
  const int yearShift = monthIndex >= 0 ? monthIndex / 12 : -((11 - monthIndex) / 12);
  const int normalisedMonth = monthIndex - yearShift * 12 + 1;
  // Days are counted on from the first of the month, so day 31 of April becomes 1 May and day 0
  // the last day of March.
  const sys_days date = sys_days(year_month_day(std::chrono::year(year + yearShift),
                                                std::chrono::month(static_cast<unsigned>(normalisedMonth)),
                                                std::chrono::day(1))) +
                        days(day - 1);
  return time_point_cast<system_clock::duration>(date + hours(hour) + minutes(minute) + seconds(second) +
                                                 milliseconds(millisecond));
}

LocalTime CivilCalendar::ToFields(TimePoint moment, std::chrono::seconds utcOffset) {
  const auto local = time_point_cast<milliseconds>(moment) + utcOffset;
  // floor rounds down before 1970 too, which keeps the time of day from going negative: one second
  // before the epoch is 23:59:59 on 31 December 1969.
  const sys_days date = floor<days>(local);
  const year_month_day ymd(date);
  const hh_mm_ss<milliseconds> time(local - date);
  LocalTime out;
  out.year = static_cast<int>(ymd.year());
  out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  out.hour = static_cast<int>(time.hours().count());
  out.minute = static_cast<int>(time.minutes().count());
  out.second = static_cast<int>(time.seconds().count());
  out.millisecond = static_cast<int>(time.subseconds().count());
  out.dayOfWeek = static_cast<int>(weekday(date).c_encoding());
  out.utcOffset = utcOffset;
  return out;
}

std::chrono::seconds DeviceClock::SystemZoneOffset(TimePoint utc) {
  const time_t t = system_clock::to_time_t(time_point_cast<seconds>(utc));
  struct tm fields {};
  std::lock_guard lock(SystemZoneMutex());
  ::tzset();  // picks up a TZ that changed since the last reading
  // A moment the C library cannot convert is treated as UTC.
  if (!::localtime_r(&t, &fields)) return seconds(0);
  return seconds(fields.tm_gmtoff);
}

TimePoint DeviceClock::UtcNow() {
  State& s = S();
  Source source;
  milliseconds offset;
  {
    std::lock_guard lock(s.mutex);
    source = s.source;
    offset = s.offset;
  }
  // The offset applies to a replaced source as well. The mutex is free here, so a source may call
  // back into DeviceClock without deadlock.
  return (source ? source() : system_clock::now()) + offset;
}

std::chrono::seconds DeviceClock::UtcOffset(TimePoint utc) {
  ZoneFunction zone;
  {
    State& s = S();
    std::lock_guard lock(s.mutex);
    zone = s.zone;
  }
  return zone ? zone(utc) : SystemZoneOffset(utc);
}

LocalTime DeviceClock::ToLocal(TimePoint utc) { return CivilCalendar::ToFields(utc, UtcOffset(utc)); }

LocalTime DeviceClock::Now() { return ToLocal(UtcNow()); }

TimePoint DeviceClock::FromLocal(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const TimePoint asUtc = CivilCalendar::FromFields(year, month, day, hour, minute, second, millisecond);
  // Try the offsets in force just before and after the reading; keep the earliest that fits.
  const seconds early = UtcOffset(asUtc - hours(24));
  // A day either way is wider than any real zone's offset, so the true moment lies between the two
  // samples.
  const seconds late = UtcOffset(asUtc + hours(24));
  TimePoint best{};
  bool found = false;
  for (seconds guess : {early > late ? early : late, early > late ? late : early}) {
    const TimePoint candidate = asUtc - guess;
    // A guess fits when the zone really has that offset at the resulting moment. If the clock goes
    // back from +2h to +1h at 01:00 UTC, a reading of 02:30 fits both as 00:30 and 01:30 UTC, and
    // 00:30 is kept. If it goes forward from +1h to +2h then, neither fits, and the fallback gives
    // 01:30 UTC, shown as 03:30.
    if (UtcOffset(candidate) == guess && (!found || candidate < best)) {
      best = candidate;
      found = true;
    }
  }
  if (found) return best;
  // In a gap: read the fields with the offset from before it, which lands after the gap.
  return asUtc - early;
}

std::int64_t DeviceClock::ToUnixMilliseconds(TimePoint moment) {
  return duration_cast<milliseconds>(moment.time_since_epoch()).count();
}

// Replaces the previous offset; calls do not add up.
void DeviceClock::SetOffset(std::chrono::milliseconds offset) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.offset = offset;
}

std::chrono::milliseconds DeviceClock::Offset() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.offset;
}

void DeviceClock::SetSource(Source source) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.source = std::move(source);
}

void DeviceClock::SetZone(ZoneFunction zone) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.zone = std::move(zone);
}

void DeviceClock::SetFixedZone(std::chrono::seconds utcOffset) {
  SetZone([utcOffset](TimePoint) { return utcOffset; });
}

void DeviceClock::Reset() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.offset = milliseconds(0);
  s.source = nullptr;
  s.zone = nullptr;
}

}  // namespace engine
