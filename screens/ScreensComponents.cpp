#include "screens/ScreensComponents.h"

#include <string>

#include "platform/engine/Registry.h"
#include "platform/ui/UiEvent.h"
#include "screens/AnimText.h"
#include "screens/AnimTextProcessing.h"
#include "screens/CanvasLoading.h"
#include "screens/LoadingScene.h"
#include "screens/LoadingUIManager.h"
#include "screens/MainMenuPlay.h"
#include "screens/SplashSceneController.h"
#include "screens/UIGameController.h"
#include "screens/UIMainMenuController.h"
#include "screens/WinLoseController.h"

void RegisterScreensComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<UIGameController>("UIGameController");
  registry.Register<LoadingScene>("LoadingScene");
  registry.Register<SplashSceneController>("SplashSceneController");
  registry.Register<CanvasLoading>("CanvasLoading");
  registry.Register<LoadingUIManager>("LoadingUIManager");
  registry.Register<AnimTextProcessing>("AnimTextProcessing");
  registry.Register<AnimText>("AnimText");
  registry.Register<MainMenuPlay>("MainMenuPlay");

  engine::EventMethods::Register<LoadingScene, const std::string&>("LoadSene", &LoadingScene::LoadSene);
  engine::EventMethods::Register<SplashSceneController>("LoadPanelUpdate", &SplashSceneController::LoadPanelUpdate);
  engine::EventMethods::Register<SplashSceneController>("NotUpdate", &SplashSceneController::NotUpdate);
  engine::EventMethods::Register<MainMenuPlay>("Play", &MainMenuPlay::Play);
  registry.Register<WinLoseController>("WinLoseController");
  registry.Register<UIMainMenuController>("UIMainMenuController");
  engine::EventMethods::Register<UIGameController>("ReviveByCoins", &UIGameController::ReviveByCoins);
  engine::EventMethods::Register<UIGameController>("CloseRevive", &UIGameController::CloseRevive);
}
