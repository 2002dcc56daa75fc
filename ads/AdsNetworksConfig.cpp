/*
 * Converts the ad rules to and from JSON text, with the struct's own initial values standing in
 * for whatever the text leaves out.
 */
#include "ads/AdsNetworksConfig.h"

#include <nlohmann/json.hpp>

std::string AdsNetworksConfig::ToJson() const {
  // The ordered type keeps insertion order; the plain json type would sort the keys.
  nlohmann::ordered_json j;
  j["indexType"] = static_cast<int>(indexType);
  j["delayToFirstInter"] = delayToFirstInter;
  j["interInterval"] = interInterval;
  j["interDelayAfterRewarded"] = interDelayAfterRewarded;
  if (positions) j["positions"] = *positions;
  j["adNetworks"] = adNetworks;
  j["adsNetworksShowRate"] = adsNetworksShowRate;
  j["logNetwork"] = logNetwork;
  return j.dump();
}

namespace {

// An absent key and an explicit null both leave `out` untouched.
template <class T>
void Take(const nlohmann::json& j, const char* key, T& out) {
  if (auto it = j.find(key); it != j.end() && !it->is_null()) out = it->get<T>();
}

}  // namespace

std::optional<AdsNetworksConfig> AdsNetworksConfig::FromJson(std::string_view text, std::string* error) {
  // Parse errors, wrong value kinds and the two throws below all derive from std::exception, so
  // they end in one handler.
  try {
    const nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) throw std::invalid_argument("not a JSON object");
    AdsNetworksConfig config;
    // Starts from the default, so a text without "indexType" passes the check and stays RANDOM; a
    // 2 is refused before the cast.
    int index = static_cast<int>(config.indexType);
    Take(j, "indexType", index);
    if (index != 0 && index != 1) throw std::invalid_argument("indexType is neither 0 nor 1");
    config.indexType = static_cast<AdsNetworkIndexType>(index);
    Take(j, "delayToFirstInter", config.delayToFirstInter);
    Take(j, "interInterval", config.interInterval);
    Take(j, "interDelayAfterRewarded", config.interDelayAfterRewarded);
    if (auto it = j.find("positions"); it != j.end() && !it->is_null()) config.positions = it->get<std::vector<std::string>>();
    Take(j, "adNetworks", config.adNetworks);
    Take(j, "adsNetworksShowRate", config.adsNetworksShowRate);
    Take(j, "logNetwork", config.logNetwork);
    return config;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}
