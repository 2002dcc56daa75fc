/*
 * Hands the device id to the stored function, if there is one.
 */
#include "services/TarvexIdentifierPluginCallback.h"

#include <utility>

namespace TarvexSDK::Core {

TarvexIdentifierPluginCallback::TarvexIdentifierPluginCallback(OnFetchDeviceIdSuccess onSuccess)
    : onFetchDeviceIdSuccess(std::move(onSuccess)) {}

void TarvexIdentifierPluginCallback::onDeviceIdSuccess(const std::string& deviceId) const {
  // Calling an empty std::function would throw std::bad_function_call, and empty is the
  // constructor's default.
  if (onFetchDeviceIdSuccess) onFetchDeviceIdSuccess(deviceId);
}

}  // namespace TarvexSDK::Core
