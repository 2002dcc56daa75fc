// The hinge: a pin made when the joint is switched on, with angle limits counted from then.
#include <gmock/gmock.h>

#include <cmath>

#include "platform/physics/HingeJoint2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

// Builds small scenes of boxes, runs fixed physics steps and checks where a pinned body ends up.
// The parameterised case switches the joint off before the first step and on later, so the pin is
// taken from a known level pose. The other tests cover release of a hanging body and a pin that
// follows a second body.
struct HingeCase {
  const char* name;
  bool useLimits;
  float settlesNear;  // degrees after the swing has been damped
};
class PhysicsHingeTest : public PhysicsTest, public testing::WithParamInterface<HingeCase> {};

// A collapsing platform: held kinematic, then pinned at its left end and let go.
TEST_P(PhysicsHingeTest, PinnedPlatformSwingsDownAroundItsAnchor) {
  GameObject* plank = Box("Plank", {0.0f, 0.0f}, {2.0f, 0.2f}, RigidbodyType2D::Kinematic);
  auto* hinge = plank->AddComponent<HingeJoint2D>();
  hinge->anchor = {-1.0f, 0.0f};
  hinge->useLimits = GetParam().useLimits;
  hinge->limits = {-30.0f, 30.0f};
  hinge->SetEnabled(false);
  PhysicsSteps(10);
  EXPECT_FALSE(hinge->IsJoined());
  EXPECT_EQ(Pos(plank).y, 0.0f);

  // Joined while the plank is still level, so level counts as angle 0. Gravity then turns it
  // clockwise: -90 hanging free, -30 at the lower limit.
  hinge->SetEnabled(true);
  Body(plank)->SetKinematic(false);
  PhysicsSteps(1);
  ASSERT_TRUE(hinge->IsJoined());
  EXPECT_EQ(hinge->connectedAnchor, Vector2(-1.0f, 0.0f)) << "pinned to the world where the anchor was";
  PhysicsSteps(50);
  // Drag comes after one second of free swing (50 steps of 0.02 s), so the plank settles within
  // the next four.
  Body(plank)->angularDrag = 10.0f;
  PhysicsSteps(200);
  const Vector3 end = plank->transform()->TransformPoint({-1.0f, 0.0f, 0.0f});
  EXPECT_NEAR(end.x, -1.0f, 0.02f);
  EXPECT_NEAR(end.y, 0.0f, 0.02f);
  EXPECT_NEAR(hinge->jointAngle(), GetParam().settlesNear, 2.0f);
}
INSTANTIATE_TEST_SUITE_P(Hinges, PhysicsHingeTest,
                         testing::Values(HingeCase{"Free", false, -90.0f}, HingeCase{"Limited", true, -30.0f}),
                         ByName());

TEST_F(PhysicsTest, SwitchingTheHingeOffLetsTheBodyFall) {
  GameObject* lamp = Box("Lamp", {0.0f, 0.0f}, {0.5f, 0.5f});
  auto* hinge = lamp->AddComponent<HingeJoint2D>();
  hinge->anchor = {0.0f, 1.0f};
  PhysicsSteps(60);
  EXPECT_NEAR(Pos(lamp).y, 0.0f, 0.05f) << "it hangs";
  hinge->SetEnabled(false);
  PhysicsSteps(30);
  EXPECT_LT(Pos(lamp).y, -1.0f);
}

TEST_F(PhysicsTest, HingeToAnotherBody) {
  GameObject* post = Box("Post", {0.0f, 0.0f}, {0.2f, 0.2f}, RigidbodyType2D::Kinematic);
  GameObject* flag = Box("Flag", {1.0f, 0.0f}, {1.0f, 0.2f});
  auto* hinge = flag->AddComponent<HingeJoint2D>();
  // The anchor lies half a unit beyond the flag's left edge, at world (0, 0), the post's centre.
  hinge->anchor = {-1.0f, 0.0f};
  hinge->connectedBody = Body(post);
  PhysicsSteps(5);
  post->transform()->SetPosition({3.0f, 1.0f, 0.0f});  // the post jumps; the flag hangs on
  PhysicsSteps(200);
  const Vector3 pin = flag->transform()->TransformPoint({-1.0f, 0.0f, 0.0f});
  EXPECT_NEAR(pin.x, 3.0f, 0.05f);
  EXPECT_NEAR(pin.y, 1.0f, 0.05f);
}

}  // namespace
