// The camera demo scene as the game loads it, with the real hero on his own controls: the camera
// follows him, its borders hold him in view, the arena trigger frames the arena and shuts it,
// and a pipe takes him into the secret area and back with the camera landing on him.
#include <gtest/gtest.h>

#include <string>

#include "camera/CameraFollow.h"
#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "tests/camera/CameraRig.h"

using engine::Vector3;

namespace {

class CameraSceneTest : public cameratest::CameraRigTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadDemoScene(rig_));
    ASSERT_TRUE(Logged(engine::LogLevel::Error).empty()) << Logged(engine::LogLevel::Error).front();
  }

  Vector3 HeroAt() const { return rig_.hero->transform()->position(); }
  Vector3 CameraAt() const { return rig_.camera->transform()->position(); }
  bool HeroInView() const { return rig_.cam->IsVisible(HeroAt()); }

  // Walks on the held button until the hero's x passes `x` (at most `limit` frames), then lets
  // go and lets him come to a stop.
  void WalkRightTo(float x, int limit = 900) {
    Press("right");
    for (int frame = 0; frame < limit && HeroAt().x < x; ++frame) Step();
    Release("right");
    Step(3);
  }
  void SitDown() {
    Tap("down");
    Step(2);
  }

  cameratest::Rig rig_;
};

TEST_F(CameraSceneTest, TheWalkingHeroStaysInViewAndTheBordersTravelWithTheCamera) {
  const float startX = CameraAt().x;
  Press("right");
  StepSeconds(3.0f);

  const Vector3 heroPos = HeroAt();
  const Vector3 camPos = CameraAt();
  EXPECT_GT(heroPos.x, 5.0f) << "the hero walks right";
  EXPECT_GT(camPos.x, startX + 3.0f) << "the camera follows";
  EXPECT_TRUE(HeroInView()) << heroPos.x << "," << heroPos.y << " cam " << camPos.x << "," << camPos.y;
  EXPECT_GT(heroPos.y, -3.5f) << "he stands on the ground";
  EXPECT_TRUE(rig_.controller->grounded);
  const float halfWidth = rig_.cam->orthographicSize * rig_.cam->aspect();
  EXPECT_NEAR(rig_.left->transform()->position().x, camPos.x - halfWidth - 0.5f, 1e-3f);
  EXPECT_NEAR(rig_.right->transform()->position().x, camPos.x + halfWidth + 0.2f, 1e-3f);
}

TEST_F(CameraSceneTest, WalkingBackTheLeftBorderKeepsTheHeroInView) {
  WalkRightTo(8.0f);
  Press("left");
  Step(30);  // past the camera's centre, which was still closing in on him
  const float cameraX = CameraAt().x;
  ASSERT_GT(cameraX, 6.0f);
  StepSeconds(5.0f);
  EXPECT_FLOAT_EQ(CameraAt().x, cameraX) << "never scrolls back";
  EXPECT_TRUE(HeroInView()) << "hero at " << HeroAt().x << ", camera at " << cameraX;
  EXPECT_GT(HeroAt().x, rig_.left->transform()->position().x + 0.5f) << "stopped by the solid left border";
}

TEST_F(CameraSceneTest, WalkingIntoTheArenaFramesItAndShutsItsRightSide) {
  Press("right");
  for (int frame = 0; frame < 900 && !rig_.follow->stop; ++frame) Step();
  ASSERT_TRUE(rig_.follow->stop) << "the arena trigger stops the follow";
  // The trigger stands at 36 and is half a unit wide: met as he reaches it, not before.
  EXPECT_GT(HeroAt().x, 35.0f);
  EXPECT_LT(HeroAt().x, 36.3f);
  StepSeconds(1.2f);
  auto* boxR = rig_.right->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(boxR, nullptr);
  EXPECT_TRUE(boxR->enabled());
  EXPECT_FALSE(boxR->isTrigger);
  const float framedX = 36.0f + 3.5f * 16.0f / 9.0f;
  EXPECT_NEAR(CameraAt().x, framedX, 1e-3f);

  // Still walking right: the shut border holds him, and the camera no longer follows.
  StepSeconds(3.0f);
  Release("right");
  EXPECT_LT(HeroAt().x, rig_.right->transform()->position().x - 0.5f);
  EXPECT_TRUE(HeroInView());
  EXPECT_NEAR(CameraAt().x, framedX, 1e-3f);
}

TEST_F(CameraSceneTest, DownOnAPipeTakesTheHeroIntoTheSecretAreaAndBackWithTheCameraOnHim) {
  SitDown();
  EXPECT_NEAR(HeroAt().x, 0.0f, 0.1f) << "no pipe at the start: he only sits";
  EXPECT_FALSE(GameData::inSecretMap);

  WalkRightTo(9.8f);
  SitDown();
  EXPECT_NEAR(HeroAt().x, 76.0f, 0.05f) << "at the secret area's drop point";
  EXPECT_TRUE(GameData::inSecretMap);
  EXPECT_FALSE(rig_.follow->stop) << "leaving a pipe lets the camera follow again";
  EXPECT_NEAR(CameraAt().x, 76.0f, 0.05f) << "the camera lands on the hero";
  EXPECT_TRUE(HeroInView());

  WalkRightTo(80.0f);
  EXPECT_GT(CameraAt().x, 78.0f) << "and follows him there";

  WalkRightTo(85.8f);
  SitDown();
  EXPECT_NEAR(HeroAt().x, 12.5f, 0.05f) << "back beside the pipe he took";
  EXPECT_FALSE(GameData::inSecretMap);
  EXPECT_NEAR(CameraAt().x, 12.5f, 0.05f) << "the camera jumps back onto him";
  EXPECT_TRUE(HeroInView());
  StepSeconds(1.0f);
  EXPECT_TRUE(rig_.controller->grounded) << "he lands on the main ground";
}

}  // namespace
