#include "services/AuthInfoBody.h"

#include <nlohmann/json.hpp>

namespace TarvexSDK::SocialPlatforms {

std::string AuthInfoBody::ToJson() const {
  nlohmann::ordered_json j;
  j["authSource"] = authSource;
  j["authId"] = authId;
  j["authToken"] = authToken;
  j["name"] = name;
  j["playerId"] = playerId;
  j["deviceId"] = deviceId;
  j["advertisingId"] = advertisingId;
  return j.dump();
}

}  // namespace TarvexSDK::SocialPlatforms
