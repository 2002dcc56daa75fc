#pragma once
// The account-binding request: the social account (source, id, access token, name) and this
// install's player, device and advertising ids. Written as compact JSON, every member present,
// in a fixed order. The token is a secret: the body never goes to a log line.
#include <string>

namespace TarvexSDK::SocialPlatforms {

struct AuthInfoBody {
  std::string authSource;
  std::string authId;
  std::string authToken;
  std::string name;
  int playerId = -1;
  std::string deviceId;
  std::string advertisingId;

  std::string ToJson() const;
};

}  // namespace TarvexSDK::SocialPlatforms
