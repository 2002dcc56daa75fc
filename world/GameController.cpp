/*
 * Runs one play of a level from scene load to leaving it: start or revive, timer, pause, shop,
 * restart and win coins. What must outlive a scene load sits in static GameData; RevivalPlayer and
 * RestartGame fill it and load MainPlay, and the next Start reads hasUseRevival to choose
 * LevelRevive or StartLevel. Within a scene gameState is the link: CountTimePlay holds on WIN or
 * PAUSE, and Update answers GAMEOVER. Awake has to come before OnEnable and Start, as both use the
 * ui handle it sets. Handles are tested for null, so a missing object just drops its step.
 */
#include "world/GameController.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "ads/AdsController.h"
#include "core/BGSounds.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/Helper.h"
#include "core/SoundBase.h"
#include "core/SoundManager.h"
#include "economy/PanelShopControl.h"
#include "hero/BrumoPlayerController.h"
#include "hero/FunctionItem.h"
#include "hero/PlayerAnimatiorController.h"
#include "hero/PlayerDie.h"
#include "hero/TestControllEditor.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/LoadingScene.h"
#include "screens/UIGameController.h"
#include "screens/UIMainMenuController.h"
#include "screens/WinLoseController.h"
#include "services/LogEventFireBase.h"
#include "services/RemoteConfigManager.h"
#include "services/SDKLogsPrefs.h"
#include "platform/engine/Trace.h"
#include "world/StarCollect.h"

namespace {

constexpr int kBossMap = 7;

void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

bool ActiveInHierarchy(const engine::Handle<engine::GameObject>& go) {
  engine::GameObject* g = go.Get();
  return g && g->activeInHierarchy();
}

void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->text = text;
}

void ShowLabelObject(const engine::Handle<engine::Text>& label, bool on) {
  if (engine::Text* t = label.Get()) t->gameObject()->SetActive(on);
}

bool HeroDead() {
  PlayerDie* die = PlayerDie::Instance.Get();
  return die && die->die;
}

}  // namespace

void GameController::Fields(engine::FieldVisitor& f) {
  f("gameState", gameState);
  f("panelPause", panelPause);
  f("panelGameOver", panelGameOver);
  f("panelComplete", panelComplete);
  f("panelSetting", panelSetting);
  f("panelRateThanks", panelRateThanks);
  f("slSound", slSound);
  f("slMusic", slMusic);
  f("gX2Coin", gX2Coin);
  f("gGameGUI", gGameGUI);
  f("gShopPanel", gShopPanel);
  f("gBalloon", gBalloon);
  f("gPlayer", gPlayer);
  f("gBone", gBone);
  f("gPrepareStart", gPrepareStart);
  f("gButtonPlay", gButtonPlay);
  f("panelLoading", panelLoading);
  f("totalTime", totalTime);
}

void GameController::ResetStatics() {
  Instance = nullptr;
  PauseCountDown = false;
  startX = 0.0f;
  startY = 0.0f;
}

BrumoPlayerController* GameController::Hero() const { return brumoPlayerController.Get(); }

// Takes the level's gPlayer first and falls back to the hero singleton, so it can also answer
// before Start has filled gPlayer. The result is null when neither exists.
engine::Transform* GameController::HeroTransform() {
  if (GameController* gc = Instance.Get()) {
    if (engine::Transform* t = gc->gPlayer.Get()) return t;
  }
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  return hero ? hero->transform() : nullptr;
}

void GameController::SetTimeScale(float scale) { engine::Time::SetTimeScale(scale); }

// ---------------------------------------------------------------------------------------------
// Creation, first frame, start and revive

void GameController::Awake() {
  Instance = this;
  ui = GetComponent<UIGameController>();
  isTimeout = false;
  PauseCountDown = false;
}

