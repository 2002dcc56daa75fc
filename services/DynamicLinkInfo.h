#pragma once
// Who referred this install, and for which event; nothing builds it yet.
namespace TarvexSDK::SocialPlatforms {

struct DynamicLinkInfo {
  int referralPlayerId = -1;
  int referralEventId = -1;
};

}  // namespace TarvexSDK::SocialPlatforms
