/*
 * Reads the two GameData flags each time the object is enabled and only ever switches objects off,
 * never back on; with no live menu controller it does nothing.
 */
#include "screens/NotiChecker.h"

#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "screens/UIMainMenuController.h"

void NotiChecker::OnEnable() {
  UIMainMenuController* host = UIMainMenuController::instance.Get();
  if (!host) return;
  const bool join = GameData::JoinFB(), like = GameData::LikeFB();
  if (join && like) {
    if (engine::GameObject* g = host->notiSetiing.Get()) g->SetActive(false);
  }
  if (join) {
    if (engine::GameObject* g = host->joinFb.Get()) g->SetActive(false);
  }
  if (like) {
    if (engine::GameObject* g = host->likeFb.Get()) g->SetActive(false);
  }
}
