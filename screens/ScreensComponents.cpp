#include "screens/ScreensComponents.h"

#include "platform/engine/Registry.h"
#include "screens/LoadingScene.h"
#include "screens/UIGameController.h"

void RegisterScreensComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<UIGameController>("UIGameController");
  registry.Register<LoadingScene>("LoadingScene");
}
