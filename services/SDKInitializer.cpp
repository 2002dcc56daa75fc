/*
 * Starts the outside services in a fixed sequence and stores what they report back about the
 * install. Awake and Start set off the social login and the analytics platform, whose answers
 * arrive through callbacks, while the NextSdkInit coroutine works through sdkInitDic and ends with
 * the session counters. Callbacks that need the component hold a handle and look it up when they
 * run, since the scene may be gone by then. What must outlive the scene, such as the campaign and
 * the session numbers, goes to stored preferences.
 */
#include "services/SDKInitializer.h"

#include <exception>
#include <optional>

#include "ads/AdsController.h"
#include "platform/device/MainThreadDispatcher.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/sdk/AppPlatform.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Messaging.h"
#include "platform/sdk/SocialLogin.h"
#include "services/GameAnalytics.h"
#include "services/GameSDKSettings.h"
#include "services/GameServices.h"
#include "services/RemoteConfigManager.h"
#include "services/SDKLogsPrefs.h"
#include "services/SDKPlayerPrefs.h"
#include "services/ZelvorPlayerPrefs.h"

using engine::Debug;
using TarvexSDK::Core::SDKLogsPrefs;
using TarvexSDK::Core::SDKPlayerPrefs;
using TarvexSDK::Core::ZelvorPlayerPrefs;

namespace {

// Keys of stored flags: with a renamed key, an existing install would read 0 again and its
// campaign could be taken a second time.
constexpr std::string_view kHasSentConversionData = "has_sent_conversionData";
constexpr std::string_view kHasSentFacebookDeeplink = "has_sent_facebook_deeplink";

std::string_view Name(ThirdPartySDK sdk) {
  switch (sdk) {
    case ThirdPartySDK::FB_SDK: return "FB_SDK";
    case ThirdPartySDK::FIREBASE: return "FIREBASE";
    case ThirdPartySDK::APPSFLYER: return "APPSFLYER";
    case ThirdPartySDK::TVX_SERVICES: return "TVX_SERVICES";
    case ThirdPartySDK::ZELVOR_ADS_SERVICES: return "ZELVOR_ADS_SERVICES";
  }
  return "?";
}

// The first pair with the key wins. A key whose value is null gives the same nullopt as a missing
// key, so callers need just one test.
std::optional<std::string> Lookup(const sdk::ConversionPairs& pairs, std::string_view key) {
  for (const auto& [k, v] : pairs) {
    if (k == key) return v;
  }
  return std::nullopt;
}

}  // namespace

GameAnalytics::Parameters SDKInitializer::ConversionParameters(const std::string& text, std::string_view logLabel) {
  GameAnalytics::Parameters parameters;
  for (auto& [key, value] : sdk::Attribution::ParseConversionData(text)) {
    // Only a null value or an empty key drops a pair; an empty value is kept. From ""=a, b=null
    // and c="", the result holds c alone.
    if (key.empty() || !value) continue;
    if (!logLabel.empty()) Debug::Log("{} {} {}", logLabel, key, *value);
    parameters.emplace_back(key, *value);
  }
  return parameters;
}

std::string SDKInitializer::UtmSource(std::string_view url) {
  const std::size_t at = url.find("utm_source=");
  if (at == std::string_view::npos) return {};
  std::string_view value = url.substr(at + 11);
  value = value.substr(0, value.find_first_of("&#"));
  return std::string(value.substr(0, 64));
}

// Any stored number other than 1, including the default 0, reads as false.
bool SDKInitializer::isObtainedDeeplinkAF() { return SDKPlayerPrefs::GetInt(kHasSentConversionData, 0) == 1; }
void SDKInitializer::isObtainedDeeplinkAF(bool value) { SDKPlayerPrefs::SetInt(kHasSentConversionData, value ? 1 : 0); }
bool SDKInitializer::isObtainedDeeplinkFB() { return SDKPlayerPrefs::GetInt(kHasSentFacebookDeeplink, 0) == 1; }
void SDKInitializer::isObtainedDeeplinkFB(bool value) { SDKPlayerPrefs::SetInt(kHasSentFacebookDeeplink, value ? 1 : 0); }
bool SDKInitializer::checkGetSourceDone() { return isObtainedDeeplinkAF() || isObtainedDeeplinkFB(); }

