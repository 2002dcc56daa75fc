/*
 * Both queries go through sdk::NativeClasses::Call and check the type of the answer before using
 * it.
 */
#include "services/TarvexSDK.h"

#include "platform/device/DeviceInfo.h"
#include "platform/sdk/NativeClasses.h"

namespace TarvexSDK::Core {

std::optional<std::string> TarvexSDK::DeviceId() {
  if (engine::DeviceInfo::Platform() != engine::RuntimePlatform::Android) return std::nullopt;
  // Held across the native calls, so that simultaneous first callers ask once. A failed attempt is
  // not cached, and the next call asks again.
  std::lock_guard guard(lock_);
  if (!deviceId && sdk::NativeClasses::Call(kIdentifierClass, "getInstance")) {
    const auto answer = sdk::NativeClasses::Call(kIdentifierClass, "getDeviceIdSync");
    if (answer && std::holds_alternative<std::string>(*answer)) deviceId = std::get<std::string>(*answer);
  }
  return deviceId;
}

std::int64_t TarvexSDK::UpTimeSeconds() {
  const auto answer = sdk::NativeClasses::Call(kSystemClockClass, "elapsedRealtime");
  if (!answer || !std::holds_alternative<std::int64_t>(*answer)) return 0;
  // elapsedRealtime counts milliseconds: 90500 gives 90. A 0 can also mean that no usable answer
  // came.
  return std::get<std::int64_t>(*answer) / 1000;
}

}  // namespace TarvexSDK::Core
