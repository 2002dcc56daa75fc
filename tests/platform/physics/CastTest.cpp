// Line and ray casts, box casts and overlap tests: layer masks by number and by name, trigger
// colliders, casts that start inside a collider, and what a hit reports.
#include <gmock/gmock.h>

#include <cmath>

#include "tests/platform/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

// Layer numbers, not masks: a cast takes the bit, so layer 9 is given as 1 << 9, or 512.
constexpr int kMap = 9;
constexpr int kBonus = 10;
constexpr int kPlatform = 11;

// Ground on "Map" with its top at y 0, a coin trigger on "Bonus" at (3, 1), a platform on
// "Platform" at (6, 1), and a hero body on layer 8 with a foot child at (-3, ...).
class PhysicsCastTest : public PhysicsTest {
 protected:
  // Every test starts from this scene, so the numbers in the cases below follow from the sizes and
  // positions given here.
  PhysicsCastTest() {
    Layers::SetName(kMap, "Map");
    Layers::SetName(kBonus, "Bonus");
    Layers::SetName(kPlatform, "Platform");
    Ground()->layer = kMap;
    GameObject* coin = Box("Coin", {3.0f, 1.0f}, {1.0f, 1.0f}, std::nullopt);
    coin->layer = kBonus;
    Get<BoxCollider2D>(coin).isTrigger = true;
    Box("Platform", {6.0f, 1.0f}, {2.0f, 0.5f}, std::nullopt)->layer = kPlatform;
    // Kinematic, so that gravity does not move it during the step below or in the tests.
    hero = Box("Hero", {-3.0f, 2.0f}, {0.5f, 1.0f}, RigidbodyType2D::Kinematic);
    hero->layer = 8;
    // The foot spans y 1.2 to 1.4, just under the hero's lower edge at 1.5, so a line from below
    // meets the foot first. It has no body of its own and belongs to the hero's.
    foot = Box("Foot", {-3.0f, 1.3f}, {0.4f, 0.2f}, std::nullopt, hero->transform());
    foot->layer = 8;
    PhysicsSteps(1);
  }
  GameObject* hero = nullptr;
  GameObject* foot = nullptr;
};

struct LineCase {
  const char* name;
  Vector2 from;
  Vector2 to;
  int mask;                // used when layerName is empty
  const char* layerName;
  const char* hitName;     // empty: no hit
  Vector2 point;
  // When the line starts inside a collider, this points against the line's direction, since no
  // surface was crossed.
  Vector2 normal;
  // Share of the line covered before the hit. For the coin seen from above, the top is at 1.5 and
  // the line runs from 3 to -1, so 1.5 / 4 = 0.375.
  float fraction;
};
class PhysicsLinecastTest : public PhysicsCastTest, public testing::WithParamInterface<LineCase> {};

