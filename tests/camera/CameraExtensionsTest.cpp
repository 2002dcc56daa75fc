// The follow camera's plug-ins: the dead-zone window and the target finder, on the small camera
// rig, with a destroyed target among the found ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/CameraDetectTarget.h"
#include "camera/CameraFollow.h"
#include "camera/CameraFoward.h"
#include "camera/CameraWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "tests/camera/CameraRig.h"

using engine::Vector2;
using engine::Vector3;

namespace {

using CameraWindowTest = cameratest::CameraRigTest;

// Each case builds its own rig and lets the follow settle, so the expected camera place is the
// hero's place minus the window's reach on that side. Aim ahead gives 10 - 1.867 = 8.133. The 2 by
// 1 world-unit window reaches 1 sideways and 0.5 up and down, so a hero at (5, -3) leaves the
// camera at (4, -2.5). Moving that window's centre by 0.5 puts its right edge at 1.5, and the
// camera stops at 3.5.
TEST_F(CameraWindowTest, TheCameraMovesOnlyByHowFarTheAimHasLeftTheWindow) {
  struct Case {
    std::string name;
    engine::Rect rect;
    bool relative;
    Vector3 hero;
    Vector2 camera;  // where the camera settles
  };
  // The view is 7 high and 7 * 16 / 9 wide: the default window reaches 1.867 sideways and 1.05 up
  // and down from the camera's centre.
  const std::vector<Case> cases{
      {"aim inside", {0.0f, 0.0f, 0.3f, 0.3f}, true, {1.5f, -2.9f, 0.0f}, {0.0f, -2.0f}},
      {"aim ahead", {0.0f, 0.0f, 0.3f, 0.3f}, true, {10.0f, -2.0f, 0.0f}, {10.0f - 0.3f * 3.5f * 16.0f / 9.0f, -2.0f}},
      {"world-unit window", {0.0f, 0.0f, 2.0f, 1.0f}, false, {5.0f, -3.0f, 0.0f}, {4.0f, -2.5f}},
      {"shifted window", {0.5f, 0.0f, 2.0f, 1.0f}, false, {5.0f, -2.0f, 0.0f}, {3.5f, -2.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, c.hero);
    auto* window = Add<CameraWindow>(rig.camera);
    window->CameraWindowRect = c.rect;
    // Decides how the rectangle is read: as shares of the view when true, as world units when
    // false.
    window->IsRelativeSizeAndPosition = c.relative;
    Step();
    // Smoothing only approaches its goal, so the camera gets three seconds to settle and is then
    // compared within 2e-3 instead of exactly.
    StepSeconds(3.0f);
    const Vector3 p = rig.camera->transform()->position();
    EXPECT_NEAR(p.x, c.camera.x, 2e-3f);
    EXPECT_NEAR(p.y, c.camera.y, 2e-3f);
    // A second follow camera removes itself while another is alive, so a rig left standing would
    // cost the next case its camera.
    DestroyRig(rig);
  }
}

// Only the sideways position is compared, and the hero stands level with the camera. The scene
// window has its centre at -0.15 and reaches 0.15 to each side, so its right edge is at 0 and a
// hero ahead is outside it from the start.
TEST_F(CameraWindowTest, AnOffWindowOrTheSceneWindowLeavesTheFollowAsItWas) {
  struct Case {
    std::string name;
    engine::Rect rect;
    bool enabled;
  };
  // The play scene's window ends at the camera's centre: sideways the camera follows as without it.
  const std::vector<Case> cases{{"switched off", {0.0f, 0.0f, 0.3f, 0.3f}, false},
                                {"play scene's window", {-0.15f, 0.0f, 0.3f, 0.1f}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {10.0f, -2.0f, 0.0f});
    auto* window = Add<CameraWindow>(rig.camera);
    window->CameraWindowRect = c.rect;
    window->SetEnabled(c.enabled);
    Step();
    float expected = rig.camera->transform()->position().x;
    for (int i = 0; i < 20; ++i) {
      // Calling FixedUpdate directly gives one follow step per pass, so the camera can be compared
      // with the smoothed aim of that same step. A window that held the camera back would show as
      // a gap between the two.
      rig.follow->FixedUpdate();
      const float aim = rig.follow->CameraTargetPositionSmoothed.x;
      expected = aim;  // the plain follow lands on the smoothed aim
      ASSERT_NEAR(rig.camera->transform()->position().x, expected, 1e-4f) << "step " << i;
    }
    // Guards against an empty success: a camera and an aim that both stood still would agree in
    // each step as well.
    EXPECT_GT(expected, 5.0f) << "it has come well along";
    DestroyRig(rig);
  }
}

// The hero is 1 unit ahead, inside the default window's reach of 1.867, so the camera stays at 0
// exactly until the window goes. After that the same gap has to be closed, though the hero has not
// moved.
TEST_F(CameraWindowTest, ADestroyedWindowLeavesTheCamera) {
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {1.0f, -2.0f, 0.0f});
  auto* window = Add<CameraWindow>(rig.camera);
  Step();
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(rig.camera->transform()->position().x, 0.0f) << "held by the window";
  // From here the window pointer dangles; the follow must notice the loss by itself in its next
  // steps.
  engine::Component::DestroyImmediate(window);
  StepSeconds(2.0f);
  EXPECT_NEAR(rig.camera->transform()->position().x, 1.0f, 0.01f) << "follows plainly again";
}

// Adds a finder and findable objects to the camera rig. Some tests let the finder discover objects
// by layer and collider, others hand it transforms through onTargetDetect and need neither.
class CameraDetectTargetTest : public cameratest::CameraRigTest {
 protected:
  // Used both as the object's layer number and, shifted to 1 << 12, as the finder's mask. The two
  // must match or the finder sees nothing.
  static constexpr int kLayer = 12;

