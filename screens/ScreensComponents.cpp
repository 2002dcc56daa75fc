/*
 * Ties names to the screens' code: component classes go into the ComponentRegistry and their
 * callable methods into EventMethods. RegisterScreensComponents is the only entry point and calls
 * RegisterMenuMethods on its way. Each class that has methods bound is registered as a component
 * before them. The names are plain string literals, so the compiler does not notice one that no
 * longer matches what looks it up. A new screen needs its include and a component line here, plus
 * a method line for each handler to be reached by name.
 */
#include "screens/ScreensComponents.h"

#include <initializer_list>
#include <string>
#include <utility>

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
#include "screens/ButtonClick.h"
#include "screens/ButtonMenu.h"
#include "screens/CanvasHelperiOS.h"
#include "screens/ClearContent.h"
#include "screens/ComingSoon.h"
#include "screens/FadeImage.h"
#include "screens/MapScroll.h"
#include "screens/NotiChecker.h"
#include "screens/Notify.h"
#include "screens/ShowProfilePlayer.h"
#include "screens/TextColor.h"
#include "screens/TextEff.h"
#include "screens/SplashSceneController.h"
#include "screens/UIGameController.h"
#include "screens/UIMainMenuController.h"
#include "screens/WinLoseController.h"

namespace {

// Binds the handlers of the main menu, the map and a few small components. Methods without an
// argument go through tables, one table per class, because the type of the member pointer includes
// the class; the others get a line of their own.
void RegisterMenuMethods() {
  using engine::EventMethods;
  using Menu = UIMainMenuController;
  // The list type is spelled out because a braced list of pairs has no type the loop could deduce.
  // It admits only void methods without parameters; a handler with another signature fails to
  // compile here. The names are literals and outlive the loop, although the list itself does not.
  for (const auto& [name, fn] : std::initializer_list<std::pair<const char*, void (Menu::*)()>>{
           {"ShowDaily", &Menu::ShowDaily}, {"CloseDaily", &Menu::CloseDaily},
           {"CloseFreeGift", &Menu::CloseFreeGift}, {"ShowCongratulation", &Menu::ShowCongratulation},
           {"CloseCongra", &Menu::CloseCongra}, {"ShowStarterPack", &Menu::ShowStarterPack},
           {"CloseStarterPack", &Menu::CloseStarterPack}, {"ShowPanelVIP", &Menu::ShowPanelVIP},
           {"ClosePanelVIP", &Menu::ClosePanelVIP}, {"ClosePanelVIPSuccess", &Menu::ClosePanelVIPSuccess},
           {"ShowPanelSpin", &Menu::ShowPanelSpin}, {"ClosePanelSpin", &Menu::ClosePanelSpin},
           {"ShowNoelPack", &Menu::ShowNoelPack}, {"CloseNoelPack", &Menu::CloseNoelPack},
           {"ShowPanelProfile", &Menu::ShowPanelProfile}, {"ClosePanelProfile", &Menu::ClosePanelProfile},
           {"LikeFanpage", &Menu::LikeFanpage}, {"JoinGroup", &Menu::JoinGroup}, {"BuyVIP", &Menu::BuyVIP},
           {"RemoveAds", &Menu::RemoveAds}}) {
    EventMethods::Register<Menu>(name, fn);
  }
  // ShowFreeGift takes a bool, so it does not fit the table; the second template argument names
  // the parameter type.
  EventMethods::Register<Menu, bool>("ShowFreeGift", &Menu::ShowFreeGift);
  // Some names recur across classes: CallShowShop is bound here and again for MapScroll. A name
  // therefore identifies a handler only together with its class, which is why the class is given
  // at each registration.
  for (const auto& [name, fn] : std::initializer_list<std::pair<const char*, void (ButtonMenu::*)()>>{
           {"ButtonPlay", &ButtonMenu::ButtonPlay}, {"LoadSceneNoelEvent", &ButtonMenu::LoadSceneNoelEvent},
           {"ButtonSetting", &ButtonMenu::ButtonSetting}, {"ClosePanelSetting", &ButtonMenu::ClosePanelSetting},
           {"CallShowShop", &ButtonMenu::CallShowShop}, {"CloseShop", &ButtonMenu::CloseShop},
           {"ButtonQuit", &ButtonMenu::ButtonQuit}, {"OpenTermsOfUse", &ButtonMenu::OpenTermsOfUse},
           {"PrivacyPolicy", &ButtonMenu::PrivacyPolicy}}) {
    EventMethods::Register<ButtonMenu>(name, fn);
  }
  // These are the map's handlers without a parameter. MapScroll has further public methods, such
  // as LoadMapClick and ShowPage, that are not bound here and so cannot be reached by name through
  // these entries.
  for (const auto& [name, fn] : std::initializer_list<std::pair<const char*, void (MapScroll::*)()>>{
           {"ButtonBack", &MapScroll::ButtonBack}, {"ButtonForward", &MapScroll::ButtonForward},
           {"CallBackToMenu", &MapScroll::CallBackToMenu}, {"CallShowShop", &MapScroll::CallShowShop},
           {"ShowLeaderboard", &MapScroll::ShowLeaderboard}, {"CloseLeaderboard", &MapScroll::CloseLeaderboard},
           {"ShowRewardedFailed", &MapScroll::ShowRewardedFailed},
           {"CallShowAchivement", &MapScroll::CallShowAchivement}}) {
    EventMethods::Register<MapScroll>(name, fn);
  }
  // The level number arrives as the int argument, so one handler can serve every level button.
  EventMethods::Register<MapScroll, int>("CallLoadMap", &MapScroll::CallLoadMap);
  EventMethods::Register<ComingSoon>("ShowComingsoon", &ComingSoon::ShowComingsoon);
  EventMethods::Register<ButtonClick>("LogEventButtonClick", &ButtonClick::LogEventButtonClick);
  EventMethods::Register<TextEff>("HideText", &TextEff::HideText);
}

}  // namespace

