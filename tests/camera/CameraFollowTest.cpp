// The follow camera: forward-only follow, smoothing, height clamps, the pauses, the weighted aim
// and the border boxes, on a small rig of a camera with its two boxes and a hero stand-in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "camera/CameraFollow.h"
#include "camera/UtilsCamera.h"
#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "hero/PlayerDie.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tests/camera/CameraRig.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The share of the gap that one smoothing step closes, from the approach's closed form.
float StepShare(float smoothness, float dt) {
  // Treats the aim as sliding evenly from the camera's place to the new aim during the step, with
  // the camera trailing it exponentially. For dt 0.02 and smoothness 0.15, x is 0.1333 and the
  // share about 0.0638. Neither argument may be zero.
  const float x = dt / smoothness;
  return 1.0f - (1.0f - std::exp(-x)) / x;
}

using CameraFollowTest = cameratest::CameraRigTest;

// A hero exactly level with the centre counts as not ahead, so following sideways needs a strictly
// greater x. For the hero at 4, one step from 0 moves the camera by about 4 * 0.0638 = 0.255.
TEST_F(CameraFollowTest, FollowsForwardOnlyAndAlwaysVertically) {
  struct Case {
    std::string name;
    float heroX;
    bool followsH;
  };
  const std::vector<Case> cases{{"ahead", 4.0f, true}, {"level with the centre", 0.0f, false}, {"behind", -4.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cameratest::Rig rig = Build({0.0f, -2.5f, -10.0f}, {c.heroX, -3.0f, 0.0f});
    Step();  // first frame; a physics step may already have run in it
    // Measured after the first frame, so the expected move starts from where the camera really is,
    // even if that frame has already shifted it.
    const Vector3 p0 = rig.camera->transform()->position();
    rig.follow->FixedUpdate();
    EXPECT_EQ(rig.follow->FollowHorizontal(), c.followsH);
    const Vector3 p = rig.camera->transform()->position();
    if (c.followsH) {
      EXPECT_NEAR(p.x, p0.x + (c.heroX - p0.x) * StepShare(0.15f, 0.02f), 1e-4f);
    } else {
      EXPECT_FLOAT_EQ(p.x, p0.x);
      // Checks against the built position too, so a sideways slip during the first frame would
      // also be caught.
      EXPECT_FLOAT_EQ(p.x, 0.0f);
    }
    EXPECT_NEAR(p.y, p0.y + (-3.0f - p0.y) * StepShare(0.15f, 0.02f), 1e-4f) << "vertical follows either way";
    EXPECT_FLOAT_EQ(p.z, -10.0f);
    DestroyRig(rig);
  }
}

// Pins the step to a plain number, independent of StepShare: a gap of 10 must shrink by roughly
// 0.64 in one fixed step.
TEST_F(CameraFollowTest, OneStepClosesAboutSixPercentOfTheGap) {
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {10.0f, -2.0f, 0.0f});
  Step();
  rig.follow->FixedUpdate();
  EXPECT_NEAR(rig.camera->transform()->position().x, 0.640f, 0.002f);
}

TEST_F(CameraFollowTest, WalkingBackLeavesTheCameraAndWalkingOnResumesAtOnce) {
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {6.0f, -2.0f, 0.0f});
  StepSeconds(2.0f);
  const float reached = rig.camera->transform()->position().x;
  ASSERT_GT(reached, 5.0f);
  // Three units behind the camera, which must hold its x exactly for the whole second.
  rig.hero->transform()->SetPosition({reached - 3.0f, -2.0f, 0.0f});
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(rig.camera->transform()->position().x, reached) << "never scrolls back";
  rig.hero->transform()->SetPosition({reached + 0.5f, -2.0f, 0.0f});
  // Three frames are deliberately few. If the smoothed aim had trailed the hero backwards, it
  // would first have to catch up again and the camera would still be standing.
  Step(3);
  EXPECT_GT(rig.camera->transform()->position().x, reached);
}