TEST_P(PhysicsLinecastTest, ReportsTheFirstHit) {
  const LineCase& c = GetParam();
  // The names are compared as text; comparing the char pointers would compare addresses.
  const RaycastHit2D hit = std::string_view(c.layerName).empty() ? Physics2D::Linecast(c.from, c.to, c.mask)
                                                                  : Physics2D::Linecast(c.from, c.to, c.layerName);
  if (std::string_view(c.hitName).empty()) {
    EXPECT_FALSE(hit) << hit.gameObject()->name;
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name, c.hitName);
  EXPECT_EQ(hit.transform(), hit.collider->transform());
  EXPECT_NEAR(hit.point.x, c.point.x, 1e-3f);
  EXPECT_NEAR(hit.point.y, c.point.y, 1e-3f);
  EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
  EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
  // Wide enough for the shortened 0.5833, which stands for 1.75 / 3.
  EXPECT_NEAR(hit.fraction, c.fraction, 2e-3f);
  EXPECT_NEAR(hit.distance, c.fraction * Vector2::Distance(c.from, c.to), 1e-2f);
}
INSTANTIATE_TEST_SUITE_P(
    Lines, PhysicsLinecastTest,
    testing::Values(
        LineCase{"DownOntoMap", {0, 2}, {0, -2}, 1 << kMap, "", "Ground", {0, 0}, {0, 1}, 0.5f},
        LineCase{"MapByName", {0, 2}, {0, -2}, 0, "Map", "Ground", {0, 0}, {0, 1}, 0.5f},
        LineCase{"MaskLeavesMapOut", {0, 2}, {0, -2}, 1 << kPlatform, "", "", {}, {}, 0},
        LineCase{"TooShort", {0, 2}, {0, 0.5f}, 1 << kMap, "", "", {}, {}, 0},
        LineCase{"SeesTriggers", {3, 3}, {3, -1}, 1 << kBonus, "", "Coin", {3, 1.5f}, {0, 1}, 0.375f},
        LineCase{"BonusByName", {1, 1}, {5, 1}, 0, "Bonus", "Coin", {2.5f, 1}, {-1, 0}, 0.375f},
        LineCase{"PlatformByName", {6, 3}, {6, 0}, 0, "Platform", "Platform", {6, 1.25f}, {0, 1}, 0.5833f},
        LineCase{"NearestOfAllLayers", {6, 3}, {6, -1}, Physics2D::AllLayers, "", "Platform", {6, 1.25f}, {0, 1},
                 0.4375f},
        LineCase{"StartInsideReportsIt", {6, 1}, {6, 5}, 1 << kPlatform, "", "Platform", {6, 1}, {0, -1}, 0.0f},
        LineCase{"StartInsideATrigger", {3, 1}, {10, 1}, 1 << kBonus, "", "Coin", {3, 1}, {-1, 0}, 0.0f},
        LineCase{"ChildColliderByItsOwnObject", {-3, 0.5f}, {-3, 5}, 1 << 8, "", "Foot", {-3, 1.2f}, {0, -1},
                 0.7f / 4.5f},
        LineCase{"UnknownLayerName", {0, 2}, {0, -2}, 0, "Nowhere", "", {}, {}, 0}),
    ByName());

TEST_F(PhysicsCastTest, HitOnAChildNamesTheBodyAbove) {
  const RaycastHit2D hit = Physics2D::Linecast({-3.0f, 0.5f}, {-3.0f, 5.0f}, 1 << 8);
  ASSERT_TRUE(hit);
  // The hit names the object that holds the collider, while rigidbody() climbs to the parent that
  // owns the body.
  EXPECT_EQ(hit.gameObject(), foot);
  EXPECT_EQ(hit.rigidbody(), Body(hero));
}

TEST_F(PhysicsCastTest, UnknownLayerNameIsReportedOnce) {
  // Two different kinds of cast use the same unknown name, and together they may log a single
  // error.
  Physics2D::Linecast({0, 2}, {0, -2}, "Nowhere");
  Physics2D::Raycast({0, 2}, {0, -1}, 5.0f, "Nowhere");
  const std::vector<std::string> errors = Logged(LogLevel::Error);
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& l) { return l.find("'Nowhere'") != std::string::npos; }),
            1);
}

struct RayCase {
  const char* name;
  Vector2 origin;
  Vector2 direction;
  float distance;
  bool hits;
  // Share of the distance asked for, not of the direction's length: in the first case the hit is 1
  // unit along a ray of 2, so 0.5, although the direction is 3 long. An endless ray is cut to
  // kMaxCastDistance, so its share is 1 over that.
  float fraction;
};
class PhysicsRaycastTest : public PhysicsCastTest, public testing::WithParamInterface<RayCase> {};

TEST_P(PhysicsRaycastTest, ByDirectionAndLength) {
  const RayCase& c = GetParam();
  const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, 1 << kMap);
  ASSERT_EQ(static_cast<bool>(hit), c.hits);
  if (!c.hits) return;
  EXPECT_EQ(hit.gameObject()->name, "Ground");
  EXPECT_NEAR(hit.fraction, c.fraction, 1e-3f);
  // The same for every hit, as the rays start one unit above the ground.
  EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
}
INSTANTIATE_TEST_SUITE_P(Rays, PhysicsRaycastTest,
                         testing::Values(RayCase{"Reaches", {0, 1}, {0, -3}, 2.0f, true, 0.5f},
                                         RayCase{"Short", {0, 1}, {0, -1}, 0.5f, false, 0},
                                         RayCase{"Endless", {0, 1}, {0, -1}, Physics2D::kInfinity, true,
                                                 1.0f / Physics2D::kMaxCastDistance},
                                         RayCase{"NoDirection", {0, 1}, {0, 0}, 5.0f, false, 0}),
                         ByName());

