/*
 * Carries a level from its end to the next one. On a win, SetNextLevel records the result and
 * unlocks progress, and the level-complete methods then show the screens, reading the seasonal
 * piece state it stored. The next button goes through an interstitial to CheckPlayNextGame, which
 * either stops at the star gate, the last level or the rate prompt, or loads the play scene.
 * Progress passes between these steps through GameData and the game controller. The seasonal mode
 * uses its own unlock series and level limit, and skips the star gate.
 */
#include "screens/WinLoseController.h"

#include <string>

#include "ads/AdsController.h"
#include "christmas/DataLevelNoel.h"
#include "christmas/LevelIdPeice.h"
#include "christmas/NoelUIMainGame.h"
#include "core/BGSounds.h"
#include "core/DateTime.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/Helper.h"
#include "core/SoundBase.h"
#include "hero/BrumoPlayerController.h"
#include "hero/TestControllEditor.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "screens/LoadingScene.h"
#include "screens/UIGameController.h"
#include "services/LogEventFireBase.h"
#include "services/UserProperties.h"
#include "world/GameController.h"

namespace {

constexpr int kBossMap = 7;

void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->text = text;
}

// Key of the unlock progress to read or write: seasonal levels count separately from the main
// ones, whose key is empty.
std::string_view Series() { return GameData::isNoel ? "isNoel" : ""; }

// The level is not passed along; CheckPlayNextGame sets GameData::level before it gets here.
// Without a loader nothing happens.
void LoadPlayScene() {
  if (LoadingScene* loader = LoadingScene::Instances.Get()) loader->LoadSene("MainPlay");
}

}  // namespace

void WinLoseController::Fields(engine::FieldVisitor& f) {
  f("collectStar", collectStar);
  f("txtStarCollect", txtStarCollect);
}

void WinLoseController::Awake() { instance = this; }
void WinLoseController::Start() { instance = this; }

bool WinLoseController::WorldGateClosed(int level) {
  // Only the last level of a world can be gated. With 10 levels per world, level 20 asks
  // UnlockNewWorld(19), while 21 is never gated. The perWorld test comes first to keep the modulo
  // from dividing by zero.
  return level > 0 && GameData::perWorld > 0 && level % GameData::perWorld == 0 && !GameData::UnlockNewWorld(level - 1);
}

// ------------------------------------------------------------------------------ win bookkeeping

void WinLoseController::SetNextLevel() {
  GameController* gc = GameController::Instance.Get();
  if (!gc) return;
  engine::Debug::Log("GameController.Instance.curLevel " + std::to_string(gc->curLevel) + "|" +
                     std::to_string(GameData::GetLevelUnlock(Series())));
  // The level is won even when its world's gate stays shut: the timer stops and the level-end
  // screens speak of this level. Only the unlock and its logs wait for the stars.
  gc->gameState = GameController::GAME_STATE::WIN;
  GameData::levelComplete = gc->curLevel;
  GameData::buyShowHidden = false;
  GameData::inSecretMap = false;
  // The best score of the level, for the level-complete panel.
  GameData::SetScore(GameData::scores, gc->curLevel);
  // A closed gate returns before the unlock and the spending log, so the coins spent on shots stay
  // counted in the controller.
  if (!GameData::isNoel && WorldGateClosed(gc->curLevel)) {
    engine::Trace::Event("world_gate", {{"level", gc->curLevel}, {"stars", GameData::TotalStarCurrent()},
                                        {"needed", GameData::GetStarCollectUnlock(gc->curLevel - 1)}});
    return;
  }

  LogEventFireBase::LogSpendVirtualCurrency("shoot", gc->shootCoinsSpent, GameData::level, "in_game",
                                            GameData::eventXMas);
  // Cleared after logging so that the same spending is not reported twice.
  gc->shootCoinsSpent = 0;

  // Only a win on the newest unlocked level moves progress on. The comparison has to come before
  // SetLevelUnlock below changes the value it reads.
  if (gc->curLevel == GameData::GetLevelUnlock(Series())) {
    GameDataController* data = GameDataController::Instance.Get();
    const DateTime now = DateTime::Now();
    if (gc->curLevel == 1 && data) data->SetTimeWinLevel(now);
    if (data && data->CheckOneDayTime(data->GetStartTimeStarterPack(), now, 1)) data->SetStartTimeStarterPack(now);
    if (GameData::isNoel) {
      LevelIdPeice* piece = LevelIdPeice::instance.Get();
      // A level without a piece carries -1: there is nothing to store for it.
      if (piece && piece->id != -1) {
        DataLevelNoel::SetPieceRecived(piece->id, 1);
        // A finished piece moves its item from -1 to 0. An item with any other value has been
        // recorded already and is not reset.
        if (piece->finishPice && DataLevelNoel::GetItemRecived(piece->idItem) == -1 &&
            DataLevelNoel::GetPieceRecived(piece->id) == 1) {
          DataLevelNoel::SetItemRecived(piece->idItem, 0);
        }
      }
    } else {
      LogEventFireBase::LogPassLevel(gc->curLevel);
    }
    GameData::SetLevelUnlock(1, Series());
    LogEventFireBase::LogEventLevelUp();
    // This flag keeps the coin and level-end logs to one report, even if the bookkeeping runs
    // again on the same controller.
    if (!gc->logEndLevel) {
      gc->logEndLevel = true;
      LogEventFireBase::LogEarnVirtualCurrency(GameData::totalCoinsCollect, "in_game", "in_game",
                                               GameData::levelComplete, GameData::eventXMas);
      LogEventFireBase::LogLevelEnd(true, static_cast<int>(GameData::timePlay), gc->curStar, GameData::levelComplete,
                                    GameData::coinsBeforeStartLevel, GameData::shootCount);
      UserProperties::SetLevelUnlock(GameData::GetLevelUnlock(""));
    }
    if (data) data->SetPriceNew();
    engine::Trace::Event("level_won", {{"level", gc->curLevel}, {"first", true},
                                       {"unlocked", GameData::GetLevelUnlock(Series())}});
  } else {
    // A replayed level unlocks nothing: the current level returns to the newest one of the main
    // series and the state set to WIN above goes back to NORMAL. levelComplete still names the
    // level just played.
    GameData::level = GameData::GetLevelUnlock("");
    gc->gameState = GameController::GAME_STATE::NORMAL;
    engine::Trace::Event("level_won", {{"level", gc->curLevel}, {"first", false}});
  }
  if (GameDataController* data = GameDataController::Instance.Get()) data->SetCountReiveVIPOnceLevel(0);
}