// Each component is registered under a string equal to its class name. Renaming a class in C++
// leaves the string as it was, so the two have to be changed knowingly, together with whatever
// refers to the name.
void RegisterScreensComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<UIGameController>("UIGameController");
  registry.Register<LoadingScene>("LoadingScene");
  registry.Register<SplashSceneController>("SplashSceneController");
  registry.Register<CanvasLoading>("CanvasLoading");
  registry.Register<LoadingUIManager>("LoadingUIManager");
  registry.Register<AnimTextProcessing>("AnimTextProcessing");
  registry.Register<AnimText>("AnimText");

  // The argument type is written as a const reference to match the parameter of LoadSene. The
  // string repeats the method's spelling exactly, here as in NotAvaiableVideo and GetLoadGobal
  // below; tidying one of these strings alone would break lookups by the present name.
  engine::EventMethods::Register<LoadingScene, const std::string&>("LoadSene", &LoadingScene::LoadSene);
  engine::EventMethods::Register<SplashSceneController>("LoadPanelUpdate", &SplashSceneController::LoadPanelUpdate);
  engine::EventMethods::Register<SplashSceneController>("NotUpdate", &SplashSceneController::NotUpdate);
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

  // Several of the following, such as Notify and NotiChecker, have no method bound: they work
  // through their overrides alone and need only the component line.
  registry.Register<ButtonMenu>("ButtonMenu");
  registry.Register<MapScroll>("MapScroll");
  registry.Register<Notify>("Notify");
  registry.Register<NotiChecker>("NotiChecker");
  registry.Register<ShowProfilePlayer>("ShowProfilePlayer");
  registry.Register<ComingSoon>("ComingSoon");
  registry.Register<CanvasHelperiOS>("CanvasHelperiOS");
  registry.Register<FadeImage>("FadeImage");
  registry.Register<TextColor>("TextColor");
  registry.Register<TextEff>("TextEff");
  registry.Register<ButtonClick>("ButtonClick");
  registry.Register<ClearContent>("ClearContent");
  // Called once the menu and map classes above are registered, which keeps components ahead of
  // their methods.
  RegisterMenuMethods();

  using UI = UIGameController;
  // The in-level screen's handlers, none with a parameter. ShowLeaderboard and CloseLeaderboard
  // also exist on MapScroll, as separate entries with their own class.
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
  // Repeated calls by name are harmless while a video is pending: WatchReward returns at once when
  // its flag is set.
  engine::EventMethods::Register<RewardDie>("WatchReward", &RewardDie::WatchReward);
  engine::EventMethods::Register<CharInMap>("ClickButtonWatchAds", &CharInMap::ClickButtonWatchAds);
}
