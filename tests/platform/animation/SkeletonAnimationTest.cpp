/*
 * Steps a skeleton animation frame by frame and checks which clip plays, when clips hand over, and
 * when callbacks and waiting coroutines run. The fixture gives a test a fresh object with a small
 * set of clips; the test sets or queues clips on numbered tracks and keeps the returned
 * TrackEntryRef to ask about that one play-through later. Time moves only through Step and
 * StepSeconds at 60 frames a second, so a 0.5 s clip takes 30 steps and many expected times appear
 * as frame numbers.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "platform/render/AnimationComponents.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TestGame.h"

using engine::SkeletonAnimation;
using engine::TrackEntryRef;

namespace {

// Parsed on the first call and then shared as const data by the tests, so a changed duration or
// event time here shifts the frame numbers they expect.
std::shared_ptr<const engine::SkeletonData> DuckData() {
  static const auto data = engine::SkeletonData::FromJson(nlohmann::json::parse(R"({
    "name": "Duck", "sprite": "duck", "size": [1.5, 1],
    "clips": {"idle": {"duration": 1.0},
              "appear": {"duration": 0.5},
              "attack": {"duration": 0.8, "frames": ["duck_a1", "duck_a2"],
                         "events": [{"time": 0.4, "name": "throw"}]},
              "move": {"duration": 0.25}}})"),
                                                          "Duck.json");
  return data;
}

class SkeletonTest : public support::GameTest {
 protected:
  SkeletonTest() {
    go = MakeObject("Duck");
    skel = go->AddComponent<SkeletonAnimation>();
    skel->SetData(DuckData());
  }
  engine::GameObject* go;
  SkeletonAnimation* skel;
};

TEST_F(SkeletonTest, SetReplacesAndNamesTheClipWithItsDuration) {
  TrackEntryRef idle = skel->state().SetAnimation(0, "idle", true);
  EXPECT_EQ(skel->AnimationName(), "idle");
  TrackEntryRef attack = skel->state().SetAnimation(0, "attack", false);
  // The ref still answers for its play-through after another clip has taken the track.
  EXPECT_TRUE(idle->HasEnded());
  EXPECT_EQ(skel->AnimationName(), "attack");
  EXPECT_EQ(skel->state().GetCurrent(0), attack);
  EXPECT_FLOAT_EQ(skel->state().GetCurrent(0)->Duration(), 0.8f);
  EXPECT_EQ(skel->state().GetCurrent(1), nullptr);
}

// In one second the 0.5 s clip completes once and stays on its track, while the 0.25 s loop
// completes 1.0 / 0.25 = 4 times. They run on separate tracks, so neither replaces the other.
TEST_F(SkeletonTest, PlayThroughsCompleteOncePlayedOnceOrEachPassLooping) {
  int onceDone = 0;
  int loopDone = 0;
  TrackEntryRef once = skel->state().SetAnimation(0, "appear", false);
  once->onComplete = [&onceDone](engine::TrackEntry&) { ++onceDone; };
  TrackEntryRef loop = skel->state().SetAnimation(1, "move", true);
  loop->onComplete = [&loopDone](engine::TrackEntry&) { ++loopDone; };
  StepSeconds(1.0f);
  EXPECT_EQ(onceDone, 1);
  EXPECT_EQ(loopDone, 4);
  EXPECT_EQ(skel->AnimationName(), "appear");  // holds its last pose
  // The clip's own time stops at its duration, although a full second has passed.
  EXPECT_FLOAT_EQ(once->AnimationTime(), 0.5f);
}

TEST_F(SkeletonTest, QueuedClipsFollowWhenTheOneBeforeCompletes) {
  std::vector<std::string> started;
  skel->state().Start = [&started](engine::TrackEntry& e) {
    started.push_back(e.animationName + "@" + std::to_string(engine::Time::frameCount()));
  };
  skel->state().SetAnimation(0, "appear", false);
  // A delay of zero means no fixed start time: the clip waits for the one before it to complete.
  TrackEntryRef idle = skel->state().AddAnimation(0, "idle", true, 0.0f);
  EXPECT_EQ(skel->AnimationName(), "appear");
  Step(29);
  EXPECT_EQ(skel->AnimationName(), "appear");
  Step();  // 0.5 s: appear is done, idle takes over in the same frame
  EXPECT_EQ(skel->AnimationName(), "idle");
  EXPECT_TRUE(idle->IsCurrent());
  // After a looping clip: at the end of its current pass, plus a delay.
  Step(15);
  // Idle began at frame 30 and it is now frame 45. Its pass ends at frame 90, and the delay of
  // -0.25 s takes off 15 frames, so attack starts at frame 75.
  skel->state().AddAnimation(0, "attack", false, -0.25f);
  Step(29);
  EXPECT_EQ(skel->AnimationName(), "idle");
  Step();
  EXPECT_EQ(skel->AnimationName(), "attack");
  // A positive delay counts from the start of the clip before.
  skel->state().AddAnimation(0, "move", false, 0.2f);
  // Attack started at frame 75 and 0.2 s is 12 frames, so move cuts in at frame 87, well before
  // attack's 0.8 s are over.
  Step(12);
  EXPECT_EQ(skel->AnimationName(), "move");
  EXPECT_THAT(started, testing::ElementsAre("appear@1", "idle@30", "attack@75", "move@87"));
}

TEST_F(SkeletonTest, EmptyTrackStartsAQueuedClipAfterItsDelay) {
  TrackEntryRef e = skel->state().AddAnimation(1, "move", false, 0.5f);
  // With nothing playing before it, the queued clip counts as the track's current entry at once,
  // even while its delay still runs.
  EXPECT_EQ(skel->state().GetCurrent(1), e);
  // The delay takes 30 frames and the clip 15, so it completes around frame 45; the checks at 40
  // and 55 lie on either side.
  Step(40);
  EXPECT_FALSE(e->IsComplete());
  Step(15);
  EXPECT_TRUE(e->IsComplete());
}

TEST_F(SkeletonTest, EventsFireAtTheirTimes) {
  std::vector<std::string> heard;
  TrackEntryRef attack = skel->state().SetAnimation(0, "attack", true);
  attack->onEvent = [&heard](engine::TrackEntry& e, const engine::AnimationEvent& ev) {
    // The event's "name" in the JSON arrives here as functionName.
    heard.push_back(ev.functionName + "@" + std::to_string(engine::Time::frameCount()) + ":" + e.animationName);
  };
  Step(23);
  EXPECT_TRUE(heard.empty());
  Step();  // 0.4 s
  // A pass lasts 0.8 s or 48 frames, so the looping clip fires again at 24 + 48 = 72.
  Step(48);
  EXPECT_THAT(heard, testing::ElementsAre("throw@24:attack", "throw@72:attack"));
}

// Runs its waits as coroutines and logs when they resume. Throw uses skel, so the test must set it
// before starting that routine.
class Thrower final : public engine::Component {
 public:
  std::vector<std::string> log;
  SkeletonAnimation* skel = nullptr;
  engine::Coroutine Throw() {
    TrackEntryRef e = skel->state().SetAnimation(0, "attack", true);
    co_await engine::WaitForSeconds(e->Duration() - 0.3f);
    log.push_back("stone " + std::to_string(engine::Time::frameCount()));
    // The clip loops, so this wait ends with the pass that is under way, not with the end of the
    // entry.
    co_await engine::WaitForSkeletonComplete(skel->state().GetCurrent(0));
    log.push_back("idle " + std::to_string(engine::Time::frameCount()));
  }
  // The entry is taken by value because a coroutine keeps its own copy of such parameters; a
  // reference could dangle once the caller's variable is gone.
  engine::Coroutine WaitEnd(TrackEntryRef e, bool includeEnd) {
    co_await engine::WaitForSkeletonComplete(e, includeEnd);
    log.push_back(includeEnd ? "ended" : "completed");
  }
};

TEST_F(SkeletonTest, RoutinesWaitForAPlayThroughToComplete) {
  auto* t = go->AddComponent<Thrower>();
  t->skel = skel;
  t->StartCoroutine(t->Throw());
  Step(60);
  // The stone after 0.5 s; the clip completes at 0.8 s (frame 48) and the routine resumes next frame.
  EXPECT_THAT(t->log, testing::ElementsAre("stone 30", "idle 49"));
}

TEST_F(SkeletonTest, WaitsOnReplacedEntriesEndOnlyWhenAsked) {
  auto* t = go->AddComponent<Thrower>();
  TrackEntryRef first = skel->state().SetAnimation(0, "idle", false);
  t->StartCoroutine(t->WaitEnd(first, false));
  t->StartCoroutine(t->WaitEnd(first, true));
  Step(10);
  // Idle is replaced after 10 of its 60 frames, so it ends without ever completing. Only the wait
  // with includeEnd resumes; the other is still waiting 120 frames later.
  skel->state().SetAnimation(0, "attack", false);
  Step(120);
  EXPECT_THAT(t->log, testing::ElementsAre("ended"));
  // A clip played once that has already completed does not hold a wait.
  TrackEntryRef done = skel->state().GetCurrent(0);
  ASSERT_TRUE(done->IsComplete());
  t->StartCoroutine(t->WaitEnd(done, false));
  // No step lies between starting the routine and this check, so the wait must finish inside
  // StartCoroutine itself.
  EXPECT_EQ(t->log.back(), "completed");
}

TEST_F(SkeletonTest, ColourAlphaAndTintAreDrawnTogether) {
  skel->skeleton().color.a = 0.5f;
  skel->skeleton().tint = {0.5f, 1.0f, 1.0f, 1.0f};
  // Red comes from the tint and alpha from the colour; neither setting overwrites the other.
  EXPECT_EQ(skel->skeleton().DrawColor(), engine::Color(0.5f, 1, 1, 0.5f));
  engine::Tweens::Fade(skel, 0.0f, 0.5f);
  StepSeconds(0.5f);
  // Compared exactly: the fade has to land on its end value, not merely near it.
  EXPECT_EQ(skel->skeleton().a(), 0.0f);
}

TEST_F(SkeletonTest, SwitchedOffOrFrozenItStandsStill) {
  TrackEntryRef e = skel->state().SetAnimation(0, "idle", true);
  Step(6);
  const float before = e->trackTime;
  skel->SetEnabled(false);
  Step(6);
  EXPECT_EQ(e->trackTime, before);
  skel->SetEnabled(true);
  skel->freeze = true;
  Step(6);
  EXPECT_EQ(e->trackTime, before);
  skel->freeze = false;
  engine::Time::SetTimeScale(0.5f);
  skel->timeScale = 2.0f;
  Step(6);
  // Six frames are 0.1 s; the global scale of 0.5 and the component's own 2.0 multiply to 1, so
  // the track gains the full 0.1 s.
  EXPECT_NEAR(e->trackTime, before + 0.1f, 1e-5f);
}

TEST_F(SkeletonTest, UnknownClipsPlayAsOneSecondAndAreWarnedOnce) {
  TrackEntryRef e = skel->state().SetAnimation(0, "dance", false);
  skel->state().SetAnimation(0, "dance", false);
  EXPECT_FLOAT_EQ(e->Duration(), 1.0f);
  int warned = 0;
  // Adds one for each warning line that mentions the clip, so the second request must not log
  // again.
  for (const auto& line : Logged(engine::LogLevel::Warning)) warned += line.find("dance") != std::string::npos;
  EXPECT_EQ(warned, 1);
  EXPECT_EQ(skel->state().SetAnimation(99, "idle", true), nullptr);  // out of range: refused
}

TEST_F(SkeletonTest, SceneDataNamesItsSkeletonAndFirstClip) {
  // The JSON names the component by a string, so its type has to be registered before
  // BuildObjects; the other tests add it by its C++ type.
  engine::RegisterAnimationComponents();
  auto roots = engine::BuildObjects(nlohmann::json::parse(R"([{"name": "Walker", "components": [
      {"type": "SkeletonAnimation", "skeletonData": "MotionDemo/Duck", "animationName": "walk",
       "color": [1, 1, 1, 0.5]}]}])"),
                                    "Inline.json");
  ASSERT_EQ(roots.size(), 1u);
  auto* walker = roots[0]->GetComponent<SkeletonAnimation>();
  ASSERT_NE(walker, nullptr);
  ASSERT_NE(walker->data(), nullptr);
  EXPECT_EQ(walker->AnimationName(), "walk");
  // The data sets no loop flag, so a first clip named in a scene loops by default.
  EXPECT_TRUE(walker->state().GetCurrent(0)->loop);
  EXPECT_EQ(walker->skeleton().a(), 0.5f);
  EXPECT_TRUE(Logged(engine::LogLevel::Error).empty());
  // Without data nothing plays and nothing breaks.
  auto* bare = MakeObject("Bare")->AddComponent<SkeletonAnimation>();
  Step();
  EXPECT_EQ(bare->AnimationName(), "");
}

}  // namespace
