#pragma once
// The ad front end's remote rules, as the "ads_config" remote value carries them. Its JSON text
// uses the field names as keys and the index type as its number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class AdsNetworkIndexType { WATER_FALL = 0, RANDOM = 1 };

struct AdsNetworksConfig {
  AdsNetworkIndexType indexType = AdsNetworkIndexType::RANDOM;
  std::int64_t delayToFirstInter = 60;        // seconds after the first open
  std::int64_t interInterval = 25;            // seconds between interstitials
  std::int64_t interDelayAfterRewarded = 20;  // seconds after a rewarded video
  std::optional<std::vector<std::string>> positions;  // absent: left out of the JSON text
  // The names of the first two network adapters, as their sources answer them.
  std::vector<std::string> adNetworks{"ironsource", "mopub"};
  std::vector<float> adsNetworksShowRate{0.5f, 0.5f};
  // The analytics network's source name.
  std::vector<std::string> logNetwork{"firebase"};

  // Compact JSON, fields in declaration order.
  std::string ToJson() const;
  // A JSON object; keys it lacks keep their initial values. None, with `error` filled, when the
  // text is not a JSON object or a key holds a value of the wrong kind.
  static std::optional<AdsNetworksConfig> FromJson(std::string_view text, std::string* error = nullptr);
};
