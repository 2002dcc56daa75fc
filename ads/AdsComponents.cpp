#include "ads/AdsComponents.h"

#include "platform/engine/Registry.h"

void RegisterAdsComponents() {
  // Types register here as they land.
  (void)engine::ComponentRegistry::Instance();
}