void SDKInitializer::Fields(engine::FieldVisitor& f) {
  f("UWPAppID", UWPAppID);
  f("isDebug", isDebug);
  f("getConversionData", getConversionData);
}

void SDKInitializer::Awake() {
  RemoteConfigManager::InitDefaultsDicAwake();
  if (sdk::SocialLogin::IsInitialized()) {
    GameAnalytics::isFBInitialized = true;
  } else {
    engine::Handle<SDKInitializer> self(this);
    sdk::SocialLogin::Init(
        [self] {
          // If the component is gone by now, only the flag is raised; the ActivateApp and
          // GetAppLink calls of InitCallback are skipped.
          if (SDKInitializer* me = self.Get()) {
            me->InitCallback();
          } else if (sdk::SocialLogin::IsInitialized()) {
            GameAnalytics::isFBInitialized = true;
          }
        },
        &SDKInitializer::OnHideUnity);
  }
}

void SDKInitializer::Start() {
  InitializeFirebase();
  sdkInitDic.clear();
  sdkInitDic.emplace_back(ThirdPartySDK::APPSFLYER, [this] { InitializeAppsFlyers(); });
  TarvexSDK::SocialPlatforms::GameServices* services = TarvexSDK::SocialPlatforms::GameServices::Instance();
  // The web and ad steps run later than this line, so they hold handles rather than pointers. If
  // the object has gone by then, the step does nothing and is still traced as "sdk_started".
  engine::Handle<TarvexSDK::SocialPlatforms::GameServices> servicesHandle(services);
  sdkInitDic.emplace_back(ThirdPartySDK::TVX_SERVICES, [servicesHandle] {
    if (auto* s = servicesHandle.Get()) s->Initialize();
  });
  // Bound to the front end present now; one that comes later is not asked.
  engine::Handle<AdsController> ads = AdsController::Instances;
  if (!ads) Debug::LogWarning("SDKInitializer: no ad front end in the first scene");
  sdkInitDic.emplace_back(ThirdPartySDK::ZELVOR_ADS_SERVICES, [ads] {
    if (AdsController* a = ads.Get()) a->InitAllAdsNetwork();
  });
  StartCoroutine(NextSdkInit());
}

// With three steps and a pause of 0.5 after each, attribution starts at about 0 s, the web
// services at 0.5 s, the ads at 1.0 s and the session count at 1.5 s. The count comes last because
// it logs attribution events, so that service has to be started before it.
engine::Coroutine SDKInitializer::NextSdkInit() {
  for (std::size_t i = 0; i < sdkInitDic.size(); ++i) {
    const ThirdPartySDK sdk = sdkInitDic[i].first;
    try {
      if (sdkInitDic[i].second) sdkInitDic[i].second();
      engine::Trace::Event("sdk_started", {{"sdk", Name(sdk)}});
    } catch (const std::exception& e) {
      // One failing service must not keep the others from starting.
      Debug::LogError("SDKInitializer: {} failed to start: {}", Name(sdk), e.what());
      engine::Trace::Event("sdk_start_failed", {{"sdk", Name(sdk)}});
    }
    // Kept outside the try statement because C++ allows no co_await in a catch handler; a failed
    // step is thus followed by the same pause. The wait runs on game time, so it stands still
    // while OnHideUnity holds the time scale at 0.
    co_await engine::WaitForSeconds(kStepSeconds);
  }
  SetupSessionTimeCount();
}

