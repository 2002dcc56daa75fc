#pragma once
// The outside services' keys, ids and links of one deployment, from the settings file: the web
// service address, package id and version, store, social and legal links, SDK keys and ad unit
// ids, the salt and the banner position. assets/settings/default.json holds placeholders; a real
// deployment names its own file (--settings or BRUMO_SETTINGS) kept outside the repository.
//
// Several values are secrets. They are never logged or shown: LogSummary names the keys and
// says whether each is set, nothing more.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Settings;
}

namespace sdk {

enum class BannerPosition { Bottom, Top };

struct ServiceSettings {
  std::string webServiceUrl;
  std::string packageId;
  std::string version;

  std::string policyUrl;
  std::string termOfUseUrl;
  std::string storeReviewUrl;  // the store's review link, followed by storeAppId
  std::string socialPageUrl;
  std::string socialGroupUrl;

  std::string attributionDevKey;  // secret
  std::string storeAppId;         // the game's numeric id in the phone store
  std::string adsAppKey;          // secret: the ad mediation's application key
  BannerPosition bannerPosition = BannerPosition::Bottom;
  std::string openAdId;
  std::string mobileAdsAppId;
  bool openAdPortrait = false;
  std::string secondMediationSdkKey;  // secret
  std::string secondMediationRewardedUnit;
  std::string secondMediationInterstitialUnit;
  std::string secondMediationBannerUnit;
  std::string thirdNetworkRewardedUnit;
  std::string thirdNetworkInterstitialUnit;
  std::string thirdNetworkBannerUnit;
  std::string salt;  // secret

  static ServiceSettings From(const engine::Settings& settings);
  static ServiceSettings Current();

  // Settings keys whose values must never reach a log line or the screen.
  static const std::vector<std::string_view>& SecretKeys();
  // One log line listing every key as set, empty or a placeholder; no value.
  static void LogSummary(const engine::Settings& settings);
};

// The stand-ins' behaviour from the settings: the object under "standIns.<service>", or an empty
// object.
nlohmann::json StandInSettings(std::string_view service);

}  // namespace sdk
