#pragma once
// The outside services' links, keys and ad unit ids of this deployment, read from the settings
// file the first time any is asked for. The keys are secrets: read them here, never log them.
#include <string>

#include "platform/sdk/ServiceSettings.h"

class GameSDKSettings final {
 public:
  GameSDKSettings() = delete;

  static std::string policyUrl();
  static std::string termOfUseUrl();
  static std::string appsflyerKey();  // secret
  static std::string appleAppId();
  static std::string ironSourceKey();  // secret
  static sdk::BannerPosition bannerPosition();
  static std::string abmobOpenAdId();
  static std::string admobAppId();
  static bool admobOpenAdPortrait();
  static std::string MopubRewardedID();
  static std::string MopubInterstitialID();
  static std::string MopubBannerID();
  static std::string MaxSdkKey();  // secret
  static std::string MAXRewardedAdUnitId();
  static std::string MAXInterstitialAdUnitId();
  static std::string MAXBannerAdUnitId();

  // A fresh process: the values are read again at the next use.
  static void ResetStatics();

 private:
  static sdk::ServiceSettings Values();
};