// The hero is far outside the permitted band from -3.54 to -1.54, so the camera must rest exactly
// on the nearer limit.
TEST_F(CameraFollowTest, HeightStaysWithinTheLimitsWhileTheAimRunsOn) {
  struct Case {
    std::string name;
    float heroY;
    float limit;
  };
  for (const Case& c : std::vector<Case>{{"far above", 20.0f, -1.54f}, {"far below", -30.0f, -3.54f}}) {
    SCOPED_TRACE(c.name);
    cameratest::Rig rig = Build({0.0f, -2.5f, -10.0f}, {0.0f, c.heroY, 0.0f});
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(rig.camera->transform()->position().y, c.limit);
    // The smoothed aim is kept apart from the clamped camera, so it has gone well past the limit.
    EXPECT_GT(std::fabs(rig.follow->CameraTargetPositionSmoothed.y - c.limit), 5.0f);
    DestroyRig(rig);
  }
}

// With the maximum at -3 below the minimum at -1, no height satisfies both. The maximum wins, so
// the requested -2 ends at -3. The limits act inside SetLocalPosition itself; no frame has to run.
TEST_F(CameraFollowTest, CrossedLimitsLeaveTheCameraAtTheUpperOne) {
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {0.0f, -2.0f, 0.0f});
  rig.follow->maxCamHeight = -3.0f;
  rig.follow->minCamHeight = -1.0f;
  rig.follow->SetLocalPosition({1.0f, -2.0f, -10.0f});
  EXPECT_FLOAT_EQ(rig.camera->transform()->localPosition.y, -3.0f);
}

TEST_F(CameraFollowTest, DoesNotFollowWhileStoppedAutoMovingOrDead) {
  // The real hero, walking right on his own controls (or by himself), for a second and a half
  // after the hold is set (a dead hero hops after half a second). The hold comes after the
  // hero's first frame, which clears his auto-walk.
  struct Case {
    std::string name;
    // A plain function pointer is enough because the lambdas capture nothing and get the rig
    // passed in.
    void (*hold)(cameratest::Rig&);
    bool walksByHimself;
    bool follows;
  };
  const std::vector<Case> cases{
      {"nothing holds it", [](cameratest::Rig&) {}, false, true},
      {"stop flag", [](cameratest::Rig& r) { r.follow->stop = true; }, false, false},
      {"hero walks by himself", [](cameratest::Rig& r) { r.controller->isAutoMove = true; }, true, false},
      {"hero dead", [](cameratest::Rig& r) { r.death->Die(); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cameratest::Rig rig;
    ASSERT_TRUE(LoadDemoScene(rig));
    Step(2);
    c.hold(rig);
    // Both starting places are taken after the hold is set, so movement from the first two frames
    // does not count.
    const Vector3 camera0 = rig.camera->transform()->position();
    const Vector3 hero0 = rig.hero->transform()->position();
    Press("right");
    for (int frame = 0; frame < 90; ++frame) {
      // The self-walking hero is driven by this call in each frame, while the other cases rely on
      // the held key.
      if (c.walksByHimself) rig.controller->MovePlayer(1.0f);
      Step();
    }
    Release("right");
    const Vector3 hero1 = rig.hero->transform()->position();
    // Without this, a hero who never walked would make the three held cases pass for nothing.
    ASSERT_GT(Vector3::Distance(hero0, hero1), 0.5f) << "the hero moved, so a following camera would too";
    const Vector3 camera1 = rig.camera->transform()->position();
    if (c.follows) {
      EXPECT_GT(camera1.x, camera0.x + 1.0f);
    } else {
      // Compares all three axes exactly: a hold stops the vertical follow as well as the
      // horizontal one.
      EXPECT_EQ(camera1, camera0);
    }
  }
}

// The hero's place passed to Build is ahead of the camera and below it, so following it by mistake
// would show on both axes.
TEST_F(CameraFollowTest, WithoutAHeroTheCameraStandsStill) {
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {5.0f, -3.0f, 0.0f}, /*withHero=*/false);
  StepSeconds(0.5f);
  EXPECT_EQ(rig.camera->transform()->position(), Vector3(0.0f, -2.0f, -10.0f));
}

TEST_F(CameraFollowTest, WeightedAimOfTheTargets) {
  // One target of weight 0.5 pulls to half its coordinate, not onto it.
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {8.0f, -2.0f, 0.0f});
  // The aim is 8 * 0.5 = 4. Dividing by the total weight would cancel the half and give 8 again.
  rig.follow->TargetsList[0].TargetInfluenceH = 0.5f;
  Step();
  rig.follow->MoveCameraPos(0.02f);
  EXPECT_FLOAT_EQ(rig.follow->CameraTargetPosition().x, 4.0f);

  // Two targets, the first destroyed: it is dropped and the second alone decides in that step.
  engine::GameObject* other = MakeObject("other");
  other->transform()->SetPosition({20.0f, -2.0f, 0.0f});
  rig.follow->TargetsList[0].TargetInfluenceH = 1.0f;
  rig.follow->AddCameraTarget(other->transform());
  // After this rig.hero must not be used. The follow's list still has the hero's entry, and the
  // next move has to drop it and work out the aim in one go; counting the lost target would pull
  // the aim away from 20.
  engine::Component::DestroyImmediate(rig.hero);
  rig.follow->MoveCameraPos(0.02f);
  ASSERT_EQ(rig.follow->TargetsList.size(), 1u);
  EXPECT_FLOAT_EQ(rig.follow->CameraTargetPosition().x, 20.0f);

  rig.follow->RemoveCameraTarget(other->transform());
  EXPECT_TRUE(rig.follow->TargetsList.empty());
}

