#include "screens/WinLoseController.h"

#include <string>

#include "ads/AdsController.h"
#include "core/GameData.h"
#include "core/SoundBase.h"
#include "hero/BrumoPlayerController.h"
#include "hero/TestControllEditor.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "screens/LoadingScene.h"
#include "services/LogEventFireBase.h"
#include "world/GameController.h"
#include "world/MapLevel.h"

void WinLoseController::Fields(engine::FieldVisitor& f) {
  f("txtLevelFailed", txtLevelFailed);
  f("txtLevelFailed2", txtLevelFailed2);
  f("txtLevelComplete", txtLevelComplete);
}

void WinLoseController::Awake() { instance = this; }

void WinLoseController::ShowDialogGameOver() {
  GameController* gc = GameController::Instance.Get();
  if (gc) gc->isShowGameComplete = true;
  if (SoundBase* sound = SoundBase::Instance.Get()) sound->PlaySound(sound->gameover);
  if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) {
    if (TestControllEditor* controls = hero->testControll.Get()) controls->MoveCancel();
    hero->playerState = BrumoPlayerController::PlayerState::DIE;
  }
  GameData::playerHasMush = false;
  GameData::playerCanShoot = false;
  GameData::playerHasSheild = false;
  if (gc) {
    if (engine::CanvasScaler* gui = gc->gGameGUI.Get()) gui->gameObject()->SetActive(false);
  }
  const std::string failed = "Level " + std::to_string(GameData::level) + " failed!";
  if (engine::Text* label = txtLevelFailed.Get()) label->text = failed;
  if (engine::Text* label = txtLevelFailed2.Get()) label->text = failed;
  GameData::totalTimesDie += 1;
  GameData::lose_count += 1;
  GameData::countToShowAds += 1;
}

void WinLoseController::ShowDialogLevelComplete() {
  GameController* gc = GameController::Instance.Get();
  if (!gc) return;
  gc->isShowGameComplete = true;
  gc->isComplete = true;
  if (GameData::typeMap == 7) gc->isWinBossMap = true;
  GameData::curHaveMush = GameData::playerHasMush;
  GameData::curHaveShots = GameData::playerCanShoot;
  if (engine::CanvasScaler* gui = gc->gGameGUI.Get()) gui->gameObject()->SetActive(false);
  if (engine::Text* label = txtLevelComplete.Get()) label->text = "Level " + std::to_string(GameData::level);
  if (engine::GameObject* next = gc->gButtonPlay.Get()) next->SetActive(GameData::level < GameData::maxLevel);
  if (engine::GameObject* panel = gc->panelComplete.Get()) panel->SetActive(true);
  engine::Trace::Event("level_complete", {{"level", GameData::level}});
}

void WinLoseController::ShowDialogLevelCompleteNoel() { ShowDialogLevelComplete(); }

void WinLoseController::SetNextLevel() {
  GameController* gc = GameController::Instance.Get();
  if (!gc) return;
  gc->gameState = GameController::GAME_STATE::WIN;
  GameData::levelComplete = GameData::level;
  if (GameData::GetLevelUnlock("") <= GameData::level) {
    GameData::UnlockLevel(GameData::level + 1, "");
    const int stars = MapLevel::instance ? MapLevel::instance->StarLevel(GameData::scores) : 0;
    GameData::SetLevelStars(GameData::level, stars);
    LogEventFireBase::LogLevelEnd(true, static_cast<int>(GameData::totalTime() - gc->totalTime), stars, GameData::level,
                                  GameData::coinsBeforeStartLevel, GameData::shootCount);
  } else {
    GameData::level = GameData::GetLevelUnlock("");
    gc->gameState = GameController::GAME_STATE::NORMAL;
  }
}

void WinLoseController::CallNextButton() {
  engine::Handle<WinLoseController> self = this;
  if (AdsController* ads = AdsController::Instances.Get()) {
    ads->ShowInterstitial(
        [self] {
          if (WinLoseController* w = self.Get()) w->NextLevel();
        },
        InterstitialPositionType::LoadNextLevel);
  } else {
    NextLevel();
  }
}

void WinLoseController::NextLevel() {
  GameData::isCheckPoint = false;
  GameData::hasUseRevival = false;
  GameData::scores = 0.0f;
  if (GameData::levelComplete == GameData::level) GameData::level += 1;
  if (LoadingScene* loader = LoadingScene::Instances.Get()) loader->LoadSene("MainPlay");
}

void WinLoseController::RateGame(int /*value*/) { StartCoroutine(ReloadLater(2.0f)); }

engine::Coroutine WinLoseController::ReloadLater(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (LoadingScene* loader = LoadingScene::Instances.Get()) loader->LoadSene("MainPlay");
}
