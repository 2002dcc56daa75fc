#include "services/ServicesComponents.h"

#include "platform/engine/Registry.h"
#include "services/AppTrackingTransparencyExample.h"
#include "services/AppsFlyersInitializer.h"
#include "services/DestroyIfProd.h"
#include "services/DontLogIfProd.h"
#include "services/PushNotication.h"
#include "services/SDKInitializer.h"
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
  registry.Register<SessionTimeCount>("SessionTimeCount");
  registry.Register<AppTrackingTransparencyExample>("AppTrackingTransparencyExample");
}
