#include "services/ServicesComponents.h"

#include "platform/engine/Registry.h"
#include "services/GameServices.h"
#include "services/PopupManager.h"
#include "services/ServicesInit.h"

void RegisterServicesComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<TarvexSDK::SocialPlatforms::GameServices>("GameServices");
  registry.Register<TarvexSDK::SocialPlatforms::ServicesInit>("ServicesInit");
  registry.Register<TarvexSDK::Demo::PopupManager>("PopupManager");
}
