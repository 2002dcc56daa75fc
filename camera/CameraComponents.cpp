#include "camera/CameraComponents.h"

#include "camera/BackGroundManager.h"
#include "camera/CameraDemoContacts.h"
#include "camera/CameraFollow.h"
#include "camera/MapBackGround.h"
#include "platform/engine/Registry.h"

void RegisterCameraComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<BackGroundManager>("BackGroundManager");
  registry.Register<CameraFollow>("CameraFollow");
  registry.Register<MapBackGround>("MapBackGround");
  registry.Register<CameraDemoArena>("CameraDemoArena");
  registry.Register<CameraDemoPipe>("CameraDemoPipe");
}
