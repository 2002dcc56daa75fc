#include "camera/CameraComponents.h"

#include "camera/CameraDemoWalker.h"
#include "camera/CameraFollow.h"
#include "platform/engine/Registry.h"

void RegisterCameraComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<CameraFollow>("CameraFollow");
  registry.Register<CameraDemoWalker>("CameraDemoWalker");
}
