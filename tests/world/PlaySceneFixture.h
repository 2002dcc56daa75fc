/*
 * Gives tests a level they can start, kill the hero in and watch reload. A test changes `options`
 * first and then calls Play(), which loads the registered scene; Build() reads the options on
 * every load, so a reloaded scene has the same layout. The accessors go through the static
 * instances and so reach the objects of the current scene. KillHeroAt() only sets the state of a
 * death, and the frames that StepUntilReloaded() runs afterwards let the level react to it.
 */
#pragma once
// A small play scene built in code: the level controller with its interface and panels, a bare
// stand-in hero, the scene loader and ad front end, revive markers, a check point and a finish.
// It is registered as "MainPlay", so a restart or a revive rebuilds it the way the game does.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "app/GameSetup.h"
#include "core/GameData.h"
#include "core/SoundBase.h"
#include "core/SoundManager.h"
#include "economy/PanelShopControl.h"
#include "hero/BrumoPlayerController.h"
#include "hero/FunctionItem.h"
#include "hero/LoadRevivalPos.h"
#include "hero/MapHidden.h"
#include "hero/PlayerDie.h"
#include "hero/TestControllEditor.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "screens/LoadingScene.h"
#include "screens/UIGameController.h"
#include "screens/WinLoseController.h"
#include "tests/support/TestGame.h"
#include "world/CheckPoint.h"
#include "world/GameController.h"
#include "world/PrepareStart.h"

namespace worldtest {

// Null-checked access: a missing object stops the run with its name instead of a crash.
template <class T>
T& Ref(T* p, const char* what = "object") {
  // This ends the whole test program and not just the current test. Unlike the ASSERT macros,
  // which need a function returning void, it can be used inside the accessors below that return a
  // reference.
  if (p == nullptr) {
    std::fprintf(stderr, "missing %s\n", what);
    std::abort();
  }
  return *p;
}
// Unwraps the handle and passes the pointer on, so a handle whose object is gone ends in the same
// message and abort.
template <class T>
T& Ref(const engine::Handle<T>& h, const char* what = "object") {
  return Ref(h.Get(), what);
}

// Being inline, the variable is one object however many test files include this header, so its
// initializer registers the hooks once per program, before main runs the tests. The second hook is
// added only if the first call returns true.
inline const bool kResetsRegistered = support::TestGame::AddResetHook(&GameController::ResetStatics) &&
                                      support::TestGame::AddResetHook(&PanelShopControl::ResetStatics);

struct PlaySceneOptions {
  bool withGetReady = false;
  // The level controller's time as the scene sets it.
  float sceneTime = 300.0f;
  float heroX = 3.0f;
  // With the check point at 15, the default points stand at 10, 15, 20 and 24, between the hero's
  // start at 3 and the finish at 90.
  std::vector<float> reviveMarkers{10.0f, 20.0f, 24.0f};
  float checkPointX = 15.0f;
  float finishX = 90.0f;
};

class PlaySceneTest : public support::GameTest {
 protected:
  static constexpr float kGroundY = 2.6f;

  // The builder captures the fixture and reads its options when a load runs it, so a test can
  // still change them after construction. The menu scene gets an empty builder, which lets a test
  // leave the level without building a menu.
  PlaySceneTest() {
    app::RegisterGameComponents();
    engine.RegisterScene("MainPlay", [this] { Build(); });
    engine.RegisterScene("mapMenu", [] {});
    // Saved progress may have left the time scale anywhere.
    engine::Time::SetTimeScale(1.0f);
  }

  // Loads the play scene and runs its first frame.
  void Play() {
    // A failed ASSERT returns from Play() alone; the calling test runs on to its next line.
    ASSERT_TRUE(LoadScene("MainPlay"));
    Step();
  }

  // Looked up on each call, because a reload builds a new controller, hero and interface. A
  // reference taken before a reload should not be used after it.
  GameController& gc() const { return Ref(GameController::Instance, "level controller"); }
  BrumoPlayerController& hero() const { return Ref(BrumoPlayerController::Instance, "hero"); }
  UIGameController& ui() const { return Ref(UIGameController::instance, "interface"); }
  std::string TimeLabel() const {
    engine::Text* label = ui().txtTime.Get();
    return label ? label->text : "<none>";
  }
  // The get-ready panel's text line.
  engine::Text& ReadyText() const {
    // The text is the panel's second child, after the shade, so this depends on the order in which
    // Build() creates the two.
    engine::Transform& panel = Ref(Ref(gc().gPrepareStart).transform());
    return Ref(Ref(panel.GetChild(1)).gameObject()->GetComponent<engine::Text>(), "get-ready text");
  }
  // The first load by Play() is part of the total, so a reload shows as growth over an earlier
  // count.
  int Reloads() const { return static_cast<int>(TraceEvents("scene_loaded").size()); }

  // What the hero's death does to the level, with the hop that leaves him 2.2 units back.
  void KillHeroAt(float x) {
    // The place of death and the hero's position differ on purpose. For a death at 22 he is left
    // at 19.8: the default marker at 20 is behind the first but not the second, so a revive that
    // searched from the hero would pick the check point at 15 instead.
    GameData::posDie = {x, kGroundY};
    Ref(PlayerDie::Instance).die = true;
    hero().playerState = BrumoPlayerController::PlayerState::DIE;
    hero().SetPlayerPosition({x - 2.2f, kGroundY, 0.0f});
    gc().gameState = GameController::GAME_STATE::GAMEOVER;
  }

