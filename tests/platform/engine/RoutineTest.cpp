/*
 * Starts coroutines on a Runner component, steps frames and reads from its log which segments have
 * run and when. The fixture has already run one frame, so the component is started and its log is
 * empty when a test begins. Runner also logs Update and LateUpdate, which places each resumption
 * inside the frame. At 1/60 s per frame a wait of 0.1 s takes six frames, and most expected
 * numbers here follow from that.
 */
#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

#include "platform/engine/Debug.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace enginetest;
using engine::Coroutine;
using engine::CoroutineHandle;
using engine::GameObject;

namespace {

// Routines under test live on this component; each records into `log`.
class Runner final : public engine::Component {
 public:
  std::vector<std::string> log;
  int counter = 0;
  bool flag = false;

  Coroutine AfterSeconds(float s) {
    log.push_back("begin");
    co_await engine::WaitForSeconds(s);
    log.push_back("end");
  }
  Coroutine AfterRealSeconds(float s) {
    co_await engine::WaitForSecondsRealtime(s);
    log.push_back("real");
  }
  Coroutine EveryFrame(int n) {
    for (int i = 0; i < n; ++i) {
      co_await engine::NextFrame{};
      // Counts after the wait, so the counter equals the number of frames waited through and stays
      // 0 during the start call.
      ++counter;
    }
  }
  Coroutine UntilFlag() {
    co_await engine::WaitUntil(std::bind(&Runner::Flag, this));
    log.push_back("flag");
  }
  Coroutine EndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    log.push_back("endOfFrame");
  }
  Coroutine AfterFixedStep() {
    co_await engine::WaitForFixedUpdate{};
    log.push_back("fixed");
  }
  Coroutine Inner() {
    log.push_back("inner begin");
    co_await engine::WaitForSeconds(0.1f);
    log.push_back("inner end");
  }
  Coroutine Outer() {
    log.push_back("outer begin");
    // Outer stays suspended until Inner has run to its end, not just to its first wait.
    co_await Inner();
    log.push_back("outer end");
  }
  Coroutine InstantInner() {
    log.push_back("instant");
    // Needed to make this function a coroutine at all, since its body has no co_await.
    co_return;
  }
  Coroutine OuterOfInstant() {
    co_await InstantInner();
    log.push_back("after instant");
  }
  Coroutine WaitFor(CoroutineHandle other) {
    co_await other;
    log.push_back("other done");
  }
  Coroutine Throws() {
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
  }
  Coroutine StopsItself() {
    log.push_back("before stop");
    // Stopping doesn't cut off the running segment. Control goes on to the next co_await and is
    // never resumed from there.
    StopAllCoroutines();
    co_await engine::NextFrame{};
    log.push_back("after stop");
  }
  Coroutine DeactivatesOwnObject() {
    co_await engine::NextFrame{};
    // Deactivation drops the routine that is running right now, yet the rest of this segment still
    // executes.
    gameObject()->SetActive(false);
    log.push_back("still in segment");
    co_await engine::NextFrame{};
    log.push_back("never");
  }
  bool Flag() const { return flag; }
  void Update() override { log.push_back("Update"); }
  void LateUpdate() override { log.push_back("LateUpdate"); }
};

class RoutineTest : public EngineTest {
 protected:
  RoutineTest() {
    go = Make("R");
    runner = Add<Runner>(go);
    // This frame also leaves 1/60 s toward the next physics step, which the physics wait test
    // relies on.
    Step();  // started
    runner->log.clear();
  }
  // Frames stepped until `done` holds; -1 if it never did within the limit.
  int FramesUntil(const std::function<bool()>& done, int limit = 400) {
    for (int f = 1; f <= limit; ++f) {
      // Steps before it checks, so the smallest result is 1, even for a condition that already
      // held.
      Step();
      if (done()) return f;
    }
    return -1;
  }
  bool Logged(const std::string& what) const {
    return std::find(runner->log.begin(), runner->log.end(), what) != runner->log.end();
  }
  GameObject* go = nullptr;
  Runner* runner = nullptr;
};

TEST_F(RoutineTest, FirstSegmentRunsInsideTheStartCall) {
  runner->StartCoroutine(runner->AfterSeconds(1.0f));
  EXPECT_THAT(runner->log, ::testing::ElementsAre("begin"));
}