// ------------------------------------------------------------------------------ screens

void WinLoseController::ShowDialogLevelComplete() {
  LevelIdPeice* piece = LevelIdPeice::instance.Get();
  // A seasonal piece whose gift popup has not been shown takes priority. If the piece is stored as
  // received, the gift popup replaces the complete screen for this call; marking it as shown lets
  // the next call pass on to the normal screen.
  if (GameData::isNoel && piece && piece->id != -1 && DataLevelNoel::GetShowPopupGiftComplete(piece->id) == 0) {
    if (DataLevelNoel::GetPieceRecived(piece->id) == 1) {
      if (NoelUIMainGame* noel = NoelUIMainGame::instance.Get()) noel->ShowPopupReciveGift();
      DataLevelNoel::SetPieceRecived(piece->id, 1);
      DataLevelNoel::SetShowPopupGiftComplete(piece->id, 1);
      return;
    }
    ShowDialogLevelCompleteNoel();
    return;
  }
  if (UIGameController* ui = UIGameController::instance.Get()) ui->ShowSpinReward();
  CompleteScreen();
}

void WinLoseController::ShowDialogLevelCompleteNoel() {
  CompleteScreen();
  if (UIGameController* ui = UIGameController::instance.Get()) ui->ShowSpinReward();
}

void WinLoseController::CompleteScreen() {
  GameController* gc = GameController::Instance.Get();
  if (!gc) return;
  UIGameController* ui = UIGameController::instance.Get();
  if (ui) SetActive(ui->btnPause, false);
  gc->isShowGameComplete = true;
  // Both flags are set before the interface is touched, and every later step tolerates a missing
  // object, so a scene without some of them still finishes the level.
  gc->isComplete = true;
  if (BGSounds* music = BGSounds::Instance.Get()) music->PlayMusic(music->levelclear);
  // Copies the hero's current powers; the game-over step clears the player flags but not these
  // copies.
  GameData::curHaveMush = GameData::playerHasMush;
  GameData::curHaveShots = GameData::playerCanShoot;
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  if (hero) {
    if (TestControllEditor* controls = hero->testControll.Get()) controls->MoveCancel();
  }
  if (engine::CanvasScaler* gui = gc->gGameGUI.Get()) gui->gameObject()->SetActive(false);
  if (GameData::typeMap == kBossMap) gc->isWinBossMap = true;
  // The fade acts on the second child, so at least two children are required.
  if (hero && hero->transform()->childCount() > 1) GameData::FadeTo(0.0f, 2.0f, hero->transform()->GetChild(1)->gameObject());
  if (ui) SetLabel(ui->txtLevelComplete, "Level " + std::to_string(gc->curLevel));
  const int last = GameData::isNoel ? DataLevelNoel::maxLevel : GameData::maxLevel;
  // After the last level of the active series there is nothing to play next; CheckPlayNextGame
  // applies the same limit.
  if (gc->curLevel >= last) SetActive(gc->gButtonPlay, false);
  engine::Trace::Event("level_complete", {{"level", gc->curLevel}});
}

