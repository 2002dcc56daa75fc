#include "screens/UIGameController.h"

#include "core/Extension.h"
#include "core/GameData.h"
#include "core/Helper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Trace.h"
#include "platform/render/Animator.h"
#include "platform/ui/Text.h"
#include "services/LogEventFireBase.h"
#include "services/RemoteConfigManager.h"
#include "world/GameController.h"

void UIGameController::Awake() { instance = this; }

void UIGameController::ShowScore() {
  // The score label and the star meter come with the interface toolkit; until then the score is
  // only logged (the score-watch test in tests/core reads this line).
  engine::Debug::Log("ShowScore {}", GameData::scores);
}

// --- what the hero's on-screen controls use ---

void UIGameController::Fields(engine::FieldVisitor& f) {
  f("imgLeft", imgLeft);
  f("imgRight", imgRight);
  f("imgJump", imgJump);
  f("imgDown", imgDown);
  f("imgShoot", imgShoot);
  f("imgShootingCoins", imgShootingCoins);
  f("txtNumberBullet", txtNumberBullet);
  f("txtCoin", txtCoin);
  f("animCoins", animCoins);
  FieldsLevel(f);
}

void UIGameController::SetNumberBullet() {
  const int stored = GameData::totalBullet();
  engine::Text* label = txtNumberBullet.Get();
  if (label == nullptr) return;
  label->text = stored > 0 ? std::string("+") + std::to_string(stored)
                           : std::string("-") + std::to_string(RemoteConfigManager::GetLong("shoot_price"));
}

void UIGameController::ShowCoins() {
  if (engine::Text* label = txtCoin.Get(); label != nullptr) label->text = Extension::ToShortNumberString(GameData::GetCoin());
}

void UIGameController::AnimCoinsLose() {
  if (!animCoins) return;
  animCoins->SetBool("play", true);
  engine::Handle<engine::Animator> anim = animCoins;
  StartCoroutine(Helper::StartAction(
      [anim] {
        if (anim) anim->SetBool("play", false);
      },
      0.5f));
}

void UIGameController::SetBtnShoot() {
  if (imgShootingCoins) imgShootingCoins->SetActive(false);
}
// --- end of the controls' part ---
// --- what the level controller uses: time, level labels, the revive offer, shop results ---

void UIGameController::FieldsLevel(engine::FieldVisitor& f) {
  f("txtTime", txtTime);
  f("txtHurryUp", txtHurryUp);
  f("txtLvlDisplay", txtLvlDisplay);
  f("txtCoinX2", txtCoinX2);
  f("txtShopCoins", txtShopCoins);
  f("txtPowInGame", txtPowInGame);
  f("txtBombInGame", txtBombInGame);
  f("txtResult", txtResult);
  f("panelRevive", panelRevive);
  f("txtCountRevive", txtCountRevive);
  f("txtRevivePrice", txtRevivePrice);
  f("revivePrice", revivePrice);
  f("reviveSeconds", reviveSeconds);
}

void UIGameController::ShowPanelRevive() {
  GameController* gc = GameController::Instance.Get();
  if (GameData::hasUseRevival || !gc || gc->realTime <= 0) {
    CloseRevive();
    return;
  }
  if (engine::Text* label = txtRevivePrice.Get()) label->text = std::to_string(revivePrice);
  if (engine::GameObject* panel = panelRevive.Get()) panel->SetActive(true);
  engine::Trace::Event("revive_offer", {{"level", GameData::level}, {"price", revivePrice}});
  StartCoroutine(CountTime());
}

engine::Coroutine UIGameController::CountTime() {
  int left = reviveSeconds;
  while (left > 0) {
    if (engine::Text* label = txtCountRevive.Get()) label->text = std::to_string(left);
    co_await engine::WaitForSeconds(1.0f);
    GameController* gc = GameController::Instance.Get();
    // The shop in front holds the offer; closing it starts the countdown again.
    engine::GameObject* shop = gc ? gc->gShopPanel.Get() : nullptr;
    if (shop && shop->activeInHierarchy()) co_return;
    engine::GameObject* panel = panelRevive.Get();
    if (!panel || !panel->activeInHierarchy()) co_return;
    --left;
  }
  if (engine::Text* label = txtCountRevive.Get()) label->text = "0";
  CloseRevive();
}

void UIGameController::ReviveByCoins() {
  if (GameData::GetCoin() < revivePrice) {
    ShowTextResult("Not enough coins");
    return;
  }
  GameData::SetCoin(-revivePrice);
  ShowCoins();
  if (engine::GameObject* panel = panelRevive.Get()) panel->SetActive(false);
  if (GameController* gc = GameController::Instance.Get()) gc->RevivalPlayer();
}

void UIGameController::CloseRevive() {
  if (engine::GameObject* panel = panelRevive.Get()) panel->SetActive(false);
  GameController* gc = GameController::Instance.Get();
  if (!gc) return;
  engine::GameObject* over = gc->panelGameOver.Get();
  if (over && over->activeSelf()) return;
  GameData::positionInter = "game_over";
  if (over) over->SetActive(true);
  const int played = static_cast<int>(GameData::totalTime() - gc->totalTime);
  LogEventFireBase::LogLevelEnd(false, played, 0, GameData::level, GameData::coinsBeforeStartLevel,
                                GameData::shootCount);
  engine::Trace::Event("game_over_panel", {{"level", GameData::level}});
}

void UIGameController::ShowTextResult(const std::string& text) {
  engine::Text* label = txtResult.Get();
  if (!label) return;
  label->text = text;
  label->color.a = 1.0f;
  label->gameObject()->SetActive(true);
}

void UIGameController::PanelShopControl_evBuyCoin(int /*coins*/) {
  if (engine::Text* label = txtShopCoins.Get()) label->text = GameData::RECoin(GameData::GetCoin());
  if (engine::Text* label = txtCoin.Get()) label->text = GameData::RECoin(GameData::GetCoin());
}

void UIGameController::PanelShopControl_evBuyItem() {
  if (engine::Text* label = txtBombInGame.Get()) label->text = std::to_string(GameData::GetTotalItem(true));
  if (engine::Text* label = txtPowInGame.Get()) label->text = std::to_string(GameData::GetTotalItem(false));
  PanelShopControl_evBuyCoin(GameData::GetCoin());
}

// --- end of the level controller's part ---
