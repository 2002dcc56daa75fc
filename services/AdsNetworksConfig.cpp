#include "services/AdsNetworksConfig.h"

#include <nlohmann/json.hpp>

std::string AdsNetworksConfig::ToJson() const {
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
