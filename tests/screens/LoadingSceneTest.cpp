// The persistent scene loader: its canvas copy, the progress bar, activation at 0.9, requests
// during a load, unknown scenes and later duplicates of the loader.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiComponents.h"
#include "platform/render/RenderComponents.h"
#include "screens/LoadingScene.h"
#include "screens/ScreensComponents.h"
#include "tests/support/TestGame.h"
#include "world/WorldComponents.h"

using ::testing::HasSubstr;

namespace {

// Drives one LoadingScene frame by frame through scene changes and checks the screen, the log and
// the active scene after each. The constructor registers the component types and two tiny target
// scenes; MakeLoader then builds the loader that the tests call LoadSene on, and StepUntilActive
// or a hand-written loop steps the engine until the requested scene is active. Objects that a
// scene change destroys are held through engine::Handle, so a test can still ask whether they are
// gone. The loader itself is held as a plain pointer, which works because it outlives the changes.
class LoadingSceneTest : public support::GameTest {
 protected:
  LoadingSceneTest() {
    // The static's initializer runs on the first construction only, so the types are registered
    // once per process however many tests use the fixture.
    static const bool registered = [] {
      engine::RegisterRenderComponents();
      engine::RegisterUiComponents();
      RegisterScreensComponents();
      RegisterWorldComponents();  // the loading canvas carries the walking figure
      return true;
    }();
    (void)registered;
    // The builders run long after this loop has ended. They copy the name pointer, which refers to
    // a string literal and so stays valid.
    for (const char* name : {"To", "Other"}) {
      engine.RegisterScene(name, [this, name] { MakeObject(std::string(name) + "Marker"); });
    }
  }

  LoadingScene* MakeLoader(const char* name = "Loader") {
    LoadingScene* loader = Add<LoadingScene>(MakeObject(name));
    loader->gCanvasLoading = "Prefabs/UI/CanvasLoading";
    return loader;
  }
  static engine::Slider* BarOf(engine::GameObject* canvas) {
    // The bar is found by position, as the canvas' second child, so the order of children in the
    // prefab matters here. A null canvas or child gives a null bar.
    engine::Transform* child = canvas ? canvas->transform()->GetChild(1) : nullptr;
    return child ? child->gameObject()->GetComponent<engine::Slider>() : nullptr;
  }
  // Steps until the scene is active (at most `frames`); the frames it took.
  int StepUntilActive(const std::string& scene, int frames = 10) {
    for (int i = 1; i <= frames; ++i) {
      Step();
      if (engine.ActiveSceneName() == scene) return i;
    }
    // Negative, so that callers checking for more than 0 fail on a scene that never came.
    return -1;
  }
};

TEST_F(LoadingSceneTest, ShowsItsCanvasFillsTheBarAndActivatesAtNinetyPercent) {
  LoadingScene* loader = MakeLoader();
  // Set beforehand so that the first-frame check proves the flag gets cleared, not that it was
  // false all along.
  GameData::eventNoel = true;
  loader->LoadSene("To");
  ASSERT_TRUE(loader->IsLoading());
  const engine::Handle<engine::GameObject> canvas(loader->LoadingCanvas());
  ASSERT_TRUE(canvas);
  EXPECT_TRUE(canvas->activeInHierarchy());
  EXPECT_EQ(canvas->name, "CanvasLoading");
  const engine::Handle<engine::Slider> bar(BarOf(canvas.Get()));
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->value(), 0.0f);

  std::vector<float> values;
  int frames = 0;
  for (; frames < 10 && engine.ActiveSceneName() != "To"; ++frames) {
    Step();
    if (frames == 0) {
      // The canvas' first frame: the ordinary look.
      EXPECT_FALSE(GameData::eventNoel);
      engine::Transform* bg = canvas->transform()->Find("Background");
      engine::Transform* hat = canvas->transform()->Find("Hat");
      ASSERT_TRUE(bg && hat);
      engine::Image* image = bg->gameObject()->GetComponent<engine::Image>();
      ASSERT_TRUE(image);
      EXPECT_EQ(image->sprite, "loading_bg");
      EXPECT_FALSE(hat->gameObject()->activeSelf());
    }
    // The handle turns false once the canvas is destroyed, so the frame of the scene change adds
    // no value.
    if (bar) values.push_back(bar->value());
  }
  EXPECT_EQ(engine.ActiveSceneName(), "To");
  EXPECT_LE(frames, 4);
  // Raw means not stretched to the activation point: with 0.9 scaled to a full bar, this frame
  // would read 0.45 / 0.9 = 0.5.
  EXPECT_THAT(values, ::testing::Contains(::testing::FloatEq(0.45f))) << "the bar shows the raw progress";
  EXPECT_TRUE(canvas.IsDestroyed()) << "the copy goes with the old scene";
  EXPECT_EQ(LoadingScene::Instances.Get(), loader) << "the loader lives on";
  EXPECT_FALSE(loader->IsLoading());
  EXPECT_TRUE(Logged(engine::LogLevel::Error).empty());
}

TEST_F(LoadingSceneTest, ASecondRequestDuringALoadIsIgnored) {
  LoadingScene* loader = MakeLoader();
  loader->LoadSene("To");
  loader->LoadSene("Other");
  std::vector<engine::GameObject*> roots = engine.RootObjects();
  EXPECT_EQ(std::count_if(roots.begin(), roots.end(), [](engine::GameObject* g) { return g->name == "CanvasLoading"; }), 1);
  EXPECT_THAT(Logged(engine::LogLevel::Warning), ::testing::Contains(HasSubstr("ignored")));

  ASSERT_GT(StepUntilActive("To"), 0);
  // Ten more frames, as many as StepUntilActive allows for a whole change, give a queued request
  // time to show itself.
  Step(10);
  EXPECT_EQ(engine.ActiveSceneName(), "To") << "nothing queued behind the first load";

  loader->LoadSene("Other");
  EXPECT_GT(StepUntilActive("Other"), 0) << "the next change works once the first is done";
}

TEST_F(LoadingSceneTest, AnUnknownSceneTakesItsCanvasAwayAndLeavesTheLoaderUsable) {
  LoadingScene* loader = MakeLoader();
  loader->LoadSene("Nowhere");
  Step();
  EXPECT_THAT(Logged(engine::LogLevel::Error), ::testing::Contains(HasSubstr("Nowhere")));
  EXPECT_FALSE(loader->IsLoading());
  EXPECT_EQ(engine.Find("CanvasLoading"), nullptr) << "no loading screen left over the scene";
  loader->LoadSene("To");
  EXPECT_GT(StepUntilActive("To"), 0);
}

TEST_F(LoadingSceneTest, ALaterLoaderRemovesItselfAndTheFirstKeepsWorking) {
  LoadingScene* first = MakeLoader("First");
  engine.RegisterScene("WithLoader", [this] {
    MakeLoader("Second");
    MakeObject("WithLoaderMarker");
  });
  first->LoadSene("WithLoader");
  ASSERT_GT(StepUntilActive("WithLoader"), 0);
  // One more frame lets the second loader remove itself before it is searched for.
  Step();
  EXPECT_EQ(LoadingScene::Instances.Get(), first);
  EXPECT_EQ(engine.Find("Second"), nullptr);
  first->LoadSene("To");
  EXPECT_GT(StepUntilActive("To"), 0);
  EXPECT_EQ(LoadingScene::Instances.Get(), first);
}

}  // namespace
