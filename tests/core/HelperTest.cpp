/*
 * Steps the engine frame by frame to check delayed, end-of-frame and conditional actions, then
 * turning toward a direction and shuffling. An action is a coroutine that a component has to
 * start, and it advances only as frames are stepped, so the tests compare frame numbers instead of
 * measuring real time. At 1/60 s per frame, a delay of 0.5 s ends in frame 30. The parameterised
 * cases change the time scale or the host between frames to show what postpones a waiting action,
 * drops it or leaves it alone.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Helper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "tests/support/TestGame.h"

using ::testing::ElementsAre;
using support::GameTest;
using HelperTest = support::GameTest;

namespace {

class Host final : public engine::Component {
 public:
  std::vector<std::string> log;
  std::function<void(Host&)> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { log.push_back("late"); }
};

// --- timing of StartAction with a delay ---

struct DelayCase {
  const char* name;
  float delay;
  // Applied right after the given frame has been stepped.
  std::vector<std::pair<int, std::function<void(Host&)>>> events;
  int expectedFrame;  // the frame in which the action runs; -1 for never
};
void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

// GameTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class HelperStartAction : public GameTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(HelperStartAction, RunsInTheFrameTheDelayIsReached) {
  const DelayCase& c = GetParam();
  // A Handle, because one case destroys the component in mid-run and the loop tests it before
  // calling an event.
  engine::Handle<Host> host = Add<Host>(MakeObject("host"));
  std::vector<std::uint64_t> ranAt;
  host->StartCoroutine(Helper::StartAction([&ranAt] { ranAt.push_back(engine::Time::frameCount()); }, c.delay));
  EXPECT_TRUE(ranAt.empty()) << "never inside the starting call";
  for (int frame = 1; frame <= 150; ++frame) {
    Step();
    for (const auto& [at, event] : c.events) {
      if (at == frame && host) event(*host);
    }
  }
  if (c.expectedFrame < 0) {
    EXPECT_TRUE(ranAt.empty());
  } else {
    // Matching the whole list checks the frame and also that the action ran once: the loop goes on
    // to frame 150, past the latest expected frame, 90.
    EXPECT_THAT(ranAt, ElementsAre(static_cast<std::uint64_t>(c.expectedFrame)));
  }
}

void SetScale(float scale) { engine::Time::SetTimeScale(scale); }

// An event takes effect from the following frame. Frozen after frame 10 and released after frame
// 70, the wait loses 60 frames: 30 + 60 = 90. With the scale halved after frame 1, one full frame
// is counted and the other 29 take 58, giving 59. The names become gtest test names, so they must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelperStartAction,
    ::testing::Values(
        DelayCase{"zero_runs_next_frame", 0.0f, {}, 1},
        DelayCase{"negative_runs_next_frame", -1.0f, {}, 1},
        DelayCase{"half_second_at_sixty_frames", 0.5f, {}, 30},
        DelayCase{"frozen_at_time_scale_zero",
                  0.5f,
                  {{10, [](Host&) { SetScale(0.0f); }}, {70, [](Host&) { SetScale(1.0f); }}},
                  90},
        DelayCase{"half_time_scale_takes_twice_as_long", 0.5f, {{1, [](Host&) { SetScale(0.5f); }}}, 59},
        DelayCase{"disabling_the_component_does_not_stop_it",
                  0.5f,
                  {{10, [](Host& h) { h.SetEnabled(false); }}},
                  30},
        DelayCase{"deactivating_the_object_drops_it",
                  0.5f,
                  {{10, [](Host& h) { h.gameObject()->SetActive(false); }},
                   {11, [](Host& h) { h.gameObject()->SetActive(true); }}},
                  -1},
        DelayCase{"destroying_the_component_drops_it",
                  0.5f,
                  {{10, [](Host& h) { engine::Component::Destroy(&h); }}},
                  -1}),
    [](const ::testing::TestParamInfo<DelayCase>& param) { return std::string(param.param.name); });

TEST_F(HelperTest, StartActionAtTimeScaleZeroWaitsForTheScaleToReturn) {
  engine::Time::SetTimeScale(0.0f);
  Host* host = Add<Host>(MakeObject("host"));
  int runs = 0;
  host->StartCoroutine(Helper::StartAction([&runs] { ++runs; }, 0.25f));
  // The 120 frozen frames add nothing to the wait, so all 15 frames of 0.25 s are still due
  // afterwards: 14 are too few, one more completes them.
  Step(120);
  EXPECT_EQ(runs, 0);
  engine::Time::SetTimeScale(1.0f);
  Step(14);
  EXPECT_EQ(runs, 0);
  Step();
  EXPECT_EQ(runs, 1);
}

TEST_F(HelperTest, StartActionsAreIndependentAndAShorterOneStartedLaterRunsFirst) {
  Host* host = Add<Host>(MakeObject("host"));
  std::vector<std::string> order;
  host->StartCoroutine(Helper::StartAction([&order] { order.push_back("long"); }, 1.0f));
  Step(10);
  host->StartCoroutine(Helper::StartAction([&order] { order.push_back("short"); }, 0.1f));
  Step(60);
  EXPECT_THAT(order, ElementsAre("short", "long"));
}

TEST_F(HelperTest, StartActionThatIsNeverStartedNeverRuns) {
  int runs = 0;
  {
    engine::Coroutine routine = Helper::StartAction([&runs] { ++runs; }, 0.0f);
    Step(3);
  }
  Step(3);
  EXPECT_EQ(runs, 0);
}

TEST_F(HelperTest, StartActionAtEndOfFrameRunsAfterTheFramesLateUpdate) {
  Host* host = Add<Host>(MakeObject("host"));
  Step();
  host->onUpdate = [](Host& h) {
    h.log.push_back("update");
    h.StartCoroutine(Helper::StartActionAtEndOfFrame([&h] { h.log.push_back("end of frame"); }));
    // Clears the hook so that the second frame starts no further action and adds just its own
    // "late".
    h.onUpdate = nullptr;
  };
  host->log.clear();
  Step(2);
  EXPECT_THAT(host->log, ElementsAre("update", "late", "end of frame", "late"));
}

TEST_F(HelperTest, StartActionWithAConditionRunsInTheFirstFrameItHolds) {
  Host* host = Add<Host>(MakeObject("host"));
  bool open = true;  // holds at once, but is first checked in the next frame
  std::vector<std::uint64_t> ranAt;
  host->StartCoroutine(Helper::StartAction([&ranAt] { ranAt.push_back(engine::Time::frameCount()); },
                                           [&open] { return open; }));
  EXPECT_TRUE(ranAt.empty());
  Step();
  EXPECT_THAT(ranAt, ElementsAre(1u));

  open = false;
  host->StartCoroutine(Helper::StartAction([&ranAt] { ranAt.push_back(engine::Time::frameCount()); },
                                           [&open] { return open; }));
  // Frames 2 to 6 pass with the condition false; it turns true before frame 7, and two more frames
  // show that the action does not repeat.
  Step(5);
  open = true;
  Step(3);
  EXPECT_THAT(ranAt, ElementsAre(1u, 7u));
}

// --- turning toward a direction ---

float ZAngle(const engine::GameObject* go) { return go->transform()->eulerAngles().z; }

TEST_F(HelperTest, LookAtToDirectionTurnsAboutZ) {
  Step();  // a frame time of 1/60 s
  struct Case {
    engine::Vector3 direction;
    float speed;
    float expectedZ;
  };
  const std::vector<Case> cases{
      {{1, 0, 0}, 60.0f, 90.0f},    // frame time x speed = 1: the whole way
      {{0, 1, 0}, 600.0f, 180.0f},  // beyond 1 still stops at the target
      {{1, 0, 5}, 60.0f, 90.0f},    // z is ignored
      {{1, 0, 0}, 30.0f, 45.0f},    // half the way from 0
  };
  for (const Case& c : cases) {
    // A new object for each case, so the turn starts from angle 0. The expected angles point the
    // object's down side along the direction: (0,-1) turned by 90 degrees is (1,0), by 180 it is
    // (0,1).
    engine::GameObject* go = MakeObject("arrow");
    Helper::LookAtToDirection(c.direction, go, c.speed);
    EXPECT_NEAR(ZAngle(go), c.expectedZ, 0.01f) << c.direction.x << "," << c.direction.y << " speed " << c.speed;
  }
}

// --- shuffling ---

TEST_F(HelperTest, ShuffleKeepsTheItemsAndSwapsTwoHalfTheTime) {
  std::vector<int> none;
  std::vector<int> one{5};
  Helper::IListExtensions::Shuffle(none);
  Helper::IListExtensions::Shuffle(one);
  EXPECT_TRUE(none.empty());
  EXPECT_THAT(one, ElementsAre(5));

  int swapped = 0;
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> two{1, 2};
    Helper::IListExtensions::Shuffle(two);
    if (two.front() == 2) ++swapped;
  }
  // Fair shuffles swap 1000 times on average with a standard deviation near 22, so limits 100 away
  // rarely fail by chance yet still catch a clear bias.
  EXPECT_GT(swapped, 900);
  EXPECT_LT(swapped, 1100);

  std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
  Helper::IListExtensions::Shuffle(many);
  std::vector<int> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_THAT(sorted, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

}  // namespace