  // Steps until the scene was loaded again (at most `frames` frames); false when it was not.
  bool StepUntilReloaded(int frames = 120) {
    // Counted before the first step, so loads that happened earlier do not end the wait.
    const int before = Reloads();
    for (int i = 0; i < frames; ++i) {
      Step();
      if (Reloads() > before) {
        Step();  // the new scene's first frame
        return true;
      }
    }
    return false;
  }

  PlaySceneOptions options;

 private:
  // Panels start hidden unless asked otherwise; a test can then tell that the level opened one by
  // its active state.
  engine::GameObject* Panel(const std::string& name, engine::Transform* parent, bool active = false) {
    engine::GameObject* go = engine.CreateGameObject(name, parent);
    go->SetActive(active);
    return go;
  }
  engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return engine.CreateGameObject(name, parent)->AddComponent<engine::Text>();
  }

  void Build() {
    // All objects are created and wired before the matching EndBatch(). Additions to the scene
    // belong between the two calls, so that they join the same batch.
    engine.BeginBatch();
    engine::GameObject* root = engine.CreateGameObject("GameController");
    auto* view = root->AddComponent<UIGameController>();
    auto* controller = root->AddComponent<GameController>();
    root->AddComponent<WinLoseController>();
    controller->totalTime = options.sceneTime;
    controller->gameState = GameController::GAME_STATE::RUNNING;
    controller->panelPause = Panel("PanelPause", root->transform());
    controller->panelGameOver = Panel("PanelGameOver", root->transform());
    controller->panelComplete = Panel("PanelComplete", root->transform());
    controller->gShopPanel = Panel("PanelShop", root->transform());
    view->panelRevive = Panel("PanelRevive", root->transform());
    engine::GameObject* gui = engine.CreateGameObject("GUI", root->transform());
    gui->AddComponent<engine::Canvas>();
    controller->gGameGUI = gui->AddComponent<engine::CanvasScaler>();
    engine::GameObject* timeBox = engine.CreateGameObject("TimeBox", root->transform());
    view->txtTime = Label("TxtTime", timeBox->transform());
    view->txtHurryUp = Label("TxtHurryUp", root->transform());
    view->txtHurryUp->gameObject()->SetActive(false);
    view->txtLvlDisplay = Label("TxtLvlDisplay", root->transform());
    // The only panel built active. It is made and handed to the controller in every scene; the
    // option decides only whether it carries the PrepareStart component.
    engine::GameObject* ready = Panel("GetReady", root->transform(), true);
    // The shade has to be created before the text, because ReadyText() finds the text as child 1.
    engine.CreateGameObject("Shade", ready->transform());
    Label("Text", ready->transform());
    controller->gPrepareStart = ready;
    if (options.withGetReady) ready->AddComponent<PrepareStart>();

    engine.CreateGameObject("LoadingScene")->AddComponent<LoadingScene>();
    engine.CreateGameObject("AdsController")->AddComponent<AdsController>();
    engine::GameObject* sounds = engine.CreateGameObject("SoundBase");
    sounds->AddComponent<engine::AudioSource>();
    sounds->AddComponent<SoundBase>()->loop_countDown = engine::AudioClip("loop_countDown");
    engine::GameObject* manager = engine.CreateGameObject("SoundManager");
    manager->AddComponent<engine::AudioSource>();
    manager->AddComponent<SoundManager>();

    engine::GameObject* heroObject = engine.CreateGameObject("Hero");
    heroObject->tag = "BrumoPlayer";
    heroObject->transform()->localPosition = {options.heroX, kGroundY, 0.0f};
    auto* heroController = heroObject->AddComponent<BrumoPlayerController>();
    heroController->hiddenMap = heroObject->AddComponent<MapHidden>();
    heroController->item = heroObject->AddComponent<FunctionItem>();
    heroController->testControll = heroObject->AddComponent<TestControllEditor>();
    heroController->playerDie = heroObject->AddComponent<PlayerDie>();
    controller->gPlayer = heroObject->transform();

    engine::GameObject* markers = engine.CreateGameObject("RevivePoints");
    markers->AddComponent<LoadRevivalPos>();
    // The markers are children of the object that holds LoadRevivalPos. That parent is left where
    // it was created, and the option values are used as local positions under it.
    for (float x : options.reviveMarkers) {
      engine.CreateGameObject("revive", markers->transform())->transform()->localPosition = {x, kGroundY, 0.0f};
    }
    engine::GameObject* checkPoint = engine.CreateGameObject("CheckPoint");
    checkPoint->transform()->localPosition = {options.checkPointX, kGroundY, 0.0f};
    checkPoint->AddComponent<CheckPoint>();
    engine::GameObject* finish = engine.CreateGameObject("Finish");
    finish->tag = "finish";
    finish->transform()->localPosition = {options.finishX, kGroundY, 0.0f};
    engine.EndBatch();
  }
};

}  // namespace worldtest
