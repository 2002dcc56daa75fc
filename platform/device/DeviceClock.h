#pragma once
// The device clock: what the player's system says the time is, in UTC and on the local clock of
// the device's time zone. The player can set it to anything, which is why the timers that pay
// rewards read TrustedClock instead.
//
// The zone is asked again on every conversion (the system zone after re-reading TZ), so a change
// of time zone while the game runs shows in the next reading. Tests shift the clock, replace its
// source and put it in a fixed zone.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

using TimePoint = std::chrono::system_clock::time_point;

// A moment as the local clock shows it.
struct LocalTime {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfWeek = 4;  // 0 Sunday ... 6 Saturday
  std::chrono::seconds utcOffset{0};  // local minus UTC at that moment

  bool operator==(const LocalTime&) const = default;
  // "2026-03-05 09:07:03" (no zone).
  std::string ToString() const;
};

// Calendar arithmetic shared by both clocks.
struct CivilCalendar final {
  // Plain field arithmetic, no zone: the moment at which a UTC clock shows these fields.
  static TimePoint FromFields(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);
  static LocalTime ToFields(TimePoint moment, std::chrono::seconds utcOffset);
};

class DeviceClock final {
 public:
  DeviceClock() = delete;
  // UTC offset of the zone at a UTC moment.
  using ZoneFunction = std::function<std::chrono::seconds(TimePoint utc)>;
  using Source = std::function<TimePoint()>;

  static TimePoint UtcNow();
  static LocalTime Now();
  static LocalTime ToLocal(TimePoint utc);
  // The UTC moment of a local clock reading. A reading that the zone skips (a spring-forward hour)
  // lands after the gap; one it repeats picks the earlier moment.
  static TimePoint FromLocal(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);
  static std::chrono::seconds UtcOffset(TimePoint utc);
  // Milliseconds since 1970-01-01 00:00 UTC.
  static std::int64_t ToUnixMilliseconds(TimePoint moment);

  // Test and tool hooks. The offset moves the device clock as a player would by changing it.
  static void SetOffset(std::chrono::milliseconds offset);
  static std::chrono::milliseconds Offset();
  // nullptr: the system clock.
  static void SetSource(Source source);
  // nullptr: the system zone. SetFixedZone puts the device in a zone with a constant offset.
  static void SetZone(ZoneFunction zone);
  static void SetFixedZone(std::chrono::seconds utcOffset);
  // No offset, the system clock and the system zone.
  static void Reset();

  // The system zone's offset at a moment (TZ re-read each time).
  static std::chrono::seconds SystemZoneOffset(TimePoint utc);
};

}  // namespace engine
