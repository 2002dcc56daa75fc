#include "bosses/BossGiantSnail.h"

#include "core/GameData.h"
#include "world/GameController.h"

void BossGiantSnail::Fields(engine::FieldVisitor& f) {
  f("totalHit", totalHit);
  f("score", score);
}

void BossGiantSnail::Die() {
  if (isDie) return;
  isDie = true;
  GameData::scores += score;
  if (GameController* gc = GameController::Instance.Get()) gc->isBossDie = true;
}
