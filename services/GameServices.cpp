#include "services/GameServices.h"

#include "platform/engine/Debug.h"

namespace TarvexSDK::SocialPlatforms {

void GameServices::Initialize() { engine::Debug::Log("GameServices: no registration in this build"); }

}  // namespace TarvexSDK::SocialPlatforms
