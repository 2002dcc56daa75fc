#pragma once
// Hooks the iOS build answers through; nothing sets or calls them on this platform.
#include <functional>
#include <string>

namespace TarvexSDK::Others {

class IOSHelper final {
 public:
  IOSHelper() = delete;
  using DCReceivedCallback = std::function<void(int code, const std::string& text)>;
  static inline DCReceivedCallback dcCallback;
};

class IOSShareHelper final {
 public:
  IOSShareHelper() = delete;
};

}  // namespace TarvexSDK::Others
