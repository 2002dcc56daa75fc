#pragma once
// Differences of two dates in whole seconds, hours or minutes, truncated toward zero and negative
// when `newTime` is the earlier.
#include <cstdint>

#include "core/DateTime.h"

class CheckTimeAction final {
 public:
  CheckTimeAction() = delete;

  static std::int64_t CaculateTime(const DateTime& oldTime, const DateTime& newTime);
  // Spans beyond the int range answer its edge.
  static int CaculateHour(const DateTime& oldTime, const DateTime& newTime);
  static int CaculateMinute(const DateTime& oldTime, const DateTime& newTime);
};
