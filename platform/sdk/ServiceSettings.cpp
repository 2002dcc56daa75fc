/*
 * Copies one deployment's service values out of the settings into a plain struct, and reports
 * which of them are set without showing any. From and LogSummary work on whichever settings they
 * are given, while Current and StandInSettings read the current ones afresh on each call. The key
 * names appear both in From and in AllKeys, and the two must be kept in step.
 */
#include "platform/sdk/ServiceSettings.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/device/Settings.h"
#include "platform/engine/Debug.h"

namespace sdk {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Holds the same keys that From reads; a key added there but not here would be absent from the
// summary line.
const std::vector<std::string_view>& AllKeys() {
  static const std::vector<std::string_view> keys{
      "webServiceUrl",         "packageId",           "version",
      "links.policy",          "links.termsOfUse",    "links.storeReview",
      "links.socialPage",      "links.socialGroup",   "sdk.attributionDevKey",
      "sdk.storeAppId",        "sdk.adsAppKey",       "sdk.bannerPosition",
      "sdk.openAdId",          "sdk.mobileAdsAppId",  "sdk.openAdPortrait",
      "sdk.secondMediationSdkKey", "sdk.secondMediationRewardedUnit", "sdk.secondMediationInterstitialUnit",
      "sdk.secondMediationBannerUnit", "sdk.thirdNetworkRewardedUnit", "sdk.thirdNetworkInterstitialUnit",
      "sdk.thirdNetworkBannerUnit", "salt",
  };
  return keys;
}

}  // namespace

ServiceSettings ServiceSettings::From(const engine::Settings& s) {
  ServiceSettings out;
  out.webServiceUrl = s.GetString("webServiceUrl");
  out.packageId = s.GetString("packageId", "com.example.brumo");
  out.version = s.GetString("version", "0.0.0");
  out.policyUrl = s.GetString("links.policy");
  out.termOfUseUrl = s.GetString("links.termsOfUse");
  out.storeReviewUrl = s.GetString("links.storeReview");
  out.socialPageUrl = s.GetString("links.socialPage");
  out.socialGroupUrl = s.GetString("links.socialGroup");
  out.attributionDevKey = s.GetString("sdk.attributionDevKey");
  out.storeAppId = s.GetString("sdk.storeAppId");
  out.adsAppKey = s.GetString("sdk.adsAppKey");
  // Lowercased so that "Top" matches too. An absent key yields "bottom" and stays quiet, while
  // "left" is logged and the field keeps its initial Bottom.
  const std::string position = Lower(s.GetString("sdk.bannerPosition", "bottom"));
  if (position == "top") {
    out.bannerPosition = BannerPosition::Top;
  } else if (position != "bottom") {
    engine::Debug::LogWarning("setting 'sdk.bannerPosition' is neither top nor bottom; using bottom");
  }
  out.openAdId = s.GetString("sdk.openAdId");
  out.mobileAdsAppId = s.GetString("sdk.mobileAdsAppId");
  out.openAdPortrait = s.GetBool("sdk.openAdPortrait", false);
  out.secondMediationSdkKey = s.GetString("sdk.secondMediationSdkKey");
  out.secondMediationRewardedUnit = s.GetString("sdk.secondMediationRewardedUnit");
  out.secondMediationInterstitialUnit = s.GetString("sdk.secondMediationInterstitialUnit");
  out.secondMediationBannerUnit = s.GetString("sdk.secondMediationBannerUnit");
  out.thirdNetworkRewardedUnit = s.GetString("sdk.thirdNetworkRewardedUnit");
  out.thirdNetworkInterstitialUnit = s.GetString("sdk.thirdNetworkInterstitialUnit");
  out.thirdNetworkBannerUnit = s.GetString("sdk.thirdNetworkBannerUnit");
  out.salt = s.GetString("salt");
  return out;
}

ServiceSettings ServiceSettings::Current() { return From(engine::Settings::Current()); }

// A subset of AllKeys for code that prints settings. LogSummary does not consult it, as it shows
// no value for any key; a new secret field needs its key here as well.
const std::vector<std::string_view>& ServiceSettings::SecretKeys() {
  static const std::vector<std::string_view> keys{"sdk.attributionDevKey", "sdk.adsAppKey",
                                                  "sdk.secondMediationSdkKey", "salt"};
  return keys;
}

void ServiceSettings::LogSummary(const engine::Settings& s) {
  std::string line = "service settings:";
  for (std::string_view key : AllKeys()) {
    const nlohmann::json value = s.GetJson(key);
    // Stays "missing" for an absent key or a JSON null, whereas a non-string value such as false
    // counts as set.
    const char* state = "missing";
    if (value.is_string()) {
      const std::string text = Lower(value.get<std::string>());
      // The word may stand anywhere in the text and in any case, so "My-PLACEHOLDER-1" is reported
      // as placeholder; an empty text is reported as empty.
      state = text.empty() ? "empty" : text.find("placeholder") != std::string::npos ? "placeholder" : "set";
    } else if (!value.is_null()) {
      state = "set";
    }
    line += fmt::format(" {}={}", key, state);
  }
  engine::Debug::Log(line);
}

nlohmann::json StandInSettings(std::string_view service) {
  nlohmann::json value = engine::Settings::Current().GetJson("standIns." + std::string(service));
  // Callers use value() on the result, which throws in nlohmann when the JSON is not an object. A
  // service that is absent or set to, say, a number therefore behaves as if nothing were
  // configured.
  return value.is_object() ? value : nlohmann::json::object();
}

}  // namespace sdk
