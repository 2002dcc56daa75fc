#pragma once
// The first scene's start-up of the outside services. At creation it fills the remote defaults
// and starts the social login; at its first frame it starts the analytics and remote-values
// platform without waiting, then starts the attribution service, the web services and the ad
// networks half a second apart (game time) and last advances the visit counters. Nothing waits
// for any of them to succeed, and one that throws does not stop the ones after it.
//
// It also takes what the services report later: the push token, deep links, and the attribution
// service's conversion and app-open data.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "services/GameAnalytics.h"

enum class ThirdPartySDK { FB_SDK = 0, FIREBASE = 1, APPSFLYER = 2, TVX_SERVICES = 3, ZELVOR_ADS_SERVICES = 4 };

class SDKInitializer final : public engine::Component {
 public:
  static constexpr std::string_view MEDIA_SOURCE = "media_source";
  static constexpr std::string_view CAMPAIGN_SOURCE = "campaign_id";
  static constexpr float kStepSeconds = 0.5f;

  // Kept in the order added; the start-up walks it in that order.
  std::vector<std::pair<ThirdPartySDK, std::function<void()>>> sdkInitDic;
  int currentInitSdkIndex = -1;
  static inline bool isAFinitialized = false;

  // The attribution service's app id, copied from the settings at its start. The developer key
  // is a deployment secret: taken from the settings when needed, never kept on the scene.
  std::string appID;
  std::string UWPAppID;
  bool isDebug = false;
  // Whether this component hears the attribution service's conversion and app-open data.
  bool getConversionData = true;
  bool isFirebaseInitialized = false;
  bool tokenSent = false;

  // Stored "has_sent_conversionData" is 1: a campaign was taken from the conversion data.
  static bool isObtainedDeeplinkAF();
  static void isObtainedDeeplinkAF(bool value);
  // Stored "has_sent_facebook_deeplink" is 1; nothing in the game sets it.
  static bool isObtainedDeeplinkFB();
  static void isObtainedDeeplinkFB(bool value);
  static bool checkGetSourceDone();

  // What the services call back.
  void InitCallback();
  static void OnHideUnity(bool isGameShown);
  static void OnTokenReceived(const std::string& token);
  static void OnDeepLinkReceived(const std::string& url);
  static void onConversionDataSuccess(const std::string& conversionData);
  static void onConversionDataFail(const std::string& error);
  static void onAppOpenAttribution(const std::string& attributionData);
  static void onAppOpenAttributionFailure(const std::string& error);

  // The attribution data's pairs whose key and value are both there, as text parameters; each
  // logged after the label when one is given.
  static GameAnalytics::Parameters ConversionParameters(const std::string& text, std::string_view logLabel = {});
  // The value of "utm_source" in a link's query (at most 64 characters), or empty. Only this goes
  // to the log: the rest of a link can carry ids or tokens.
  static std::string UtmSource(std::string_view url);

  // The visit counters: sessions, days since install, days of play.
  static void SetupSessionTimeCount();

  // A fresh process: the attribution service not started.
  static void ResetStatics() { isAFinitialized = false; }

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;

 private:
  void InitializeFirebase();
  void InitializeFirebaseComponents();
  void InitializeAppsFlyers();
  engine::Coroutine NextSdkInit();
};