void GameController::Start() {
  brumoPlayerController = BrumoPlayerController::Instance;
  if (!gPlayer) {
    if (BrumoPlayerController* hero = Hero()) gPlayer = hero->transform();
  }
  SetUpGameplayButtonScaler();

  isShowGameComplete = false;
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->SetSoundBGType();

  StartCoroutine(Helper::StartAction(
      [] {
        if (AdsController* ads = AdsController::Instances.Get()) ads->ShowBanner(false);
      },
      1.0f));

  realTime = static_cast<int>(totalTime);
  SetActive(panelLoading, false);
  if (UIGameController* view = ui.Get()) view->ShowCoins();

  // Layer 8 is the hero's. The pairs are set outright, so the start does not depend on an ignore
  // flag left on earlier.
  engine::Physics2D::IgnoreLayerCollision(8, 19, false);
  engine::Physics2D::IgnoreLayerCollision(8, 12, false);

  if (engine::GameObject* prepare = gPrepareStart.Get()) {
    if (engine::Transform* line = prepare->transform()->childCount() > 1 ? prepare->transform()->GetChild(1) : nullptr) {
      if (auto* text = line->gameObject()->GetComponent<engine::Text>()) {
        text->text = "GET READY! \nLevel " + std::to_string(GameData::level);
      }
    }
  }
  if (UIGameController* view = ui.Get()) ShowLabelObject(view->txtLvlDisplay, false);

  GameData::curHaveMush = GameData::playerHasMush;
  GameData::curHaveShots = GameData::playerCanShoot;
  if (BrumoPlayerController* hero = Hero()) {
    if (FunctionItem* item = hero->item.Get()) {
      if (GameData::playerHasMush || GameData::playerCanShoot) item->StartCoroutine(item->DoEatMush());
      if (!GameData::playerHasMush) item->SetPlayerNormal();
    }
  }

  // RevivalPlayer sets the flag before the reload. Either branch renews totalTime and realTime, so
  // the timer coroutine is started after them and counts the new limit.
  if (GameData::hasUseRevival) {
    LevelRevive();
  } else {
    StartLevel();
  }
  StartCoroutine(CountTimePlay());
  engine::Trace::Event("level_started", {{"level", GameData::level},
                                         {"revive", GameData::hasUseRevival},
                                         {"checkPoint", GameData::isCheckPoint},
                                         {"time", static_cast<int>(totalTime)}});
}

void GameController::SetUpGameplayButtonScaler() {
  // The casts matter, as integer division would turn 1920 by 1080 into 1. That screen gives 1.78
  // and scales by height (1); 1024 by 768 gives 1.33 and scales by width (0).
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  if (engine::CanvasScaler* scaler = gGameGUI.Get()) scaler->matchWidthOrHeight = aspect > 1.5f ? 1.0f : 0.0f;
}

// Callers set immotal before starting this, otherwise the first frame ends it. Frame times are
// added up, so the protection stops on the first frame whose sum reaches the limit: with 3 s and
// frames of 0.4 s that is the eighth, at 3.2 s.
engine::Coroutine GameController::KeepStartImmortal(float seconds) {
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    co_await engine::NextFrame{};
    BrumoPlayerController* hero = Hero();
    // Once the start's protection is over, a later one (a hit) runs on its own clock.
    if (!hero || !hero->immotal) co_return;
    elapsed += engine::Time::deltaTime();
  }
  if (BrumoPlayerController* hero = Hero()) hero->immotal = false;
}

void GameController::PlayStartMusic() {
  BGSounds* music = BGSounds::Instance.Get();
  if (!music) return;
  // A boss map gets the castle music even in its secret part; another map starts no music here
  // while inSecretMap is set.
  if (GameData::typeMap != kBossMap && !GameData::inSecretMap) music->PlayMusic(music->world1_music);
  if (GameData::typeMap == kBossMap) music->PlayMusic(music->castle_music);
}

void GameController::StartLevel() {
  totalTime = GameData::totalTime();
  // The shown seconds follow the new limit; a scene value below 1 would time out at once.
  realTime = static_cast<int>(totalTime);
  BrumoPlayerController* hero = Hero();
  // From a checkpoint the hero is placed and protected for 3 s, and startX and startY are left
  // alone. A fresh start records them as the fallback RevivalPlayer uses when a level has no
  // revive point.
  if (GameData::isCheckPoint) {
    if (hero) {
      hero->immotal = true;
      StartCoroutine(KeepStartImmortal(3.0f));
      hero->SetPlayerPosition(GameData::vCheckPointPos);
    }
  } else if (hero) {
    GameData::posStartX = hero->playerPosition().x;
    startX = hero->playerPosition().x;
    startY = hero->playerPosition().y;
  }
  // The counters begin anew for a fresh or checkpoint start. LevelRevive resets none of them, so a
  // revive continues the same tally.
  GameData::timePlay = 0.0f;
  GameData::shootCount = 0;
  GameData::totalCoinsCollect = 0;
  GameData::coinsBeforeStartLevel = GameData::GetCoin();
  PlayStartMusic();
  if (UIGameController* view = ui.Get()) view->SetNumberBullet();
  if (hero) hero->onReSpawn();
}

