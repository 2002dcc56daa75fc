// Bodies: the fixed step, gravity, body kinds, velocities, forces, mass, drag, constraints and
// the exact zero vertical velocity of a resting body.
#include <gmock/gmock.h>

#include <cmath>

#include "platform/engine/Coroutine.h"
#include "platform/physics/ConstantForce2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

// Length of one physics step in seconds: 50 steps make one second, which the expected values below
// build on.
constexpr float kDt = 0.02f;
constexpr float kG = 9.81f;

// Notes what it sees in FixedUpdate and after each physics step.
class StepProbe final : public ContactLog {
 public:
  Rigidbody2D* rb = nullptr;
  void Start() override {
    // Looked up before the coroutine starts, because AfterSteps reads through rb after its first
    // wait.
    rb = GetComponent<Rigidbody2D>();
    StartCoroutine(AfterSteps());
  }
  void FixedUpdate() override { Log().push_back("fixed"); }
  engine::Coroutine AfterSteps() {
    for (;;) {
      co_await engine::WaitForFixedUpdate{};
      // An exact comparison: by the time the wait resumes, the transform must already hold the
      // body's new position, not the one from the step before.
      const bool synced = transform()->position().y == rb->position().y;
      Log().push_back(synced ? "after, transform moved" : "after, transform behind");
    }
  }
};

// Sets a horizontal speed before every step, as a walking hero does.
class Walker final : public Component {
 public:
  float speed = 0.0f;
  void FixedUpdate() override {
    // Writes x alone, so the vertical speed stays with gravity and the contacts.
    if (auto* rb = GetComponent<Rigidbody2D>()) rb->velocity.x = speed;
  }
};

// Adds its force anew before every step, in AddForce's default mode, because a force added once
// acts for one step only.
class Pusher final : public Component {
 public:
  Vector2 force;
  void FixedUpdate() override {
    if (auto* rb = GetComponent<Rigidbody2D>()) rb->AddForce(force);
  }
};

TEST_F(PhysicsTest, FiftyStepsASecondUnderGravity) {
  GameObject* box = Box("Box", {0.0f, 100.0f});
  Step(60);  // one second of frames
  // The 60 frames hold 50 fixed steps, each adding 9.81 * 0.02 = 0.1962 downwards, so the speed is
  // -9.81. The fall is 0.003924 * 1275 = 5.003, which leaves the box near 94.997.
  EXPECT_NEAR(Body(box)->velocity.y, -kG, 1e-3f);
  // Semi-implicit Euler: each step adds g dt to the speed, then moves by it.
  EXPECT_NEAR(Pos(box).y, 100.0f - kG * kDt * kDt * 50.0f * 51.0f / 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, StepRunsBetweenFixedUpdateAndPhysicsStepWaits) {
  Ground();
  // The bottom of the box starts 0.02 above the ground, close enough for the first step to report
  // the contact and the second to report that it stays.
  GameObject* box = Box("Box", {0.0f, 0.52f});
  box->AddComponent<StepProbe>();
  Step();  // the first frame has Start and no step yet
  // Throws away what the first frame logged, so that the expected list begins with the first step.
  TakeLog();
  PhysicsSteps(2);
  // FixedUpdate, the step, its contact callbacks, then the physics-step waits.
  EXPECT_THAT(TakeLog(), testing::ElementsAre("fixed", "Box CollisionEnter Ground", "after, transform moved", "fixed",
                                              "Box CollisionStay Ground", "after, transform moved"));
}

struct GravityCase {
  float scale;
};
class PhysicsGravityScaleTest : public PhysicsTest, public testing::WithParamInterface<GravityCase> {};

TEST_P(PhysicsGravityScaleTest, ScalesTheFall) {
  GameObject* box = Box("Box", {0.0f, 1000.0f});
  Body(box)->gravityScale = GetParam().scale;
  PhysicsSteps(10);  // Box2D caps speeds at 100 m/s; stay below
  // The largest scale gives 9.81 * 25 * 0.2 = 49.05 after ten steps, under the cap. The tolerance
  // grows with the scale because the rounding error grows with the speed.
  EXPECT_NEAR(Body(box)->velocity.y, -kG * GetParam().scale * 10 * kDt, 1e-3f * (1.0f + GetParam().scale));
}
INSTANTIATE_TEST_SUITE_P(Scales, PhysicsGravityScaleTest,
                         testing::Values(GravityCase{0.0f}, GravityCase{1.0f}, GravityCase{2.5f}, GravityCase{25.0f}));

// ------------------------------------------------------------------------------ rest

struct RestCase {
  const char* name;
  float speed;
  float dropHeight;  // bottom of the box above the ground
};
// Covers a body that stands from the start, one that lands, and two that run, one of them after a
// short drop.
class PhysicsRestTest : public PhysicsTest, public testing::WithParamInterface<RestCase> {};

TEST_P(PhysicsRestTest, RestingBodyReadsExactlyZeroVerticalVelocity) {
  // A runner covers 3.2 * 0.02 * 200 = 12.8 units in the whole test, so the ground has to reach at
  // least that far to either side.
  Ground("Ground", 100.0f);
  GameObject* hero = Box("Hero", {0.0f, 0.5f + GetParam().dropHeight}, {0.5f, 1.0f});
  // Without this, friction at the bottom edge could tip the narrow box while Walker drives it.
  Body(hero)->constraints = RigidbodyConstraints2D::FreezeRotation;
  hero->AddComponent<Walker>()->speed = GetParam().speed;
  // The longest drop, 2 units, takes about 0.64 seconds or 32 steps, so 50 steps leave time to
  // settle.
  PhysicsSteps(50);  // landed
  for (int i = 0; i < 150; ++i) {
    PhysicsSteps(1);
    // Compared exactly and after every step: a tiny leftover speed in a single step already fails
    // the test.
    ASSERT_EQ(Body(hero)->velocity.y, 0.0f) << "step " << i;
  }
  EXPECT_NEAR(Body(hero)->velocity.x, GetParam().speed, 0.1f) << "friction takes a little in each step";
}
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsRestTest,
                         testing::Values(RestCase{"Standing", 0.0f, 0.0f}, RestCase{"Landed", 0.0f, 2.0f},
                                         RestCase{"RunningRight", 3.2f, 0.0f}, RestCase{"RunningLeft", -3.2f, 0.5f}),
                         ByName());

