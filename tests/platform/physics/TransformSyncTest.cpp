// Bodies and transforms in step: teleports, platforms moved by their transforms carrying and
// pushing what they touch, riding as a child, scripted moves, and sleeping bodies waking.
#include <gmock/gmock.h>

#include <cmath>

#include "tests/platform/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

// Moves its object every frame, as a tween or a platform script does.
class TransformMover final : public Component {
 public:
  // This is added once per Update with no scaling by frame time, so 60 frames at 0.02 must end at
  // exactly 60 * 0.02 = 1.2 units. The carry test relies on that sum.
  Vector3 perFrame;
  float turnPerFrame = 0.0f;
  void Update() override {
    transform()->SetPosition(transform()->position() + perFrame);
    if (turnPerFrame != 0.0f) transform()->Rotate({0.0f, 0.0f, turnPerFrame});
  }
};

// A transform set from outside must win over the body's own position without being taken for
// motion. The expected 10.02 is the new x of 10 plus one step of 0.02 s at speed 1. Gravity is
// off, so y has to stay exactly 10.
TEST_F(PhysicsTest, TeleportedBodyFollowsItsTransformAndKeepsItsSpeed) {
  GameObject* box = Box("Box", {0.0f, 0.0f});
  Body(box)->gravityScale = 0.0f;
  Body(box)->velocity = {1.0f, 0.0f};
  PhysicsSteps(5);
  box->transform()->SetPosition({10.0f, 10.0f, 0.0f});
  PhysicsSteps(1);
  EXPECT_NEAR(Pos(box).x, 10.02f, 1e-4f);
  EXPECT_FLOAT_EQ(Pos(box).y, 10.0f);
  // Body and transform are compared with each other as well, since a body left behind at its old
  // place would pull the object back on a later step.
  EXPECT_NEAR(Body(box)->position().x, Pos(box).x, 1e-5f);
  EXPECT_FLOAT_EQ(Body(box)->velocity.x, 1.0f);
}

// One way for a platform to travel. The speeds are small against the platform's thickness of 0.5,
// and they cover sideways, rising and sinking motion.
struct CarryCase {
  const char* name;
  bool kinematicBody;  // else a collider without a body
  Vector2 perFrame;
};
class PhysicsCarryTest : public PhysicsTest, public testing::WithParamInterface<CarryCase> {};

// The platform's top is at 0.25 and the crate's half height is 0.25, so the crate at y 0.5 starts
// in contact. The mover then changes only the platform's transform, and the crate has to follow
// without being a child of it.
TEST_P(PhysicsCarryTest, PlatformMovedByItsTransformCarriesWhatRestsOnIt) {
  const CarryCase& c = GetParam();
  GameObject* platform =
      Box("Platform", {0.0f, 0.0f}, {4.0f, 0.5f},
          c.kinematicBody ? std::optional<RigidbodyType2D>(RigidbodyType2D::Kinematic) : std::nullopt);
  GameObject* crate = Box("Crate", {0.5f, 0.5f}, {0.5f, 0.5f});
  PhysicsSteps(20);
  // The offset is measured after 20 steps of settling, so a small contact gap counts as part of
  // the resting place and not as drift.
  const Vector2 offset = Pos(crate) - Pos(platform);
  platform->AddComponent<TransformMover>()->perFrame = c.perFrame;
  Step(60);
  const Vector2 travelled = Pos(platform);
  EXPECT_NEAR(travelled.x, c.perFrame.x * 60.0f, 1e-3f);
  EXPECT_NEAR(Pos(crate).x - Pos(platform).x, offset.x, 0.05f) << "it rode along";
  EXPECT_NEAR(Pos(crate).y - Pos(platform).y, offset.y, 0.05f) << "it stays on top";
  // The comparison is exact on purpose: being lifted or lowered has to show in the crate's
  // position, never in its own vertical speed, or it would hop when the platform stops.
  EXPECT_EQ(Body(crate)->velocity.y, 0.0f);
}
INSTANTIATE_TEST_SUITE_P(Platforms, PhysicsCarryTest,
                         testing::Values(CarryCase{"KinematicRight", true, {0.02f, 0.0f}},
                                         CarryCase{"KinematicLeft", true, {-0.02f, 0.0f}},
                                         CarryCase{"KinematicUp", true, {0.0f, 0.02f}},
                                         CarryCase{"KinematicDown", true, {0.0f, -0.02f}},
                                         CarryCase{"StaticColliderRight", false, {0.025f, 0.0f}},
                                         CarryCase{"StaticColliderUp", false, {0.0f, 0.03f}}),
                         ByName());