void GameController::LevelRevive() {
  GameData::canShowPopupMission = false;
  totalTime = GameData::totalTime();
  realTime = static_cast<int>(totalTime);
  if (BrumoPlayerController* hero = Hero()) {
    hero->immotal = true;
    StartCoroutine(KeepStartImmortal(3.0f));
  }
  gameState = GAME_STATE::RUNNING;
  UIMainMenuController* menu = UIMainMenuController::instance.Get();
  // With the VIP panel open the time scale stays as it is, so that reviving does not set the game
  // running behind the panel.
  if (!(menu && ActiveInHierarchy(menu->panelVIP))) SetTimeScale(1.0f);
  CheckRevival();
  if (engine::CanvasScaler* gui = gGameGUI.Get()) gui->gameObject()->SetActive(true);
  gameState = GAME_STATE::RUNNING;
  SetActive(gPrepareStart, false);
  if (UIGameController* view = ui.Get()) view->SetNumberBullet();
  if (BrumoPlayerController* hero = Hero()) hero->onReSpawn();
}

void GameController::CheckRevival() {
  GameData::playerHasSheild = false;
  BrumoPlayerController* hero = Hero();
  if (hero) {
    if (FunctionItem* item = hero->item.Get()) item->SetPlayerNormal();
  }
  engine::Physics2D::IgnoreLayerCollision(8, 19, false);
  if (hero) {
    // Despite its name, vPlayerDie holds the revive point here: RevivalPlayer has overwritten it
    // with the closest point or the level's start.
    hero->SetPlayerPosition(GameData::vPlayerDie);
    // This runs before the hero's own first frame has read his gravity; until then the body keeps
    // the gravity it was made with, which the hero then takes as his own.
    engine::Rigidbody2D* body = hero->rig2d.Get();
    if (body && hero->curGravity != 0.0f) body->gravityScale = hero->curGravity;
    engine::Trace::Event("hero_revived", {{"x", GameData::vPlayerDie.x}, {"y", GameData::vPlayerDie.y},
                                          {"gravity", body ? body->gravityScale : 0.0f}});
  }
  if (engine::Camera* camera = engine::Camera::main()) {
    engine::Vector3 p = camera->transform()->position();
    p.x = GameData::vPlayerDie.x;
    camera->transform()->SetPosition(p);
  }
  GameData::lstRevival.clear();
  if (hero) hero->onReSpawn();
}

engine::Vector3 GameController::SearchPosition() const {
  // The death hop carries the hero 2.2 units back; the point is looked for behind the place of
  // death, not behind where the hop left him.
  if (HeroDead()) return {GameData::posDie.x, GameData::posDie.y, 0.0f};
  if (engine::Transform* player = gPlayer.Get()) return player->position();
  return {GameData::posDie.x, GameData::posDie.y, 0.0f};
}

void GameController::RevivalPlayer() {
  // Nothing is revived in this scene. The choice is written to GameData and MainPlay is loaded
  // again, where Start finds the flag and CheckRevival moves the hero to the stored point.
  GameData::hasUseRevival = true;
  const std::optional<RevivePoint> p = GameData::GetClosestPos(SearchPosition());
  if (p) {
    GameData::inSecretMap = p->isHidden;
    GameData::vPlayerDie = {p->X, p->Y, 0.0f};
  } else {
    // A level without revive points: back to where it began.
    GameData::inSecretMap = false;
    GameData::vPlayerDie = {startX, startY, 0.0f};
  }
  engine::Trace::Event("revive", {{"how", reviveBy.empty() ? "other" : reviveBy},
                                  {"x", GameData::vPlayerDie.x}, {"y", GameData::vPlayerDie.y},
                                  {"hidden", GameData::inSecretMap}, {"level", GameData::level}});
  if (LoadingScene* loader = LoadingScene::Instances.Get()) loader->LoadSene("MainPlay");
}

// ---------------------------------------------------------------------------------------------
// The game-over watch

void GameController::Update() {
  // A dead boss blocks the game over here. Otherwise GAMEOVER is a request taken once: the state
  // goes back to NORMAL at the same moment, and isShowDialog carries the request on to the dialog
  // below, to be cleared at the end of this call.
  if (isBossDie) return;
  if (gameState == GAME_STATE::GAMEOVER) {
    gameState = GAME_STATE::NORMAL;
    isShowDialog = true;
  } else if (!isShowDialog) {
    return;
  }
  if (!ActiveInHierarchy(panelGameOver)) {
    engine::Trace::Event("game_over", {{"level", GameData::level}, {"timeout", isTimeout}});
    // The callback runs a second later, when the view may be gone, so it holds a handle and asks
    // it again instead of keeping a pointer.
    engine::Handle<UIGameController> view = ui;
    StartCoroutine(Helper::StartAction(
        [view] {
          if (UIGameController* u = view.Get()) u->ShowPanelRevive();
        },
        1.0f));
    ShowDialogGameOver();
  }
  isShowDialog = false;
}

