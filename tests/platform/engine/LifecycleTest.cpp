/*
 * Drives the engine frame by frame through Step and compares the call names that Recorder
 * components log with the exact order expected. TakeCalls hands over the log and empties it, so
 * each expectation covers just what happened since the last one. Other checks go through handles,
 * counters and the static Time interface. Frames last 1/60 s, which turns the waits and delays
 * below into frame numbers.
 */
#include <gmock/gmock.h>

#include "tests/platform/engine/EngineFixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace enginetest;
using engine::GameObject;
using engine::Handle;

namespace {

// Empty subclasses give two distinct types, because Register ties an execution order to a type.
// All recording is inherited from Recorder.
class Early final : public Recorder {};
class Late final : public Recorder {};

// Makes a component in its Update, to see when the newcomer's calls come.
class Spawner final : public engine::Component {
 public:
  void Update() override {
    // Without this guard every Update would add another Recorder.
    if (!spawned) {
      spawned = gameObject()->AddComponent<Recorder>();
      // Set after AddComponent has returned, so it affects the frame calls only; Awake and
      // OnEnable are logged without it.
      spawned->logUpdates = true;
    }
  }
  Recorder* spawned = nullptr;
};

TEST_F(EngineTest, ComponentAddedAtRunTimeIsCreatedAtOnceAndStartsNextFrame) {
  GameObject* go = Make("A");
  Recorder* r = Add(go);
  r->logUpdates = true;
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Awake", "A.OnEnable"));
  Step();
  // No FixedUpdate yet: one frame adds about 0.0167 s, less than the 0.02 s physics step. The
  // second frame brings the sum to 0.0333 s, so one step fits and its call comes ahead of Update.
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Start", "A.Update", "A.LateUpdate"));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(EngineTest, ComponentMadeDuringUpdateGetsNoUpdateThatFrame) {
  auto* s = Add<Spawner>(Make("S"));
  Step();  // Spawner starts and spawns during its Update
  ASSERT_NE(s->spawned, nullptr);
  // The Spawner logs nothing itself. These lines carry the name S because the new Recorder sits on
  // the same object.
  EXPECT_THAT(TakeCalls(), ElementsAre("S.Awake", "S.OnEnable"));
  Step();
  // Start is held until the next frame and still comes before that frame's physics step.
  EXPECT_THAT(TakeCalls(), ElementsAre("S.Start", "S.FixedUpdate", "S.Update", "S.LateUpdate"));
}

TEST_F(EngineTest, BatchCreatesEverythingBeforeAnyStartInExecutionOrder) {
  // The lower number runs first. The plain Recorder, given no order here, lands between -100 and
  // 100.
  engine::ComponentRegistry::Instance().Register<Early>("LifecycleEarly", -100);
  engine::ComponentRegistry::Instance().Register<Late>("LifecycleLate", 100);
  e.BeginBatch();
  GameObject* a = Make("A");
  Add<Late>(a);
  GameObject* b = Make("B");
  Add<Early>(b);
  GameObject* c = Make("C", a->transform());
  Add<Recorder>(c);
  EXPECT_TRUE(TakeCalls().empty());
  e.EndBatch();
  // Creation order was A, B, C, and C is even a child of A, yet execution order alone sorts the
  // batch. Each component gets Awake and OnEnable as a pair before the next one wakes.
  EXPECT_THAT(TakeCalls(), ElementsAre("B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable", "A.Awake", "A.OnEnable"));
  Step();
  // Only Start shows up, since logUpdates was left off for these three.
  EXPECT_THAT(TakeCalls(), ElementsAre("B.Start", "C.Start", "A.Start"));
}

TEST_F(EngineTest, ExecutionOrderDecidesUpdateOrderAmongObjects) {
  engine::ComponentRegistry::Instance().Register<Early>("LifecycleEarly", -100);
  engine::ComponentRegistry::Instance().Register<Late>("LifecycleLate", 100);
  auto* late = Add<Late>(Make("L"));
  auto* plain = Add<Recorder>(Make("P"));
  auto* early = Add<Early>(Make("E"));
  // The casts give the braced list a single element type; Late*, Recorder* and Early* together
  // would not deduce one.
  for (Recorder* r : {static_cast<Recorder*>(late), plain, static_cast<Recorder*>(early)}) r->logUpdates = true;
  Step();
  // Outside a batch each component is created at once, so Awake and OnEnable follow the order of
  // creation L, P, E. From Start on, execution order takes over and gives E, P, L.
  EXPECT_THAT(TakeCalls(), ElementsAre("L.Awake", "L.OnEnable", "P.Awake", "P.OnEnable", "E.Awake", "E.OnEnable",
                                       "E.Start", "P.Start", "L.Start", "E.Update", "P.Update", "L.Update",
                                       "E.LateUpdate", "P.LateUpdate", "L.LateUpdate"));
  Step();  // the second frame holds a physics step
  EXPECT_THAT(TakeCalls(), ElementsAre("E.FixedUpdate", "P.FixedUpdate", "L.FixedUpdate", "E.Update", "P.Update",
                                       "L.Update", "E.LateUpdate", "P.LateUpdate", "L.LateUpdate"));
}

TEST_F(EngineTest, ActivationRules) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the case lambdas capture nothing; all they touch
    // comes in as arguments.
    void (*act)(GameObject* parent, GameObject* child, Recorder* r);
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"inactive object is not created until activated",
       [](GameObject*, GameObject* child, Recorder*) { child->SetActive(true); },
       {"C.Awake", "C.OnEnable"}},
      {"child of an inactive parent waits for the parent",
       [](GameObject* parent, GameObject* child, Recorder*) {
         child->SetActive(true);
         // The child is already created here, so switching the parent off and on costs it an
         // OnDisable and an OnEnable but no second Awake.
         parent->SetActive(false);
         parent->SetActive(true);
       },
       {"C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable"}},
      {"a disabled component is created but not enabled",
       [](GameObject*, GameObject* child, Recorder* r) {
         r->SetEnabled(false);
         child->SetActive(true);
         r->SetEnabled(true);
       },
       {"C.Awake", "C.OnEnable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* parent = Make("P");
    GameObject* child = Make("C", parent->transform());
    // Must come before the component is added. On an active object Add would call Awake at once
    // and the check for an empty log would fail.
    child->SetActive(false);
    Recorder* r = Add(child);
    EXPECT_TRUE(TakeCalls().empty());
    c.act(parent, child, r);
    EXPECT_EQ(TakeCalls(), c.calls);
    engine::Component::DestroyImmediate(parent);
    // Drops the calls made by the teardown, so the next case begins with an empty log.
    TakeCalls();
  }
}

