// The layer collision matrix: the pairs the game switches, switches acting on contacts that
// exist, the last switch winning, and the matrix outliving a scene load.
#include <gmock/gmock.h>

#include "tests/platform/physics/PhysicsFixture.h"

using namespace physicstest;
using testing::Contains;
using testing::Not;

namespace {

// Sets layers on small scenes, switches pairs through Physics2D::IgnoreLayerCollision and watches
// the result in contact logs, body heights and the mask bits. The parameterised test holds one
// solid contact and one trigger overlap at the same time, so a single switch has to end both.
// Later tests cover contacts that have yet to form, a second scene and refused layer numbers. Each
// test that simulates sets its layers before stepping, so contacts form under the intended pair.
struct LayerPair {
  int mover;
  int other;
};
class PhysicsLayerPairTest : public PhysicsTest, public testing::WithParamInterface<LayerPair> {};

TEST_P(PhysicsLayerPairTest, SwitchActsAtOnceOnContactsAndTriggers) {
  const LayerPair& p = GetParam();
  GameObject* ground = Ground();
  ground->layer = p.other;
  GameObject* zone = Box("Zone", {5.0f, 0.5f}, {1.0f, 1.0f}, std::nullopt);
  zone->layer = p.other;
  Get<BoxCollider2D>(zone).isTrigger = true;
  GameObject* hero = Box("Hero", {0.0f, 0.5f});
  hero->layer = p.mover;
  hero->AddComponent<ContactLog>();
  GameObject* sensor = Box("Sensor", {5.0f, 0.5f}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
  sensor->layer = p.mover;
  sensor->AddComponent<ContactLog>();
  // The hero starts exactly on the ground and the sensor inside the zone, so a few steps are
  // enough to get past Enter to Stay. Both contacts must exist before the switch, or there would
  // be nothing to exit.
  PhysicsSteps(5);
  std::vector<std::string> log = TakeLog();
  ASSERT_THAT(log, Contains("Hero CollisionStay Ground"));
  ASSERT_THAT(log, Contains("Sensor TriggerStay Zone"));

  Physics2D::IgnoreLayerCollision(p.mover, p.other);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(p.other, p.mover)) << "a pair is switched both ways";
  PhysicsSteps(1);
  // TakeLog empties the log as it reads, so what is checked here comes from the single step after
  // the switch.
  log = TakeLog();
  EXPECT_THAT(log, Contains("Hero CollisionExit Ground"));
  EXPECT_THAT(log, Contains("Sensor TriggerExit Zone"));
  PhysicsSteps(20);
  log = TakeLog();
  EXPECT_THAT(log, Not(Contains("Sensor TriggerStay Zone")));
  EXPECT_THAT(log, Not(Contains("Hero CollisionStay Ground")));
  EXPECT_LT(Pos(hero).y, 0.0f) << "the hero falls through the ground";

  // Switched back with the layers swapped, to show that undoing a pair does not depend on the
  // order used to set it. Only the sensor is checked afterwards, as the hero has already sunk into
  // the ground.
  Physics2D::IgnoreLayerCollision(p.other, p.mover, false);
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(p.mover, p.other));
  PhysicsSteps(1);
  EXPECT_THAT(TakeLog(), Contains("Sensor TriggerEnter Zone"));
}
INSTANTIATE_TEST_SUITE_P(GamePairs, PhysicsLayerPairTest,
                         testing::Values(LayerPair{8, 11}, LayerPair{8, 12}, LayerPair{8, 17}, LayerPair{8, 18},
                                         LayerPair{8, 19}, LayerPair{8, 20}, LayerPair{8, 22}, LayerPair{8, 25},
                                         LayerPair{8, 26}, LayerPair{9, 11}, LayerPair{9, 12}),
                         [](const testing::TestParamInfo<LayerPair>& i) {
                           // LayerPair has no name field for ByName to read, so the name is built
                           // from the numbers: {8, 11} gives 8with11.
                           return std::to_string(i.param.mover) + "with" + std::to_string(i.param.other);
                         });

TEST_F(PhysicsTest, TheLastSwitchWins) {
  Physics2D::IgnoreLayerCollision(8, 12);
  Physics2D::IgnoreLayerCollision(12, 8, true);
  Physics2D::IgnoreLayerCollision(8, 12, false);
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 12));
  Physics2D::IgnoreLayerCollision(8, 12, false);
  Physics2D::IgnoreLayerCollision(8, 12, true);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 12));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9)) << "other pairs are left alone";
  // A set bit in the mask means the two layers meet, so ignoring 12 clears bit 12 and leaves bit 9
  // set.
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(8) & (1 << 12), 0);
  EXPECT_NE(Physics2D::GetLayerCollisionMask(8) & (1 << 9), 0);
}

TEST_F(PhysicsTest, NewContactsFollowTheMatrixToo) {
  Physics2D::IgnoreLayerCollision(8, 26);
  GameObject* block = Ground("Block");
  block->layer = 26;
  GameObject* hero = Box("Hero", {0.0f, 2.0f});
  hero->layer = 8;
  // The enemy is the control: layer 12 still meets 26, so it lands with its centre at 0.5 while
  // the hero drops through the same block.
  GameObject* enemy = Box("Enemy", {3.0f, 2.0f});
  enemy->layer = 12;
  PhysicsSteps(60);
  EXPECT_LT(Pos(hero).y, -1.0f);
  EXPECT_NEAR(Pos(enemy).y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, MatrixOutlivesASceneLoad) {
  auto build = [this] {
    GameObject* ground = Ground();
    ground->layer = 12;
    Box("Hero", {0.0f, 2.0f})->layer = 8;
  };
  engine.RegisterScene("First", build);
  engine.RegisterScene("Second", build);
  ASSERT_TRUE(LoadScene("First"));
  // Switched between the two loads, so the hero of the second scene falls only if the load keeps
  // the matrix.
  Physics2D::IgnoreLayerCollision(8, 12);
  ASSERT_TRUE(LoadScene("Second"));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 12));
  PhysicsSteps(60);
  EXPECT_LT(Pos(GameObject::Find("Hero")).y, -1.0f);
}

TEST_F(PhysicsTest, LayersOutOfRangeAreRefused) {
  // 32 is the first number past the end and -1 the last before the start. Both must be refused
  // with the matrix unchanged: a mask of -1 has all 32 bits set, so every layer still meets every
  // other.
  Physics2D::IgnoreLayerCollision(8, 32);
  Physics2D::IgnoreLayerCollision(-1, 3);
  EXPECT_THAT(Logged(LogLevel::Error), Contains(testing::HasSubstr("layers are 0 to 31")));
  for (int l = 0; l < 32; ++l) EXPECT_EQ(Physics2D::GetLayerCollisionMask(l), -1);
}

}  // namespace
