/*
 * Passes the native notch answer through unchanged, as an int.
 */
#include "services/NotchUtil.h"

#include "platform/sdk/NativeClasses.h"

namespace TarvexSDK::Others {

int NotchUtil::hasDeviceNotch() { return sdk::DisplayNotch::HasDeviceNotch(); }

}  // namespace TarvexSDK::Others
