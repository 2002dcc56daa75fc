#include "screens/UIMainMenuController.h"

#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"

void UIMainMenuController::ShowFreeGift(bool pauseGame) {
  engine::GameObject* panel = panelFreeGift.Get();
  // Without the panel there is nothing to close, so the game is not stopped for it.
  if (!panel) return;
  if (pauseGame) engine::Time::SetTimeScale(0.0f);
  panel->SetActive(true);
  engine::Trace::Event("free_gift_offer", {{"paused", pauseGame}});
}
