#pragma once
// A second, self-contained starter of the analytics and remote-values platform, for scenes that
// carry it: a one-row defaults table ("ads_config"), fetch and activation, the analytics gateway
// declared ready, deep links, and push messaging if the platform is ready within 5 s of the
// application's start. It leaves RemoteConfigManager alone.
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/sdk/RemoteConfig.h"

class TVXRemoteConfig final : public engine::Component {
 public:
  static constexpr double kMessagingWindowSeconds = 5.0;

  static bool isFirebaseInitialized();
  // Setting true runs and clears the waiting listeners.
  static void isFirebaseInitialized(bool value);
  static void AddOnFinishFirebaseInit(std::function<void()> listener);
  static inline std::atomic<bool> firebaseFectchComplete{false};
  static inline std::optional<std::vector<std::pair<std::string, sdk::DefaultValue>>> defaults;
  static inline bool LoadedConfig = false;
  static inline bool LoadingConfig = false;
  static inline bool isInit = false;
  // Whether the push handlers were subscribed in this run.
  static inline bool messagingSubscribed = false;

  static void InitRemoteConfig();
  static void OnDeepLinkReceived(const std::string& url);

  void Awake() override;
  void Start() override;

  static void ResetStatics();

 private:
  static void InitFireBaseRemoteDefaultConfig();
  void InitializeFirebase();
  static void InitializeFirebaseComponents();
  engine::Coroutine InitializeFirebaseMessaging();
};
