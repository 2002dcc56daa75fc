/*
 * Resets the shop's static events and takes the player from the panel back into the level.
 */
#include "economy/PanelShopControl.h"

#include "core/GameData.h"
#include "platform/engine/Time.h"
#include "screens/UIGameController.h"
#include "world/GameController.h"

void PanelShopControl::ResetStatics() {
  // Clear keeps the id counter, so an old id cannot remove a newer listener.
  evBuyItem.Clear();
  evBuyCoin.Clear();
  evBuyResult.Clear();
}

void PanelShopControl::ClosePanelShop() {
  GameController* gc = GameController::Instance.Get();
  // Without a controller the panel stays open.
  if (!gc) return;
  gc->gameState = GameController::GAME_STATE::RUNNING;
  engine::Time::SetTimeScale(1.0f);
  if (UIGameController* view = UIGameController::instance.Get()) view->ShowCoins();
  gameObject()->SetActive(false);
}
