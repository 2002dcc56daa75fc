/*
 * Registers two small scenes, requests loads and steps frames until they take effect, then checks
 * the lifecycle calls, the active scene name and the trace lines. A load only queues work: the
 * scene's objects appear during a later Step. The trace sink and the Controller's static handle
 * outlive a single test, so the fixture's destructor clears both.
 */
#include <gmock/gmock.h>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Trace.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace enginetest;
using engine::GameObject;
using engine::Handle;

namespace {

// Publishes itself like the game's controllers do.
class Controller final : public Recorder {
 public:
  // A handle and not a raw pointer, so once its scene has gone it reads as destroyed instead of
  // dangling.
  static inline Handle<Controller> Instance;
  void Awake() override {
    // Set before the call is logged, and so before OnEnable and Start.
    Instance = this;
    Recorder::Awake();
  }
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    // The callback builds the scene's content. It runs when the load goes through, not at
    // registration.
    e.RegisterScene("First", [this] {
      GameObject* a = Make("FirstA");
      a->AddComponent<Controller>();
      Make("FirstB")->AddComponent<Recorder>();
    });
    e.RegisterScene("Second", [this] { Make("SecondA")->AddComponent<Recorder>(); });
    engine::Trace::SetSink([this](const std::string& line) { trace.push_back(nlohmann::json::parse(line)); });
  }
  ~SceneTest() override {
    // The sink's lambda captures this fixture, so it must be gone before the trace vector is.
    engine::Trace::SetSink({});
    Controller::Instance.Reset();
  }
  std::vector<nlohmann::json> trace;
};

TEST_F(SceneTest, LoadReplacesTheSceneAndKeepsSurvivors) {
  e.LoadScene("First");
  Step();
  EXPECT_EQ(e.ActiveSceneName(), "First");
  // The loading frame creates the objects but doesn't start them; their Start comes in the frame
  // after.
  EXPECT_THAT(TakeCalls(), ::testing::ElementsAre("FirstA.Awake", "FirstA.OnEnable", "FirstB.Awake", "FirstB.OnEnable"));
  GameObject* keeper = Make("Keeper");
  keeper->AddComponent<Recorder>();
  engine::Component::DontDestroyOnLoad(keeper);
  Step();
  TakeCalls();
  ASSERT_TRUE(Controller::Instance);

  e.LoadScene("Second");
  Step();
  EXPECT_EQ(e.ActiveSceneName(), "Second");
  // The old scene is torn down completely before the new one wakes. Keeper doesn't appear, because
  // the load left it alone.
  EXPECT_THAT(TakeCalls(), ::testing::ElementsAre("FirstA.OnDisable", "FirstA.OnDestroy", "FirstB.OnDisable",
                                                  "FirstB.OnDestroy", "SecondA.Awake", "SecondA.OnEnable"));
  EXPECT_TRUE(Controller::Instance.IsDestroyed()) << "a static instance reads as gone after its scene";
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("FirstA"), nullptr);
  Step();
  EXPECT_THAT(TakeCalls(), ::testing::ElementsAre("SecondA.Start"));
}

TEST_F(SceneTest, AsyncProgressHoldsAtNineTenthsUntilAllowed) {
  auto op = engine::SceneManager::LoadSceneAsync("First");
  ASSERT_NE(op, nullptr);
  op->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 4; ++i) {
    Step();
    progress.push_back(op->progress());
  }
  // Loading fills 0.9 over two frames, 0.45 each, and then holds there. The last tenth stands for
  // the activation, which waits for allowSceneActivation.
  EXPECT_THAT(progress, ::testing::ElementsAre(0.45f, 0.9f, 0.9f, 0.9f));
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GameObject::Find("FirstA"), nullptr);
  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "First");
}

TEST_F(SceneTest, ASecondRequestWaitsBehindTheFirst) {
  auto first = e.LoadSceneAsync("First");
  auto second = e.LoadSceneAsync("Second");
  // Three frames are enough for one load, and the second request hasn't taken over by then.
  Step(3);
  EXPECT_TRUE(first->isDone());
  EXPECT_FALSE(second->isDone());
  EXPECT_EQ(e.ActiveSceneName(), "First");
  Step(3);
  EXPECT_TRUE(second->isDone());
  EXPECT_EQ(e.ActiveSceneName(), "Second");
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
  auto errors = ErrorsWhile([this] { EXPECT_EQ(e.LoadSceneAsync("Nowhere"), nullptr); });
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);
}

TEST_F(SceneTest, SceneLoadsAreTraced) {
  e.LoadScene("First");
  Step();
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0]["event"], "scene_loaded");
  EXPECT_EQ(trace[0]["scene"], "First");
  // The request was made before any Step, so the load falls in the very first frame.
  EXPECT_EQ(trace[0]["frame"], 1);
  EXPECT_TRUE(trace[0].contains("t"));
}

}  // namespace