// The half second beforehand gives the smoothing an aim near the old hero at 3. If that survived
// the jump to 40, the next step would pull the camera visibly off its new place.
TEST_F(CameraFollowTest, InstantMoveForgetsTheSmoothingHistory) {
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {3.0f, -2.0f, 0.0f});
  StepSeconds(0.5f);
  rig.hero->transform()->SetPosition({40.0f, -3.0f, 0.0f});
  // Takes only x and y; the camera keeps its depth of -10.
  rig.follow->MoveCameraInstantlyToPosition({40.0f, -3.0f});
  EXPECT_EQ(rig.camera->transform()->position(), Vector3(40.0f, -3.0f, -10.0f));
  // Just ahead of the camera, so the sideways follow is active. A hero behind would switch it off
  // and could hide leftover drift.
  rig.hero->transform()->SetPosition({40.01f, -3.0f, 0.0f});
  rig.follow->FixedUpdate();
  EXPECT_NEAR(rig.camera->transform()->position().x, 40.0f, 0.01f) << "no drift from the old aim";
  EXPECT_NEAR(rig.camera->transform()->position().y, -3.0f, 1e-4f);
}

TEST_F(CameraFollowTest, RelativeOffsetAppliesOnlyWhileFollowingHorizontally) {
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {5.0f, -2.0f, 0.0f});
  rig.follow->OffsetX = 0.3f;
  Step();
  rig.follow->FixedUpdate();
  const float width = rig.follow->ScreenSizeInWorldCoordinates().x;
  ASSERT_NEAR(width, 7.0f * 16.0f / 9.0f, 1e-3f);
  // OffsetX is a share of half the view's width: 0.3 * 6.222 = 1.867, which puts the aim at about
  // 6.867.
  EXPECT_NEAR(rig.follow->CameraTargetPosition().x, 5.0f + 0.15f * width, 1e-4f);
  rig.hero->transform()->SetPosition({-5.0f, -2.0f, 0.0f});
  rig.follow->FixedUpdate();
  // With the hero behind, the aim falls back to the camera's own x without the offset. Adding it
  // here would push the camera forward again in each step.
  EXPECT_NEAR(rig.follow->CameraTargetPosition().x, rig.camera->transform()->localPosition.x, 1e-4f);
}