// The wall's right face starts at -1.5 and gains 0.03 a frame, so it reaches the crate partway
// through the run. After 90 frames the wall's centre is at -2 + 2.7 = 0.7, a place the crate can
// only be ahead of if it was pushed.
TEST_F(PhysicsTest, PlatformMovedByItsTransformPushesWhatIsInTheWay) {
  Ground();
  GameObject* wall = Box("Wall", {-2.0f, 1.0f}, {1.0f, 2.0f}, RigidbodyType2D::Kinematic);
  GameObject* crate = Box("Crate", {0.0f, 0.5f});
  PhysicsSteps(10);
  wall->AddComponent<TransformMover>()->perFrame = {0.03f, 0.0f, 0.0f};
  for (int i = 0; i < 90; ++i) {
    Step();
    // Checked on every frame, because a crate that sinks into the wall and is thrown out later
    // would still pass a check at the end.
    ASSERT_GT(Pos(crate).x - Pos(wall).x, 0.95f) << "frame " << i << ": the crate is never inside the wall";
  }
  EXPECT_GT(Pos(crate).x, 0.8f);
}

TEST_F(PhysicsTest, TurnedPlatformTiltsItsShape) {
  GameObject* seesaw = Box("Seesaw", {0.0f, 0.0f}, {4.0f, 0.2f}, RigidbodyType2D::Kinematic);
  seesaw->transform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
  PhysicsSteps(1);
  const RaycastHit2D hit = Physics2D::Linecast({1.0f, 5.0f}, {1.0f, -5.0f});
  ASSERT_TRUE(hit);
  // At x = 1 the tilted centre line is at tan 30 = 0.577. The top face lies half the thickness
  // above it, measured vertically: 0.1 / cos 30 = 0.115. The line coming from above therefore hits
  // at about 0.693, where the face's normal is (-sin 30, cos 30), hence the x of -0.5.
  EXPECT_NEAR(hit.point.y, std::tan(30.0f * Mathf::Deg2Rad) * 1.0f + 0.1f / std::cos(30.0f * Mathf::Deg2Rad), 0.02f);
  EXPECT_NEAR(hit.normal.x, -0.5f, 1e-3f);
}

struct RideCase {
  const char* name;
  std::optional<RigidbodyType2D> platformBody;
};
class PhysicsRideTest : public PhysicsTest, public testing::WithParamInterface<RideCase> {};

// Parenting moves the hero through the transform tree while physics also acts on his body. The two
// must not add up: moved by both, he would gain on the gondola every frame and leave the offset
// taken at the start.
TEST_P(PhysicsRideTest, ChildOfAMovingObjectRidesAndKeepsItsPlaceWhenLetGo) {
  GameObject* gondola = Box("Gondola", {0.0f, 0.0f}, {3.0f, 0.5f}, GetParam().platformBody);
  GameObject* hero = Box("Hero", {0.0f, 0.75f}, {0.5f, 1.0f});
  Body(hero)->constraints = RigidbodyConstraints2D::FreezeRotation;
  PhysicsSteps(20);
  hero->transform()->SetParent(gondola->transform());
  const Vector2 offset = Pos(hero) - Pos(gondola);
  gondola->AddComponent<TransformMover>()->perFrame = {0.03f, 0.01f, 0.0f};
  for (int i = 0; i < 60; ++i) {
    Step();
    ASSERT_NEAR(Pos(hero).x - Pos(gondola).x, offset.x, 1e-3f) << "frame " << i;
    ASSERT_NEAR(Pos(hero).y - Pos(gondola).y, offset.y, 0.02f) << "frame " << i;
  }
  EXPECT_EQ(Body(hero)->velocity.y, 0.0f) << "a rider rests on its platform";

  const Vector2 before = Pos(hero);
  // Letting go may change only the parent, not the world position, so this is checked before
  // another step runs.
  hero->transform()->SetParent(nullptr);
  EXPECT_NEAR(Pos(hero).x, before.x, 1e-5f);
  EXPECT_NEAR(Pos(hero).y, before.y, 1e-5f);
  // With the gondola stopped, any movement of the hero in the next step would come from the change
  // of parent itself.
  Get<TransformMover>(gondola).perFrame = {};
  PhysicsSteps(1);
  EXPECT_NEAR(Pos(hero).x, before.x, 0.02f) << "no jump when let go";
  EXPECT_NEAR(Pos(hero).y, before.y, 0.02f);
}
INSTANTIATE_TEST_SUITE_P(Platforms, PhysicsRideTest,
                         testing::Values(RideCase{"KinematicBody", RigidbodyType2D::Kinematic},
                                         RideCase{"NoBody", std::nullopt},
                                         RideCase{"StaticBody", RigidbodyType2D::Static}),
                         ByName());