void GameController::ShowDialogGameOver() {
  if (WinLoseController* w = WinLoseController::instance.Get()) w->ShowDialogGameOver();
}

void GameController::SetStarLevel() {
  int id = 0;
  for (StarCollect* star : engine::FindObjectsOfType<StarCollect>()) star->id = id++;
}

// ---------------------------------------------------------------------------------------------
// The level timer

engine::Coroutine GameController::CountTimePlay() {
  // lastTick marks where counted play time ended. It is set before the first wait, so that opening
  // second is part of the first tick's addition to timePlay.
  double lastTick = engine::Time::timeAsDouble();
  co_await engine::WaitForSeconds(1.0f);
  while (true) {
    // While the countdown is paused totalTime stands still and lastTick is pulled forward,
    // otherwise the whole pause would be added to timePlay by the next tick.
    while (PauseCountDown) {
      co_await engine::WaitForSeconds(0.5f);
      lastTick = engine::Time::timeAsDouble();
    }
    // After a timeout this stays true as long as isTimeout is set, so GAMEOVER is raised once and
    // not again on later passes.
    const bool held = gameState == GAME_STATE::WIN || gameState == GAME_STATE::PAUSE || HeroDead() || isTimeout;
    if (held) {
      lastTick = engine::Time::timeAsDouble();
    } else {
      // The test precedes the subtraction, so 0 stays on show for one tick: from 2 the ticks give
      // 1, then 0, and the third raises GAMEOVER.
      if (realTime < 1) {
        isTimeout = true;
        gameState = GAME_STATE::GAMEOVER;
        engine::Trace::Event("time_out", {{"level", GameData::level}});
      } else {
        // A tick takes a whole unit but lasts about half a second, so a limit of 300 runs out
        // after roughly 150 seconds of play.
        totalTime -= 1.0f;
        realTime = static_cast<int>(totalTime);
        // Seconds of game time played, not ticks: a tick takes half a second.
        const double now = engine::Time::timeAsDouble();
        GameData::timePlay += static_cast<float>(now - lastTick);
        lastTick = now;
      }
      if (UIGameController* view = ui.Get()) SetLabel(view->txtTime, std::to_string(realTime));
      co_await engine::WaitForSeconds(0.5f);
      // lastTick normally stays at the moment before the wait, so the half second is counted by
      // the next tick; min changes it just when the clock reads earlier than that.
      lastTick = std::min(lastTick, engine::Time::timeAsDouble());
    }
    // The warning and its loop start once, not on every frame that 50 is shown.
    if (realTime == 50 && !hurryUpShown) {
      // A tick precedes this test, so a limit of 51 or more passes through 50, while a level that
      // starts at 50 already stands at 49 on its first pass unless the clock is held.
      hurryUpShown = true;
      if (UIGameController* view = ui.Get()) {
        ShowLabelObject(view->txtHurryUp, true);
        if (SoundBase* sound = SoundBase::Instance.Get()) sound->PlaySoundLoop(sound->loop_countDown);
        if (engine::Text* time = view->txtTime.Get()) {
          if (engine::Transform* parent = time->transform()->parent()) {
            if (auto* anim = parent->gameObject()->GetComponent<engine::Animator>()) anim->Play("TextTimeScale");
          }
        }
      }
      engine::Trace::Event("hurry_up", {{"level", GameData::level}});
    }
    // Needed in the held case, which has no wait of its own: without this the loop would spin and
    // never give the frame back.
    co_await engine::NextFrame{};
  }
}

// ---------------------------------------------------------------------------------------------
// Pause and resume

void GameController::CallPauseEvent() {
  if (gameState == GAME_STATE::GAMEOVER || ActiveInHierarchy(panelComplete)) return;
  if (BGSounds* music = BGSounds::Instance.Get()) music->Stop();
  if (BrumoPlayerController* hero = Hero()) {
    if (TestControllEditor* controls = hero->testControll.Get()) controls->MoveCancel();
  }
  SetTimeScale(0.0f);
  // PAUSE holds CountTimePlay, and RestartGame reads it later to choose its full reset.
  gameState = GAME_STATE::PAUSE;
  SetActive(panelPause, true);
  GameData::isPauseGame = true;
  engine::Trace::Event("pause", {{"level", GameData::level}});
}

