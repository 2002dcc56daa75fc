#include "bosses/BossRHINO.h"

#include "core/GameData.h"
#include "world/GameController.h"

void BossRHINO::Fields(engine::FieldVisitor& f) {
  f("totalHit", totalHit);
  f("score", score);
}

void BossRHINO::Start() {
  if (GameController* gc = GameController::Instance.Get()) gc->isBossDie = false;
}

void BossRHINO::Die() {
  if (isDie) return;
  isDie = true;
  GameData::scores += score;
  if (GameController* gc = GameController::Instance.Get()) gc->isBossDie = true;
}
