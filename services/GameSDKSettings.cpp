#include "services/GameSDKSettings.h"

#include <mutex>
#include <optional>

namespace {

std::mutex g_lock;
std::optional<sdk::ServiceSettings> g_values;

}  // namespace

sdk::ServiceSettings GameSDKSettings::Values() {
  std::lock_guard guard(g_lock);
  if (!g_values) g_values = sdk::ServiceSettings::Current();
  return *g_values;
}

void GameSDKSettings::ResetStatics() {
  std::lock_guard guard(g_lock);
  g_values.reset();
}

std::string GameSDKSettings::policyUrl() { return Values().policyUrl; }
std::string GameSDKSettings::termOfUseUrl() { return Values().termOfUseUrl; }
std::string GameSDKSettings::appsflyerKey() { return Values().attributionDevKey; }
std::string GameSDKSettings::appleAppId() { return Values().storeAppId; }
std::string GameSDKSettings::ironSourceKey() { return Values().adsAppKey; }
sdk::BannerPosition GameSDKSettings::bannerPosition() { return Values().bannerPosition; }
std::string GameSDKSettings::abmobOpenAdId() { return Values().openAdId; }
std::string GameSDKSettings::admobAppId() { return Values().mobileAdsAppId; }
bool GameSDKSettings::admobOpenAdPortrait() { return Values().openAdPortrait; }
std::string GameSDKSettings::MopubRewardedID() { return Values().thirdNetworkRewardedUnit; }
std::string GameSDKSettings::MopubInterstitialID() { return Values().thirdNetworkInterstitialUnit; }
std::string GameSDKSettings::MopubBannerID() { return Values().thirdNetworkBannerUnit; }
std::string GameSDKSettings::MaxSdkKey() { return Values().secondMediationSdkKey; }
std::string GameSDKSettings::MAXRewardedAdUnitId() { return Values().secondMediationRewardedUnit; }
std::string GameSDKSettings::MAXInterstitialAdUnitId() { return Values().secondMediationInterstitialUnit; }
std::string GameSDKSettings::MAXBannerAdUnitId() { return Values().secondMediationBannerUnit; }
