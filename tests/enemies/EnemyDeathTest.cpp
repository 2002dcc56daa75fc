// The two deaths of the classic enemy by kind: the stomp death Die and the knock-off death Die2,
// their layers, bodies, fades and score.
#include <cmath>

#include "enemies/Bird.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemytest {
namespace {

// Kills each kind of enemy by a stomp or a knock-off and compares layer, body, collider, rotation
// and score right after the call, then follows the fade in time. A row holds the complete expected
// state, because the kinds override the common deaths differently: a knocked-off frog, for
// instance, keeps its box and stays upright.
struct DeathCase {
  const char* name;
  const char* enemy;
  bool knockOff;  // Die2, else Die
  int layer;
  bool kinematic;
  bool boxEnabled;
  float gravity;
  bool upsideDown;
  float score;
  float fadeSeconds;
};
class EnemyDeathTest : public EnemyTest, public testing::WithParamInterface<DeathCase> {};

TEST_P(EnemyDeathTest, DiesOnceAndFadesOut) {
  const DeathCase& c = GetParam();
  Enemy* enemy = Spawn(c.enemy, {0.0f, 0.3f});
  GameObject* go = enemy->gameObject();
  // Taken before the death, because a stomp lowers it and a knock-off does not.
  const int hits = enemy->totalHit;
  if (c.knockOff) {
    enemy->Die2();
    enemy->Die2();
  } else {
    enemy->Die();
    enemy->Die();
    // A knock-off after a stomp must change nothing: it would otherwise move a walker to layer 12
    // and add its 100.
    enemy->Die2();
  }
  EXPECT_TRUE(Dead(enemy));
  EXPECT_EQ(go->layer, c.layer);
  EXPECT_EQ(Body(enemy).isKinematic(), c.kinematic);
  EXPECT_EQ(Ref(enemy->box).enabled(), c.boxEnabled);
  EXPECT_FLOAT_EQ(Body(enemy).gravityScale, c.gravity);
  // The absolute value accepts a half turn given as 180 or as -180.
  EXPECT_NEAR(std::fabs(enemy->transform()->localEulerAngles().z), c.upsideDown ? 180.0f : 0.0f, 0.01f);
  EXPECT_EQ(enemy->totalHit, c.knockOff ? hits : hits - 1) << "one hit for the one death that ran";
  EXPECT_FLOAT_EQ(GameData::scores, c.score);

  // Looks 0.2 s before and after the end of the fade: for 0.5 s that is at 0.3 s, still active but
  // under half visible, and at 0.7 s, switched off.
  StepSeconds(c.fadeSeconds - 0.2f);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_LT(Need<engine::SpriteRenderer>(go).color.a, 0.5f);
  StepSeconds(0.4f);
  EXPECT_FALSE(go->activeSelf()) << "switched off, not destroyed";
  EXPECT_FALSE(go->IsDestroyed());
}
// Stomp rows expect a score of 0 because Die itself adds none; only the knock-off pays.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EnemyDeathTest,
    testing::Values(
        DeathCase{"WalkerStomped", "walker", false, 23, true, true, 0.0f, false, 0.0f, 0.5f},
        DeathCase{"WalkerKnockedOff", "walker", true, 12, false, false, 1.5f, true, 100.0f, 5.2f},
        DeathCase{"ShellKnockedOff", "Turtle", true, 12, false, false, 1.5f, true, 200.0f, 5.2f},
        DeathCase{"FrogStomped", "frog", false, 23, false, true, 1.0f, false, 0.0f, 0.5f},
        DeathCase{"FrogKnockedOff", "frog", true, 23, false, true, 1.0f, false, 150.0f, 5.2f},
        DeathCase{"BirdStomped", "bird", false, 23, false, false, 0.5f, false, 0.0f, 0.5f},
        DeathCase{"BirdKnockedOff", "bird", true, 23, false, true, 5.0f, true, 200.0f, 5.2f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(EnemyTest, StompedEnemyChildrenGoToTheDeadLayer) {
  Enemy* walker = Spawn("walker", {0.0f, 0.3f});
  walker->Die();
  for (engine::Transform* child : walker->transform()->Children()) {
    EXPECT_EQ(child->gameObject()->layer, 23) << child->gameObject()->name;
  }
  // Only the x position is frozen, so a stomped walker cannot slide sideways.
  EXPECT_EQ(Body(walker).constraints, engine::RigidbodyConstraints2D::FreezePositionX);
}

TEST_F(EnemyTest, StompedBirdStopsItsPatrol) {
  Enemy* bird = Spawn("bird", {0.0f, 2.0f});
  bird->Die();
  // The patrol is a component of its own, so the death has to switch it off separately.
  EXPECT_FALSE(Need<Bird>(bird->gameObject()).enabled());
}

}  // namespace
}  // namespace enemytest
