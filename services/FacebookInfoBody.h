#pragma once
// The older social-login request record; nothing builds it any more.
#include <string>

namespace TarvexSDK::SocialPlatforms {

struct FacebookInfoBody {
  std::string fbId;
  std::string fbToken;
  int playerId = -1;
  std::string advertisingId;
  std::string deviceId;
};

}  // namespace TarvexSDK::SocialPlatforms
