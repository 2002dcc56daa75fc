#pragma once
// The listener the native identifier class answers with the device id. Nothing creates it yet.
#include <functional>
#include <string>
#include <string_view>

namespace TarvexSDK::Core {

class TarvexIdentifierPluginCallback final {
 public:
  static constexpr std::string_view kListenerInterface = "com.tarvex.core.TarvexIdentifier$IdentifierListener";
  using OnFetchDeviceIdSuccess = std::function<void(const std::string& deviceId)>;

  explicit TarvexIdentifierPluginCallback(OnFetchDeviceIdSuccess onSuccess = nullptr);
  void onDeviceIdSuccess(const std::string& deviceId) const;

 private:
  OnFetchDeviceIdSuccess onFetchDeviceIdSuccess;
};

}  // namespace TarvexSDK::Core
