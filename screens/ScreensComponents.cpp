#include "screens/ScreensComponents.h"

#include <string>

#include "platform/engine/Registry.h"
#include "platform/ui/UiEvent.h"
#include "screens/AnimText.h"
#include "screens/CharInMap.h"
#include "screens/InitElementLeaderboard.h"
#include "screens/LevelComplete.h"
#include "screens/PanelBottomControlerScaler.h"
#include "screens/PopupMission.h"
#include "screens/ProcessUI.h"
#include "screens/RewardDie.h"
#include "screens/TVXLeaderboard.h"
#include "screens/TutorialController.h"
#include "screens/UIStar.h"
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
  registry.Register<UIStar>("UIStar");
  registry.Register<ProcessUI>("ProcessUI");
  registry.Register<PopupMission>("PopupMission");
  registry.Register<TutorialController>("TutorialController");
  registry.Register<PanelBottomControlerScaler>("PanelBottomControlerScaler");
  registry.Register<RewardDie>("RewardDie");
  registry.Register<CharInMap>("CharInMap");
  registry.Register<LevelComplete>("LevelComplete");
  registry.Register<TVXLeaderboard>("TVXLeaderboard");
  registry.Register<InitElementLeaderboard>("InitElementLeaderboard");

  using UI = UIGameController;
  engine::EventMethods::Register<UI>("RevivalBuyCoins", &UI::RevivalBuyCoins);
  engine::EventMethods::Register<UI>("Revival", &UI::Revival);
  engine::EventMethods::Register<UI>("ClosePanelRevive", &UI::ClosePanelRevive);
  engine::EventMethods::Register<UI>("NotAvaiableVideo", &UI::NotAvaiableVideo);
  engine::EventMethods::Register<UI>("CloseRevive", &UI::CloseRevive);
  engine::EventMethods::Register<UI>("CallX2Coin", &UI::CallX2Coin);
  engine::EventMethods::Register<UI>("ShowLeaderboard", &UI::ShowLeaderboard);
  engine::EventMethods::Register<UI>("CloseLeaderboard", &UI::CloseLeaderboard);
  engine::EventMethods::Register<UI>("ButtonRate", &UI::ButtonRate);
  engine::EventMethods::Register<UI>("CloseRate", &UI::CloseRate);
  engine::EventMethods::Register<UI>("ShowMission", &UI::ShowMission);
  engine::EventMethods::Register<UI>("HackScore", &UI::HackScore);
  engine::EventMethods::Register<UI>("CloseSpinReward", &UI::CloseSpinReward);
  engine::EventMethods::Register<TVXLeaderboard>("LoginFacebookClick", &TVXLeaderboard::LoginFacebookClick);
  engine::EventMethods::Register<TVXLeaderboard>("GetLoadGobal", &TVXLeaderboard::GetLoadGobal);
  engine::EventMethods::Register<TVXLeaderboard>("GetLoadFriends", &TVXLeaderboard::GetLoadFriends);
  engine::EventMethods::Register<RewardDie>("WatchReward", &RewardDie::WatchReward);
  engine::EventMethods::Register<CharInMap>("ClickButtonWatchAds", &CharInMap::ClickButtonWatchAds);
}
