#pragma once
// The main menu's controller, the host of the menu's popups. In this form only what the play
// scene uses of it: the VIP offer panel (while it shows a revive leaves the time scale alone),
// the free-gift panel the revive offer opens when coins are short, and the reward roulette.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class UIMainMenuController final : public engine::Component {
 public:
  static inline engine::Handle<UIMainMenuController> instance;

  engine::Handle<engine::GameObject> panelVIP, panelFreeGift, panelRewardInMap;

  // Shows the free-gift panel; with `pauseGame` the game stops until that panel closes.
  void ShowFreeGift(bool pauseGame);

  void Fields(engine::FieldVisitor& f) override {
    f("panelVIP", panelVIP);
    f("panelFreeGift", panelFreeGift);
    f("panelRewardInMap", panelRewardInMap);
  }
  void Awake() override { instance = this; }
};
