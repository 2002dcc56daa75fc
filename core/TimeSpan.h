#pragma once
// A signed duration in ticks of 100 nanoseconds, with its calendar parts. The parts truncate
// toward zero, so a negative span has negative parts: -90 minutes is -1 hour and -30 minutes.
#include <cstdint>

struct TimeSpan {
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  std::int64_t ticks = 0;

  constexpr std::int64_t Days() const { return ticks / TicksPerDay; }
  constexpr std::int64_t Hours() const { return (ticks / TicksPerHour) % 24; }
  constexpr std::int64_t Minutes() const { return (ticks / TicksPerMinute) % 60; }
  constexpr std::int64_t Seconds() const { return (ticks / TicksPerSecond) % 60; }
  constexpr std::int64_t Milliseconds() const { return (ticks / TicksPerMillisecond) % 1000; }

  constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

  friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
};