TEST_F(PhysicsTest, RiderThatJumpsOffLeavesWithItsOwnSpeed) {
  GameObject* car = Box("Car", {0.0f, 0.0f}, {3.0f, 0.5f}, RigidbodyType2D::Kinematic);
  GameObject* hero = Box("Hero", {0.0f, 0.75f}, {0.5f, 1.0f});
  PhysicsSteps(20);
  hero->transform()->SetParent(car->transform());
  car->AddComponent<TransformMover>()->perFrame = {0.05f, 0.0f, 0.0f};
  Step(30);
  hero->transform()->SetParent(nullptr);
  Body(hero)->velocity = {0.0f, 6.0f};
  // Taken after the ride, in which the car went 30 * 0.05 = 1.5 units. The mover stays on the car,
  // so sideways speed left over from the ride would show up against this x.
  const float x = Pos(hero).x;
  PhysicsSteps(20);
  EXPECT_NEAR(Pos(hero).x, x, 1e-3f) << "off the car nothing carries him";
  EXPECT_GT(Pos(hero).y, 1.5f);
}

TEST_F(PhysicsTest, MovePositionArrivesInOneStepAndPushes) {
  Ground();
  GameObject* pusher = Box("Pusher", {-3.0f, 0.5f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
  GameObject* crate = Box("Crate", {-1.2f, 0.5f});
  PhysicsSteps(5);
  for (int i = 1; i <= 40; ++i) {
    // The target is worked out from i and not from the current position, so an error in one step
    // cannot shift the later targets. The last one is -3 + 0.05 * 40 = -1, which is past the
    // crate's start at -1.2.
    Body(pusher)->MovePosition({-3.0f + 0.05f * static_cast<float>(i), 0.5f});
    PhysicsSteps(1);
    ASSERT_NEAR(Pos(pusher).x, -3.0f + 0.05f * static_cast<float>(i), 1e-5f);
  }
  EXPECT_EQ(Body(pusher)->velocity.x, 0.0f) << "the borrowed speed is given back";
  EXPECT_GT(Pos(crate).x - Pos(pusher).x, 0.98f);
  EXPECT_GT(Pos(crate).x, -0.05f);
}

TEST_F(PhysicsTest, MoveRotationTurnsAKinematicBody) {
  GameObject* wheel = Box("Wheel", {0.0f, 0.0f}, {2.0f, 0.2f}, RigidbodyType2D::Kinematic);
  for (int i = 1; i <= 10; ++i) {
    // Each turn starts from the angle the body really has, so ten turns of 3 add up to 30 only if
    // every one of them arrives in full within its step.
    Body(wheel)->MoveRotation(Body(wheel)->rotation() + 3.0f);
    PhysicsSteps(1);
  }
  EXPECT_NEAR(wheel->transform()->eulerAngles().z, 30.0f, 1e-2f);
  EXPECT_NEAR(Body(wheel)->rotation(), 30.0f, 1e-2f);
}

struct WakeCase {
  const char* name;
  int how;  // 0 disable the ground, 1 move it far away, 2 make it a trigger, 3 remove its body
};
class PhysicsWakeTest : public PhysicsTest, public testing::WithParamInterface<WakeCase> {};

// A sleeping body is not expected to look for its ground by itself, so each way of taking the
// ground away has to wake it. The ground is kinematic and does not fall along with the crate.
TEST_P(PhysicsWakeTest, SleepingBodyWakesWhenItsGroundGoes) {
  GameObject* ground = Box("Ground", {0.0f, -0.5f}, {10.0f, 1.0f}, RigidbodyType2D::Kinematic);
  GameObject* crate = Box("Crate", {0.0f, 0.5f});
  PhysicsSteps(100);
  // This has to stop the test: a crate that is still awake would fall anyway and prove nothing
  // about waking.
  ASSERT_FALSE(Body(crate)->IsAwake()) << "resting bodies fall asleep";
  BoxCollider2D* col = &Get<BoxCollider2D>(ground);
  switch (GetParam().how) {
    case 0: col->SetEnabled(false); break;
    case 1: ground->transform()->SetPosition({0.0f, -20.0f, 0.0f}); break;
    case 2: col->isTrigger = true; break;
    default:
      // Destroying the body leaves the collider on the object. The object is then moved to x = 50,
      // where its 10 units of width cover 45 to 55 and can no longer hold the crate at x = 0.
      Component::DestroyImmediate(Body(ground));
      ground->transform()->SetPosition({50.0f, 0.0f, 0.0f});
      break;
  }
  PhysicsSteps(30);
  // The crate rested at 0.5, so it must drop more than one unit in the 30 steps, well past where
  // the ground's top was.
  EXPECT_LT(Pos(crate).y, -0.5f);
}
INSTANTIATE_TEST_SUITE_P(Ways, PhysicsWakeTest,
                         testing::Values(WakeCase{"Disabled", 0}, WakeCase{"MovedAway", 1}, WakeCase{"MadeTrigger", 2},
                                         WakeCase{"BodyRemoved", 3}),
                         ByName());

}  // namespace
