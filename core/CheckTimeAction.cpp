/*
 * Subtracts two dates and rebuilds a single total from the day, hour, minute and second parts of
 * the resulting span. Parts finer than the requested unit are left out, which gives the
 * truncation.
 */
#include "core/CheckTimeAction.h"

#include <algorithm>
#include <limits>

namespace {

int ToInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::int64_t CheckTimeAction::CaculateTime(const DateTime& oldTime, const DateTime& newTime) {
  // In 64 bits throughout: the sum overflows 32 bits for spans of about 68 years.
  const TimeSpan span = newTime - oldTime;
  return span.Days() * 86400 + span.Hours() * 3600 + span.Minutes() * 60 + span.Seconds();
}

int CheckTimeAction::CaculateHour(const DateTime& oldTime, const DateTime& newTime) {
  const TimeSpan span = newTime - oldTime;
  // For 1 day, 2 hours and 59 minutes this is 2 + 24 = 26.
  return ToInt(span.Hours() + span.Days() * 24);
}

int CheckTimeAction::CaculateMinute(const DateTime& oldTime, const DateTime& newTime) {
  const TimeSpan span = newTime - oldTime;
  return ToInt(span.Minutes() + span.Hours() * 60 + span.Days() * 1440);
}