// Half the view is 6.222 wide, so with the camera at 3 the left box stands at -3.722 and the right
// one at 9.422. The gaps of 0.5 and 0.2 differ by side.
TEST_F(CameraFollowTest, BorderBoxesStandJustOutsideTheView) {
  cameratest::Rig rig = Build({3.0f, -2.0f, -10.0f}, {0.0f, -2.0f, 0.0f});
  const float half = 3.5f * 16.0f / 9.0f;
  EXPECT_NEAR(rig.left->transform()->position().x, 3.0f - half - 0.5f, 1e-4f);
  EXPECT_NEAR(rig.right->transform()->position().x, 3.0f + half + 0.2f, 1e-4f);
  EXPECT_NEAR(rig.left->transform()->position().y, -2.0f + 3.5f, 1e-4f) << "at the top edge";
  // The boxes keep z at 0 although the camera sits at -10.
  EXPECT_FLOAT_EQ(rig.right->transform()->position().z, 0.0f);
  EXPECT_FLOAT_EQ(rig.follow->camHeight, 7.0f);
  EXPECT_NEAR(rig.follow->camWidth, 7.0f * 16.0f / 9.0f, 1e-4f);
  // An orthographic size is half the view's height, hence 3.5 for a height of 7.
  EXPECT_FLOAT_EQ(rig.cam->orthographicSize, 3.5f);
  EXPECT_EQ(rig.follow->boxR.Get(), rig.right->GetComponent<engine::BoxCollider2D>());
}

// The newcomer must give way to the existing instance before touching anything they share.
TEST_F(CameraFollowTest, ASecondCameraRemovesItselfAndLeavesTheBoxesAlone) {
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {0.0f, -2.0f, 0.0f});
  const Vector3 left = rig.left->transform()->position();
  engine::GameObject* second = MakeObject("second camera");
  // The handle outlives the object, so its destruction can be checked without following a dangling
  // pointer.
  const engine::Handle<engine::GameObject> secondHandle(second);
  second->transform()->SetPosition({50.0f, -2.0f, -10.0f});
  engine.BeginBatch();
  CameraFollow* extra = Add<CameraFollow>(second);
  // The extra camera gets the first one's box on purpose. Placing it from x = 50 would move it to
  // about 43.28, so the unchanged position below shows it was left alone.
  extra->boxLeft = rig.left->transform();
  extra->player = rig.hero->transform();
  engine.EndBatch();
  Step();
  EXPECT_EQ(CameraFollow::Instance.Get(), rig.follow);
  EXPECT_TRUE(secondHandle.IsDestroyed());
  EXPECT_EQ(rig.left->transform()->position(), left);
  rig.controller->onReSpawn();  // only the first camera hears the hero
}

TEST(UtilsCameraTest, SmallGeometry) {
  EXPECT_FLOAT_EQ(UtilsCamera::AlignToGrid(2.5f, 1.0f), 2.0f);
  EXPECT_FLOAT_EQ(UtilsCamera::AlignToGrid(3.5f, 1.0f), 4.0f);
  EXPECT_FLOAT_EQ(UtilsCamera::AlignToGrid(7.4f, 2.0f), 8.0f);
  EXPECT_TRUE(UtilsCamera::IsInsideRectangle(0, 0, 2, 2, 1, -1)) << "edges are inside";
  EXPECT_FALSE(UtilsCamera::IsInsideRectangle(0, 0, 2, 2, 1.01f, 0));
  EXPECT_FALSE(UtilsCamera::IsInsideCircle(0, 0, 1, 1, 0)) << "the rim is outside";
  // The squares add up to 0.49 + 0.49 = 0.98, just under the radius squared of 1.
  EXPECT_TRUE(UtilsCamera::IsInsideCircle(0, 0, 1, 0.7f, 0.7f));
  EXPECT_EQ(UtilsCamera::GetVectorsSum({{1, 2, 3}, {4, 5, 6}}), Vector3(5, 7, 9));
  // A null camera gives a zero size.
  EXPECT_EQ(UtilsCamera::GetScreenSizeInWorldCoords(nullptr, 10.0f), Vector2(0, 0));
}

}  // namespace
