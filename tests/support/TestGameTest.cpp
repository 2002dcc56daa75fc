// The harness itself: frames, clocks, captured trace and log, and a clean start every time.
#include "tests/support/TestGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/device/MainThreadDispatcher.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"

namespace support {
namespace {

class Counter final : public engine::Component {
 public:
  void Start() override { ++starts; }
  void Update() override { ++updates; }
  int starts = 0;
  int updates = 0;
};

// Stands for game state kept in statics, which every test must find at its initial value.
int g_runState = 0;
// Runs while statics are initialised, before the tests start; the bool is there so that the call
// can stand at namespace scope.
const bool g_registered = TestGame::AddResetHook([] { g_runState = 0; });

TEST_F(GameTest, StepRunsWholeFramesAtTheFixedFrameTime) {
  Counter* counter = Add<Counter>(MakeObject("counter"));
  Step(10);
  EXPECT_EQ(counter->starts, 1);
  EXPECT_EQ(counter->updates, 10);
  StepSeconds(1.0f);
  // One second is 60 more frames: 10 + 60 = 70.
  EXPECT_EQ(counter->updates, 70);
  EXPECT_EQ(Frame(), 70u);
  EXPECT_NEAR(engine::Time::time(), 70.0 / 60.0, 1e-4);
  EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 70.0 / 60.0, 1e-4) << "the real clock follows the frames";
}

TEST_F(GameTest, CapturesTraceAndLog) {
  engine.RegisterScene("Small", [] { engine::Engine::Get().CreateGameObject("thing"); });
  ASSERT_TRUE(LoadScene("Small"));
  EXPECT_NE(engine::GameObject::Find("thing"), nullptr);
  std::vector<nlohmann::json> loads = TraceEvents("scene_loaded");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0]["scene"], "Small");
  // The load completes at the end of the first frame LoadScene steps, hence frame 1.
  EXPECT_EQ(loads[0]["frame"], 1);

  engine::Debug::LogError("boom {}", 1);
  engine::Debug::LogWarning("careful");
  EXPECT_THAT(Logged(engine::LogLevel::Error), ::testing::ElementsAre("boom 1"));
  EXPECT_THAT(Logged(engine::LogLevel::Warning), ::testing::ElementsAre("careful"));
}

TEST_F(GameTest, PlayerPrefsWriteToTheMemoryStore) {
  engine::PlayerPrefs::SetInt("coins", 12);
  EXPECT_EQ(Store().GetInt("coins"), 12);
  // A store opened in memory has no file behind it, hence the empty path.
  EXPECT_TRUE(Store().Path().empty());
}

// The first game dirties several kinds of shared state and ends with its block. The checks after
// it see what its teardown left and what the second game's start sets.
TEST(TestGameReset, EveryInstanceStartsFromTheSameState) {
  int firstDraw = 0;
  {
    TestGame game;
    EXPECT_TRUE(g_registered);
    g_runState = 5;
    // Drawn right after construction, so it is the first number the fixed seed gives; the second
    // game must draw at the same point to compare.
    firstDraw = engine::Random::Range(0, 1 << 30);
    engine::PlayerPrefs::SetInt("coins", 3);
    engine::Time::SetTimeScale(0.0f);
    game.Press("jump");
    game.Step();
    ASSERT_TRUE(engine::Input::GetButton("jump"));
    // Queued after the last Step, so it is still waiting when this game ends. Were the queue not
    // cleared, the second game's Step could run it and fail the test.
    engine::MainThreadDispatcher::Instance().Enqueue([] { ADD_FAILURE() << "ran in the wrong game"; });
  }
  // Checked between the games, since the second one installs a sink and an engine of its own.
  EXPECT_FALSE(engine::Trace::Enabled());
  EXPECT_EQ(engine::Engine::Current(), nullptr);
  TestGame game;
  EXPECT_EQ(g_runState, 0);
  EXPECT_EQ(engine::Random::Range(0, 1 << 30), firstDraw);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("coins"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(engine::Input::GetButton("jump"));
  // A press kept for the next frame would show up only once a frame has run, so the button is
  // checked again after a Step.
  game.Step();
  EXPECT_FALSE(engine::Input::GetButton("jump"));
}

}  // namespace
}  // namespace support
