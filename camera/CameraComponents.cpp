#include "camera/CameraComponents.h"

#include "camera/CameraDemoContacts.h"
#include "camera/CameraFollow.h"
#include "platform/engine/Registry.h"

void RegisterCameraComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<CameraFollow>("CameraFollow");
  registry.Register<CameraDemoArena>("CameraDemoArena");
  registry.Register<CameraDemoPipe>("CameraDemoPipe");
}
