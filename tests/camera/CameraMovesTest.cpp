// The camera's own moves on game events: the boss arena, the secret areas, respawns, pipes and
// the shake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/CameraFollow.h"
#include "core/GameData.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tests/camera/CameraRig.h"

using engine::Vector2;
using engine::Vector3;

namespace {

using CameraMovesTest = cameratest::CameraRigTest;

// One screen shape and the half height its view should end with. The point given to SetCamMeetBoss
// ends up on the view's left edge, so the camera's centre stands half a view width to its right:
// at 4:3 that is 4.8 * 4 / 3 = 6.4, and an arena at 20 puts the camera at 26.4.
struct ArenaCase {
  std::string name;
  int width;
  int height;
  float halfHeight;  // of the view once framed
};
// GoogleTest finds this through the argument's namespace and prints the case's name in failures
// instead of a dump of its bytes.
void PrintTo(const ArenaCase& c, std::ostream* os) { *os << c.name; }

// TEST_P needs a fixture that also carries the parameter, so the rig fixture gets the parameter
// interface beside it.
class CameraArenaTest : public cameratest::CameraRigTest, public ::testing::WithParamInterface<ArenaCase> {};

TEST_P(CameraArenaTest, FramesTheArenaAndClosesItsRightSide) {
  const ArenaCase& c = GetParam();
  engine::Screen::SetResolution(c.width, c.height);
  // Both values are cast first because whole-number division would turn 1024 / 768 into 1 and
  // shift the expected positions.
  const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
  cameratest::Rig rig = Build({10.0f, -2.0f, -10.0f}, {18.0f, -3.0f, 0.0f});
  StepSeconds(0.5f);  // follows a little, up and down too
  auto* boxR = rig.right->GetComponent<engine::BoxCollider2D>();

  rig.follow->SetCamMeetBoss({20.0f, -2.5f});
  EXPECT_TRUE(rig.follow->stop);
  EXPECT_FALSE(boxR->enabled()) << "the right border opens while the camera slides";
  // The slide is checked twice, at 0.5 s while it is under way and at 1.2 s when it has ended,
  // because the border must not close in between.
  StepSeconds(0.5f);
  EXPECT_FALSE(boxR->enabled());
  StepSeconds(0.7f);

  const Vector3 p = rig.camera->transform()->position();
  EXPECT_NEAR(rig.cam->orthographicSize, c.halfHeight, 1e-4f);
  EXPECT_NEAR(p.x, 20.0f + c.halfHeight * aspect, 1e-3f);
  // The arena point's own height of -2.5 has no say here, and neither has the hero's -3, which the
  // camera was following before.
  EXPECT_NEAR(p.y, -2.0f, 1e-4f) << "back at its height at creation";
  EXPECT_TRUE(boxR->enabled());
  EXPECT_FALSE(boxR->isTrigger) << "solid: the hero cannot leave to the right";
  // The border's centre lies 0.2 outside the view and the rig makes the box 1 unit wide, so its
  // inner face reaches 0.3 into the view. At 4:3 the centre is at 26.4 + 6.4 + 0.2 = 33.
  EXPECT_NEAR(rig.right->transform()->position().x, p.x + c.halfHeight * aspect + 0.2f, 1e-3f);

  // Following has ended for good.
  rig.hero->transform()->SetPosition({p.x + 3.0f, -3.0f, 0.0f});
  StepSeconds(0.5f);
  EXPECT_NEAR(rig.camera->transform()->position().x, p.x, 1e-4f);
}

// The case names become part of the test names, so they hold letters and underscores but no
// spaces.
INSTANTIATE_TEST_SUITE_P(Screens, CameraArenaTest,
                         ::testing::Values(ArenaCase{"four_by_three_zooms", 1024, 768, 4.8f},
                                           ArenaCase{"three_by_two_zooms", 1080, 720, 4.8f},
                                           ArenaCase{"sixteen_by_nine_slides_only", 1280, 720, 3.5f}),
                         [](const auto& p) { return p.param.name; });

// The left box's centre stands 0.5 outside the view and the box is 1 unit wide, which puts its
// inner face right on the view's edge. Here the centre is at 26.4 - 6.4 - 0.5 = 19.5 and the face
// at 20, the arena point itself.
TEST_F(CameraMovesTest, NarrowArenaPutsTheLeftBorderAtTheZoomedViewsEdge) {
  engine::Screen::SetResolution(1024, 768);
  cameratest::Rig rig = Build({20.0f, -2.0f, -10.0f}, {20.0f, -2.0f, 0.0f});
  Step();
  rig.follow->SetCamMeetBoss({20.0f, -2.0f});
  StepSeconds(1.2f);
  const float halfWidth = 4.8f * 4.0f / 3.0f;
  // The box is a child of the camera, so it travelled with the slide.
  EXPECT_NEAR(rig.left->transform()->position().x, rig.camera->transform()->position().x - halfWidth - 0.5f, 1e-3f);
}

TEST_F(CameraMovesTest, PipeTravelPausesAndThenLandsOnTheHeroWithinTheLimits) {
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {2.0f, -2.0f, 0.0f});
  Step();
  rig.controller->onEnterTeleportPortal();
  EXPECT_TRUE(rig.follow->stop);
  // Moved far off during the pause, so that a camera still following him would give itself away in
  // the next half second.
  rig.hero->transform()->SetPosition({30.0f, 0.0f, 0.0f});
  StepSeconds(0.5f);
  EXPECT_EQ(rig.camera->transform()->position(), Vector3(0.0f, -2.0f, -10.0f));