void WinLoseController::ShowDialogGameOver() {
  GameController* gc = GameController::Instance.Get();
  if (gc) gc->isShowGameComplete = true;
  if (SoundBase* sound = SoundBase::Instance.Get()) sound->PlaySound(sound->gameover);
  if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) {
    if (TestControllEditor* controls = hero->testControll.Get()) controls->MoveCancel();
    hero->playerState = BrumoPlayerController::PlayerState::DIE;
    GameData::playerCanShoot = false;
    hero->SetHatNormal();
  }
  // Repeated outside the hero block so that the powers are cleared even when no hero exists.
  GameData::playerCanShoot = false;
  GameData::playerHasMush = false;
  GameData::playerHasSheild = false;
  if (gc) {
    if (engine::CanvasScaler* gui = gc->gGameGUI.Get()) gui->gameObject()->SetActive(false);
  }
  const std::string failed = "Level " + std::to_string(GameData::level) + " failed!";
  if (UIGameController* ui = UIGameController::instance.Get()) {
    SetLabel(ui->txtDisPlay, failed);
    SetLabel(ui->txtLevelFaile, failed);
  }
  // Each game over raises all three counters by one.
  GameData::totalTimesDie += 1;
  GameData::lose_count += 1;
  GameData::countToShowAds += 1;
}

// ------------------------------------------------------------------------------ next level

void WinLoseController::CallNextButton() {
  // One request per press; a second press while the ad is out is the same request.
  if (nextAsked) return;
  nextAsked = true;
  engine::Trace::Event("next_level_interstitial", {{"level", GameData::levelComplete}});
  engine::Handle<WinLoseController> self = this;
  // Passed for both callback slots of the interstitial, so either outcome moves on. It clears the
  // request flag before the check, which lets the button work again when the check ends at the
  // star notice.
  const auto next = [self] {
    if (WinLoseController* w = self.Get()) {
      w->nextAsked = false;
      w->CheckPlayNextGame();
    }
  };
  if (AdsController* ads = AdsController::Instances.Get()) {
    ads->ShowInterstitial(next, next, InterstitialPositionType::LoadNextLevel);
  } else {
    next();
  }
}

void WinLoseController::CheckPlayNextGame() {
  GameController* gc = GameController::Instance.Get();
  if (!gc) return;
  const int current = gc->curLevel;
  engine::Debug::Log("GameData.level " + std::to_string(GameData::level) + "|" + std::to_string(current));
  if (!GameData::isNoel && WorldGateClosed(current)) {
    // Stars still needed: with 45 required and 40 collected the notice shows 5.
    const int missing = GameData::GetStarCollectUnlock(current - 1) - GameData::TotalStarCurrent();
    SetLabel(txtStarCollect, std::to_string(missing));
    SetActive(collectStar, true);
    engine::Trace::Event("stars_needed", {{"level", current}, {"missing", missing}});
    return;
  }
  // Recorded before the last-level test, so finishing the last level also marks the one after it.
  GameData::SetLevelUnlockWorld(current + 1, 1);
  const int last = GameData::isNoel ? DataLevelNoel::maxLevel : GameData::maxLevel;
  if (current >= last) return;

  GameData::hasUseRevival = false;
  if (BGSounds* music = BGSounds::Instance.Get()) {
    if (engine::AudioSource* source = music->audioSource.Get()) source->SetVolume(0.0f);
  }
  SetActive(gc->panelPause, false);
  GameData::isCheckPoint = false;
  // The new level starts from zero; SetNextLevel has already stored the finished level's score.
  GameData::scores = 0.0f;
  engine::Debug::Log("12");
  // In the main series the level advances only below the newest unlocked one: with 8 unlocked,
  // finishing 3 gives 4. Seasonal levels always advance.
  if (GameData::isNoel || current < GameData::GetLevelUnlock("")) GameData::level = current + 1;
  LogEventFireBase::LogEventLevelStart(GameData::level);

  // The prompt takes the place of loading, and RateGame loads the scene once it is answered. By
  // then the next level is already set.
  if (DataLevelNoel::CheckLevelRate(GameData::levelComplete) && DataLevelNoel::GetRate() == 0) {
    if (engine::GameObject* complete = gc->panelComplete.Get()) {
      if (complete->transform()->childCount() > 0) complete->transform()->GetChild(0)->gameObject()->SetActive(false);
    }
    if (UIGameController* ui = UIGameController::instance.Get()) SetActive(ui->panelRate, true);
    engine::Trace::Event("rate_prompt", {{"level", GameData::levelComplete}});
    return;
  }
  engine::Debug::Log("positionInter " + GameData::positionInter);
  LoadPlayScene();
}

void WinLoseController::RateGame(int value) {
  // Stored for either answer, so the prompt does not come back after a refusal.
  DataLevelNoel::SetRate(1);
  engine::Trace::Event("rate_answer", {{"rate", value != 0}});
  GameController* gc = GameController::Instance.Get();
  if (value != 0) {
    if (UIGameController* ui = UIGameController::instance.Get()) ui->ButtonRate();
  } else if (gc) {
    SetActive(gc->panelRateThanks, true);
  }
  // The delay leaves the thanks panel or the rating step two seconds before the play scene loads.
  StartCoroutine(ReloadLater(2.0f));
}

engine::Coroutine WinLoseController::ReloadLater(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  LoadPlayScene();
}
