#pragma once
// The in-level interface of the play scene.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class UIGameController final : public engine::Component {
 public:
  static inline engine::Handle<UIGameController> instance;

  // Redraws the score of the attempt (GameData::scores).
  void ShowScore();

  void Awake() override;

  // --- what the hero's on-screen controls use ---
  // Highlights of the buttons, shown while a button acts.
  engine::Handle<engine::GameObject> imgLeft, imgRight, imgJump, imgDown, imgShoot;
  // Coin-price marker on the shoot button.
  engine::Handle<engine::GameObject> imgShootingCoins;
  engine::Handle<engine::Text> txtNumberBullet;
  engine::Handle<engine::Text> txtCoin;
  // Plays when coins are spent or lacking (flag "play").
  engine::Handle<engine::Animator> animCoins;

  // "+" and the stored fire bombs, or "-" and the price of a shot when none is stored.
  void SetNumberBullet();
  // The wallet in short form.
  void ShowCoins();
  void AnimCoinsLose();
  void SetBtnShoot();
  void Fields(engine::FieldVisitor& f) override;
  // --- end of the controls' part ---
  // --- what the level controller uses: time, level labels, the revive offer, shop results ---
  engine::Handle<engine::Text> txtTime, txtHurryUp, txtLvlDisplay, txtCoinX2, txtShopCoins;
  engine::Handle<engine::Text> txtPowInGame, txtBombInGame, txtResult;
  // The revive offer: its panel, the countdown label and the coin price.
  engine::Handle<engine::GameObject> panelRevive;
  engine::Handle<engine::Text> txtCountRevive, txtRevivePrice;
  int revivePrice = 200;
  int reviveSeconds = 5;
  // The shop was opened from the revive offer.
  bool checkShowShopRevive = false;

  // The revive offer, or the game-over panel at once when no revive is possible.
  void ShowPanelRevive();
  // The offer's countdown: one second less every second; at 0 the game-over panel.
  engine::Coroutine CountTime();
  // Revive buttons of the offer.
  void ReviveByCoins();
  void CloseRevive();
  void ShowTextResult(const std::string& text);
  void PanelShopControl_evBuyCoin(int coins);
  void PanelShopControl_evBuyItem();
  void FieldsLevel(engine::FieldVisitor& f);

  // --- end of the level controller's part ---
};