  // A found object standing under the view's right edge.
  engine::GameObject* MakeFindable(const std::string& name, Vector3 at) {
    engine::GameObject* go = MakeObject(name);
    go->layer = kLayer;
    go->transform()->SetPosition(at);
    // The collider is what gives a search by layer something to hit. One unit wide, it reaches
    // half a unit to either side of the object's position.
    Add<engine::BoxCollider2D>(go)->size = {1.0f, 1.0f};
    return go;
  }
  CameraDetectTarget* AddFinder(cameratest::Rig& rig) {
    auto* finder = Add<CameraDetectTarget>(rig.camera);
    finder->listTargetDetect = 1 << kLayer;
    return finder;
  }
  // Picks the trace events of one kind. Counting events shows an object added or removed
  // repeatedly, which the final list sizes would hide.
  std::vector<nlohmann::json> Changes(const std::string& change) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : TraceEvents("camera_target_changed")) {
      if (e["change"] == change) out.push_back(e);
    }
    return out;
  }
};

TEST_F(CameraDetectTargetTest, AnObjectSeenStepAfterStepIsAddedOnceAndLetGoWhenDestroyed) {
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {0.0f, -2.0f, 0.0f});
  CameraDetectTarget* finder = AddFinder(rig);
  // Half the view's width, about 6.22, is also the world position of the right edge here, because
  // the camera starts at x = 0.
  const float edge = rig.follow->camWidth / 2.0f;
  engine::GameObject* crate = MakeFindable("Crate", {edge, -3.0f, 0.0f});
  StepSeconds(0.5f);
  // Half a second covers many steps with the crate in reach, yet it may be listed once. The
  // follow's own list holds one more entry, the hero.
  ASSERT_EQ(finder->targetCamera().size(), 1u);
  EXPECT_EQ(finder->targetCamera()[0].Get(), crate->transform());
  EXPECT_EQ(rig.follow->TargetsList.size(), 2u);
  EXPECT_EQ(Changes("added").size(), 1u);
  // Hero at -2 and crate at -3 weigh the same in height, so the middle is -2.5.
  EXPECT_NEAR(rig.follow->TargetsMidPoint().y, -2.5f, 1e-4f) << "the crate pulls the aim";

  engine::Component::Destroy(crate);
  Step();
  StepSeconds(0.5f);
  EXPECT_TRUE(finder->targetCamera().empty());
  ASSERT_EQ(rig.follow->TargetsList.size(), 1u);
  EXPECT_EQ(rig.follow->TargetsList[0].TargetTransform.Get(), rig.hero->transform());
  const auto removed = Changes("removed");
  ASSERT_EQ(removed.size(), 1u);
  // The event's gone flag marks a target that was lost because its object was destroyed.
  EXPECT_EQ(removed[0]["gone"], true);
  EXPECT_NEAR(rig.follow->TargetsMidPoint().y, -2.0f, 1e-4f) << "the hero alone decides again";
}

// Covers removal of a living object. Right after being found the crate must be kept; it may go
// only when the camera has moved beyond it.
TEST_F(CameraDetectTargetTest, AFoundObjectIsLetGoOnceTheCameraHasPassedIt) {
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {0.0f, -2.0f, 0.0f});
  CameraDetectTarget* finder = AddFinder(rig);
  const float edge = rig.follow->camWidth / 2.0f;
  engine::GameObject* crate = MakeFindable("Crate", {edge, -3.0f, 0.0f});
  StepSeconds(0.2f);
  ASSERT_EQ(finder->targetCamera().size(), 1u);
  EXPECT_FALSE(finder->ShoundRemoveTarget(crate->transform()));

  rig.hero->transform()->SetPosition({30.0f, -2.0f, 0.0f});
  // Stops as soon as the finder lets go. The cap of 600 frames, about ten seconds, turns a target
  // that is never released into a failure instead of an endless loop.
  for (int frame = 0; frame < 600 && !finder->targetCamera().empty(); ++frame) Step();
  EXPECT_TRUE(finder->targetCamera().empty());
  EXPECT_GT(rig.camera->transform()->position().x, edge);
  EXPECT_EQ(rig.follow->TargetsList.size(), 1u);
  EXPECT_EQ(Changes("removed").size(), 1u);
}