// The counterpart of the rest test: the exact zero must not be forced on a body that leaves the
// ground or passes the top of its jump.
TEST_F(PhysicsTest, FallingOrRisingBodyKeepsItsVerticalSpeed) {
  Ground();
  GameObject* hero = Box("Hero", {0.0f, 0.5f});
  PhysicsSteps(20);
  Body(hero)->velocity.y = 5.0f;  // a jump
  PhysicsSteps(1);
  // One step takes 0.1962 from the jump speed, leaving about 4.804; a body still treated as
  // resting would read zero.
  EXPECT_NEAR(Body(hero)->velocity.y, 5.0f - kG * kDt, 1e-3f);
  PhysicsSteps(40);  // at the top and falling again
  // After 41 steps in all the speed is 5 - 41 * 0.1962 = -3.04, and the body is still about 0.7
  // above its start, so no landing disturbs the value.
  EXPECT_LT(Body(hero)->velocity.y, -0.5f);
}

// ------------------------------------------------------------------------------ body kinds

struct KindCase {
  const char* name;
  RigidbodyType2D from;
  RigidbodyType2D to;
  // Whether the body must fall in the ten steps after the switch; otherwise it must not move at
  // all.
  bool fallsAfter;
};
class PhysicsBodyKindTest : public PhysicsTest, public testing::WithParamInterface<KindCase> {};

TEST_P(PhysicsBodyKindTest, SwitchedAtRunTime) {
  GameObject* box = Box("Box", {0.0f, 50.0f}, {1.0f, 1.0f}, GetParam().from);
  PhysicsSteps(5);
  Rigidbody2D* rb = Body(box);
  rb->bodyType = GetParam().to;
  // Clears the speed gained while falling; a kinematic body would go on moving by it.
  rb->velocity = {0.0f, 0.0f};
  // Lets one step run with the new kind before the reference height is taken.
  PhysicsSteps(1);
  const float y = Pos(box).y;
  PhysicsSteps(10);
  if (GetParam().fallsAfter) {
    // Ten more steps of gravity lower the body by about 0.255, well past the 0.1 asked for.
    EXPECT_LT(Pos(box).y, y - 0.1f);
  } else {
    EXPECT_EQ(Pos(box).y, y);
    EXPECT_EQ(rb->velocity.y, 0.0f);
  }
}
INSTANTIATE_TEST_SUITE_P(
    Switches, PhysicsBodyKindTest,
    testing::Values(KindCase{"DynamicToKinematic", RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic, false},
                    KindCase{"KinematicToDynamic", RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic, true},
                    KindCase{"DynamicToStatic", RigidbodyType2D::Dynamic, RigidbodyType2D::Static, false},
                    KindCase{"StaticToDynamic", RigidbodyType2D::Static, RigidbodyType2D::Dynamic, true}),
    ByName());