// The log is read once at the end, so the list spans all three frames. Start belongs to the first
// active frame and isn't repeated when the object comes back.
TEST_F(EngineTest, ReactivationEnablesAgainButStartsOnce) {
  GameObject* go = Make("A");
  Add(go);
  Step();
  go->SetActive(false);
  Step();
  go->SetActive(true);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.OnDisable", "A.OnEnable"));
}

TEST_F(EngineTest, DisabledComponentStartsWhenFirstEnabled) {
  GameObject* go = Make("A");
  Recorder* r = Add(go);
  r->SetEnabled(false);
  // Start and Update both wait while the component is disabled, however many frames pass, though
  // Awake and OnEnable already ran inside Add.
  Step(3);
  EXPECT_EQ(r->updates, 0);
  r->SetEnabled(true);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start"));
  // The counter moves even with logUpdates off, which is why the list above has no Update entry.
  EXPECT_EQ(r->updates, 1);
}

// A handle has three states: never set, pointing at a live object, and set but destroyed. Get
// returns null for the last one, while IsSet stays true and tells it from the first.
TEST_F(EngineTest, HandlesTellUnsetFromDestroyed) {
  Handle<GameObject> unset;
  EXPECT_FALSE(unset.IsSet());
  EXPECT_FALSE(unset.IsDestroyed());
  EXPECT_TRUE(engine::IsNull(unset));

  GameObject* go = Make("A");
  Handle<GameObject> h(go);
  Handle<Recorder> rh(Add(go));
  // A handle to a derived type converts to one of its base, and the converted handle must notice
  // the destruction too.
  Handle<engine::Component> base = rh;
  engine::Component::Destroy(go);
  EXPECT_EQ(h.Get(), go) << "destroy waits for the end of the frame";
  Step();
  EXPECT_TRUE(h.IsSet());
  EXPECT_TRUE(h.IsDestroyed());
  EXPECT_EQ(h.Get(), nullptr);
  EXPECT_TRUE(rh.IsDestroyed());
  EXPECT_TRUE(base.IsDestroyed());
  Step();  // memory is gone now; the handles still answer
  EXPECT_EQ(rh.Get(), nullptr);
}

