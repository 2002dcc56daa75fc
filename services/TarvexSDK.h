#pragma once
// The SDK's core object: the maker's device id, asked of its native identifier class once and
// then cached (Android only), and the seconds since the phone booted. Nothing in the game uses
// them yet: registration sends the engine's device identifier.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/SingletonObject.h"

namespace TarvexSDK::Core {

class TarvexSDK final : public SingletonObject<TarvexSDK> {
 public:
  static constexpr std::string_view kIdentifierClass = "com.tarvex.core.TarvexIdentifier";
  static constexpr std::string_view kSystemClockClass = "android.os.SystemClock";

  TarvexSDK() = default;

  static void Init() { Instance(); }
  void Initialize() {}

  // None off Android, or when the native class gives no text.
  std::optional<std::string> DeviceId();
  std::int64_t UpTimeSeconds();

 private:
  std::mutex lock_;
  std::optional<std::string> deviceId;
};

}  // namespace TarvexSDK::Core