void GameController::CallResumeGame() {
  realTime = static_cast<int>(totalTime);
  try {
    if (BGSounds* music = BGSounds::Instance.Get()) {
      if (engine::AudioSource* source = music->audioSource.Get()) {
        // A stored 0 lets the source play and any other value pauses it, so this setting reads the
        // opposite way to a volume. The effects source below follows the same rule.
        if (SoundBase::GetSound() == 0.0f) {
          source->Play();
        } else {
          source->Pause();
        }
      }
    }
    if (SoundBase* sound = SoundBase::Instance.Get()) {
      if (engine::AudioSource* source = sound->audioSource.Get()) {
        if (SoundBase::GetEffect() == 0.0f) {
          source->Play();
        } else {
          source->Pause();
        }
      }
    }
    SetActive(panelPause, false);
    SetTimeScale(1.0f);
    gameState = GAME_STATE::RUNNING;
    engine::Trace::Event("resume", {{"level", GameData::level}});
  } catch (const std::exception& e) {
    engine::Debug::Log(std::string("ex ") + e.what());
  }
}

// ---------------------------------------------------------------------------------------------
// Restart and leaving for the map

void GameController::CallReStartGame() {
  // The advert may end after this object is gone, so the callback holds a handle and not a bare
  // pointer. Without an ads controller the restart runs at once.
  engine::Handle<GameController> self = this;
  if (AdsController* ads = AdsController::Instances.Get()) {
    ads->ShowInterstitial(
        [self] {
          if (GameController* gc = self.Get()) gc->RestartGame();
        },
        InterstitialPositionType::NewLevel);
  } else {
    RestartGame();
  }
}

void GameController::LogCurrencyOnce() {
  // Restarting and leaving both come through here, and the flag lets one report out per
  // controller. Callers must log before they zero shootCoinsSpent or totalCoinsCollect, or the
  // report would carry zeros.
  if (logEndLevel) return;
  logEndLevel = true;
  LogEventFireBase::LogSpendVirtualCurrency("shoot", shootCoinsSpent, GameData::level, "in_game", GameData::eventXMas);
  LogEventFireBase::LogEarnVirtualCurrency(GameData::totalCoinsCollect, "in_game", "in_game", GameData::level,
                                           GameData::eventXMas);
}

void GameController::RestartGame() {
  GameData::positionInter = "restart";
  GameData::buyShowHidden = false;
  GameData::isReplayClick = true;

  // The value found here lasts just for a restart with a checkpoint set and not from the pause;
  // the branches below put inSecretMap back to false in the other cases.
  if (const std::optional<RevivePoint> p = GameData::GetClosestPos(SearchPosition())) GameData::inSecretMap = p->isHidden;
  GameData::lstRevival.clear();

  if (curLevel > GameData::maxLevel) return;

  BrumoPlayerController* hero = Hero();
  // Restarting from the pause gives up the attempt: checkpoint, powers, shield and score all go,
  // whatever state the hero is in.
  if (gameState == GAME_STATE::PAUSE) {
    // The difference is in timer units, not seconds: with a limit of 300 and 260 left it reports
    // 40, about 20 s of play.
    LogEventFireBase::LogEventLevelSkip(static_cast<int>(GameData::totalTime() - totalTime), GameData::shootCount);
    GameData::hasDetectDropMush = false;
    GameData::hasDetectDragon = false;
    if (engine::CanvasScaler* gui = gGameGUI.Get()) gui->gameObject()->SetActive(true);
    SetActive(panelPause, false);
    SetTimeScale(1.0f);
    engine::Debug::Log("log1");
    GameData::isCheckPoint = false;
    GameData::playerHasMush = false;
    GameData::playerHasSheild = false;
    GameData::playerCanShoot = false;
    if (hero) hero->SetHatNormal();
    GameData::inSecretMap = false;
    GameData::scores = 0.0f;
  } else {
    engine::Physics2D::IgnoreLayerCollision(8, 12, false);
    if (hero) {
      if (PlayerAnimatiorController* anim = hero->animator.Get()) anim->EnableSwim(false);
    }
    if (!GameData::isCheckPoint) GameData::inSecretMap = false;
    GameData::shootFireHasRespawn = false;
    // On this path a dead hero loses his powers, while for a living one the flags are left as they
    // are for the next load.
    if (hero && !hero->isAlive()) {
      GameData::curHaveMush = false;
      GameData::curHaveShots = false;
      GameData::playerHasMush = false;
      GameData::playerCanShoot = false;
      hero->SetHatNormal();
    }
    if (hero) {
      if (TestControllEditor* controls = hero->testControll.Get()) controls->MoveCancel();
    }
    // With isAutoMove set or the boss dead the checkpoint is dropped, so the next load starts at
    // the level's beginning. Otherwise a checkpoint restart takes the score saved in curScore
    // instead of zero.
    if ((hero && hero->isAutoMove) || isBossDie) {
      GameData::isCheckPoint = false;
      GameData::scores = 0.0f;
    } else if (GameData::isCheckPoint) {
      GameData::scores = GameData::curScore;
      engine::Debug::Log("save score check point");
    } else {
      GameData::scores = 0.0f;
    }
    GameData::level = curLevel;
  }
  // Has to be cleared before the load, or the next Start would take the revive branch and skip
  // StartLevel's resets.
  GameData::hasUseRevival = false;
  LogCurrencyOnce();
  shootCoinsSpent = 0;
  engine::Trace::Event("restart", {{"level", GameData::level}, {"checkPoint", GameData::isCheckPoint}});
  if (LoadingScene* loader = LoadingScene::Instances.Get()) loader->LoadSene("MainPlay");
}

