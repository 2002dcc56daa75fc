#pragma once
// The Christmas-season test and the duration text.
#include <string>

class TimeUtils final {
 public:
  TimeUtils() = delete;

  // True from 15 to 30 December on the device's local clock (31 December is not in it).
  static bool isNoelEvent();
  // The same text as DateTimeUtils::GetStringDateTime.
  static std::string GetStringDateTime(float duration);
};