void SDKInitializer::InitializeFirebase() {
  Debug::Log("SDKInitializer: starting the analytics platform");
  engine::Handle<SDKInitializer> self(this);
  // There are two ways to InitializeFirebaseComponents: directly when the dependencies are
  // available, or after one repair and a second check. If that check fails too, the status is
  // logged and traced and the platform stays off for this run, while the steps in sdkInitDic go on
  // regardless.
  sdk::AppPlatform::CheckDependenciesAsync([self](sdk::DependencyStatus status) {
    if (status == sdk::DependencyStatus::Available) {
      if (SDKInitializer* me = self.Get()) me->InitializeFirebaseComponents();
      return;
    }
    sdk::AppPlatform::FixDependenciesAsync([self] {
      // On the platform's worker: take the answer back to the main thread before touching the
      // game's state.
      const sdk::DependencyStatus again = sdk::AppPlatform::CheckDependencies();
      engine::MainThreadDispatcher::Instance().Enqueue([self, again] {
        if (again != sdk::DependencyStatus::Available) {
          Debug::LogError("SDKInitializer: could not resolve the platform's dependencies: {}", sdk::AppPlatform::Name(again));
          engine::Trace::Event("platform_unavailable", {{"status", sdk::AppPlatform::Name(again)}});
          return;
        }
        if (SDKInitializer* me = self.Get()) {
          me->InitializeFirebaseComponents();
          Debug::Log("SDKInitializer: the platform's dependencies were repaired");
        }
      });
    });
  });
}

void SDKInitializer::InitializeFirebaseComponents() {
  isFirebaseInitialized = true;
  GameAnalytics::isFirebaseInitialized(true);
  // Raised before InitializeRemoteConfig hands over the defaults table. Readers are still answered
  // locally in between, because RemoteConfigManager waits for both.
  RemoteConfigManager::isFirebaseInitialized = true;
  (void)sdk::AppPlatform::DefaultInstance();
  RemoteConfigManager::InitializeRemoteConfig();
  engine::Trace::Event("platform_ready");
  Debug::Log("SDKInitializer: listening for deep links");
  sdk::DeepLinks::OnLinkReceived(&SDKInitializer::OnDeepLinkReceived);
  sdk::Messaging::OnTokenReceived(&SDKInitializer::OnTokenReceived);
  sdk::Messaging::OnMessageReceived([](const sdk::RemoteMessage&) {});
}

void SDKInitializer::InitializeAppsFlyers() {
  appID = GameSDKSettings::appleAppId();
  Debug::Log("SDKInitializer: starting the attribution service");
  sdk::Attribution::SetIsDebug(false);
  std::optional<sdk::ConversionReceiver> receiver;
  // The receiver's handlers are static, so they stay valid after the scene is unloaded. With
  // getConversionData off, the service gets no receiver and no campaign is stored.
  if (getConversionData) {
    receiver = sdk::ConversionReceiver{&SDKInitializer::onConversionDataSuccess, &SDKInitializer::onConversionDataFail,
                                       &SDKInitializer::onAppOpenAttribution,
                                       &SDKInitializer::onAppOpenAttributionFailure};
  }
  sdk::Attribution::InitSDK(GameSDKSettings::appsflyerKey(), appID, std::move(receiver));
  sdk::Attribution::StartSDK();
  // Set last, so it stays false if one of the calls above throws; NextSdkInit catches and logs
  // that.
  isAFinitialized = true;
}

void SDKInitializer::InitCallback() {
  // The callback also arrives after a failed start, so the state is checked before the flag is
  // raised and the app activated.
  if (!sdk::SocialLogin::IsInitialized()) {
    Debug::LogError("SDKInitializer: the social login failed to initialise");
    return;
  }
  GameAnalytics::isFBInitialized = true;
  sdk::SocialLogin::ActivateApp();
  sdk::SocialLogin::GetAppLink([](const sdk::AppLinkResult&) {});
}

