/*
 * Runs the main menu: it starts scene changes, swaps the main panel with settings or the shop, and
 * opens the legal pages. Panels are switched through a helper that tolerates empty handles, and
 * scenes are loaded through the LoadingScene instance. Two flags absorb repeated presses: leaving
 * stays set once a scene change has been asked for, and settingAsked holds until the
 * interstitial's callback runs. The coin label is written on enable and again when the shop
 * closes.
 */
#include "screens/ButtonMenu.h"

#include <charconv>

#include "ads/AdsController.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/StringConstant.h"
#include "platform/device/Device.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "screens/LoadingScene.h"
#include "services/GameSDKSettings.h"
#include "services/RemoteConfigManager.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
  // An unset handle or a destroyed object is skipped, so a scene may leave out any of these
  // objects.
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void Load(const std::string& scene) {
  if (LoadingScene* loader = LoadingScene::Instances.Get()) {
    loader->LoadSene(scene);
  } else {
    engine::Debug::LogError("ButtonMenu: no scene loader; start the game from its first scene");
  }
}
}  // namespace

void ButtonMenu::Fields(engine::FieldVisitor& f) {
  f("gGUI", gGUI);
  f("gShop", gShop);
  f("gPanelSetting", gPanelSetting);
  f("txtCoin", txtCoin);
  f("txtResult", txtResult);
  f("btnDelete", btnDelete);
  f("btnNextLevel", btnNextLevel);
  f("unlockLvfield", unlockLvfield);
}

void ButtonMenu::Start() {
  // The time scale is global, so a value set by an earlier scene would still apply here.
  engine::Time::SetTimeScale(1.0f);
  GameData::volumeSound = GameData::GetSound(true);
  GameData::volumeMusic = GameData::GetSound(false);
  if (AdsController* ads = AdsController::Instances.Get()) ads->ShowBanner(true);
  SetActive(btnDelete, false);
  SetActive(btnNextLevel, false);
  SetActive(unlockLvfield, false);
  engine::Trace::Event("menu_opened", {{"coins", GameData::GetCoin()}});
}

void ButtonMenu::OnEnable() { ShowCoin(); }

void ButtonMenu::OnDisable() {
  if (AdsController* ads = AdsController::Instances.Get()) ads->ShowBanner(false);
}

void ButtonMenu::ShowCoin() {
  if (engine::Text* t = txtCoin.Get()) t->text = GameData::RECoin(GameData::GetCoin());
}

void ButtonMenu::ButtonPlay() {
  if (leaving) return;
  leaving = true;
  SetActive(gGUI, false);
  engine::Trace::Event("menu_play", {});
  Load(std::string(StringConstant::Scene::MAPMENU));
}

void ButtonMenu::LoadSceneNoelEvent() {
  if (leaving) return;
  leaving = true;
  Load("NoelEvent");
}

void ButtonMenu::ButtonSetting() {
  engine::Debug::Log("positionInter " + GameData::positionInter);
  // The callback may run after the menu is gone. It holds a handle instead of a raw pointer, so
  // Get() then gives null and nothing is touched.
  engine::Handle<ButtonMenu> self = this;
  const auto open = [self] {
    if (ButtonMenu* m = self.Get()) {
      m->settingAsked = false;
      SetActive(m->gGUI, false);
      SetActive(m->gPanelSetting, true);
      engine::Trace::Event("menu_popup", {{"name", "setting"}, {"open", true}});
    }
  };
  AdsController* ads = AdsController::Instances.Get();
  if (ads && RemoteConfigManager::GetBool(Constants::ENABLE_INTER_TESTING)) {
    // A second press while the interstitial is pending is dropped, so it can't request another.
    // The callback clears the flag, which lets settings be opened again later.
    if (settingAsked) return;
    settingAsked = true;
    GameData::positionInter = "setting";
    engine::Trace::Event("setting_interstitial", {});
    ads->ShowInterstitial(open, InterstitialPositionType::OnSetting);
  } else {
    // Without ads or the remote flag, the same callback runs at once.
    open();
  }
}

void ButtonMenu::ClosePanelSetting() {
  SetActive(gPanelSetting, false);
  SetActive(gGUI, true);
  engine::Trace::Event("menu_popup", {{"name", "setting"}, {"open", false}});
}

void ButtonMenu::CallShowShop() {
  SetActive(gShop, true);
  SetActive(gGUI, false);
  engine::Trace::Event("menu_popup", {{"name", "shop"}, {"open", true}});
}

void ButtonMenu::CloseShop() {
  SetActive(gShop, false);
  SetActive(gGUI, true);
  // The balance may have changed in the shop, and the menu's label doesn't follow it by itself.
  ShowCoin();
  engine::Trace::Event("menu_popup", {{"name", "shop"}, {"open", false}});
}

void ButtonMenu::ButtonQuit() { engine::Device::Quit(); }

void ButtonMenu::OpenTermsOfUse() { engine::Device::OpenURL(GameSDKSettings::termOfUseUrl()); }

void ButtonMenu::PrivacyPolicy() { engine::Device::OpenURL(GameSDKSettings::policyUrl()); }

void ButtonMenu::UnlockToMap(const std::string& text) {
  int level = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
  // The whole text must be a number from 1 to maxLevel. "12a" fails because parsing stops before
  // its end; empty text and a number too big for int fail through ec.
  if (ec != std::errc{} || end != text.data() + text.size() || level < 1 || level > GameData::maxLevel) {
    if (engine::Text* t = txtResult.Get()) t->text = "Not a level: " + text;
    return;
  }
  GameData::UnlockLevel(level, "");
  // For level 5 this gives levels 1 to 4 three stars each; the loop leaves level 5 itself alone.
  for (int i = 1; i < level; ++i) GameData::SetLevelStars(i, 3);
}
