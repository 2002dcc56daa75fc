// The splash: 0.5 s, forty steps of 0.1 s on the bar, then the main menu through the loader; and
// the first scene of the game as it ships, from the splash through the menu and the world map.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "app/GameSetup.h"
#include "core/GameData.h"
#include "core/SoundBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/device/Settings.h"
#include "screens/LoadingScene.h"
#include "screens/MapScroll.h"
#include "screens/SplashSceneController.h"
#include "services/ZelvorPlayerPrefs.h"
#include "tests/support/TestGame.h"

namespace {

// Steps the splash from its first frame to the main menu and checks how long it takes and which
// values its bar shows on the way. This fixture builds the splash and the loader by hand and uses
// a marker scene as the menu, so the timing can be watched alone. The last fixture instead loads
// the game's own scenes and carries on through the menu and the map into the first level, checking
// that the loader, the ad front end and the sound object are there once the menu is reached.
class SplashSceneTest : public support::GameTest {
 protected:
  SplashSceneTest() {
    app::RegisterGameComponents();
    engine.RegisterScene("mainMenu", [this] { MakeObject("MenuMarker"); });
  }
};

struct SplashCase {
  std::string name;
  bool withBar;
};

TEST_F(SplashSceneTest, FortyStepsAfterHalfASecondThenTheMainMenu) {
  for (const SplashCase& c : std::vector<SplashCase>{{"with its bar", true}, {"without a bar", false}}) {
    SCOPED_TRACE(c.name);
    // The loader and the splash are made in one batch, so their fields are already set when the
    // batch ends.
    engine.BeginBatch();
    LoadingScene* loader = Add<LoadingScene>(MakeObject("Loader"));
    loader->gCanvasLoading = "Prefabs/UI/CanvasLoading";
    SplashSceneController* splash = Add<SplashSceneController>(MakeObject("Splash"));
    engine::Image* bar = c.withBar ? Add<engine::Image>(MakeObject("Bar")) : nullptr;
    if (bar) splash->defaultLoadImage = bar;
    engine.EndBatch();

    // A set keeps one entry per bar value, although each step lasts several frames. The exact
    // comparison below holds because both sides are k / 40 as floats.
    std::set<float> fills;
    const double start = engine.time().time;
    double requestedAt = -1.0;
    for (int frame = 0; frame < 400 && requestedAt < 0.0; ++frame) {
      Step();
      // The frame of the request records no fill, so the final full bar stays out of the set.
      if (loader->IsLoading()) requestedAt = engine.time().time - start;
      else if (bar) fills.insert(bar->fillAmount());
    }
    // 0.5 s plus 40 waits of 0.1 s make 4.5 s; the 0.2 s on top leaves room for waits that end on
    // whole frames.
    EXPECT_GE(requestedAt, 4.5);
    EXPECT_LT(requestedAt, 4.7);
    if (bar) {
      std::set<float> steps;
      // 39/40 comes in the frame of the last wait, together with the final 1.
      for (int k = 0; k < 39; ++k) steps.insert(static_cast<float>(k) / 40.0f);
      EXPECT_EQ(fills, steps) << "one step per 0.1 s, never full before the end";
      EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    }
    EXPECT_EQ(splash->CompareVersion(), 0) << "the remote default is the app's own version";
    // The id is compared, not the name, because the second case already starts in a scene called
    // mainMenu, left by the first.
    const int sceneBefore = engine.ActiveSceneId();
    for (int frame = 0; frame < 10 && engine.ActiveSceneId() == sceneBefore; ++frame) Step();
    EXPECT_NE(engine.ActiveSceneId(), sceneBefore);
    EXPECT_EQ(engine.ActiveSceneName(), "mainMenu");
    // The loader survives scene changes, so it is removed by hand; otherwise the next case's
    // loader would find it in place and remove itself as a duplicate.
    engine::Component::DestroyImmediate(loader->gameObject());
  }
}

TEST(SplashVersionTest, ComparesVersionTextsBySign) {
  EXPECT_EQ(SplashSceneController::CompareVersionText("1.2.0", "1.2.0"), 0);
  EXPECT_LT(SplashSceneController::CompareVersionText("1.2.0", "1.3.0"), 0);
  // The middle number outweighs the last one: 3 against 2 decides, although 0 is less than 9.
  EXPECT_GT(SplashSceneController::CompareVersionText("1.3.0", "1.2.9"), 0);
}

class FirstSceneTest : public support::GameTest {
 protected:
  FirstSceneTest() {
    app::RegisterGameComponents();
    app::RegisterGameScenes(BRUMO_ASSETS_DIR);
    // The game's own placeholder settings: the ad network has a key, as in a real start.
    engine::Settings::SetCurrent(*engine::Settings::LoadFile(std::string(BRUMO_ASSETS_DIR) + "/settings/default.json"));
  }
};

TEST_F(FirstSceneTest, RunsFromTheSplashThroughTheMenuAndTheMapIntoTheFirstLevel) {
  EXPECT_EQ(app::GameSceneOrder().front(), "Splash") << "brumo with no arguments starts here";
  // A registered player: the start-up asks the web service nothing this test has no server for.
  TarvexSDK::Core::ZelvorPlayerPrefs::PlayerId(1);
  if (!engine.HasScene("MainPlay")) engine.RegisterScene("MainPlay", [this] { MakeObject("PlayMarker"); });
  ASSERT_TRUE(LoadScene("Splash"));
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(Logged(engine::LogLevel::Error).empty()) << Logged(engine::LogLevel::Error).front();
  ASSERT_TRUE(LoadingScene::Instances);
  ASSERT_TRUE(AdsController::Instances) << "the ad front end is published at creation";

  bool canvasShown = false;
  for (int frame = 0; frame < 400 && engine.ActiveSceneName() != "mainMenu"; ++frame) {
    Step();
    // Looked for in every frame, because the canvas is gone again once the menu is active.
    if (engine.Find("CanvasLoading")) canvasShown = true;
  }
  ASSERT_EQ(engine.ActiveSceneName(), "mainMenu");
  EXPECT_TRUE(canvasShown) << "the change goes through the loading canvas";
  EXPECT_TRUE(LoadingScene::Instances) << "the loader survives the change";
  EXPECT_TRUE(AdsController::Instances);
  EXPECT_TRUE(SoundBase::Instance);

  Tap("jump");  // the menu's play button
  for (int frame = 0; frame < 10 && engine.ActiveSceneName() != "mapMenu"; ++frame) Step();
  ASSERT_EQ(engine.ActiveSceneName(), "mapMenu");
  // One frame for the map's objects to start before the map is used.
  Step();
  MapScroll* map = engine.FindObjectOfType<MapScroll>();
  ASSERT_NE(map, nullptr);
  map->CallLoadMap(1);  // the first level's button
  // A longer limit than for the map, since the level can wait for an interstitial first.
  for (int frame = 0; frame < 120 && engine.ActiveSceneName() != "MainPlay"; ++frame) Step();
  EXPECT_EQ(engine.ActiveSceneName(), "MainPlay");
  EXPECT_EQ(GameData::level, 1);
  EXPECT_TRUE(Logged(engine::LogLevel::Error).empty());
}

}  // namespace
