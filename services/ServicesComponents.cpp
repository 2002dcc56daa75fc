/*
 * Fills the engine's component registry with one name for each service component type. The strings
 * are what scenes and templates refer to, so they must keep their exact spelling, "PushNotication"
 * included, even if a class is renamed. Types from the TarvexSDK namespaces are entered under
 * their short names, so a new component needs a name that differs from these whatever its
 * namespace.
 */
#include "services/ServicesComponents.h"

#include "platform/engine/Registry.h"
#include "services/AppTrackingTransparencyExample.h"
#include "services/AppsFlyersInitializer.h"
#include "services/DestroyIfProd.h"
#include "services/DontLogIfProd.h"
#include "services/GameServices.h"
#include "services/PopupManager.h"
#include "services/PushNotication.h"
#include "services/SDKInitializer.h"
#include "services/ServicesInit.h"
#include "services/SessionTimeCount.h"
#include "services/TVXRemoteConfig.h"

void RegisterServicesComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<SDKInitializer>("SDKInitializer");
  registry.Register<TVXRemoteConfig>("TVXRemoteConfig");
  registry.Register<AppsFlyersInitializer>("AppsFlyersInitializer");
  registry.Register<PushNotication>("PushNotication");
  registry.Register<DontLogIfProd>("DontLogIfProd");
  registry.Register<DestroyIfProd>("DestroyIfProd");
  // The type is empty, but scenes that still carry the name need it to resolve.
  registry.Register<SessionTimeCount>("SessionTimeCount");
  registry.Register<AppTrackingTransparencyExample>("AppTrackingTransparencyExample");
  registry.Register<TarvexSDK::SocialPlatforms::GameServices>("GameServices");
  registry.Register<TarvexSDK::SocialPlatforms::ServicesInit>("ServicesInit");
  registry.Register<TarvexSDK::Demo::PopupManager>("PopupManager");
}
