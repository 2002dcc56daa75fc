#include "services/AppsFlyersInitializer.h"

#include <optional>

#include "platform/engine/Debug.h"
#include "platform/sdk/Attribution.h"
#include "services/GameAnalytics.h"
#include "services/GameSDKSettings.h"
#include "services/SDKInitializer.h"
#include "services/SDKPlayerPrefs.h"

using engine::Debug;
using TarvexSDK::Core::SDKPlayerPrefs;

namespace {

constexpr std::string_view kHasSentConversionData = "has_sent_conversionData";

GameAnalytics::Parameters Parameters(const std::string& text, std::string_view label) {
  return SDKInitializer::ConversionParameters(text, label);
}

}  // namespace

void AppsFlyersInitializer::Fields(engine::FieldVisitor& f) {
  f("appID", appID);
  f("UWPAppID", UWPAppID);
  f("isDebug", isDebug);
  f("getConversionData", getConversionData);
}

void AppsFlyersInitializer::Start() {
  Debug::Log("AppsFlyersInitializer: starting the attribution service");
  sdk::Attribution::SetIsDebug(false);
  std::optional<sdk::ConversionReceiver> receiver;
  if (getConversionData) {
    receiver = sdk::ConversionReceiver{&AppsFlyersInitializer::onConversionDataSuccess,
                                       &AppsFlyersInitializer::onConversionDataFail,
                                       &AppsFlyersInitializer::onAppOpenAttribution,
                                       &AppsFlyersInitializer::onAppOpenAttributionFailure};
  }
  sdk::Attribution::InitSDK(GameSDKSettings::appsflyerKey(), appID, std::move(receiver));
  sdk::Attribution::StartSDK();
}

void AppsFlyersInitializer::onConversionDataSuccess(const std::string& conversionData) {
  sdk::Attribution::Log("didReceiveConversionData", conversionData);
  if (conversionData.empty()) return;
  const GameAnalytics::Parameters parameters = Parameters(conversionData, "conversionData");
  if (SDKPlayerPrefs::GetInt(kHasSentConversionData, 0) != 0) return;
  SDKPlayerPrefs::SetInt(kHasSentConversionData, 1);
  Debug::Log("AppsFlyersInitializer: reporting the conversion data");
  GameAnalytics::LogEventFirebase("appsflyer_conversion_data", parameters);
}

void AppsFlyersInitializer::onConversionDataFail(const std::string& error) {
  sdk::Attribution::Log("didReceiveConversionDataWithError", error);
}

void AppsFlyersInitializer::onAppOpenAttribution(const std::string& attributionData) {
  sdk::Attribution::Log("onAppOpenAttribution", attributionData);
  if (attributionData.empty()) return;
  GameAnalytics::LogEventFirebase("appsflyer_attribution_data", Parameters(attributionData, "attributionData"));
}

void AppsFlyersInitializer::onAppOpenAttributionFailure(const std::string& error) {
  sdk::Attribution::Log("onAppOpenAttributionFailure", error);
}
