/*
 * Answers the season test from the device clock and leaves duration text to DateTimeUtils.
 */
#include "core/TimeUtils.h"

#include "core/DateTimeUtils.h"
#include "platform/device/DeviceClock.h"

bool TimeUtils::isNoelEvent() {
  // Read once, so month and day belong together.
  const engine::LocalTime now = engine::DeviceClock::Now();
  return now.month == 12 && now.day >= 15 && now.day <= 30;
}

std::string TimeUtils::GetStringDateTime(float duration) { return DateTimeUtils::GetStringDateTime(duration); }
