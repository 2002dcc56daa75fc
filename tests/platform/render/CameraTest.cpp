/*
 * Checks how a camera maps world units to screen pixels and back, and which points, renderers and
 * cameras count as visible or current. The cameras come from the shared fixture, at z = -10 with a
 * half height of 3.5 units, and no test draws a frame: all answers are computed from the camera,
 * its transform and the screen size. That size is process-wide and one test changes it, so a hook
 * puts it back around each test.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/render/DebugDraw.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine {
namespace {

// Process-wide drawing state goes back to a fresh process's before and after every test.
const bool kResetRegistered = support::TestGame::AddResetHook([] {
  // The lambda does not run here. The constant exists so that its initialiser registers the hook
  // before main starts the tests.
  Screen::Reset();
  DebugDraw::Reset();
  SortingLayer::Reset();
});

using rendertest::RenderTest;

class CameraTest : public RenderTest {};

// One pair of matching points. The z of the screen point is not a pixel value but the distance in
// front of the camera: a point at z = 0 seen from z = -10 has 10.
struct Conversion {
  const char* name;
  Vector3 cameraAt;
  float size;
  Vector3 world;
  Vector3 screen;  // 1280 x 720: 720 / 7 = 102.857 pixels per unit
};

// The corner case follows from the half width 3.5 * 1280 / 720 = 6.222. The moved camera sits at y
// = 2, so a point at y = 1 is one unit, or 102.857 pixels, below the centre. With size 4.8, a
// point at y = 4.8 is right at the top edge, 720.
TEST_F(CameraTest, WorldAndScreenPointsConvertBothWays) {
  const Conversion cases[] = {
      {"centre", {0, 0, -10}, 3.5f, {0, 0, 0}, {640, 360, 10}},
      {"top right corner", {0, 0, -10}, 3.5f, {6.2222222f, 3.5f, 0}, {1280, 720, 10}},
      {"moved camera", {10, 2, -10}, 3.5f, {10, 1, 0}, {640, 360 - 102.857143f, 10}},
      {"boss zoom 4.8", {0, 0, -10}, 4.8f, {0, 4.8f, 0}, {640, 720, 10}},
  };
  for (const Conversion& c : cases) {
    Camera* cam = MakeCamera();
    cam->transform()->localPosition = c.cameraAt;
    cam->orthographicSize = c.size;
    const Vector3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 0.01f) << c.name;
    EXPECT_NEAR(s.y, c.screen.y, 0.01f) << c.name;
    EXPECT_NEAR(s.z, c.screen.z, 1e-4f) << c.name;
    // The way back starts from the expected screen point and not from s, so a mistake made in both
    // directions cannot cancel itself out.
    const Vector3 back = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-3f) << c.name;
    EXPECT_NEAR(back.y, c.world.y, 1e-3f) << c.name;
    EXPECT_NEAR(back.z, c.world.z, 1e-3f) << c.name;
    // Each round removes its own camera, so the next case starts without a second main camera.
    Component::DestroyImmediate(cam->gameObject());
  }
}

TEST_F(CameraTest, AspectFollowsTheScreenUntilSet) {
  Camera* cam = MakeCamera();
  EXPECT_FLOAT_EQ(cam->aspect(), 1280.0f / 720.0f);
  Screen::SetResolution(1024, 768);
  EXPECT_FLOAT_EQ(cam->aspect(), 1024.0f / 768.0f);
  // The half height stays 3.5 and only the width follows the aspect: 2 * 3.5 * 4 / 3 = 9.33 units.
  EXPECT_NEAR(cam->WorldRect().width, 2 * 3.5f * 4.0f / 3.0f, 1e-4f);
  cam->SetAspect(2.0f);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  cam->ResetAspect();
  EXPECT_FLOAT_EQ(cam->aspect(), 1024.0f / 768.0f);
}

TEST_F(CameraTest, VisibilityIsStrictlyInsideAndInFront) {
  Camera* cam = MakeCamera();
  const float halfW = 3.5f * 1280.0f / 720.0f;
  EXPECT_TRUE(cam->IsVisible({0, 0, 0}));
  EXPECT_TRUE(cam->IsVisible({halfW - 0.01f, 3.49f, 5}));
  EXPECT_FALSE(cam->IsVisible({halfW, 0, 0}));      // on the edge: x is exactly 1
  EXPECT_FALSE(cam->IsVisible({0, -3.5f, 0}));      // y exactly 0
  EXPECT_FALSE(cam->IsVisible({0, 0, -10}));        // at the camera: depth 0
  EXPECT_FALSE(cam->IsVisible({0, 0, -20}));        // behind it
}

// The untagged camera is never main, even when it is the only one. Switching off the component and
// switching off its object are tried separately, since either must be enough.
TEST_F(CameraTest, MainIsTheEnabledOneTaggedMainCamera) {
  GameObject* other = MakeObject("Other");
  Camera* plain = Add<Camera>(other);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* main = MakeCamera();
  EXPECT_EQ(Camera::main(), main);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  main->SetEnabled(true);
  main->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  main->gameObject()->SetActive(true);
  plain->depth = 5;
  main->depth = -1;
  // The count has to hold before front() is called, which is undefined on an empty list.
  ASSERT_EQ(Camera::allCameras().size(), 2u);
  EXPECT_EQ(Camera::allCameras().front(), main);  // lower depth draws first
}

TEST_F(CameraTest, RendererIsVisibleWhenSomeCameraSeesItsBounds) {
  SpriteRenderer* r = MakeSprite("thing", {8, 0, 0}, {2, 2});  // x 7..9
  EXPECT_FALSE(r->isVisible());                                  // no camera at all
  Camera* cam = MakeCamera();                                    // x -6.2..6.2
  EXPECT_FALSE(r->isVisible());
  cam->transform()->localPosition = {1, 0, -10};  // x -5.2..7.2
  EXPECT_TRUE(r->isVisible());
  r->SetEnabled(false);
  EXPECT_FALSE(r->isVisible());
}

TEST_F(CameraTest, ViewportRectangleLimitsWhatACameraCovers) {
  Camera* cam = MakeCamera();
  // The viewport rectangle is in fractions of the screen. The camera gets pixels 640 to 1280, so
  // its centre lands on 640 + 320 = 960, and screen x 640 becomes viewport x 0.
  cam->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);  // right half
  EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 720.0f);
  const Vector3 s = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(s.x, 960.0f, 0.01f);
  EXPECT_NEAR(cam->ScreenToViewportPoint({640, 360, 0}).x, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