TEST_F(RoutineTest, ScaledWaitEndsInTheFrameItsTimeIsReached) {
  struct Case {
    float delay;
    float timeScale;
    int frame;
  };
  // The frame is the delay divided by the scaled frame time, rounded up and at least 1. A delay of
  // 0.02 s is 1.2 frames, so 2; 1 s at scale 0.5 is 120. Zero and negative delays still wait for
  // the next frame.
  const Case cases[] = {{0.0f, 1.0f, 1}, {-1.0f, 1.0f, 1}, {1.0f / 60.0f, 1.0f, 1}, {0.02f, 1.0f, 2},
                        {0.5f, 1.0f, 30},  {1.0f, 1.0f, 60},  {1.0f, 2.0f, 30},         {1.0f, 0.5f, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay << " scale " << c.timeScale);
    engine::Time::SetTimeScale(c.timeScale);
    // An "end" left by the previous case would satisfy the search at once.
    runner->log.clear();
    runner->StartCoroutine(runner->AfterSeconds(c.delay));
    EXPECT_EQ(FramesUntil([this] { return Logged("end"); }), c.frame);
  }
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsOnly) {
  engine::Time::SetTimeScale(0.0f);
  runner->StartCoroutine(runner->AfterSeconds(0.1f));
  runner->StartCoroutine(runner->AfterRealSeconds(0.1f));
  runner->StartCoroutine(runner->EveryFrame(3));
  // Thirty frames are 0.5 s of real time, well past the 0.1 s wait, but no scaled time at all.
  Step(30);
  EXPECT_FALSE(Logged("end"));
  EXPECT_TRUE(Logged("real"));
  EXPECT_EQ(runner->counter, 3) << "a one-frame wait passes at time scale 0";
  engine::Time::SetTimeScale(1.0f);
  // The full six frames are still due: the frozen ones counted nothing toward the wait.
  EXPECT_EQ(FramesUntil([this] { return Logged("end"); }), 6);
}

TEST_F(RoutineTest, RoutinesResumeAfterUpdateAndBeforeLateUpdate) {
  runner->StartCoroutine(runner->AfterSeconds(0.0f));
  runner->StartCoroutine(runner->EndOfFrame());
  // Removes the "begin" logged inside the start call, leaving only what the frame itself adds.
  runner->log.clear();
  Step();
  EXPECT_THAT(runner->log, ::testing::ElementsAre("Update", "end", "LateUpdate", "endOfFrame"));
}

TEST_F(RoutineTest, ConditionIsPolledEachFrameFromTheNext) {
  // True during the start call and false again before the first frame, so a poll made at the start
  // would be caught by the checks below.
  runner->flag = true;
  runner->StartCoroutine(runner->UntilFlag());
  EXPECT_FALSE(Logged("flag"));
  runner->flag = false;
  Step(5);
  EXPECT_FALSE(Logged("flag"));
  runner->flag = true;
  Step();
  EXPECT_TRUE(Logged("flag"));
}

// The fixture's frame left about 0.0167 s. The next one brings 0.0333 s, enough for one 0.02 s
// step, so a single Step is enough.
TEST_F(RoutineTest, PhysicsStepWaitResumesAfterTheNextStep) {
  runner->StartCoroutine(runner->AfterFixedStep());
  // Frame 2 of the run has the first physics step after this start.
  Step();
  EXPECT_TRUE(Logged("fixed"));
}

TEST_F(RoutineTest, DeactivationDropsRoutinesForGoodDisablingDoesNot) {
  runner->StartCoroutine(runner->AfterSeconds(0.1f));
  runner->SetEnabled(false);
  Step(10);
  EXPECT_TRUE(Logged("end")) << "a disabled component keeps its routines";

  runner->log.clear();
  runner->SetEnabled(true);
  runner->StartCoroutine(runner->AfterSeconds(0.1f));
  // Off and on again with no frame between: the routines are dropped at the moment of
  // deactivation, and activation doesn't bring them back.
  go->SetActive(false);
  go->SetActive(true);
  Step(30);
  EXPECT_FALSE(Logged("end"));
  EXPECT_EQ(e.RoutineCount(), 0u);
}

