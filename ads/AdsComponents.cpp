/*
 * Makes the ad components known to the engine by name, so that they can be looked up by those
 * strings, and adds the overlay's close method and the player id hook.
 */
#include "ads/AdsComponents.h"

#include "ads/AdOverlayView.h"
#include "ads/AdmobAdManager.h"
#include "ads/AdsController.h"
#include "ads/AudienceManager.h"
#include "ads/BaseAds.h"
#include "ads/IronSourceIntances.h"
#include "ads/MaxInstances.h"
#include "ads/MopubInstances.h"
#include "platform/engine/Registry.h"
#include "platform/ui/UiEvent.h"

void RegisterAdsComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<AdsController>("AdsController");
  registry.Register<BaseAds>("BaseAds");
  registry.Register<IronSourceIntances>("IronSourceIntances");
  registry.Register<MaxInstances>("MaxInstances");
  registry.Register<MopubInstances>("MopubInstances");
  registry.Register<AdmobAdManager>("AdmobAdManager");
  registry.Register<AdOverlayView>("AdOverlayView");
  engine::EventMethods::Register<AdOverlayView>("CloseAd", &AdOverlayView::CloseAd);
  // AdsController::Awake asks for the same hook, so it is requested again when a controller wakes.
  AudienceManager::InstallPlayerIdHook();
}