void GameController::CallShowMapMenu() {
  engine::Handle<GameController> self = this;
  if (AdsController* ads = AdsController::Instances.Get()) {
    ads->ShowInterstitial(
        [self] {
          if (GameController* gc = self.Get()) gc->CheckShowMapMenu();
        },
        InterstitialPositionType::ShowMapMenu);
  } else {
    CheckShowMapMenu();
  }
}

void GameController::CheckShowMapMenu() {
  if (GameDataController* data = GameDataController::Instance.Get()) data->SetCountReiveVIPOnceLevel(0);
  GameData::positionInter = "level_select";
  engine::Debug::Log("positionInter " + GameData::positionInter);
  GameData::ResetCacheData();
  GameData::buyShowHidden = false;
  BrumoPlayerController* hero = Hero();
  if (hero) {
    if (TestControllEditor* controls = hero->testControll.Get()) controls->MoveCancel();
  }
  if (BGSounds* music = BGSounds::Instance.Get()) {
    if (engine::AudioSource* source = music->audioSource.Get()) source->SetVolume(0.0f);
  }
  GameData::lstLevelObjects.clear();
  // isAutoMove or isWinBossMap selects the controller's own curLevel; otherwise the map gets the
  // level being played.
  GameData::curLevel = ((hero && hero->isAutoMove) || isWinBossMap) ? curLevel : GameData::level;
  if (!HeroDead()) {
    LogEventFireBase::LogEventLevelSkip(static_cast<int>(GameData::totalTime() - totalTime), GameData::shootCount);
  }
  LogCurrencyOnce();
  shootCoinsSpent = 0;
  GameData::totalCoinsCollect = 0;
  engine::Debug::Log("positionInter " + GameData::positionInter);
  LoadScene();
}

void GameController::LoadScene() {
  engine::Trace::Event("leave_level", {{"level", GameData::level}});
  if (LoadingScene* loader = LoadingScene::Instances.Get()) loader->LoadSene("mapMenu");
}

// ---------------------------------------------------------------------------------------------
// Win coins

int GameController::CoinsRewardWin() {
  totalCoinCollect = GameData::totalCoinsCollect;
  const int level = GameData::levelComplete;
  const int w = GameData::coinsAddWin;
  int reward = w;
  // Levels after the first add 5 percent of w for each level already passed, and a boss map a
  // further tenth of level times w, cut to a whole number. With w 100 at level 5 that is 100 + 20
  // = 120, or 170 on a boss map. Level 1 pays plain w on either.
  if (level != 1) {
    const float b = static_cast<float>((level - 1) * w);
    if (GameData::typeMap == kBossMap) {
      const float a = static_cast<float>((level * w) / 10);
      reward = static_cast<int>(a + b * 0.05f + static_cast<float>(w));
    } else {
      reward = static_cast<int>(static_cast<float>(w) + b * 0.05f);
    }
  }
  // rewardCoins keeps the undoubled reward. The return value doubles it together with the coins
  // collected: 120 with 30 collected gives 300.
  rewardCoins = reward;
  return (reward + totalCoinCollect) * 2;
}

