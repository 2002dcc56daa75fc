/*
 * Initializes GameServices at the component's start, or does nothing when Instance() gives null.
 */
#include "services/ServicesInit.h"

#include "services/GameServices.h"

namespace TarvexSDK::SocialPlatforms {

void ServicesInit::Start() {
  if (GameServices* services = GameServices::Instance()) services->Initialize();
}

}  // namespace TarvexSDK::SocialPlatforms