TEST_F(EngineTest, DestroyTearsDownTheSubtree) {
  GameObject* parent = Make("P");
  Add(parent);
  GameObject* child = Make("C", parent->transform());
  Add(child);
  Handle<GameObject> ch(child);
  Step();
  TakeCalls();
  engine::Component::Destroy(parent);
  Step();
  // The whole subtree is disabled before any of it is destroyed, with the parent first in both
  // rounds.
  EXPECT_THAT(TakeCalls(), ElementsAre("P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
  EXPECT_TRUE(ch.IsDestroyed());
  EXPECT_EQ(e.ObjectCount(), 0u);
}

TEST_F(EngineTest, DelayedDestroyKeepsTheEarliestRequest) {
  struct Case {
    float first;
    float second;
    int expectedFrame;  // frame in which the object is gone, counting from 1
  };
  // The smaller delay wins whichever request came first, and 60 frames make a second: 0.5 s gives
  // frame 30, 0.2 s gives 12. A delay of zero still takes until the end of the next frame, hence
  // 1.
  const Case cases[] = {{1.0f, 0.5f, 30}, {0.2f, 1.0f, 12}, {0.0f, 2.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
    GameObject* go = Make("A");
    Handle<GameObject> h(go);
    engine::Component::Destroy(go, c.first);
    engine::Component::Destroy(go, c.second);
    int goneAt = 0;
    // goneAt serves as result and stop flag in one; 0 means the object outlived the 200 frames.
    for (int f = 1; f <= 200 && !goneAt; ++f) {
      Step();
      if (h.IsDestroyed()) goneAt = f;
    }
    EXPECT_EQ(goneAt, c.expectedFrame);
  }
}

TEST_F(EngineTest, DestroyingAComponentLeavesTheObject) {
  GameObject* go = Make("A");
  Recorder* r = Add(go);
  Step();
  TakeCalls();
  engine::Component::Destroy(r);
  // The component can still be found until the frame ends, just as a destroyed object can.
  EXPECT_EQ(go->GetComponent<Recorder>(), r);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("A.OnDisable", "A.OnDestroy"));
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(engine::Handle<GameObject>(go).Get(), go);
}

TEST_F(EngineTest, QuitTellsEveryComponentThenTearsDown) {
  Add(Make("A"));
  Add(Make("B"));
  Step();
  TakeCalls();
  e.Quit();
  // Every component hears of the quit before any teardown begins. After that each object is
  // finished completely, OnDisable and OnDestroy, before the next one's turn.
  EXPECT_THAT(TakeCalls(), ElementsAre("A.OnApplicationQuit", "B.OnApplicationQuit", "A.OnDisable", "A.OnDestroy",
                                       "B.OnDisable", "B.OnDestroy"));
}

TEST_F(EngineTest, FixedStepsFollowScaledTime) {
  struct Case {
    float timeScale;
    int frames;
    int fixedSteps;
  };
  // Steps are frames / 60 * timeScale / 0.02. For example, 120 frames at 0.5 are 1 s of scaled
  // time and so 50 steps; scale 0 never fills a step.
  const Case cases[] = {{1.0f, 60, 50}, {0.0f, 60, 0}, {2.0f, 60, 100}, {0.5f, 120, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeScale);
    Recorder* r = Add(Make("A"));
    Step();  // starts it
    r->fixedUpdates = 0;
    engine::Time::SetTimeScale(c.timeScale);
    // The starting frame and the previous case leave a remainder of time behind. Without clearing
    // it the count could come out one step too high.
    e.time().fixedAccumulator = 0.0;
    Step(c.frames);
    EXPECT_EQ(r->fixedUpdates, c.fixedSteps);
    engine::Time::SetTimeScale(1.0f);
    engine::Component::DestroyImmediate(r->gameObject());
  }
}

TEST_F(EngineTest, TimeCountsScaledAndUnscaled) {
  engine::Time::SetTimeScale(0.5f);
  Step(60);
  EXPECT_NEAR(engine::Time::time(), 0.5f, 1e-4f);
  EXPECT_NEAR(engine::Time::unscaledTime(), 1.0f, 1e-4f);
  // Real time also reads 1 s after 60 steps, so in these tests it advances with the frames and not
  // with the wall clock.
  EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 1.0f, 1e-4f);
  EXPECT_NEAR(engine::Time::deltaTime(), 0.5f / 60.0f, 1e-6f);
  EXPECT_EQ(engine::Time::frameCount(), 60u);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

}  // namespace