TEST_F(PhysicsCastTest, BoxCastSweepsTheBox) {
  RaycastHit2D hit = Physics2D::BoxCast({0.0f, 3.0f}, {1.0f, 1.0f}, 0.0f, {0.0f, -1.0f}, 10.0f, 1 << kMap);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name, "Ground");
  // The box's lower side touches the ground when its centre is at 0.5, after 2.5 of the 10 units,
  // so the fraction is 0.25. The centroid is that centre; the point lies on the ground.
  EXPECT_NEAR(hit.fraction, 0.25f, 2e-3f);
  EXPECT_NEAR(hit.distance, 2.5f, 2e-2f);
  EXPECT_NEAR(hit.centroid.y, 0.5f, 2e-2f);
  EXPECT_NEAR(hit.point.y, 0.0f, 2e-2f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);

  // Two units bring the lower side only to 0.5, so the sweep ends short of the ground.
  EXPECT_FALSE(Physics2D::BoxCast({0.0f, 3.0f}, {1.0f, 1.0f}, 0.0f, {0.0f, -1.0f}, 2.0f, 1 << kMap));
  // This box covers y 1 to 2 and the platform's top is at 1.25, so they overlap before any
  // movement.
  hit = Physics2D::BoxCast({6.0f, 1.5f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f}, 5.0f, 1 << kPlatform);
  ASSERT_TRUE(hit) << "a box that starts overlapping hits at once";
  EXPECT_EQ(hit.fraction, 0.0f);
}

TEST_F(PhysicsCastTest, OverlapTests) {
  EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 1.1f})->gameObject()->name, "Coin");
  EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 1.1f}, 1 << kMap), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 3.0f}), nullptr);
  // The platform's top is 0.75 below the circle's centre, so a radius of 0.8 reaches it and 0.6
  // does not.
  EXPECT_EQ(Physics2D::OverlapCircle({6.0f, 2.0f}, 0.8f)->gameObject()->name, "Platform");
  EXPECT_EQ(Physics2D::OverlapCircle({6.0f, 2.0f}, 0.6f), nullptr);
  // The platform begins at x 5 and y 0.75. This area ends at 0.6, just under it; the next one
  // reaches up to 1.1.
  EXPECT_EQ(Physics2D::OverlapArea({4.0f, 0.2f}, {5.2f, 0.6f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapArea({4.0f, 0.5f}, {5.2f, 1.1f})->gameObject()->name, "Platform");
  // Turned by 45 degrees, the unit box reaches 0.707 below its centre: to -0.507 from 0.2, but
  // only to 0.093 from 0.8.
  EXPECT_EQ(Physics2D::OverlapBox({0.0f, 0.2f}, {1.0f, 1.0f}, 45.0f, 1 << kMap)->gameObject()->name, "Ground");
  EXPECT_EQ(Physics2D::OverlapBox({0.0f, 0.8f}, {1.0f, 1.0f}, 45.0f, 1 << kMap), nullptr);
}

TEST_F(PhysicsCastTest, NewCollidersAreSeenBeforeTheNextStep) {
  GameObject* wall = Box("Wall", {-6.0f, 1.0f}, {1.0f, 2.0f}, std::nullopt);
  wall->layer = kMap;
  // No step runs after the wall is made, so the query itself has to take in new colliders and the
  // layer just set.
  EXPECT_EQ(Physics2D::Linecast({-8.0f, 1.0f}, {-4.0f, 1.0f}, 1 << kMap).gameObject(), wall);
}

TEST_F(PhysicsCastTest, CastsAreNotLockedByTheMatrix) {
  // Turns off contacts between the two layers. A cast has only its mask and no layer of its own,
  // so it must still hit.
  Physics2D::IgnoreLayerCollision(8, kMap);
  EXPECT_TRUE(Physics2D::Linecast({0, 2}, {0, -2}, 1 << kMap));
}

}  // namespace
