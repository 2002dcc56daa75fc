#include "camera/CameraComponents.h"

#include "camera/BackGroundManager.h"
#include "camera/CameraDemoContacts.h"
#include "camera/CameraDetectTarget.h"
#include "camera/CameraFollow.h"
#include "camera/CameraFoward.h"
#include "camera/CameraWindow.h"
#include "camera/Clouds.h"
#include "camera/ContastVerticalTransformObject.h"
#include "camera/FollowPlayer.h"
#include "camera/MapBackGround.h"
#include "camera/ParallaxBg.h"
#include "platform/engine/Registry.h"

void RegisterCameraComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<BackGroundManager>("BackGroundManager");
  registry.Register<CameraFollow>("CameraFollow");
  registry.Register<MapBackGround>("MapBackGround");
  registry.Register<ParallaxBg>("ParallaxBg");
  // Its distance to the hero is taken before the level controller moves him to a revive point,
  // so the decoration keeps the place the scene gives it.
  registry.Register<FollowPlayer>("FollowPlayer", -200);
  registry.Register<ContastVerticalTransformObject>("ContastVerticalTransformObject");
  registry.Register<Clouds>("Clouds");
  registry.Register<CameraWindow>("CameraWindow");
  registry.Register<CameraDetectTarget>("CameraDetectTarget");
  registry.Register<CameraFoward>("CameraFoward");
  registry.Register<CameraDemoArena>("CameraDemoArena");
  registry.Register<CameraDemoPipe>("CameraDemoPipe");
}
