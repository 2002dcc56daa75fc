/*
 * Runs tweens frame by frame on scene objects and checks positions, callback logs and handle
 * states against values worked out by hand. A tween is made through the static Tweens calls, set
 * up by chaining on the handle it returns, and then moved along by Step, where 60 frames make one
 * second. The order of calls matters: a tween reads its start when it begins, not when it is made,
 * so changes between making and the first Step count. Callbacks write into locals captured by
 * reference, so a tween must be over before those locals go out of scope or must no longer call
 * back.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TestGame.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

namespace {

class TweenTest : public support::GameTest {
 protected:
  // Names need not be unique: the case loop below makes one object per case, all under the default
  // name.
  engine::Transform* Make(const std::string& name = "Mover") { return MakeObject(name)->transform(); }
};

// Each shortcut, with eases that overshoot or not, lands exactly on its target after its
// duration, and not a frame earlier.
TEST_F(TweenTest, ArrivesExactlyOnTargetAtItsDuration) {
  // One row per shortcut. read picks the single component that is compared, so the Move row checks
  // y and leaves x unchecked.
  struct Case {
    const char* name;
    Ease ease;
    // The generic lambdas in the table get their parameter type from these std::function
    // signatures. make leaves the ease out because the loop sets it on the handle.
    std::function<Tween(engine::Transform*)> make;
    std::function<float(engine::Transform*)> read;
    float target;
  };
  const std::vector<Case> cases{
      {"MoveX default", Ease::Unset, [](auto* t) { return Tweens::MoveX(t, 0.7f, 1.0f); },
       [](auto* t) { return t->position().x; }, 0.7f},
      {"LocalMoveY linear", Ease::Linear, [](auto* t) { return Tweens::LocalMoveY(t, -3.3f, 1.0f); },
       [](auto* t) { return t->localPosition.y; }, -3.3f},
      {"Move back", Ease::InBack,
       [](auto* t) {
         return Tweens::Move(t, {1.1f, 2.2f, 0}, 1.0f);
       },
       [](auto* t) { return t->position().y; }, 2.2f},
      {"Scale elastic", Ease::OutElastic, [](auto* t) { return Tweens::Scale(t, 0.3f, 1.0f); },
       [](auto* t) { return t->localScale.x; }, 0.3f},
      {"ScaleY bounce", Ease::OutBounce, [](auto* t) { return Tweens::ScaleY(t, 1.7f, 1.0f); },
       [](auto* t) { return t->localScale.y; }, 1.7f},
      {"Rotate z", Ease::InOutSine,
       [](auto* t) {
         return Tweens::Rotate(t, {0, 0, 45}, 1.0f);
       },
       [](auto* t) { return t->eulerAngles().z; }, 45.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Transform* t = Make();
    // From 0.1 to 0.7, start plus difference can be a rounding step off in float, so the exact
    // comparison below needs the last frame to land on the target itself.
    t->localPosition = {0.1f, 0.2f, 0};
    bool completed = false;
    Tween tween = c.make(t).SetEase(c.ease).OnComplete([&completed] { completed = true; });
    // A duration of 1.0 is 60 frames, so after 59 the tween must still be running, even with an
    // ease such as OutElastic that passes its target earlier.
    Step(59);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tween.IsActive());
    Step();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
    // The angle is read back through eulerAngles and gets a tolerance; the other rows must match
    // to the last bit.
    if (std::string(c.name) == "Rotate z") {
      EXPECT_NEAR(c.read(t), c.target, 1e-4f);
    } else {
      EXPECT_EQ(c.read(t), c.target);
    }
  }
}

TEST_F(TweenTest, EasesShapeTheWayThere) {
  engine::Transform* linear = Make("linear");
  engine::Transform* byDefault = Make("default");
  engine::Transform* back = Make("back");
  Tweens::LocalMoveX(linear, 2.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::LocalMoveX(byDefault, 2.0f, 1.0f);
  Tweens::LocalMoveX(back, 2.0f, 1.0f).SetEase(Ease::InBack);
  Step(15);
  EXPECT_LT(back->localPosition.x, 0.0f);  // ease-in-back first pulls back
  Step(15);
  EXPECT_NEAR(linear->localPosition.x, 1.0f, 1e-4f);
  // The default ease (out-quad) is three quarters of the way at half time.
  EXPECT_NEAR(byDefault->localPosition.x, 1.5f, 1e-4f);
  // Unset stands for the default ease, which is why the first row of the table above can pass it
  // to SetEase and still get a working curve.
  EXPECT_FLOAT_EQ(engine::EaseValue(Ease::Unset, 0.5f), engine::EaseValue(engine::kDefaultEase, 0.5f));
}

// With the start read at the first frame, half time gives 4 + (10 - 4) * 0.5 = 7. A start taken
// when the tween was made would give 5.
TEST_F(TweenTest, StartsFromWhereTheTargetStandsWhenItStarts) {
  engine::Transform* t = Make();
  Tween tween = Tweens::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear);
  t->localPosition.SetX(4.0f);  // moved after the tween was made, before its first frame
  Step(30);
  EXPECT_NEAR(t->localPosition.x, 7.0f, 1e-4f);
  // One axis only: the others stay free for other tweens or code.
  t->localPosition.SetY(5.0f);
  // The x tween is still running here, so a shortcut that wrote the whole position back would
  // overwrite the 5 just put into y.
  Step();
  EXPECT_FLOAT_EQ(t->localPosition.y, 5.0f);
}

TEST_F(TweenTest, RelativeTargetsAddToTheStart) {
  engine::Transform* t = Make();
  t->localPosition = {1, 3, 0};
  // Relative makes -1 an offset from the start: 3 + (-1) = 2. As a plain target it would end at y
  // = -1.
  Tweens::MoveY(t, -1.0f, 0.5f).SetRelative();
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(t->position().y, 2.0f);
}

TEST_F(TweenTest, CompletionsComeInOrderOfEndThenOfMaking) {
  std::vector<std::string> order;
  engine::Transform* t = Make();
  // Made first but ending at 0.5 s, so it must come after both 0.25 s entries. Ties go by making:
  // "a" before "a2", then "b" before "c". A delayed call takes its place in that order like any
  // tween.
  Tweens::ToFloat([] { return 0.0f; }, [](float) {}, 1, 0.5f, t).OnComplete([&order] { order.push_back("b"); });
  Tweens::LocalMoveX(t, 1, 0.25f).OnComplete([&order] { order.push_back("a"); });
  Tweens::LocalMoveY(t, 1, 0.5f).OnComplete([&order] { order.push_back("c"); });
  Tweens::DelayedCall(0.25f, [&order] { order.push_back("a2"); });
  StepSeconds(1.0f);
  EXPECT_THAT(order, testing::ElementsAre("a", "a2", "b", "c"));
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  engine::Transform* kept = Make("kept");
  engine::Transform* finished = Make("finished");
  int completes = 0;
  int kills = 0;
  // a and b share the completes counter, while the kill counter hangs on a alone.
  Tween a = Tweens::LocalMoveX(kept, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&completes] { ++completes; });
  a.OnKill([&kills] { ++kills; });
  Tween b = Tweens::LocalMoveX(finished, 1.0f, 1.0f).OnComplete([&completes] { ++completes; });
  Step(30);
  a.Kill();
  b.Kill(true);
  EXPECT_NEAR(kept->localPosition.x, 0.5f, 1e-4f);
  EXPECT_EQ(finished->localPosition.x, 1.0f);
  // The one completion is b's, from Kill(true). A plain Kill reports through OnKill and leaves
  // OnComplete uncalled.
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  Step(60);
  EXPECT_NEAR(kept->localPosition.x, 0.5f, 1e-4f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(a.IsComplete());
  EXPECT_TRUE(b.IsComplete());
  a.Kill(true);  // a dead tween ignores calls
  EXPECT_EQ(completes, 1);
  // Completed before its first frame: it still starts from where the target stands.
  kept->localPosition.SetY(2.0f);
  Tweens::LocalMoveY(kept, 5.0f, 1.0f).Complete();
  EXPECT_EQ(kept->localPosition.y, 5.0f);
}

TEST_F(TweenTest, CompletingASequenceRunsWhatIsLeftInOrder) {
  engine::Transform* t = Make();
  std::vector<std::string> log;
  engine::Sequence s = Tweens::NewSequence(t);
  s.AppendCallback([&log] { log.push_back("start"); })
      .Append(Tweens::LocalMoveX(t, 1, 0.5f).OnComplete([&log] { log.push_back("x"); }))
      .AppendInterval(1.0f)
      .AppendCallback([&log] { log.push_back("late"); })
      .Append(Tweens::LocalMoveY(t, 2, 0.5f))
      .OnComplete([&log] { log.push_back("done"); });
  // Ten frames in, "start" has already run and the x move is a third done. Complete must not
  // repeat the first, and must finish the second before it goes on past the interval.
  Step(10);
  s.Complete();
  EXPECT_THAT(log, testing::ElementsAre("start", "x", "late", "done"));
  EXPECT_EQ(t->localPosition, Vector3(1, 2, 0));
}

TEST_F(TweenTest, KillByTargetTakesOnlyThatTargetsTweens) {
  engine::GameObject* go = MakeObject("Hero");
  engine::Transform* other = Make("Other");
  std::vector<std::string> done;
  Tweens::LocalMoveX(go->transform(), 5, 1).OnComplete([&done] { done.push_back("x"); });
  Tweens::ScaleY(go->transform(), 2, 1).OnComplete([&done] { done.push_back("scale"); });
  Tween otherTween = Tweens::LocalMoveX(other, 5, 1).OnComplete([&done] { done.push_back("other"); });
  Step(10);
  EXPECT_TRUE(Tweens::IsTweening(go->transform()));
  // Returns how many tweens it took, and with true it completes them first, in the order they were
  // made.
  EXPECT_EQ(Tweens::Kill(go->transform(), true), 2);
  EXPECT_THAT(done, testing::ElementsAre("x", "scale"));
  EXPECT_EQ(go->transform()->localPosition.x, 5.0f);
  EXPECT_FALSE(Tweens::IsTweening(go));
  EXPECT_TRUE(otherTween.IsActive());
  // By object: its transform's tweens too.
  Tweens::LocalMoveY(go->transform(), 1, 1);
  EXPECT_EQ(Tweens::Kill(go), 1);
  // The tween on the other object is still active, so 0 shows that null matches nothing rather
  // than everything.
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCompleting) {
  engine::GameObject* go = MakeObject("Doomed");
  bool completed = false;
  Tween tween = Tweens::LocalMoveX(go->transform(), 5, 0.5f).OnComplete([&completed] { completed = true; });
  Step(5);
  // Destroyed at frame 5 of 30. The 60 frames that follow run well past the planned end, so a
  // completion that slipped through would show up.
  engine::Engine::Get().Destroy(go);
  Step(60);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.IsActive());
  // The runner must also let go of the dead tween, not just mark its handle inactive.
  EXPECT_EQ(engine::Engine::Get().Service<engine::TweenRunner>().ActiveCount(), 0);
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesRun) {
  engine::Transform* scaled = Make("scaled");
  engine::Transform* real = Make("real");
  Tweens::LocalMoveX(scaled, 1, 1).SetEase(Ease::Linear);
  Tween unscaled = Tweens::LocalMoveX(real, 1, 1).SetEase(Ease::Linear).SetUnscaledTime();
  engine::Time::SetTimeScale(0.0f);
  Step(60);
  EXPECT_EQ(scaled->localPosition.x, 0.0f);
  EXPECT_EQ(real->localPosition.x, 1.0f);
  EXPECT_FALSE(unscaled.IsActive());
  engine::Time::SetTimeScale(2.0f);
  // At scale 2, 30 frames carry 30 * 2/60 = 1 s of scaled time, the whole duration, because none
  // was used up while the scale was zero.
  Step(30);
  EXPECT_EQ(scaled->localPosition.x, 1.0f);
}

TEST_F(TweenTest, DelayHoldsTheStart) {
  engine::Transform* t = Make();
  Tween tween = Tweens::LocalMoveX(t, 1, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  // The delay takes frames 1 to 30 and the move frames 31 to 60. Frame 45 is 0.25 s into a 0.5 s
  // move, hence halfway, and frame 59 is still one short of the end.
  Step(29);
  EXPECT_EQ(t->localPosition.x, 0.0f);
  Step(16);
  EXPECT_NEAR(t->localPosition.x, 0.5f, 1e-4f);
  Step(14);
  EXPECT_TRUE(tween.IsActive());
  Step();
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
  engine::Transform* yoyo = Make("yoyo");
  engine::Transform* restart = Make("restart");
  engine::Transform* endless = Make("endless");
  int passes = 0;
  int completes = 0;
  // The loop count is the total number of passes, so 2 with Yoyo is one trip out and one back.
  Tweens::LocalMoveX(yoyo, 2, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Tweens::LocalMoveX(restart, 2, 0.5f)
      .SetEase(Ease::Linear)
      .SetLoops(3)
      .OnStepComplete([&passes] { ++passes; })
      .OnComplete([&completes] { ++completes; });
  Tween forever = Tweens::LocalMoveX(endless, 2, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Step(45);  // 1.5 passes
  EXPECT_NEAR(yoyo->localPosition.x, 1.0f, 1e-4f);
  EXPECT_NEAR(restart->localPosition.x, 1.0f, 1e-4f);
  Step(15);
  EXPECT_EQ(yoyo->localPosition.x, 0.0f);  // back at the start after the return pass
  Step(30);
  EXPECT_EQ(restart->localPosition.x, 2.0f);
  // The last pass counts as a step too, so three loops give three step callbacks but a single
  // completion.
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(forever.IsActive());
  Step(35);  // in its fifth pass, on the way out again
  // An endless loop has no last pass to jump to. Called on an outward pass, at frame 125 with 30
  // frames a pass, Complete ends at that pass's far end.
  forever.Complete();
  EXPECT_EQ(endless->localPosition.x, 2.0f);
  EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
  engine::Transform* fast = Make("fast");
  engine::Transform* full = Make("full");
  fast->SetLocalEulerAngles({0, 0, 350});
  Tweens::LocalRotate(fast, {0, 0, 10}, 1).SetEase(Ease::Linear);
  // FastBeyond360 takes the angle as given, 0 to 360, so half time is 180. The short way would see
  // no difference and stay still.
  Tweens::LocalRotate(full, {0, 0, 360}, 1, engine::RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Step(30);
  const float z = fast->localEulerAngles().z;
  // From 350 to 10 the short way is +20, so half time is 360, which may read back as just above 0
  // or just below 360. The long way would be at 180.
  EXPECT_TRUE(z < 0.01f || z > 359.99f) << z;
  EXPECT_NEAR(full->localEulerAngles().z, 180.0f, 1e-3f);
}

TEST_F(TweenTest, SequencesChainAppendJoinIntervalsAndCallbacks) {
  engine::Transform* t = Make();
  std::vector<std::string> log;
  engine::Sequence s = Tweens::NewSequence();
  s.Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&log] { log.push_back("x1"); }))
      .Join(Tweens::LocalMoveY(t, 2, 0.25f).SetEase(Ease::Linear))
      .AppendCallback([&log] { log.push_back("cb"); })
      .AppendInterval(0.25f)
      .Append(Tweens::LocalMoveX(t, 3, 0.5f).SetEase(Ease::Linear))
      .OnComplete([&log] { log.push_back("done"); });
  // 0.5 for the first move, 0.25 for the interval and 0.5 for the second move. The joined y move
  // runs alongside the first and is shorter, and a callback takes no time.
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  Step(15);
  EXPECT_NEAR(t->localPosition.x, 0.5f, 1e-4f);
  EXPECT_EQ(t->localPosition.y, 2.0f);
  Step(15);
  // Both fall at 0.5 s: the tween's own completion comes before the callback appended after it.
  EXPECT_THAT(log, testing::ElementsAre("x1", "cb"));
  Step(8);  // in the interval
  EXPECT_EQ(t->localPosition.x, 1.0f);
  Step(22);  // the second move started from where the first ended
  EXPECT_NEAR(t->localPosition.x, 2.0f, 1e-4f);
  Step(15);
  EXPECT_EQ(t->localPosition.x, 3.0f);
  EXPECT_THAT(log, testing::ElementsAre("x1", "cb", "done"));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRewindTheirTweensAndReplayCallbacks) {
  engine::Transform* t = Make();
  int calls = 0;
  engine::Sequence s = Tweens::NewSequence(t);
  s.Append(Tweens::LocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear)).InsertCallback(0.1f, [&calls] { ++calls; });
  s.SetLoops(2);
  Step(22);
  // A pass is 15 frames, so frame 22 is 7 frames into the second: 7/15 = 0.46667, provided x was
  // rewound to 0. The callback at 0.1 s has run at 0.1 and again at 0.35.
  EXPECT_NEAR(t->localPosition.x, 0.46667f, 1e-3f);
  EXPECT_EQ(calls, 2);
  Step(8);
  EXPECT_EQ(t->localPosition.x, 1.0f);
  EXPECT_FALSE(s.IsActive());
  // A sequence tied to an object goes with it.
  engine::GameObject* go = MakeObject("Owner");
  engine::Sequence owned = Tweens::NewSequence(go);
  // Were the sequence to outlive its owner, this would run after 1 s and overwrite the count
  // checked below.
  owned.AppendInterval(1).AppendCallback([&calls] { calls = -100; });
  engine::Engine::Get().Destroy(go);
  Step(90);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(owned.IsActive());
}

TEST_F(TweenTest, PathGoesThroughItsPointsByLength) {
  engine::Transform* t = Make();
  // The object's own position, the origin, is the first point, which gives 3 + 4 = 7 units. Going
  // by length makes each frame 0.1 units; equal time per segment would reach the corner at frame
  // 35 instead of 30.
  Tween tween = Tweens::Path(t, {{3, 0, 0}, {3, 4, 0}}, 7.0f / 6.0f).SetEase(Ease::Linear);  // 6 units a second
  Step(30);  // 3 units along: the corner
  EXPECT_NEAR(t->position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(t->position().y, 0.0f, 1e-4f);
  Step(20);
  EXPECT_NEAR(t->position().y, 2.0f, 1e-4f);
  Step(20);
  EXPECT_EQ(t->position(), Vector3(3, 4, 0));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CatmullRomCurvePassesThroughEveryPointAndBends) {
  const std::vector<Vector3> points{{0, 0, 0}, {2, 2, 0}, {4, 0, 1}, {6, 3, 0}};
  engine::TweenPath curve(points, engine::PathType::CatmullRom, 10);
  engine::TweenPath straight(points, engine::PathType::Linear);
  // Four points make three segments. Segment i begins at point i, so the last point can only be
  // reached as the end of segment 2.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(curve.SegmentPoint(i, 0), points[static_cast<std::size_t>(i)]);
  EXPECT_EQ(curve.SegmentPoint(2, 1), points[3]);
  EXPECT_EQ(curve.PointAt(1.0f), points[3]);
  EXPECT_GT(curve.Length(), straight.Length());  // it bows out between the points
  const Vector3 mid = curve.SegmentPoint(0, 0.5f);
  EXPECT_GT(Vector3::Distance(mid, {1, 1, 0}), 0.05f);
  // Sampled along its length, the tween comes by each inner point.
  engine::Transform* t = Make();
  // The new object stands at the origin, which is points[0], so the list leaves that point out.
  Tweens::Path(t, {{2, 2, 0}, {4, 0, 1}, {6, 3, 0}}, 2.0f, engine::PathType::CatmullRom, 10).SetEase(Ease::Linear);
  float nearest = 1e9f;
  for (int i = 0; i < 120; ++i) {
    Step();
    // Over 9.5 units in 120 frames is about 0.08 a frame, so a frame may step past the inner
    // point; the closest approach is checked with a tolerance.
    nearest = std::min(nearest, Vector3::Distance(t->position(), {4, 0, 1}));
  }
  EXPECT_LT(nearest, 0.1f);
  EXPECT_EQ(t->position(), points[3]);
  // Fewer than two points is a path of no length.
  EXPECT_EQ(engine::TweenPath({{1, 1, 1}}, engine::PathType::CatmullRom).PointAt(0.5f), Vector3(1, 1, 1));
}

// Hosts the routines and logs the frame at which each one goes on. The handles are taken by value
// because a coroutine keeps its own copy of such parameters across a suspension, while a reference
// could dangle.
class Waiter final : public engine::Component {
 public:
  std::vector<std::string> log;
  engine::Coroutine AwaitTween(Tween t) {
    co_await t;
    log.push_back("tween " + std::to_string(engine::Time::frameCount()));
  }
  engine::Coroutine AwaitCompletion(Tween t) {
    co_await engine::WaitForCompletion(t);
    log.push_back("wait " + std::to_string(engine::Time::frameCount()));
  }
};

TEST_F(TweenTest, RoutinesAwaitTheEndOfATween) {
  engine::GameObject* go = MakeObject("Waiter");
  auto* w = go->AddComponent<Waiter>();
  Tween tween = Tweens::LocalMoveX(go->transform(), 1, 0.5f);
  Tween killed = Tweens::LocalMoveY(go->transform(), 1, 5.0f);
  w->StartCoroutine(w->AwaitTween(tween));
  w->StartCoroutine(w->AwaitCompletion(killed));
  Step(30);  // frame 30 completes the tween; the routine sees it at the next frame
  EXPECT_TRUE(w->log.empty());
  killed.Kill();
  Step();
  // A kill ends the wait just as a completion does. Both routines go on in frame 31, and which
  // logs first is left open.
  EXPECT_THAT(w->log, testing::UnorderedElementsAre("tween 31", "wait 31"));
  // No Step follows, so the entry must be written inside StartCoroutine, with the frame count
  // still at 31.
  w->StartCoroutine(w->AwaitTween(tween));  // already over: goes on at once
  EXPECT_EQ(w->log.back(), "tween 31");
}

TEST_F(TweenTest, NullTargetsMakeEmptyTweens) {
  // A null target gives an empty handle that still accepts chained settings and Kill. The callback
  // fails the test if it runs, and 70 frames go past the 1 s it would have taken.
  Tween t = Tweens::MoveX(nullptr, 1, 1).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
  EXPECT_FALSE(t.IsValid());
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);
  Step(70);
}

}  // namespace
