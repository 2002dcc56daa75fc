#pragma once
// The bridge to the phone's local-notification plug-in, reached by its class name.
#include <cstdint>
#include <string_view>

class LocalPushManager final {
 public:
  LocalPushManager() = delete;
  static constexpr std::string_view kClassName = "com.tarvex.notification.local.LocalPushManager";

  static void updateLastOpen();
  // Times in milliseconds: the first notification, the time since the last opening, the repeat.
  static void UpdatePushConfig(std::int64_t pushTime, std::string_view pushText, std::int64_t timeFromOpen,
                               std::int64_t pushInterval);
};
