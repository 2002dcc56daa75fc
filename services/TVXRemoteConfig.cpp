/*
 * Awake builds the defaults table and then checks the platform's dependencies, with one repair
 * attempt if they are not available. Success on either path raises the ready flag, which runs the
 * waiting listeners, then tells GameAnalytics, and then starts the remote values and the deep
 * links. Separately, Start runs a coroutine that polls the same flag to decide on push messaging.
 * The flag and the listener list share one mutex.
 */
#include "services/TVXRemoteConfig.h"

#include <chrono>
#include <mutex>

#include "platform/device/DeviceClock.h"
#include "platform/device/MainThreadDispatcher.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/sdk/AppPlatform.h"
#include "platform/sdk/Messaging.h"
#include "ads/AdsNetworksConfig.h"
#include "services/GameAnalytics.h"
#include "services/SDKInitializer.h"
#include "services/ZelvorPlayerPrefs.h"

using engine::Debug;

namespace {

struct State {
  std::mutex mutex;
  bool ready = false;
  std::vector<std::function<void()>> onFinishFirebaseInit;
};

// A function-local static is built at the first call, so the state is usable whatever the order of
// static initialization.
State& S() {
  static State state;
  return state;
}

}  // namespace

bool TVXRemoteConfig::isFirebaseInitialized() {
  std::lock_guard lock(S().mutex);
  return S().ready;
}

// The waiting listeners are swapped out under the lock, so each runs once. Setting false keeps
// them waiting.
void TVXRemoteConfig::isFirebaseInitialized(bool value) {
  std::vector<std::function<void()>> listeners;
  {
    std::lock_guard lock(S().mutex);
    S().ready = value;
    if (value) listeners.swap(S().onFinishFirebaseInit);
  }
  // Run after the lock is released: std::mutex is not recursive, so a listener that calls
  // isFirebaseInitialized or AddOnFinishFirebaseInit would otherwise lock it twice.
  for (const std::function<void()>& listener : listeners) listener();
}

// Only stores the listener; it runs when the flag is next set to true.
void TVXRemoteConfig::AddOnFinishFirebaseInit(std::function<void()> listener) {
  std::lock_guard lock(S().mutex);
  S().onFinishFirebaseInit.push_back(std::move(listener));
}

void TVXRemoteConfig::Awake() {
  // Must come first, since the dependency check may lead to InitRemoteConfig, which reads the
  // table.
  InitFireBaseRemoteDefaultConfig();
  InitializeFirebase();
}

void TVXRemoteConfig::Start() { StartCoroutine(InitializeFirebaseMessaging()); }

void TVXRemoteConfig::InitFireBaseRemoteDefaultConfig() {
  // Starts from an empty table even if one exists, so a second Awake does not add a second
  // "ads_config" row.
  defaults.emplace();
  const std::string json = AdsNetworksConfig{}.ToJson();
  Debug::Log("ads_config:\n{}", json);
  defaults->emplace_back("ads_config", json);
}

void TVXRemoteConfig::InitializeFirebase() {
  Debug::Log("TVXRemoteConfig: starting the analytics platform");
  sdk::AppPlatform::CheckDependenciesAsync([](sdk::DependencyStatus status) {
    if (status == sdk::DependencyStatus::Available) {
      // Listeners run inside this call, before GameAnalytics is told and before the fetch is asked
      // for, so they cannot count on either.
      isFirebaseInitialized(true);
      GameAnalytics::isFirebaseInitialized(true);
      InitializeFirebaseComponents();
      return;
    }
    sdk::AppPlatform::FixDependenciesAsync([] {
      // The repair answers on the platform's worker; the flags and the listeners belong to the
      // main thread.
      const sdk::DependencyStatus again = sdk::AppPlatform::CheckDependencies();
      // The status is captured by value because the queued task runs after this callback's locals
      // are gone.
      engine::MainThreadDispatcher::Instance().Enqueue([again] {
        if (again != sdk::DependencyStatus::Available) {
          Debug::LogError("TVXRemoteConfig: could not resolve the platform's dependencies: {}", sdk::AppPlatform::Name(again));
          return;
        }
        isFirebaseInitialized(true);
        GameAnalytics::isFirebaseInitialized(true);
        (void)sdk::AppPlatform::DefaultInstance();
        InitializeFirebaseComponents();
        Debug::Log("TVXRemoteConfig: the platform's dependencies were repaired");
      });
    });
  });
}

void TVXRemoteConfig::InitializeFirebaseComponents() {
  InitRemoteConfig();
  Debug::Log("TVXRemoteConfig: listening for deep links");
  sdk::DeepLinks::OnLinkReceived(&TVXRemoteConfig::OnDeepLinkReceived);
}

void TVXRemoteConfig::InitRemoteConfig() {
  // The method is public and can run without Awake; the fetch then still goes ahead, only without
  // defaults.
  if (!defaults) {
    Debug::LogError("Can't find default remote config");
  } else {
    sdk::RemoteConfig::SetDefaultsAsync(*defaults);
  }
  // The callback ignores the status, so firebaseFectchComplete means that the fetch has ended, not
  // that it brought new values.
  sdk::RemoteConfig::FetchAsync(std::chrono::seconds(0), [](sdk::FetchStatus) {
    sdk::RemoteConfig::ActivateAsync();
    firebaseFectchComplete = true;
    Debug::Log("TVXRemoteConfig: fetch finished at {}", engine::DeviceClock::Now().ToString());
  });
}

// The window counts from the application's start, not from this component's. A platform ready at 3
// s gets its handlers; a component started at 12 s has no waiting time left and subscribes only if
// the flag is already up.
engine::Coroutine TVXRemoteConfig::InitializeFirebaseMessaging() {
  co_await engine::WaitWhile(
      [] { return !isFirebaseInitialized() && engine::Time::realtimeSinceStartupAsDouble() <= kMessagingWindowSeconds; });
  // The wait ends on readiness or on time running out; this tells the two apart.
  if (!isFirebaseInitialized()) co_return;
  sdk::Messaging::OnTokenReceived([](const std::string&) {});
  sdk::Messaging::OnMessageReceived([](const sdk::RemoteMessage&) {});
  messagingSubscribed = true;
  engine::Trace::Event("messaging_subscribed");
}

void TVXRemoteConfig::OnDeepLinkReceived(const std::string& url) {
  Debug::Log("TVXRemoteConfig: deep link received");
  if (url.find("utm_source") == std::string::npos) return;
  Debug::Log("This user from source {}", SDKInitializer::UtmSource(url));
  // The event is sent only while no other source is stored; CampaignSource also gives "Default"
  // for an absent key.
  if (TarvexSDK::Core::ZelvorPlayerPrefs::CampaignSource() != "Default") return;
  GameAnalytics::LogEventFirebase("dynamicLinkReceived", {{"Url", url}});
}

void TVXRemoteConfig::ResetStatics() {
  {
    // The mutex covers only the flag and the listeners; the statics below are reset outside it.
    std::lock_guard lock(S().mutex);
    S().ready = false;
    S().onFinishFirebaseInit.clear();
  }
  firebaseFectchComplete = false;
  defaults.reset();
  messagingSubscribed = false;
}
