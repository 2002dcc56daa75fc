/*
 * Holds the steps from a boss's death to the level's end. BeginBossWin acts at the moment of
 * death, while WinAfterBossDeath has the win decided only after the delay, so a hero who dies or
 * runs out of time during the wait doesn't get it.
 */
#include "bosses/BossLevelEnd.h"

#include "core/GameData.h"
#include "hero/BrumoAction.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Canvas.h"
#include "world/GameController.h"

bool LevelTimedOut() {
  GameController* gc = GameController::Instance.Get();
  return gc && gc->isTimeout;
}

void RateAndBookBossWin() {
  if (BrumoAction* action = BrumoAction::instance.Get()) action->SetStarFinish();
  if (GameController* gc = GameController::Instance.Get()) gc->SetNextLevel();
}

bool EndLevelAfterBossDeath(const std::string& bossName) {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  const bool won = hero && hero->isAlive() && !LevelTimedOut();
  engine::Trace::Event("boss_win", {{"boss", bossName}, {"levelEnds", won}});
  // The trace is sent either way; without a win the checkpoint, stars and booking stay untouched.
  if (!won) return false;
  GameData::isCheckPoint = false;
  RateAndBookBossWin();
  if (GameController* gc = GameController::Instance.Get()) gc->ShowDialogLevelComplete();
  return true;
}

void BeginBossWin() {
  if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) hero->isMoveToCastle = true;
  if (GameController* gc = GameController::Instance.Get()) {
    if (engine::CanvasScaler* gui = gc->gGameGUI.Get()) gui->gameObject()->SetActive(false);
  }
}

// The boss pointer is used again after the wait, so the object must outlive it.
engine::Coroutine WinAfterBossDeath(engine::GameObject* boss, float delay) {
  co_await engine::WaitForSeconds(delay);
  EndLevelAfterBossDeath(boss->name);
  boss->SetActive(false);
}
