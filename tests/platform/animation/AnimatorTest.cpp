/*
 * Runs an Animator frame by frame and checks its state machine, clip events, sprite frames, curves
 * and error reports. Controllers are parsed from inline JSON, and an EventLog on the same object
 * receives the events that clips name by function. Parameters set on the animator take effect at
 * the next Step, which is 1/60 s long, so 30 steps play half a second. Within a step the
 * transition comes first and the new clip then advances, so the frame that enters a state already
 * counts towards its clip.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "platform/render/AnimationComponents.h"
#include "platform/render/AnimationEvents.h"
#include "platform/render/Animator.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/TestGame.h"

using engine::Animator;
using engine::AnimatorController;

namespace {

// Lives outside the components so that it can still be read after an EventLog has been destroyed.
// It is shared by the whole program, so a test that reads it clears it first.
std::vector<std::string>& Vanished() {
  static std::vector<std::string> v;
  return v;
}

// Hears the clips' events as the game's components do.
class EventLog final : public engine::Component {
 public:
  std::vector<std::string> heard;
  void Bounce() {
    // The frame number lets a test check when the event came, not just that it came.
    heard.push_back("Bounce@" + std::to_string(engine::Time::frameCount()));
    Vanished().push_back("Bounce");
  }
  void Fire(const engine::AnimationEvent& e) { heard.push_back("Fire:" + e.stringParameter + ":" + e.clipName); }
  // The note is written first because the next call destroys the object and this component with
  // it; no member may be touched after that.
  void Vanish() {
    Vanished().push_back("Vanish");
    engine::Component::DestroyImmediate(gameObject());
  }
};

// Runs during static initialisation, so the names are bound to their methods before the tests
// start. Handlers may take the event or no argument at all.
const bool kRegistered = [] {
  engine::AnimationEvents::Register<EventLog>("Bounce", &EventLog::Bounce);
  engine::AnimationEvents::Register<EventLog>("Fire", &EventLog::Fire);
  engine::AnimationEvents::Register<EventLog>("Vanish", &EventLog::Vanish);
  return true;
}();

std::shared_ptr<const AnimatorController> Machine() {
  // Parsed once and shared as const by the animators that use it; the current state and parameter
  // values belong to the animator, which is why two of them can run this machine side by side.
  // Transitions from "Any" apply whatever the current state is. One with an exitTime of 1.0 waits
  // until the clip has played through, and if it also has conditions they must hold as well.
  static const auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "parameters": [{"name": "speed", "type": "float"}, {"name": "grounded", "type": "bool", "default": true},
                   {"name": "kind", "type": "int"}, {"name": "hit", "type": "trigger"}],
    "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": {"duration": 1.0, "loop": true, "frames": ["idle1", "idle2"],
                                "events": [{"time": 0.5, "function": "Bounce"}]}},
      {"name": "Run", "clip": {"duration": 0.4, "loop": true}},
      {"name": "Jump", "clip": {"duration": 0.5}},
      {"name": "Hurt", "clip": {"duration": 0.25,
                                "events": [{"time": 0, "function": "Fire", "stringParameter": "start"}]}},
      {"name": "Bonus", "clip": {"duration": 1}},
      {"name": "Pop", "clip": {"duration": 0.5, "curves": [{"property": "localScale",
                                                            "keys": [[0, 1, 1, 1], [0.5, 2, 3, 1]]}]}}
    ],
    "transitions": [
      {"from": "Idle", "to": "Run", "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}]},
      {"from": "Run", "to": "Idle", "conditions": [{"parameter": "speed", "mode": "less", "threshold": 0.1}]},
      {"from": "Any", "to": "Jump", "conditions": [{"parameter": "grounded", "mode": "ifNot"}]},
      {"from": "Jump", "to": "Idle", "exitTime": 1.0, "conditions": [{"parameter": "grounded", "mode": "if"}]},
      {"from": "Any", "to": "Hurt", "conditions": [{"parameter": "hit", "mode": "if"}]},
      {"from": "Hurt", "to": "Idle", "exitTime": 1.0},
      {"from": "Idle", "to": "Bonus", "conditions": [{"parameter": "kind", "mode": "equals", "threshold": 3}]}
    ]})"),
                                                              "Test.json");
  return controller;
}

class AnimatorTest : public support::GameTest {
 protected:
  // The log must sit on the animator's object to hear its events. Setting the controller enters
  // the default state at once, without a Step.
  AnimatorTest() {
    go = MakeObject("Hero");
    sprite = go->AddComponent<engine::SpriteRenderer>();
    log = go->AddComponent<EventLog>();
    animator = go->AddComponent<Animator>();
    animator->SetController(Machine());
  }
  engine::GameObject* go;
  engine::SpriteRenderer* sprite;
  EventLog* log;
  Animator* animator;
};

TEST_F(AnimatorTest, TransitionsFollowTheParameters) {
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  animator->SetFloat("speed", 0.5f);
  Step();
  EXPECT_TRUE(animator->IsInState("Run"));
  animator->SetFloat("speed", 0.0f);
  Step();
  EXPECT_TRUE(animator->IsInState("Idle"));
  // From any state, and back only once the clip has played and the condition holds.
  animator->SetBool("grounded", false);
  Step();
  EXPECT_TRUE(animator->IsInState("Jump"));
  animator->SetBool("grounded", true);
  Step(28);
  EXPECT_TRUE(animator->IsInState("Jump"));
  Step();
  EXPECT_TRUE(animator->IsInState("Jump"));  // played to the end in this frame; leaves in the next
  Step();
  EXPECT_TRUE(animator->IsInState("Idle"));
  // Ints compare equal; a trigger is used up by the transition it fires.
  animator->SetInteger("kind", 3);
  Step();
  EXPECT_TRUE(animator->IsInState("Bonus"));
  // Reset so that the later return from Hurt to Idle is not followed at once by the move to Bonus.
  animator->SetInteger("kind", 0);
  animator->SetTrigger("hit");
  Step();
  EXPECT_TRUE(animator->IsInState("Hurt"));
  EXPECT_FALSE(animator->GetBool("hit"));
  // Hurt lasts 0.25 s, or 15 frames, and leaves by itself because its transition has an exit time
  // and no conditions; 20 steps are enough for both.
  Step(20);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, EventsFireAtTheirTimesOncePerPass) {
  // 29 frames make 0.483 s, just short of the event at 0.5 s.
  Step(29);
  EXPECT_TRUE(log->heard.empty());
  Step();  // 0.5 s into the looping idle clip
  EXPECT_THAT(log->heard, testing::ElementsAre("Bounce@30"));
  // The clip loops after 1 s, so the event comes again at 1.5 s, which is frame 90.
  Step(60);
  EXPECT_THAT(log->heard, testing::ElementsAre("Bounce@30", "Bounce@90"));
  // An event at time 0 fires as the state begins, with its parameters.
  log->heard.clear();
  animator->SetTrigger("hit");
  Step();
  EXPECT_THAT(log->heard, testing::ElementsAre("Fire:start:Hurt"));
}

TEST_F(AnimatorTest, ScaledAnimatorsStopAtTimeScaleZeroUnscaledOnesGoOn) {
  engine::GameObject* menu = MakeObject("Menu");
  auto* menuLog = menu->AddComponent<EventLog>();
  auto* menuAnimator = menu->AddComponent<Animator>();
  menuAnimator->SetController(Machine());
  menuAnimator->unscaledTime = true;
  // The scale is global and would stop both animators; only the one with unscaledTime goes on.
  // Frames are still counted, so its event is logged at frame 30 as usual.
  engine::Time::SetTimeScale(0.0f);
  Step(30);
  EXPECT_TRUE(log->heard.empty());
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
  EXPECT_THAT(menuLog->heard, testing::ElementsAre("Bounce@30"));
  // Transitions still follow parameters while frozen.
  animator->SetFloat("speed", 1.0f);
  Step();
  EXPECT_TRUE(animator->IsInState("Run"));
  engine::Time::SetTimeScale(1.0f);
  animator->SetFloat("speed", 0.0f);
  // The first of these steps returns to Idle and counts as its first frame, so the thirtieth
  // reaches 0.5 s and the event fires once.
  Step(30);
  EXPECT_EQ(log->heard.size(), 1u);
}

TEST_F(AnimatorTest, FramesAndCurvesMoveTheObject) {
  Step();
  EXPECT_EQ(sprite->sprite, "idle1");
  // 31 frames in all, past the middle of the one-second clip, where its second sprite takes over.
  Step(30);
  EXPECT_EQ(sprite->sprite, "idle2");
  animator->Play("Pop");
  // 15 frames are half of the curve's 0.5 s: x is halfway from 1 to 2 and y halfway from 1 to 3.
  // The clip does not loop, so the steps after its end hold the last key exactly.
  Step(15);
  EXPECT_NEAR(go->transform()->localScale.x, 1.5f, 1e-4f);
  EXPECT_NEAR(go->transform()->localScale.y, 2.0f, 1e-4f);
  Step(30);
  EXPECT_EQ(go->transform()->localScale, engine::Vector3(2, 3, 1));
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndIgnoresUnknownStates) {
  animator->Play("Bonus");
  EXPECT_TRUE(animator->IsInState("Bonus"));
  Step(30);
  // 30 frames of a one-second clip give 0.5. Without a start time, playing the current state
  // changes nothing; an explicit 0 rewinds it.
  animator->Play("Bonus");  // already there: goes on
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);
  animator->Play("Bonus", 0.0f);  // from the start when asked
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
  animator->Play("Nowhere");
  EXPECT_TRUE(animator->IsInState("Bonus"));
  EXPECT_FALSE(Logged(engine::LogLevel::Warning).empty());
}

TEST_F(AnimatorTest, SwitchingOffRestartsTheMachineUnlessKept) {
  animator->SetFloat("speed", 1.0f);
  Step();
  go->SetActive(false);
  Step(5);
  go->SetActive(true);
  // Switching the object back on re-enters the default state and resets the parameters to their
  // defaults; otherwise the old speed would send it straight back to Run.
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(animator->GetFloat("speed"), 0.0f);
  animator->keepStateOnDisable = true;
  animator->SetFloat("speed", 1.0f);
  Step();
  animator->SetEnabled(false);
  Step(5);
  animator->SetEnabled(true);
  EXPECT_TRUE(animator->IsInState("Run"));
}

TEST_F(AnimatorTest, AnEventMayEndItsObject) {
  // No default state is named, so the single state is the one that plays. Frame 2 ends at 0.033 s
  // and frame 3 at 0.05 s, so both events fall into frame 3 and the first destroys the object
  // while the second is still due.
  auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "states": [{"name": "Once", "clip": {"duration": 0.1,
      "events": [{"time": 0.04, "function": "Vanish"}, {"time": 0.045, "function": "Bounce"}]}}]})"),
                                                 "Vanish.json");
  animator->SetController(controller);
  Vanished().clear();
  // The raw pointers of the fixture dangle once the event has run; the handle can still tell that
  // the object is gone.
  engine::Handle<engine::GameObject> handle(go);
  Step(10);
  EXPECT_TRUE(handle.IsDestroyed());
  EXPECT_THAT(Vanished(), testing::ElementsAre("Vanish"));  // the later event of the same frame is not called
  Step(2);
}

TEST_F(AnimatorTest, EventsWithoutReceiverAreLoggedOnce) {
  auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "states": [{"name": "Loop", "clip": {"duration": 0.1, "loop": true,
      "events": [{"time": 0.05, "function": "NobodyHome"}]}}]})"),
                                                 "Lonely.json");
  animator->SetController(controller);
  ClearCaptured();
  // 30 frames play the 0.1 s loop five times, so a warning per event would show up five times.
  Step(30);
  int said = 0;
  for (const std::string& line : Logged(engine::LogLevel::Warning))
    said += line.find("NobodyHome") != std::string::npos;
  EXPECT_EQ(said, 1);
}

TEST_F(AnimatorTest, BadDataIsReportedAndSkipped) {
  ClearCaptured();
  // The parameter of unknown type, the second state named A and three transitions are dropped: one
  // to a state that does not exist, one testing an undeclared parameter, and one with neither
  // condition nor exit time. The rest still loads, and the negative duration is replaced by 1.
  auto c = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "parameters": [{"name": "p", "type": "vector"}, {"name": "b", "type": "bool"}],
    "states": [{"name": "A", "clip": {"duration": -1}}, {"name": "A"}, {"name": "B", "clip": "missing"}],
    "transitions": [{"from": "A", "to": "Z", "conditions": []},
                    {"from": "A", "to": "B", "conditions": [{"parameter": "nope"}]},
                    {"from": "A", "to": "B"},
                    {"from": "A", "to": "B", "conditions": [{"parameter": "b", "mode": "if"}]}]})"),
                                        "Bad.json");
  EXPECT_EQ(c->parameters.size(), 1u);
  EXPECT_EQ(c->states.size(), 2u);
  EXPECT_EQ(c->states[0].clip.duration, 1.0f);
  EXPECT_EQ(c->transitions.size(), 1u);
  EXPECT_GE(Logged(engine::LogLevel::Error).size(), 6u);
  // Messages carry the source name passed to FromJson, so a mistake can be traced to its file.
  for (const std::string& line : Logged(engine::LogLevel::Error)) EXPECT_THAT(line, testing::HasSubstr("Bad.json"));
  EXPECT_EQ(AnimatorController::Load("NoSuchController"), nullptr);
}

// The controller comes from assets by the name a scene gives it.
TEST_F(AnimatorTest, SceneDataNamesItsController) {
  // The scene data names components by type, so the types are registered before the objects are
  // built.
  engine::RegisterRenderComponents();
  engine::RegisterAnimationComponents();
  auto roots = engine::BuildObjects(nlohmann::json::parse(R"([{"name": "Bouncer", "components": [
      {"type": "SpriteRenderer"}, {"type": "Animator", "controller": "MotionDemo/Bouncer"}]}])"),
                                    "Inline.json");
  ASSERT_EQ(roots.size(), 1u);
  auto* a = roots[0]->GetComponent<Animator>();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->runtimeController(), nullptr);
  EXPECT_FALSE(a->CurrentStateName().empty());
  EXPECT_TRUE(Logged(engine::LogLevel::Error).empty());
}

}  // namespace