  rig.controller->onExitTeleportPortal();
  EXPECT_FALSE(rig.follow->stop);
  // No frame runs between leaving the pipe and this check, so the jump must happen inside the
  // call. The hero's height of 0 is cut to the camera's upper limit of -1.54.
  EXPECT_EQ(rig.camera->transform()->position(), Vector3(30.0f, -1.54f, -10.0f));
  StepSeconds(0.5f);
  EXPECT_NEAR(rig.camera->transform()->position().x, 30.0f, 1e-4f) << "no pull back towards the old view";
}

// Kind 3 ignores the marker and stands 4 units right of the drop point, 10 + 4 = 14. Kind 8 takes
// the marker's x but not its height of 9, and without a marker the camera keeps its place.
TEST_F(CameraMovesTest, SecretAreaViewFromTheDropPointOrTheMarkedCentre) {
  struct Case {
    std::string name;
    int typeUnderMap;
    bool marker;
    float x;
  };
  const std::vector<Case> cases{{"drop point", 3, true, 14.0f},
                                {"marked centre", 8, true, 55.0f},
                                {"no marked centre: stays", 8, false, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::typeUnderMap = c.typeUnderMap;
    GameData::fallDownPos = {10.0f, -3.0f, 0.0f};
    engine::GameObject* centre = nullptr;
    if (c.marker) {
      centre = MakeObject("centre");
      centre->tag = "posCenterHiddenMap";
      centre->transform()->SetPosition({55.0f, 9.0f, 0.0f});
    }
    cameratest::Rig rig = Build({1.0f, 5.0f, -10.0f}, {1.0f, -2.0f, 0.0f});
    // Keeps the follow from moving the camera during the one frame that has to run before the
    // call.
    rig.follow->stop = true;
    Step();  // the first frame reads the secret-area kind
    rig.follow->SetCameraHiddenMap();
    // An x of 1 is where the rig was built, so it marks the case that stays, and there the height
    // stays at 5 as well.
    EXPECT_EQ(rig.camera->transform()->position(), Vector3(c.x, c.x == 1.0f ? 5.0f : -1.54f, -10.0f));
    DestroyRig(rig);
    // A marker left over from the second case would still be there in the third, which expects
    // none.
    if (centre) engine::Component::DestroyImmediate(centre);
  }
}

TEST_F(CameraMovesTest, RespawnJumpsOntoTheHeroWithTheOffset) {
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {0.0f, -2.0f, 0.0f});
  rig.follow->OffsetX = 0.5f;
  Step();
  rig.hero->transform()->SetPosition({12.0f, -3.0f, 0.0f});
  rig.controller->onReSpawn();
  // OffsetX counts in half view widths: 0.5 of a half is a quarter of the full width.
  const float offset = 0.25f * rig.follow->ScreenSizeInWorldCoordinates().x;
  EXPECT_EQ(rig.camera->transform()->position(), Vector3(12.0f + offset, -3.0f, -10.0f));
}