// With both directions on, the newcomer must be apart in both; with one on, that one alone counts;
// with none, even 5 units of distance do not let it in. A gap of 0.3 is too close and 0.6 is
// enough.
TEST_F(CameraDetectTargetTest, ANewObjectJoinsOnlyWhenItLiesApartFromTheTrackedOnes) {
  struct Case {
    std::string name;
    bool horizontal;
    bool vertical;
    Vector2 apart;
    bool added;
  };
  const std::vector<Case> cases{
      {"both, close", true, true, {0.3f, 0.0f}, false},  {"both, apart both ways", true, true, {0.6f, 0.6f}, true},
      {"both, apart sideways only", true, true, {0.6f, 0.0f}, false},
      {"sideways only", true, false, {0.6f, 0.0f}, true}, {"upwards only", false, true, {0.0f, 0.6f}, true},
      {"neither", false, false, {5.0f, 5.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {0.0f, -2.0f, 0.0f});
    CameraDetectTarget* finder = AddFinder(rig);
    finder->DetectHorizontal = c.horizontal;
    finder->DetectVertical = c.vertical;
    engine::GameObject* first = MakeObject("First");
    first->transform()->SetPosition({3.0f, -3.0f, 0.0f});
    engine::GameObject* second = MakeObject("Second");
    second->transform()->SetPosition({3.0f + c.apart.x, -3.0f + c.apart.y, 0.0f});
    finder->onTargetDetect(first->transform());
    // Reporting the same transform again must not list it twice. The first object joins the empty
    // list whatever the direction flags say, even when both are off.
    finder->onTargetDetect(first->transform());
    ASSERT_EQ(finder->targetCamera().size(), 1u);
    finder->onTargetDetect(second->transform());
    EXPECT_EQ(finder->targetCamera().size(), c.added ? 2u : 1u);
    EXPECT_EQ(rig.follow->TargetsList.size(), c.added ? 3u : 2u);
    // These objects are not part of the rig, so they are cleared separately before the next case
    // makes its own pair.
    engine::Component::DestroyImmediate(first);
    engine::Component::DestroyImmediate(second);
    DestroyRig(rig);
  }
}

TEST_F(CameraDetectTargetTest, ADestroyedTrackedObjectNeitherBlocksNorIsRead) {
  cameratest::Rig rig = Build({0.0f, -2.0f, -10.0f}, {0.0f, -2.0f, 0.0f});
  CameraDetectTarget* finder = AddFinder(rig);
  engine::GameObject* first = MakeObject("First");
  first->transform()->SetPosition({3.0f, -3.0f, 0.0f});
  finder->onTargetDetect(first->transform());
  // Taken while the object still lives, since its transform cannot be asked for afterwards. The
  // handle can still be passed on and reports the loss.
  const engine::Handle<engine::Transform> gone(first->transform());
  engine::Component::DestroyImmediate(first);
  EXPECT_TRUE(finder->ShoundRemoveTarget(gone));

  // A close newcomer is not held back by the object that went away.
  engine::GameObject* second = MakeObject("Second");
  // Only 0.1 from where the first object stood, a distance that would keep it out if that object
  // still counted.
  second->transform()->SetPosition({3.1f, -3.0f, 0.0f});
  finder->onTargetDetect(second->transform());
  // The dead entry is still listed next to the new one; detecting a newcomer does not clear it
  // out. AdjustTargetCam does, and leaves the living target.
  ASSERT_EQ(finder->targetCamera().size(), 2u);
  finder->AdjustTargetCam();
  ASSERT_EQ(finder->targetCamera().size(), 1u);
  EXPECT_EQ(finder->targetCamera()[0].Get(), second->transform());
}

// No rig is built, so the object has no follow to work with. The window must hand the movement
// back unchanged, the finder must stay empty and answer with the zero point, and CameraFoward has
// only to get through the frame.
TEST_F(CameraDetectTargetTest, PlugInsWithoutAFollowCameraDoNothing) {
  engine::GameObject* lone = MakeObject("Lone");
  auto* window = Add<CameraWindow>(lone);
  auto* finder = Add<CameraDetectTarget>(lone);
  Add<CameraFoward>(lone);
  Step();
  const Vector3 delta(1.0f, 2.0f, 0.0f);
  EXPECT_EQ(window->AdjustDelta(0.02f, delta), delta);
  finder->AdjustTargetCam();
  EXPECT_TRUE(finder->targetCamera().empty());
  EXPECT_EQ(finder->CameraTrackingPoint(), Vector2(0.0f, 0.0f));
}

}  // namespace