void SDKInitializer::OnHideUnity(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void SDKInitializer::OnTokenReceived(const std::string& token) {
  ZelvorPlayerPrefs::FcmToken(token);
  sdk::Attribution::UpdateServerUninstallToken(token);
}

void SDKInitializer::OnDeepLinkReceived(const std::string& url) {
  Debug::Log("SDKInitializer: deep link received");
  if (url.find("utm_source") != std::string::npos) Debug::Log("This user from source {}", UtmSource(url));
}

void SDKInitializer::onConversionDataSuccess(const std::string& conversionData) {
  sdk::Attribution::Log("didReceiveConversionData", conversionData);
  if (conversionData.empty()) return;
  const sdk::ConversionPairs pairs = sdk::Attribution::ParseConversionData(conversionData);
  const GameAnalytics::Parameters parameters = ConversionParameters(conversionData);
  Debug::Log("SDKInitializer: conversion data with {} values", parameters.size());
  // Sent for each non-empty delivery, even when the campaign is already known; the check below
  // guards only the stored source.
  GameAnalytics::LogEventFirebase("appsflyer_conversion_data", parameters);
  if (isObtainedDeeplinkAF() || isObtainedDeeplinkFB()) return;
  const std::optional<std::string> campaign = Lookup(pairs, CAMPAIGN_SOURCE);
  // Without a campaign the flag stays unset, so a later delivery can still supply one.
  if (!campaign) return;
  isObtainedDeeplinkAF(true);
  ZelvorPlayerPrefs::CampaignSource(*campaign);
  GameAnalytics::LogFirebaseUserProperty("trafic_source", std::string_view(ZelvorPlayerPrefs::CampaignSource()));
  // The media source is taken only along with the campaign. If this delivery has "campaign_id" but
  // no "media_source", the flag is already set and a later delivery will not add it.
  if (const std::optional<std::string> media = Lookup(pairs, MEDIA_SOURCE)) {
    ZelvorPlayerPrefs::NetworkSource(*media);
    GameAnalytics::LogFirebaseUserProperty("network_source", std::string_view(ZelvorPlayerPrefs::NetworkSource()));
  }
  engine::Trace::Event("campaign_stored");
}

void SDKInitializer::onConversionDataFail(const std::string& error) {
  sdk::Attribution::Log("didReceiveConversionDataWithError", error);
}

void SDKInitializer::onAppOpenAttribution(const std::string& attributionData) {
  sdk::Attribution::Log("onAppOpenAttribution", attributionData);
  if (attributionData.empty()) return;
  // App-open data is only forwarded as an event; it never changes the stored campaign or its flag.
  GameAnalytics::LogEventFirebase("appsflyer_attribution_data", ConversionParameters(attributionData));
}

void SDKInitializer::onAppOpenAttributionFailure(const std::string& error) {
  sdk::Attribution::Log("onAppOpenAttributionFailure", error);
}

void SDKInitializer::SetupSessionTimeCount() {
  const int session = SDKLogsPrefs::SessionID() + 1;
  SDKLogsPrefs::SessionID(session);
  if (SDKLogsPrefs::firstOpen()) {
    SDKLogsPrefs::firstOpen(false);
    // Must be stored before the day count below, which subtracts it: on the first open this makes
    // the days 0.
    SDKLogsPrefs::firstOpenTime(DateTime::TrustedNow());
    GameAnalytics::LogEventAppsFlyer("af_complete_registration", {});
  } else {
    GameAnalytics::LogEventAppsFlyer("af_login", {{"session_id", std::to_string(session)}});
  }
  const int days = static_cast<int>((DateTime::TrustedNow() - SDKLogsPrefs::firstOpenTime()).Days());
  // Compares with the day stored by the previous session, so it must run before DayFromInstall is
  // overwritten. Further sessions on the same day leave EngageDay alone. For example, with stored
  // session 4, day 2 and EngageDay 2, a start on day 3 gives "ss5:dfi3:d3", and another on that
  // day gives "ss6:dfi3:d3".
  if (days != SDKLogsPrefs::DayFromInstall()) SDKLogsPrefs::EngageDay(SDKLogsPrefs::EngageDay() + 1);
  SDKLogsPrefs::DayFromInstall(days);
  const std::string property =
      "ss" + std::to_string(session) + ":dfi" + std::to_string(days) + ":d" + std::to_string(SDKLogsPrefs::EngageDay());
  GameAnalytics::LogFirebaseUserProperty("session_id", std::string_view(property));
  engine::Trace::Event("session_counted", {{"session", session}, {"dayFromInstall", days}, {"engageDay", SDKLogsPrefs::EngageDay()}});
}