TEST_F(CameraMovesTest, CenterTargetOnStartJumpsBeforeTheFirstFrame) {
  engine::Screen::Reset();
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {7.0f, -3.0f, 0.0f});
  rig.follow->CenterTargetOnStart = true;
  // With the follow stopped, the jump can come from nothing but CenterTargetOnStart. Both flags
  // are set after Build and before the first frame, in time for the camera's start.
  rig.follow->stop = true;
  Step();
  EXPECT_EQ(rig.camera->transform()->position(), Vector3(7.0f, -3.0f, -10.0f));
}

TEST_F(CameraMovesTest, AGoneCameraNoLongerHearsTheHero) {
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {5.0f, -2.0f, 0.0f});
  Step();
  engine::Component::DestroyImmediate(rig.camera);
  // Would reach freed memory if the camera had stayed in the hero's observers.
  rig.controller->onReSpawn();
  rig.controller->onExitTeleportPortal();
  EXPECT_FALSE(CameraFollow::Instance);
}

// Runs a routine on its own object, as a boss runs the camera's shake.
class ShakeCaller final : public engine::Component {};

// The routine moves the camera once as soon as it is started, so the first pass of the loop
// already sees it displaced before any Step. Stopping the follow leaves the shake as the sole
// mover.
TEST_F(CameraMovesTest, ShakeWalksByLittleStepsAndEndsWhereItBegan) {
  cameratest::Rig rig = Build({4.0f, -2.0f, -10.0f}, {4.0f, -2.0f, 0.0f});
  rig.follow->stop = true;
  Step();
  ShakeCaller* caller = Add<ShakeCaller>(MakeObject("boss"));
  const Vector3 start = rig.camera->transform()->position();
  caller->StartCoroutine(rig.follow->Shake(0.2f, 0.2f));
  int displaced = 0;
  Vector3 previous = start;
  // The cap of 20 keeps a shake that fails to end from hanging the test; the expected run leaves
  // the loop on its twelfth pass.
  for (int frame = 0; frame < 20; ++frame) {
    const Vector3 p = rig.camera->transform()->position();
    if (p == start) break;
    ++displaced;
    // The bounds hold from one frame to the next, not from the start, so the steps add up: eleven
    // of them can carry the camera at most 11 * 0.018 = 0.198 to the left. The 1e-5 absorbs float
    // rounding.
    EXPECT_GE(p.x - previous.x, -0.018f - 1e-5f);
    EXPECT_LE(p.x - previous.x, 0.016f + 1e-5f);
    EXPECT_GE(p.y - previous.y, -0.03f - 1e-5f);
    EXPECT_LE(p.y - previous.y, 0.02f + 1e-5f);
    EXPECT_FLOAT_EQ(p.z, start.z);
    previous = p;
    Step();
  }
  EXPECT_EQ(displaced, 11) << "elapsed counts frames, and ten 0.02 steps stay below 0.2";
  EXPECT_EQ(rig.camera->transform()->position(), start);
}

// The routine belongs to the boss object, so destroying the camera does not stop it from outside.
// Seven frames of 0.02 make 0.14 of its 1.0 duration, so a count of zero means it noticed the loss
// and ended by itself.
TEST_F(CameraMovesTest, ShakeOutlivingTheCameraEndsQuietly) {
  cameratest::Rig rig = Build({4.0f, -2.0f, -10.0f}, {4.0f, -2.0f, 0.0f});
  Step();
  ShakeCaller* caller = Add<ShakeCaller>(MakeObject("boss"));
  caller->StartCoroutine(rig.follow->Shake(1.0f, 0.2f));
  Step(2);
  engine::Component::DestroyImmediate(rig.camera);
  Step(5);
  EXPECT_EQ(engine.RoutineCount(), 0u);
}

}  // namespace
