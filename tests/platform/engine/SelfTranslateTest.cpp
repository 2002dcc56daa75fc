// A move along an object's own axes: its world rotation turns the step, its scale (and its
// parents' scale) does not stretch it.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "tests/support/TestGame.h"

namespace {

using engine::Vector3;

// One row of the table. All turns are about z, so the parent's angle and the object's own simply
// add up.
struct SelfMoveCase {
  const char* name;
  float parentZ;  // the parent's turn about z, degrees
  float ownZ;
  Vector3 parentScale;
  Vector3 ownScale;
  Vector3 step;
  Vector3 moved;  // expected world displacement
};
class SelfTranslateTest : public support::GameTest, public testing::WithParamInterface<SelfMoveCase> {};

TEST_P(SelfTranslateTest, StepsAlongItsOwnTurnedAxesUnscaled) {
  const SelfMoveCase& c = GetParam();
  engine::GameObject* parent = MakeObject("Parent");
  // Off the origin on purpose: the test compares displacement, so a start position other than zero
  // must not matter.
  parent->transform()->SetPosition({1.0f, 2.0f, 0.0f});
  parent->transform()->SetLocalEulerAngles({0.0f, 0.0f, c.parentZ});
  // Set before the child is made, so every case measures its move under the final scale.
  parent->transform()->localScale = c.parentScale;
  engine::GameObject* go = MakeObject("Mover", parent->transform());
  go->transform()->SetLocalEulerAngles({0.0f, 0.0f, c.ownZ});
  go->transform()->localScale = c.ownScale;
  // World position, so the difference below already includes the parent's turn and scale.
  const Vector3 before = go->transform()->position();
  go->transform()->TranslateSelf(c.step);
  const Vector3 d = go->transform()->position() - before;
  EXPECT_NEAR(d.x, c.moved.x, 1e-4f);
  EXPECT_NEAR(d.y, c.moved.y, 1e-4f);
  EXPECT_NEAR(d.z, c.moved.z, 1e-4f);
}
// With turns of 90 and 90 the x axis points at -x, so a step of 1 moves the object by -1. Under a
// parent scaled by 4 the local position has to change by just a quarter of the step for the world
// move to stay 1. The mirrored case shows that a negative scale doesn't reverse the step either.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelfTranslateTest,
    testing::Values(SelfMoveCase{"Unturned", 0, 0, {1, 1, 1}, {1, 1, 1}, {2, 0, 0}, {2, 0, 0}},
                    SelfMoveCase{"TurnedQuarter", 0, 90, {1, 1, 1}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
                    SelfMoveCase{"TurnedByItsParent", 90, 90, {1, 1, 1}, {1, 1, 1}, {1, 0, 0}, {-1, 0, 0}},
                    SelfMoveCase{"OwnScaleIgnored", 0, 0, {1, 1, 1}, {3, 2, 1}, {1, 1, 0}, {1, 1, 0}},
                    SelfMoveCase{"ParentScaleIgnored", 0, 180, {4, 4, 1}, {1, 1, 1}, {1, 0, 0}, {-1, 0, 0}},
                    SelfMoveCase{"MirroredStillForward", 0, 0, {1, 1, 1}, {-1, 1, 1}, {1, 0, 0}, {1, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
