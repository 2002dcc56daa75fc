// The camera demo scene as the game loads it: the hero stand-in walks right and stays in view.
#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "camera/CameraFollow.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/engine/SceneData.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tests/support/TestGame.h"

namespace {

class CameraSceneTest : public support::GameTest {
 protected:
  CameraSceneTest() {
    static const bool registered = [] {
      app::RegisterGameComponents();
      return true;
    }();
    (void)registered;
    engine::RegisterSceneFile("CameraTest");
  }
  ~CameraSceneTest() override { engine::Screen::Reset(); }
};

TEST_F(CameraSceneTest, TheWalkingStandInStaysInViewAndTheBordersTravelWithTheCamera) {
  ASSERT_TRUE(LoadScene("CameraTest"));
  EXPECT_TRUE(Logged(engine::LogLevel::Error).empty());
  CameraFollow* follow = CameraFollow::Instance.Get();
  ASSERT_NE(follow, nullptr);
  engine::GameObject* hero = engine::GameObject::FindWithTag("BrumoPlayer");
  ASSERT_NE(hero, nullptr);
  const float startX = follow->transform()->position().x;

  StepSeconds(3.0f);

  const engine::Vector3 heroPos = hero->transform()->position();
  const engine::Vector3 camPos = follow->transform()->position();
  EXPECT_GT(heroPos.x, 5.0f) << "the stand-in walks right";
  EXPECT_GT(camPos.x, startX + 3.0f) << "the camera follows";
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->IsVisible(heroPos)) << heroPos.x << "," << heroPos.y << " cam " << camPos.x << "," << camPos.y;
  EXPECT_GT(heroPos.y, -4.5f) << "he stands on the ground";
  const float halfWidth = cam->orthographicSize * cam->aspect();
  EXPECT_NEAR(follow->boxLeft->position().x, camPos.x - halfWidth - 0.5f, 1e-3f);
  EXPECT_NEAR(follow->boxRight->position().x, camPos.x + halfWidth + 0.2f, 1e-3f);
}

TEST_F(CameraSceneTest, WalkingIntoTheArenaFramesItAndDownJumpsIntoTheSecretArea) {
  ASSERT_TRUE(LoadScene("CameraTest"));
  CameraFollow* follow = CameraFollow::Instance.Get();
  engine::GameObject* hero = engine::GameObject::FindWithTag("BrumoPlayer");
  ASSERT_TRUE(follow && hero);
  Press("right");
  for (int frame = 0; frame < 900 && !follow->stop; ++frame) Step();
  ASSERT_TRUE(follow->stop) << "the arena trigger stops the follow";
  EXPECT_GE(hero->transform()->position().x, 36.0f);
  StepSeconds(1.2f);
  Release("right");
  auto* boxR = follow->boxRight->gameObject()->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(boxR, nullptr);
  EXPECT_FALSE(boxR->isTrigger);
  EXPECT_NEAR(follow->transform()->position().x, 36.0f + 3.5f * 16.0f / 9.0f, 1e-3f);

  Tap("down");
  Step(2);
  EXPECT_FALSE(follow->stop) << "leaving a pipe lets the camera follow again";
  EXPECT_NEAR(follow->transform()->position().x, 76.0f, 0.05f) << "the camera lands on the hero";
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->IsVisible(hero->transform()->position()));
}

}  // namespace
