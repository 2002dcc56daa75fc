#pragma once
// The main menu's own buttons: play (to the world map), the Christmas event, settings (behind
// an interstitial when the remote flag asks for one), shop, quit and the legal links; it keeps
// the menu's coin label current.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Text;
}

class ButtonMenu final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> gGUI, gShop, gPanelSetting;
  engine::Handle<engine::Text> txtCoin, txtResult;
  engine::Handle<engine::GameObject> btnDelete, btnNextLevel, unlockLvfield;

  void ButtonPlay();
  void LoadSceneNoelEvent();
  void ButtonSetting();
  void ClosePanelSetting();
  void CallShowShop();
  void CloseShop();
  void ButtonQuit();
  void OpenTermsOfUse();
  void PrivacyPolicy();
  void ShowCoin();
  // Developer tool: opens every level up to `text` with 3 stars below it. Bound to no button of
  // a shipped scene.
  void UnlockToMap(const std::string& text);

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool leaving = false;
  bool settingAsked = false;
};
