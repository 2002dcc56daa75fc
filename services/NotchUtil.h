#pragma once
// Whether the display has a notch, as the native support library answers (0: none); the safe
// area of the interface decides what the other values mean.
namespace TarvexSDK::Others {

class NotchUtil final {
 public:
  NotchUtil() = delete;
  static int hasDeviceNotch();
};

}  // namespace TarvexSDK::Others
