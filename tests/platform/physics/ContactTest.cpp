// Contact callbacks: enter, stay and exit of collisions and triggers, who receives them, trigger
// overlaps by body kind, and callbacks that destroy or switch off what the contacts name.
#include <gmock/gmock.h>

#include <stdexcept>

#include "tests/platform/physics/PhysicsFixture.h"

using namespace physicstest;
using testing::Contains;
using testing::Not;

namespace {

// One contact is followed through its whole life: a short fall and landing, a rest, then a jump
// away.
TEST_F(PhysicsTest, CollisionEntersStaysAndExitsOnBothSides) {
  GameObject* ground = Ground();
  auto* groundLog = ground->AddComponent<ContactLog>();
  GameObject* box = Box("Box", {0.0f, 1.0f});
  auto* boxLog = box->AddComponent<ContactLog>();
  PhysicsSteps(30);
  std::vector<std::string> log = TakeLog();
  ASSERT_THAT(log, Contains("Box CollisionEnter Ground"));
  // Exactly one enter on each side for a contact that lasts; the steps after it have to count as
  // stays.
  EXPECT_EQ(Count(log, "Box CollisionEnter Ground"), 1);
  EXPECT_EQ(Count(log, "Ground CollisionEnter Box"), 1);
  EXPECT_GT(Count(log, "Box CollisionStay Ground"), 10);
  // Both sides hear of a contact in the same steps, so the counts must match exactly, whatever the
  // number is.
  EXPECT_EQ(Count(log, "Box CollisionStay Ground"), Count(log, "Ground CollisionStay Box"));
  // Each side sees the normal pointing from the other towards itself.
  EXPECT_EQ(boxLog->lastNormal, Vector2(0.0f, 1.0f));
  EXPECT_EQ(groundLog->lastNormal, Vector2(0.0f, -1.0f));
  EXPECT_GE(boxLog->lastContactCount, 1);

  // Moving the transform does not end the contact by itself. The exit comes with the next step,
  // which finds the two apart.
  box->transform()->SetPosition({0.0f, 5.0f, 0.0f});
  PhysicsSteps(1);
  log = TakeLog();
  EXPECT_THAT(log, Contains("Box CollisionExit Ground"));
  EXPECT_THAT(log, Contains("Ground CollisionExit Box"));
  // An exit has no touching points left, so the collision handed over with it is empty.
  EXPECT_EQ(boxLog->lastContactCount, 0);
  PhysicsSteps(3);
  // The exit is final: no stay may follow it while the two are apart.
  EXPECT_THAT(TakeLog(), Not(Contains("Box CollisionStay Ground")));
}

TEST_F(PhysicsTest, CallbacksReachTheCollidersObjectAndItsBodysObject) {
  GameObject* zone = Box("Zone", {0.0f, -2.0f}, {2.0f, 1.0f}, std::nullopt);
  Get<BoxCollider2D>(zone).isTrigger = true;
  zone->AddComponent<ContactLog>();
  GameObject* hero = Box("Hero", {0.0f, 3.0f}, {0.5f, 1.0f});
  Body(hero)->gravityScale = 0.0f;
  auto* heroLog = hero->AddComponent<ContactLog>();
  heroLog->SetEnabled(false);  // disabled components hear contacts all the same
  GameObject* foot = Box("Foot", {0.0f, 2.2f}, {0.3f, 0.2f}, std::nullopt, hero->transform());
  Get<BoxCollider2D>(foot).isTrigger = true;
  foot->AddComponent<ContactLog>();
  PhysicsSteps(1);
  TakeLog();
  // The zone's top is at -1.5. The foot hangs 0.8 below the hero's centre, so it is at -1.5 and
  // reaches down to -1.6. The hero's own box ends at -0.7 - 0.5 = -1.2, clear of the zone.
  hero->transform()->SetPosition({0.0f, -0.7f, 0.0f});  // the foot dips into the zone, the body does not
  PhysicsSteps(1);
  const std::vector<std::string> log = TakeLog();
  EXPECT_THAT(log, Contains("Foot TriggerEnter Zone"));
  EXPECT_THAT(log, Contains("Hero TriggerEnter Zone"));
  EXPECT_THAT(log, Contains("Zone TriggerEnter Foot")) << "the contact names the child's own object";
  // Exactly three calls: the foot, the body's object above it, and the zone once. The hero and his
  // own foot overlap nothing that would be reported between them.
  EXPECT_EQ(log.size(), 3u) << testing::PrintToString(log);
}

// Which component types the physics may skip: only those that override no contact call.
class Deaf final : public Component {};
// Overrides nothing itself, so a test that looks only at the class's own members would wrongly
// take it for deaf.
class HearsThroughItsBase final : public ContactLog {};
// The override is private, yet a virtual call through the base still reaches it. The check must
// not mistake a handler it cannot name for a missing one.
class HearsPrivately final : public Component {
 private:
  void OnTriggerEnter2D(Collider2D* other) override {
    Log().push_back(gameObject()->name + " private TriggerEnter " + other->gameObject()->name);
  }
};
// The checks run at compile time. A listener wrongly counted as deaf would be skipped without any
// sign at run time, so each way of hearing has its own line.
static_assert(InheritsContactCalls<Deaf>());
static_assert(InheritsContactCalls<Transform>());
static_assert(!InheritsContactCalls<ContactLog>());
static_assert(!InheritsContactCalls<HearsThroughItsBase>());
static_assert(!InheritsContactCalls<HearsPrivately>());

// Adds a listener to its own object from inside a contact call.
class Recruiter final : public Component {
 public:
  // The flag keeps a second enter from adding another listener. The label marks the new one's
  // lines in the log, so they can be told from those of the listener that was there before.
  void OnTriggerEnter2D(Collider2D*) override {
    if (!added) gameObject()->AddComponent<HearsThroughItsBase>()->label = " late";
    added = true;
  }
  bool added = false;
};

TEST_F(PhysicsTest, EveryKindOfListenerHearsAndOnesAddedByACallbackJoinAtOnce) {
  GameObject* zone = Box("Zone", {0.0f, -2.0f}, {2.0f, 1.0f}, std::nullopt);
  Get<BoxCollider2D>(zone).isTrigger = true;
  zone->AddComponent<Deaf>();
  zone->AddComponent<HearsPrivately>();
  zone->AddComponent<Recruiter>();
  zone->AddComponent<HearsThroughItsBase>();
  GameObject* hero = Box("Hero", {0.0f, 3.0f}, {0.5f, 1.0f});
  Body(hero)->gravityScale = 0.0f;
  PhysicsSteps(1);
  TakeLog();
  hero->transform()->SetPosition({0.0f, -2.0f, 0.0f});
  PhysicsSteps(1);
  // The order matters as much as the content: listeners are called in the order they were added,
  // and the late one comes last but still in the same step. The list of listeners therefore grows
  // while it is being gone through.
  EXPECT_THAT(TakeLog(), testing::ElementsAre("Zone private TriggerEnter Hero", "Zone TriggerEnter Hero", "Zone late TriggerEnter Hero"));
}

// Switches its own object off at the first contact.
class Deactivator final : public Component {
 public:
  // Switching the object off here happens in the middle of handing out the contact, with other
  // components of the same object still to be called.
  void OnCollisionEnter2D(Collision2D&) override {
    Log().push_back(gameObject()->name + " switches off");
    gameObject()->SetActive(false);
  }
};

TEST_F(PhysicsTest, ObjectSwitchedOffByACallbackHearsNoMore) {
  GameObject* ground = Ground();
  ground->AddComponent<ContactLog>();
  GameObject* box = Box("Box", {0.0f, 0.6f});
  // Added before the log, so it is called first and the log must then miss the very contact that
  // switched the object off.
  box->AddComponent<Deactivator>();
  box->AddComponent<ContactLog>();
  PhysicsSteps(10);
  std::vector<std::string> log = TakeLog();
  EXPECT_THAT(log, Contains("Box switches off"));
  EXPECT_THAT(log, Not(Contains("Box CollisionEnter Ground")));
  // The other side still has to learn that the contact is over, although the object that caused it
  // hears nothing more.
  EXPECT_THAT(log, Contains("Ground CollisionExit Box")) << "a switched-off collider still ends its contacts";
  EXPECT_THAT(log, Not(Contains("Box CollisionExit Ground")));
}

// Eats what it touches, and rebuilds itself, all inside the callback.
class Eater final : public Component {
 public:
  // The name is logged before the object is destroyed, as it could not be read afterwards. The
  // rest then changes the eater's own shapes and casts a line, all while contacts are still being
  // handed out; the cast's result is not needed, it just has to work at that moment.
  void OnCollisionEnter2D(Collision2D& c) override {
    Log().push_back(gameObject()->name + " eats " + c.gameObject()->name);
    Component::DestroyImmediate(c.gameObject());
    if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    gameObject()->AddComponent<CircleCollider2D>();
    Physics2D::Linecast({0.0f, 5.0f}, {0.0f, -5.0f});
  }
};

TEST_F(PhysicsTest, CallbacksMayDestroyWhatTheyTouch) {
  GameObject* ground = Ground();
  ground->AddComponent<ContactLog>();
  GameObject* box = Box("Box", {0.0f, 0.6f});
  box->AddComponent<Eater>();
  PhysicsSteps(15);
  const std::vector<std::string> log = TakeLog();
  auto eaten = std::find(log.begin(), log.end(), "Box eats Ground");
  ASSERT_NE(eaten, log.end());
  // From the moment the ground is eaten, no line may begin with its name, since that would be a
  // call on a destroyed object. The search at position 0 finds the word only at the start, so the
  // eater's own line, which merely contains it, is fine.
  for (auto it = eaten; it != log.end(); ++it) EXPECT_EQ(it->rfind("Ground", 0), std::string::npos) << *it;
  PhysicsSteps(30);
  EXPECT_LT(Pos(box).y, -0.5f) << "nothing holds it any more";
}

// Notes where the transform and the body are at the moment of the call.
class PlaceReader final : public Component {
 public:
  void OnCollisionEnter2D(Collision2D&) override {
    seenY = transform()->position().y;
    if (auto* rb = GetComponent<Rigidbody2D>()) bodyY = rb->position().y;
  }
  // The two start with different values, so the comparison fails if the callback did not run at
  // all.
  float seenY = -1.0f;
  float bodyY = -2.0f;
};

TEST_F(PhysicsTest, CallbacksComeAfterTheStepHasMovedTheTransforms) {
  Ground();
  GameObject* box = Box("Box", {0.0f, 2.0f});
  auto* reader = box->AddComponent<PlaceReader>();
  PhysicsSteps(60);
  // Equal values mean that the body's new place had already been written to the transform when the
  // callback came. The limit below shows that it is the place of the landing, not that of the
  // start at 2.
  EXPECT_FLOAT_EQ(reader->seenY, reader->bodyY);
  EXPECT_LT(reader->seenY, 0.6f);
}

class Thrower final : public Component {
 public:
  void OnCollisionEnter2D(Collision2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsTest, AFailingCallbackIsLoggedAndTheRestStillRun) {
  Ground();
  GameObject* box = Box("Box", {0.0f, 0.6f});
  // The failing component comes first, so the log's line shows that the exception did not stop the
  // calls after it.
  box->AddComponent<Thrower>();
  box->AddComponent<ContactLog>();
  PhysicsSteps(10);
  EXPECT_THAT(TakeLog(), Contains("Box CollisionEnter Ground"));
  // The message has to name the callback, the object and the exception's own text, so the faulty
  // script can be found.
  EXPECT_THAT(Logged(LogLevel::Error), Contains(testing::HasSubstr("OnCollisionEnter2D of 'Box' failed: boom")));
}

TEST_F(PhysicsTest, TouchingAsOfTheLastStep) {
  GameObject* ground = Ground();
  // Layer 9 answers to bit 9 of a mask, so 1 << 9 must match and 1 << 8 must not.
  ground->layer = 9;
  GameObject* box = Box("Box", {0.0f, 0.6f});
  BoxCollider2D* col = &Get<BoxCollider2D>(box);
  PhysicsSteps(10);
  EXPECT_TRUE(col->IsTouching(&Get<BoxCollider2D>(ground)));
  EXPECT_TRUE(col->IsTouchingLayers(1 << 9));
  EXPECT_FALSE(col->IsTouchingLayers(1 << 8));
  box->transform()->SetPosition({0.0f, 5.0f, 0.0f});
  // The answer is that of the last step, so a step has to run before the move shows in it.
  PhysicsSteps(1);
  EXPECT_FALSE(col->IsTouching(&Get<BoxCollider2D>(ground)));
}

// ------------------------------------------------------------------------------ trigger pairs

struct Side {
  std::optional<RigidbodyType2D> kind;  // none: a collider without a body
  bool trigger;
};
// The overlap is the same in all rows; what varies is the body kind and trigger flag of the two
// sides, and whether any callback is expected.
struct TriggerPairCase {
  const char* name;
  Side mover;
  Side other;
  bool reported;
};
class PhysicsTriggerPairTest : public PhysicsTest, public testing::WithParamInterface<TriggerPairCase> {};

TEST_P(PhysicsTriggerPairTest, OverlapIsReportedByBodyKind) {
  const TriggerPairCase& c = GetParam();
  GameObject* other = Box("Other", {0.0f, 0.0f}, {1.0f, 1.0f}, c.other.kind);
  Get<BoxCollider2D>(other).isTrigger = c.other.trigger;
  // Starts ten units away, so the empty log after two steps proves that nothing is reported
  // without an overlap.
  GameObject* mover = Box("Mover", {10.0f, 0.0f}, {1.0f, 1.0f}, c.mover.kind);
  Get<BoxCollider2D>(mover).isTrigger = c.mover.trigger;
  for (GameObject* go : {other, mover}) {
    // Without gravity the dynamic sides stay where they are put, and the overlap depends on the
    // moves below alone.
    if (auto* rb = go->GetComponent<Rigidbody2D>()) rb->gravityScale = 0.0f;
    go->AddComponent<ContactLog>();
  }
  PhysicsSteps(2);
  EXPECT_TRUE(TakeLog().empty());

  // Two unit boxes 0.6 and 0.2 apart overlap by 0.4 across and 0.8 in height, well inside each
  // other.
  mover->transform()->SetPosition({0.6f, 0.2f, 0.0f});
  PhysicsSteps(1);
  std::vector<std::string> log = TakeLog();
  if (!c.reported) {
    EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
    // A pair that is not reported must leave the log empty, with no collision lines either, and
    // has no stay or exit to look for.
    return;
  }
  EXPECT_THAT(log, Contains("Mover TriggerEnter Other"));
  EXPECT_THAT(log, Contains("Other TriggerEnter Mover"));
  PhysicsSteps(1);
  EXPECT_THAT(TakeLog(), Contains("Mover TriggerStay Other"));
  mover->transform()->SetPosition({10.0f, 0.0f, 0.0f});
  PhysicsSteps(1);
  log = TakeLog();
  EXPECT_THAT(log, Contains("Mover TriggerExit Other"));
  EXPECT_THAT(log, Contains("Other TriggerExit Mover"));
}

constexpr auto kDyn = RigidbodyType2D::Dynamic;
constexpr auto kKin = RigidbodyType2D::Kinematic;
constexpr auto kStaticBody = RigidbodyType2D::Static;
// The rows follow one rule: an overlap is reported when at least one side is a trigger and at
// least one has a dynamic or kinematic body. StaticTriggerOnStatic lacks the moving body,
// KinematicSolidOnStatic lacks the trigger.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PhysicsTriggerPairTest,
    testing::Values(TriggerPairCase{"DynamicTriggerOnStatic", {kDyn, true}, {std::nullopt, false}, true},
                    TriggerPairCase{"DynamicTriggerOnDynamicTrigger", {kDyn, true}, {kDyn, true}, true},
                    TriggerPairCase{"KinematicTriggerOnStatic", {kKin, true}, {std::nullopt, false}, true},
                    TriggerPairCase{"KinematicTriggerOnStaticTrigger", {kKin, true}, {std::nullopt, true}, true},
                    TriggerPairCase{"KinematicTriggerOnStaticBody", {kKin, true}, {kStaticBody, false}, true},
                    TriggerPairCase{"KinematicTriggerOnKinematic", {kKin, true}, {kKin, false}, true},
                    TriggerPairCase{"KinematicOnStaticTrigger", {kKin, false}, {std::nullopt, true}, true},
                    TriggerPairCase{"StaticTriggerOnStatic", {std::nullopt, true}, {std::nullopt, false}, false},
                    TriggerPairCase{"KinematicSolidOnStatic", {kKin, false}, {std::nullopt, false}, false}),
    ByName());

// ------------------------------------------------------------------------------ contacts made again

// Box2D drops and makes again the contacts of a collider whose shapes are rebuilt or whose body
// changes kind; when the two still touch after the step, that is a stay, not an exit and an enter.
struct RemadeCase {
  const char* name;
  // A plain function pointer is enough, as the functions in the table capture nothing.
  void (*change)(GameObject* top);
};
class PhysicsRemadeContactTest : public PhysicsTest, public testing::WithParamInterface<RemadeCase> {};

TEST_P(PhysicsRemadeContactTest, StillTouchingIsAStay) {
  Ground();
  Box("Under", {0.0f, 0.5f});
  GameObject* top = Box("Top", {0.0f, 1.5f});
  top->AddComponent<ContactLog>();
  PhysicsSteps(30);
  // The contact must be in its stay phase before the change, or the missing enter and exit below
  // would prove nothing. Taking the log also clears it for the next step.
  ASSERT_THAT(TakeLog(), Contains("Top CollisionStay Under"));

  GetParam().change(top);
  PhysicsSteps(1);
  const std::vector<std::string> log = TakeLog();
  EXPECT_THAT(log, Contains("Top CollisionStay Under")) << testing::PrintToString(log);
  EXPECT_THAT(log, Not(Contains("Top CollisionExit Under")));
  EXPECT_THAT(log, Not(Contains("Top CollisionEnter Under")));
  // The stored state must agree with the callbacks: after the step the pair still counts as
  // touching.
  EXPECT_TRUE(World().IsTouching(&Get<BoxCollider2D>(top), &Get<BoxCollider2D>(GameObject::Find("Under"))));
}

// In each case the two boxes still touch afterwards. The resize widens the top box to 1.2 but
// leaves its height, so its underside stays on the lower box. When the top turns kinematic, the
// lower box is still dynamic, so the pair can still collide.
INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsRemadeContactTest,
    testing::Values(RemadeCase{"ColliderSwitchedOffAndOn",
                               [](GameObject* top) {
                                 // Off and on again with no step between, so the step must not
                                 // treat it as a contact that ended and began anew.
                                 top->GetComponent<BoxCollider2D>()->SetEnabled(false);
                                 top->GetComponent<BoxCollider2D>()->SetEnabled(true);
                               }},
                    RemadeCase{"ColliderResized", [](GameObject* top) { top->GetComponent<BoxCollider2D>()->size = {1.2f, 1.0f}; }},
                    RemadeCase{"BodyTurnedKinematic",
                               [](GameObject* top) { top->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic; }}),
    ByName());

}  // namespace