void GameController::SetX2Coins() {
  GameData::SetCoin(GameData::levelCompleteBonus);
  SetActive(gX2Coin, false);
  if (UIGameController* view = ui.Get(); view && view->txtCoin) StartCoroutine(ShowCoins(GameData::levelCompleteBonus));
  isComplete = false;
  if (rewardCoins != 0) {
    LogEventFireBase::LogEarnVirtualCurrency(GameData::levelCompleteBonus, "level_reward", "first_reward_x2",
                                             GameData::levelComplete, GameData::eventXMas);
  }
  SetTimeScale(1.0f);
}

engine::Coroutine GameController::ShowCoins(int coins) {
  // Counts up by 2 percent of coins each 0.02 s, so from zero 200 rises in steps of 4 and takes 50
  // steps, about a second. coinsCount is a member and is not reset here, so another call goes on
  // from where it stood.
  while (static_cast<float>(coins) > std::trunc(coinsCount)) {
    coinsCount += static_cast<float>(coins) * 0.02f;
    // A step that overshoots is not shown; the label after the loop writes the exact sum.
    if (static_cast<float>(coins) >= std::trunc(coinsCount)) {
      if (UIGameController* view = ui.Get()) {
        SetLabel(view->txtCoinX2,
                 "Coins: " + std::to_string(static_cast<int>(coinsCount + static_cast<float>(GameData::levelReward))));
      }
    }
    co_await engine::WaitForSeconds(0.02f);
  }
  if (UIGameController* view = ui.Get()) {
    SetLabel(view->txtCoinX2, "Coins: " + std::to_string(coins + GameData::levelReward));
  }
}

void GameController::ShowPanelComplete() { StartCoroutine(ShowPanelCompleteLater()); }

engine::Coroutine GameController::ShowPanelCompleteLater() {
  co_await engine::WaitForSeconds(0.1f);
  SetActive(panelComplete, true);
}

// ---------------------------------------------------------------------------------------------
// Item buttons, shop and settings

void GameController::UseMush() {
  // false asks for the mushroom stock and true for the bombs, here and in SetPowerItem. With none
  // left the shop opens instead, and sceneName records which button led there.
  if (GameData::GetTotalItem(false) <= 0) {
    GameData::sceneName = "shop_use_mush";
    ShopView(false);
    return;
  }
  if (GameData::playerHasMush) return;
  GameData::playerHasMush = true;
  if (BrumoPlayerController* hero = Hero()) {
    if (FunctionItem* item = hero->item.Get()) item->StartCoroutine(item->DoEatMush());
  }
  GameData::SetPowerItem(-1, false);
  if (UIGameController* view = ui.Get()) SetLabel(view->txtPowInGame, std::to_string(GameData::GetTotalItem(false)));
  GameData::itemMushUse += 1;
}

void GameController::UseBomb() {
  if (GameData::GetTotalItem(true) <= 0) {
    GameData::sceneName = "shop_use_bomb";
    ShopView(false);
    return;
  }
  // Just playerCanShoot blocks the use, so a hero who already has the mushroom can still take a
  // bomb, which sets both flags.
  if (GameData::playerCanShoot) return;
  GameData::SetPowerItem(-1, true);
  GameData::playerHasMush = true;
  GameData::playerCanShoot = true;
  BrumoPlayerController* hero = Hero();
  if (hero) hero->SetHatBomb();
  if (UIGameController* view = ui.Get()) view->SetBtnShoot();
  if (hero) {
    if (FunctionItem* item = hero->item.Get()) item->StartCoroutine(item->DoEatMush());
  }
  GameData::itemBombUse += 1;
  if (UIGameController* view = ui.Get()) SetLabel(view->txtBombInGame, std::to_string(GameData::GetTotalItem(true)));
}

void GameController::AddMoreCoin() {
  if (gameState == GAME_STATE::GAMEOVER) return;
  if (BrumoPlayerController* hero = Hero()) {
    if (TestControllEditor* controls = hero->testControll.Get()) controls->MoveCancel();
  }
  ShopView(false);
}

void GameController::CallShowShop(const std::string& sceneName) {
  GameData::sceneName = sceneName;
  AddMoreCoin();
}

void GameController::ShopView(bool /*isBuyCoin*/) {
  // The shop stops the game through the time scale alone; gameState stays as it was, so
  // RestartGame does not take an open shop for a pause.
  SetTimeScale(0.0f);
  if (engine::GameObject* shop = gShopPanel.Get()) {
    engine::Vector3 p = shop->transform()->position();
    p.z = 120.0f;
    shop->transform()->SetPosition(p);
    shop->SetActive(true);
  }
}

