#include "camera/CameraComponents.h"

#include "camera/CameraFollow.h"
#include "platform/engine/Registry.h"

void RegisterCameraComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<CameraFollow>("CameraFollow");
}
