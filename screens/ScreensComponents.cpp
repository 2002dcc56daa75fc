#include "screens/ScreensComponents.h"

#include "platform/engine/Registry.h"
#include "screens/LoadingScene.h"
#include "screens/UIGameController.h"
#include "screens/UIMainMenuController.h"
#include "screens/WinLoseController.h"
#include "platform/ui/UiEvent.h"

void RegisterScreensComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<UIGameController>("UIGameController");
  registry.Register<LoadingScene>("LoadingScene");
  registry.Register<WinLoseController>("WinLoseController");
  registry.Register<UIMainMenuController>("UIMainMenuController");
  engine::EventMethods::Register<UIGameController>("ReviveByCoins", &UIGameController::ReviveByCoins);
  engine::EventMethods::Register<UIGameController>("CloseRevive", &UIGameController::CloseRevive);
}