void GameController::CloseShopPanel() {
  try {
    SetTimeScale(1.0f);
    SetActive(gShopPanel, false);
    // checkShowShopRevive makes the view's CountTime start on closing; the flag is then cleared,
    // so the next close does not start a second one.
    if (UIGameController* view = ui.Get(); view && view->checkShowShopRevive) {
      view->StartCoroutine(view->CountTime());
      view->checkShowShopRevive = false;
    }
  } catch (const std::exception&) {
    // Closing the shop never fails the level.
  }
}

void GameController::CallShowSetting() { SetActive(panelSetting, true); }

void GameController::CloseSetting() {
  SetActive(panelSetting, false);
  // The sliders are read on closing, not while they move. A missing one leaves its stored volume,
  // which SaveSound then writes unchanged.
  if (engine::Slider* music = slMusic.Get()) GameData::volumeMusic = music->value();
  if (engine::Slider* sound = slSound.Get()) GameData::volumeSound = sound->value();
  GameData::SaveSound(GameData::volumeSound, GameData::volumeMusic);
}

void GameController::PanelShopControl_evBuyResult(const std::string& result) {
  if (UIGameController* view = ui.Get()) view->ShowTextResult(result);
}

void GameController::OnEnable() {
  UIGameController* view = ui.Get();
  if (view) SetLabel(view->txtShopCoins, GameData::RECoin(GameData::GetCoin()));
  engine::Handle<UIGameController> viewHandle = view;
  engine::Handle<GameController> self = this;
  // OnDisable removes by position, so the order item, coin, result must match there. The lambdas
  // hold handles because the events are static and can outlive both objects.
  shopSubscriptions.clear();
  shopSubscriptions.push_back(PanelShopControl::evBuyItem.Add([viewHandle] {
    if (UIGameController* u = viewHandle.Get()) u->PanelShopControl_evBuyItem();
  }));
  shopSubscriptions.push_back(PanelShopControl::evBuyCoin.Add([viewHandle](int coins) {
    if (UIGameController* u = viewHandle.Get()) u->PanelShopControl_evBuyCoin(coins);
  }));
  shopSubscriptions.push_back(PanelShopControl::evBuyResult.Add([self](const std::string& result) {
    if (GameController* gc = self.Get()) gc->PanelShopControl_evBuyResult(result);
  }));
}

void GameController::OnDisable() {
  // With fewer than three ids the indexing below would run past the end, so an incomplete set is
  // just dropped.
  if (shopSubscriptions.size() == 3) {
    PanelShopControl::evBuyItem.Remove(shopSubscriptions[0]);
    PanelShopControl::evBuyCoin.Remove(shopSubscriptions[1]);
    PanelShopControl::evBuyResult.Remove(shopSubscriptions[2]);
  }
  shopSubscriptions.clear();
  if (BGSounds* music = BGSounds::Instance.Get()) music->Stop();
}

void GameController::OnApplicationQuit() { GameData::lose_count = 0; }

void GameController::InitInterInGame(int mapLevel) {
  const std::string control = RemoteConfigManager::GetString("control_inter_in_game");
  engine::Debug::Log("Inter In Game: " + control);
  // Needs both words in the remote value and an odd level above 2: level 5 qualifies, 1 and 4 do
  // not.
  const bool odd = control.find("true") != std::string::npos && control.find("odd") != std::string::npos &&
                   mapLevel % 2 == 1 && mapLevel > 2;
  if (odd) engine::Debug::Log("Inter In Game: Odd");
  TarvexSDK::Core::SDKLogsPrefs::isInterInGame(odd);
}

// ---------------------------------------------------------------------------------------------
// Level-end forwards

void GameController::CallNextButton() {
  // This and the four calls below just pass on to WinLoseController and do nothing without one.
  if (WinLoseController* w = WinLoseController::instance.Get()) w->CallNextButton();
}
void GameController::RateGame(int value) {
  if (WinLoseController* w = WinLoseController::instance.Get()) w->RateGame(value);
}
void GameController::ShowDialogLevelComplete() {
  if (WinLoseController* w = WinLoseController::instance.Get()) w->ShowDialogLevelComplete();
}
void GameController::ShowDialogLevelCompleteNoel() {
  if (WinLoseController* w = WinLoseController::instance.Get()) w->ShowDialogLevelCompleteNoel();
}
void GameController::SetNextLevel() {
  if (WinLoseController* w = WinLoseController::instance.Get()) w->SetNextLevel();
}