TEST_F(RoutineTest, DestroyDropsTheOwnersRoutines) {
  runner->StartCoroutine(runner->AfterSeconds(0.1f));
  engine::Component::Destroy(go);
  Step();
  // The wait needed six frames and only one has passed, so the count fell through the destruction
  // and not because the routine finished.
  EXPECT_EQ(e.RoutineCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  go->SetActive(false);
  CoroutineHandle h;
  // The coroutine object is built before StartCoroutine can refuse it, so the empty log also shows
  // that building one runs none of its body.
  auto errors = ErrorsWhile([&] { h = runner->StartCoroutine(runner->AfterSeconds(0.0f)); });
  EXPECT_FALSE(h.Valid());
  EXPECT_TRUE(runner->log.empty()) << "not even the first segment runs";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("inactive"), std::string::npos);
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItsEnd) {
  runner->StartCoroutine(runner->Outer());
  EXPECT_THAT(runner->log, ::testing::ElementsAre("outer begin", "inner begin"));
  Step(6);
  // Both ends fall in the sixth frame, as the outer routine goes on in the frame its inner one
  // finishes. A superset is matched because the log also holds the Update entries.
  EXPECT_THAT(runner->log, ::testing::IsSupersetOf({"inner end", "outer end"}));

  runner->log.clear();
  runner->StartCoroutine(runner->OuterOfInstant());
  // The inner routine never suspends, so the outer one passes its co_await within the start call.
  EXPECT_THAT(runner->log, ::testing::ElementsAre("instant", "after instant"));

  runner->log.clear();
  CoroutineHandle first = runner->StartCoroutine(runner->AfterSeconds(0.05f));
  runner->StartCoroutine(runner->WaitFor(first));
  // 0.05 s is three frames. After two the first routine is still waiting; in the third it ends and
  // the waiting one resumes in that same frame.
  Step(2);
  EXPECT_FALSE(Logged("other done"));
  Step(1);
  EXPECT_TRUE(Logged("other done"));
}

TEST_F(RoutineTest, StopCoroutineAndStoppingFromInside) {
  CoroutineHandle h = runner->StartCoroutine(runner->AfterSeconds(0.05f));
  EXPECT_TRUE(e.IsRunning(h));
  runner->StopCoroutine(h);
  EXPECT_FALSE(e.IsRunning(h));
  Step(10);
  EXPECT_FALSE(Logged("end"));

  runner->StartCoroutine(runner->StopsItself());
  Step(3);
  EXPECT_TRUE(Logged("before stop"));
  EXPECT_FALSE(Logged("after stop"));

  runner->StartCoroutine(runner->DeactivatesOwnObject());
  Step(3);
  EXPECT_TRUE(Logged("still in segment"));
  EXPECT_FALSE(Logged("never"));
  EXPECT_EQ(e.RoutineCount(), 0u);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndDropped) {
  auto errors = ErrorsWhile([this] {
    runner->StartCoroutine(runner->Throws());
    // The first frame resumes the routine and it throws. The second would log another error if it
    // were still kept.
    Step(2);
  });
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_EQ(e.RoutineCount(), 0u);
}

// The inner scope destroys the Coroutine unstarted. Its body logs "begin" before any wait, so a
// single executed line would show.
TEST_F(RoutineTest, ABuiltRoutineThatIsNeverStartedNeverRuns) {
  { Coroutine c = runner->AfterSeconds(0.0f); }
  Step(2);
  EXPECT_TRUE(std::count(runner->log.begin(), runner->log.end(), "begin") == 0);
}

TEST_F(RoutineTest, ManyShortRoutinesAllFinish) {
  // Delays run from 0 to 0.06 s, so the routines end mixed over frames 1 to 4 and not in the order
  // they were started. Ten frames leave room to spare.
  for (int i = 0; i < 2000; ++i) runner->StartCoroutine(runner->AfterSeconds(static_cast<float>(i % 7) * 0.01f));
  Step(10);
  EXPECT_EQ(std::count(runner->log.begin(), runner->log.end(), "end"), 2000);
  EXPECT_EQ(e.RoutineCount(), 0u);
}

}  // namespace
