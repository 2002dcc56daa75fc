#include "ads/AdsComponents.h"

#include "ads/AdsController.h"
#include "platform/engine/Registry.h"

void RegisterAdsComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<AdsController>("AdsController");
}