TEST_F(PhysicsTest, BodySwitchedBackToDynamicIsHeldInTheSameStep) {
  Ground();
  GameObject* block = Box("Block", {0.0f, 0.52f});
  block->AddComponent<ContactLog>();
  PhysicsSteps(10);
  TakeLog();
  // Becoming kinematic ends the contact with the static ground, and the next step reports it as an
  // exit.
  Body(block)->SetKinematic(true);
  PhysicsSteps(1);
  EXPECT_THAT(TakeLog(), testing::Contains("Block CollisionExit Ground")) << "a kinematic body meets no static one";
  Body(block)->SetKinematic(false);
  PhysicsSteps(1);
  EXPECT_THAT(TakeLog(), testing::Contains("Block CollisionEnter Ground"));
  // The contact must hold the body in the very step in which it begins again; otherwise one step
  // of gravity would show here as -0.1962.
  EXPECT_EQ(Body(block)->velocity.y, 0.0f);
}

TEST_F(PhysicsTest, KinematicBodyMovesByItsVelocityOnly) {
  GameObject* stone = Box("Stone", {0.0f, 5.0f}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
  Body(stone)->velocity = {3.5f, 0.0f};
  PhysicsSteps(50);
  // 50 steps are one second, so 3.5 units per second give 3.5 units. The unchanged height shows
  // that gravity does not act on this body.
  EXPECT_NEAR(Pos(stone).x, 3.5f, 1e-3f);
  EXPECT_FLOAT_EQ(Pos(stone).y, 5.0f);
}

TEST_F(PhysicsTest, BodyAddedAtRunTimeTakesItsColliderAlong) {
  // The nullopt makes an object with a collider and no body, which therefore stays in the air
  // during the first three steps.
  GameObject* coin = Box("Coin", {0.0f, 5.0f}, {1.0f, 1.0f}, std::nullopt);
  PhysicsSteps(3);
  EXPECT_EQ(Get<BoxCollider2D>(coin).attachedRigidbody(), nullptr);
  auto* rb = coin->AddComponent<Rigidbody2D>();
  rb->AddForce({0.0f, 300.0f});
  PhysicsSteps(1);
  EXPECT_EQ(Get<BoxCollider2D>(coin).attachedRigidbody(), rb);
  // With a mass of 1 the force adds 300 * 0.02 = 6 and gravity takes 0.1962, which leaves about
  // 5.8.
  EXPECT_GT(rb->velocity.y, 5.0f);
  PhysicsSteps(10);
  const float y = Pos(coin).y;
  // The coin is half a unit high on each side of its centre, so above 5.5 it has left the line at
  // height 5 that must miss it below.
  EXPECT_GT(y, 5.5f);
  EXPECT_EQ(Physics2D::Linecast({3.0f, y}, {-3.0f, y}).gameObject(), coin) << "the collider moved with the body";
  EXPECT_FALSE(Physics2D::Linecast({3.0f, 5.0f}, {-3.0f, 5.0f}));
}

TEST_F(PhysicsTest, BodyRemovedAtRunTimeLeavesAStaticCollider) {
  GameObject* crate = Box("Crate", {0.0f, 5.0f});
  PhysicsSteps(5);
  const float y = Pos(crate).y;
  // Only the body goes; the collider stays and from then on counts as static.
  Component::DestroyImmediate(Body(crate));
  PhysicsSteps(10);
  EXPECT_EQ(Pos(crate).y, y);
  GameObject* ball = Box("Ball", {0.0f, y + 2.0f});
  PhysicsSteps(100);
  // The crate reaches half a unit above y and the ball half a unit below its own centre, so the
  // centres rest one unit apart.
  EXPECT_NEAR(Pos(ball).y, y + 1.0f, 0.03f) << "the ball rests on the crate";
}

// ------------------------------------------------------------------------------ velocities and forces

TEST_F(PhysicsTest, VelocityWrittenPerAxisIsKept) {
  GameObject* box = Box("Box", {0.0f, 0.0f});
  Rigidbody2D* rb = Body(box);
  // Without gravity, the velocity changes only where the test writes it.
  rb->gravityScale = 0.0f;
  rb->velocity.x = 2.0f;
  PhysicsSteps(50);
  EXPECT_NEAR(Pos(box).x, 2.0f, 1e-3f);
  EXPECT_FLOAT_EQ(rb->velocity.x, 2.0f);
  rb->velocity.y = -1.0f;
  PhysicsSteps(25);
  // Half a second at -1 gives -0.5. The check below shows that writing y left the x speed alone.
  EXPECT_NEAR(Pos(box).y, -0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(rb->velocity.x, 2.0f);
}

TEST_F(PhysicsTest, AngularVelocityIsInDegreesPerSecond) {
  GameObject* wheel = Box("Wheel", {0.0f, 0.0f});
  Rigidbody2D* rb = Body(wheel);
  rb->gravityScale = 0.0f;
  // Any damping would slow the spin and leave the wheel short of 90 degrees after its one second.
  rb->angularDrag = 0.0f;
  rb->angularVelocity = 90.0f;
  PhysicsSteps(50);
  EXPECT_NEAR(wheel->transform()->eulerAngles().z, 90.0f, 0.1f);
  EXPECT_NEAR(rb->rotation(), 90.0f, 0.1f);
  EXPECT_NEAR(rb->angularVelocity, 90.0f, 1e-3f);
}

struct ForceCase {
  const char* name;
  ForceMode2D mode;
  float force;
  float mass;
  bool everyStep;
  // Force times time over mass, or impulse over mass: 2 / 0.1 = 20, 300 * 0.02 / 1 = 6, 300 * 0.02
  // / 2 = 3, and ten pushes of 10 * 0.02 = 2.
  float speedAfterTenSteps;
};
class PhysicsForceTest : public PhysicsTest, public testing::WithParamInterface<ForceCase> {};

TEST_P(PhysicsForceTest, ChangesTheVelocity) {
  const ForceCase& c = GetParam();
  GameObject* box = Box("Box", {0.0f, 0.0f});
  Rigidbody2D* rb = Body(box);
  rb->gravityScale = 0.0f;
  rb->mass = c.mass;
  if (c.everyStep) {
    // Pusher does not take the mode from the case, so a row with everyStep has to use
    // ForceMode2D::Force.
    box->AddComponent<Pusher>()->force = {0.0f, c.force};
  } else {
    rb->AddForce({0.0f, c.force}, c.mode);
  }
  if (c.mode == ForceMode2D::Impulse) {
    EXPECT_FLOAT_EQ(rb->velocity.y, c.speedAfterTenSteps) << "an impulse acts at once";
  }
  PhysicsSteps(10);
  // A force that stayed on after its step would give 60 instead of 6 in the single-push case.
  EXPECT_NEAR(rb->velocity.y, c.speedAfterTenSteps, 1e-3f);
}
INSTANTIATE_TEST_SUITE_P(
    Forces, PhysicsForceTest,
    testing::Values(ForceCase{"ImpulseOnLightBody", ForceMode2D::Impulse, 2.0f, 0.1f, false, 20.0f},
                    ForceCase{"ForceActsForOneStep", ForceMode2D::Force, 300.0f, 1.0f, false, 6.0f},
                    ForceCase{"ForceOnHeavierBody", ForceMode2D::Force, 300.0f, 2.0f, false, 3.0f},
                    ForceCase{"ForceEveryStepAddsUp", ForceMode2D::Force, 10.0f, 1.0f, true, 2.0f}),
    ByName());

TEST_F(PhysicsTest, ConstantForcePushesEveryStep) {
  GameObject* balloon = Box("Balloon", {0.0f, 0.0f});
  Body(balloon)->gravityScale = 0.0f;
  balloon->AddComponent<ConstantForce2D>()->force = {5.0f, 0.0f};
  PhysicsSteps(10);
  // Each step adds 5 * 0.02 = 0.1 for a mass of 1, so ten steps reach 1.
  EXPECT_NEAR(Body(balloon)->velocity.x, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, ForcesDoNotMoveKinematicBodies) {
  GameObject* box = Box("Box", {0.0f, 0.0f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
  // Both modes are tried, as they take effect at different times: a force during the step, an
  // impulse at the call.
  Body(box)->AddForce({0.0f, 500.0f});
  Body(box)->AddForce({0.0f, 5.0f}, ForceMode2D::Impulse);
  PhysicsSteps(5);
  EXPECT_EQ(Body(box)->velocity.y, 0.0f);
  EXPECT_EQ(Pos(box).y, 0.0f);
}

TEST_F(PhysicsTest, AngularDragDampsTheSpin) {
  GameObject* free = Box("Free", {0.0f, 0.0f});
  // Five units apart, so the spinning boxes cannot touch and change each other's speed.
  GameObject* damped = Box("Damped", {5.0f, 0.0f});
  for (GameObject* go : {free, damped}) {
    Body(go)->gravityScale = 0.0f;
    Body(go)->angularVelocity = 360.0f;
  }
  Body(free)->angularDrag = 0.0f;
  Body(damped)->angularDrag = 10.0f;
  PhysicsSteps(50);
  EXPECT_NEAR(Body(free)->angularVelocity, 360.0f, 1e-2f);
  // The limit is 72 degrees per second, deliberately loose: it asks for strong damping, not for an
  // exact curve.
  EXPECT_LT(Body(damped)->angularVelocity, 360.0f / 5.0f);
}

// ------------------------------------------------------------------------------ constraints

struct ConstraintCase {
  const char* name;
  RigidbodyConstraints2D constraints;
  bool xMoves;
  bool turns;
};
class PhysicsConstraintTest : public PhysicsTest, public testing::WithParamInterface<ConstraintCase> {};

// A box dropped with one corner over the edge of a ledge, moving sideways.
TEST_P(PhysicsConstraintTest, HoldsWhatItFreezes) {
  Box("Ledge", {-1.0f, -0.5f}, {2.0f, 1.0f}, std::nullopt);
  // The ledge ends at x 0 and the box covers -0.2 to 0.8. Its centre is past the edge, so landing
  // on the corner turns it unless rotation is frozen.
  GameObject* box = Box("Box", {0.3f, 1.0f});
  Rigidbody2D* rb = Body(box);
  rb->constraints = GetParam().constraints;
  rb->velocity.x = 0.3f;
  const float x = Pos(box).x;
  PhysicsSteps(40);
  if (GetParam().xMoves) {
    // Unhindered, 0.3 units per second over 40 steps would be 0.24 units; 0.05 leaves room for
    // friction and the impact.
    EXPECT_GT(std::fabs(Pos(box).x - x), 0.05f);
  } else {
    EXPECT_EQ(Pos(box).x, x);
    EXPECT_EQ(rb->velocity.x, 0.0f);
  }
  const float turn = rb->rotation();
  if (GetParam().turns) {
    EXPECT_GT(std::fabs(turn), 1.0f);
  } else {
    EXPECT_EQ(turn, 0.0f);
  }
  // A box that lands flat on the ledge has its centre at 0.5, so 0.9 is passed in every case as
  // long as y is free.
  EXPECT_LT(Pos(box).y, 0.9f) << "it still falls";
}
INSTANTIATE_TEST_SUITE_P(
    Constraints, PhysicsConstraintTest,
    testing::Values(ConstraintCase{"None", RigidbodyConstraints2D::None, true, true},
                    ConstraintCase{"FreezeX", RigidbodyConstraints2D::FreezePositionX, false, true},
                    ConstraintCase{"FreezeRotation", RigidbodyConstraints2D::FreezeRotation, true, false},
                    ConstraintCase{"FreezeXAndRotation",
                                   RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation,
                                   false, false}),
    ByName());

TEST_F(PhysicsTest, BadValuesAreRefusedWithoutStoppingTheWorld) {
  GameObject* box = Box("Box", {0.0f, 5.0f});
  Rigidbody2D* rb = Body(box);
  // One bad component must void the whole vector. Had the y of 1 been kept, the box would be at
  // about 5.04 after five steps, and the height check below would fail.
  rb->velocity = {std::nanf(""), 1.0f};
  rb->gravityScale = INFINITY;
  rb->mass = -3.0f;
  rb->AddForce({INFINITY, 0.0f});
  PhysicsSteps(5);
  EXPECT_TRUE(std::isfinite(Pos(box).x));
  EXPECT_LT(Pos(box).y, 5.0f);
  // The refusals must show up in the error log, not pass silently.
  EXPECT_FALSE(Logged(LogLevel::Error).empty());
}

}  // namespace
