// The classic enemy's life near the hero: when it wakes, when it is switched off behind him, how
// walkers turn, fall and get bumped, and what its front does to a hero who walks into it.
#include <cmath>

#include "hero/ScoreObject.h"
#include "platform/render/Animator.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemytest {
namespace {

// Puts enemies and a hero on simple blocks, steps the game and reads positions, states and the
// score. An enemy acts only near the hero, so he is placed within its range even where he has no
// other part, and off the ground or to one side to keep out of the way. Walkers start to the left;
// a positive flip means left and a negative one right. The area, shield and size flags in GameData
// are set before the hero and enemy are made.
struct WakeCase {
  const char* name;
  float distance;
  bool wakes;
};
class EnemyWakeTest : public EnemyTest, public testing::WithParamInterface<WakeCase> {};

TEST_P(EnemyWakeTest, WalksOnlyWithinTenUnitsOfTheHero) {
  Floor();
  Hero({0.0f, 0.0f});
  Enemy* walker = Spawn("walker", {GetParam().distance, 0.3f});
  StepSeconds(0.5f);
  // Waking is read from the animator, which stays off while the enemy sleeps.
  EXPECT_EQ(Ref(walker->anim).enabled(), GetParam().wakes);
  if (GetParam().wakes) {
    EXPECT_LT(X(walker), GetParam().distance - 0.2f) << "an awake walker walks left";
  } else {
    EXPECT_FLOAT_EQ(X(walker), GetParam().distance);
  }
}
// Exactly 10 units still wakes it and 10.01 does not, so here the limit belongs to the range.
INSTANTIATE_TEST_SUITE_P(Window, EnemyWakeTest,
                         testing::Values(WakeCase{"AtTen", 10.0f, true}, WakeCase{"JustBeyond", 10.01f, false},
                                         WakeCase{"Near", 3.0f, true}),
                         [](const auto& p) { return std::string(p.param.name); });

struct BehindCase {
  const char* name;
  float finishX;    // the walker at -8.5 lies right of a finish further left: a secret-area enemy
  // Which side the hero is on comes from this flag and not from his position, which is 0 in every
  // row.
  bool heroInSecret;
  int typeMap;
  bool staysActive;
};
class EnemyBehindTest : public EnemyTest, public testing::WithParamInterface<BehindCase> {};

// The walker is 8.5 units behind, past the limit of 8, so only the areas decide. With the finish
// at -10 the walker at -8.5 lies right of it and is in the secret area: it stays on while the hero
// is in the main one and goes off when he is in the secret one too. Map type 7 skips this
// comparison.
TEST_P(EnemyBehindTest, SwitchesOffEightUnitsBehindInTheHerosArea) {
  const BehindCase& c = GetParam();
  GameData::typeMap = c.typeMap;
  GameData::inSecretMap = c.heroInSecret;
  Floor();
  // The finish exists and is tagged before the walker is made, so it is there whenever the walker
  // looks for it.
  GameObject* finish = MakeObject("finish");
  finish->tag = "finish";
  finish->transform()->SetPosition({c.finishX, 0.0f, 0.0f});
  Hero({0.0f, 0.0f});
  Enemy* walker = Spawn("walker", {-8.5f, 0.3f});
  StepSeconds(0.2f);
  EXPECT_EQ(walker->gameObject()->activeSelf(), c.staysActive);
}
INSTANTIATE_TEST_SUITE_P(
    Areas, EnemyBehindTest,
    testing::Values(BehindCase{"MainAreaEnemyLeftBehind", 20.0f, false, 0, false},
                    BehindCase{"SecretAreaEnemyStaysWhileHeroInMainArea", -10.0f, false, 0, true},
                    BehindCase{"SecretAreaEnemyGoesWhileHeroInSecretArea", -10.0f, true, 0, false},
                    BehindCase{"MainAreaEnemyStaysWhileHeroInSecretArea", 20.0f, true, 0, true},
                    BehindCase{"BossMapKnowsNoSecretArea", -10.0f, false, 7, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(EnemyTest, WalkerTurnsAtAWallAndAtALedge) {
  // A shelf from -2 to 2 with a wall at its right end: the walker starts left, turns at the
  // ledge, walks right, turns at the wall, and never leaves the shelf.
  Block("Shelf", {0.0f, -0.5f}, {4.0f, 1.0f});
  Block("Wall", {1.75f, 0.5f}, {0.5f, 1.0f});
  Hero({-6.0f, 0.0f}, false);
  Enemy* walker = Spawn("walker", {0.0f, 0.3f});
  float minX = 0.0f;
  float maxX = 0.0f;
  bool wentRight = false;
  // The extremes are kept at each step, because a short overrun would not show in the final
  // position.
  for (int i = 0; i < 60 * 8; ++i) {
    Step();
    minX = std::min(minX, X(walker));
    maxX = std::max(maxX, X(walker));
    wentRight = wentRight || Body(walker).velocity.x > 0.0f;
  }
  EXPECT_TRUE(wentRight);
  EXPECT_GT(minX, -2.0f) << "turned at the ledge";
  // The wall covers 1.5 to 2, so its near face is at 1.5; the walker's centre must turn at least
  // 0.25 before it, below 1.25.
  EXPECT_LT(maxX, 1.5f - 0.25f) << "turned at the wall";
  // Guards against a walker that turns too early: it has to come near the wall first.
  EXPECT_GT(maxX, 0.8f);
  EXPECT_NEAR(walker->transform()->position().y, 0.3f, 0.05f);
  EXPECT_FALSE(Dead(walker));
}

TEST_F(EnemyTest, WalkersMeetingTurnAwayFromEachOther) {
  Floor();
  Hero({-6.0f, 0.0f}, false);
  Enemy* left = Spawn("walker", {-1.0f, 0.3f});
  Enemy* right = Spawn("walker", {1.0f, 0.3f});
  left->Flip(-1.0f, 1.0f);  // walks right, towards the other
  StepSeconds(2.5f);
  EXPECT_GT(left->flip, 0.0f) << "the left one walks left again";
  EXPECT_LT(right->flip, 0.0f) << "the right one walks right";
  // They start 2 units apart and close in, so a gap above 2 means both walked off again after
  // meeting.
  EXPECT_GT(X(right) - X(left), 2.0f);
}

TEST_F(EnemyTest, WalkerOnRaisedGroundLivesWhenItWakes) {
  // The shelf's top is at 3.5 + 0.5 = 4, so a walker at 4.3 stands as high above it as one at 0.3
  // above a floor at 0.
  Block("HighShelf", {0.0f, 3.5f}, {8.0f, 1.0f});
  Hero({-5.0f, 0.0f}, false);
  Enemy* walker = Spawn("walker", {1.0f, 4.3f});
  StepSeconds(2.0f);
  EXPECT_EQ(walker->enemyState, Enemy::ENEMY_STATE::RUNNING);
  EXPECT_NEAR(walker->transform()->position().y, 4.3f, 0.05f);
}

TEST_F(EnemyTest, WalkerLiftedByABumpedBlockIsKnockedOff) {
  // The two floors end at -1 and 1, and the block fills the gap with its top level with them, so
  // the walker rests on the block alone.
  Floor(0.0f, -40.0f, -1.0f);
  Floor(0.0f, 1.0f, 40.0f);
  GameObject* block = Block("BonusBlock", {0.0f, -0.5f}, {2.0f, 1.0f});
  block->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
  Hero({-6.0f, 0.0f}, false);
  Enemy* walker = Spawn("walker", {0.2f, 0.3f});
  walker->canMove = false;  // stays on the block
  StepSeconds(0.5f);
  // Merely standing on the block must not kill, or the lift below would prove nothing.
  ASSERT_FALSE(Dead(walker));
  // Raises the block's top from 0 to 0.4 at once, under the resting walker.
  block->transform()->SetPosition({0.0f, -0.1f, 0.0f});
  StepSeconds(0.1f);
  EXPECT_TRUE(Dead(walker));
  EXPECT_FLOAT_EQ(GameData::scores, 100.0f);
}

TEST_F(EnemyTest, AwakeWalkerFallingOffTheMapDiesOnceAndScores) {
  Floor();
  Hero({-3.0f, 0.0f}, false);
  Enemy* walker = Spawn("walker", {0.0f, 3.0f});
  StepSeconds(1.0f);
  EXPECT_TRUE(Dead(walker));
  // Worth 100 for one death; a fall counted twice would give 200.
  EXPECT_FLOAT_EQ(GameData::scores, 100.0f);
}

TEST_F(EnemyTest, FrogHopsTowardsTheHero) {
  Floor();
  Hero({0.0f, 0.0f}, false);
  Enemy* frog = Spawn("frog", {4.0f, 0.25f});
  float maxY = 0.0f;
  for (int i = 0; i < 60 * 3; ++i) {
    Step();
    // The peak is kept because the frog may be back on the ground when the loop ends.
    maxY = std::max(maxY, frog->transform()->position().y);
  }
  EXPECT_GT(maxY, 0.5f) << "it hopped";
  EXPECT_LT(X(frog), 3.0f) << "towards the hero on its left";
  EXPECT_GT(frog->transform()->localScale.x, 0.0f) << "facing him";
}

// What the front of an enemy does to a hero standing in it.
struct FrontCase {
  const char* name;
  const char* enemy;
  // The shell's state: NORMAL for an enemy on its feet, BOOTS for a still shell, ACTIVE for a
  // sliding one.
  Enemy::TURBOR_BOOTS shell;
  bool grounded;
  bool shield;
  bool big;
  bool immotal;
  bool heroDies;
  bool heroShrinks;
  bool enemyDies;
};
class EnemyFrontTest : public EnemyTest, public testing::WithParamInterface<FrontCase> {};

TEST_P(EnemyFrontTest, AppliesTheEnemysHurtRule) {
  const FrontCase& c = GetParam();
  GameData::playerHasSheild = c.shield;
  GameData::playerHasMush = c.big;
  Floor();
  // Just left of the enemy, on the side it faces, close enough for its front to reach him.
  BrumoPlayerController* hero = Hero({-0.6f, 0.0f}, c.grounded);
  hero->immotal = c.immotal;
  Enemy* enemy = Spawn(c.enemy, {0.0f, 0.3f});
  enemy->turboBoots = c.shell;
  // Held in place, so that it neither walks off nor turns during the contact.
  enemy->canMove = false;
  StepSeconds(0.1f);
  EXPECT_EQ(HeroDied(hero), c.heroDies);
  // Invulnerability is on for two reasons: the row began with it, or the shrink switched it on.
  EXPECT_EQ(hero->immotal, c.heroShrinks || c.immotal);
  if (c.heroShrinks) {
    EXPECT_FALSE(GameData::playerHasMush);
  }
  EXPECT_EQ(Dead(enemy), c.enemyDies);
  // Read from the enemy itself, since a walker and a turtle are worth different scores. The
  // contact lasts several steps, so a repeated knock-off would show as a multiple.
  const float worth = static_cast<float>(Need<ScoreObject>(enemy->gameObject()).score);
  EXPECT_FLOAT_EQ(GameData::scores, c.enemyDies ? worth : 0.0f) << "a knock-off scores once";
}
using TB = Enemy::TURBOR_BOOTS;
// The two airborne rows differ only in the enemy: a walker's front spares a hero in the air, a
// turtle's kills him.
INSTANTIATE_TEST_SUITE_P(
    Rule, EnemyFrontTest,
    testing::Values(
        FrontCase{"SmallHeroOnGroundDies", "walker", TB::NORMAL, true, false, false, false, true, false, false},
        FrontCase{"BigHeroOnGroundShrinks", "walker", TB::NORMAL, true, false, true, false, false, true, false},
        FrontCase{"ShieldKnocksTheEnemyOff", "walker", TB::NORMAL, true, true, false, false, false, false, true},
        FrontCase{"InvulnerableHeroUntouched", "walker", TB::NORMAL, true, false, false, true, false, false, false},
        FrontCase{"AirborneHeroSparedByAWalker", "walker", TB::NORMAL, false, false, false, false, false, false, false},
        FrontCase{"AirborneHeroHurtByATurtle", "Turtle", TB::NORMAL, false, false, false, false, true, false, false},
        FrontCase{"StillShellIsSafe", "Turtle", TB::BOOTS, true, false, false, false, false, false, false},
        FrontCase{"ShieldKnocksASlidingShellOff", "Turtle", TB::ACTIVE, true, true, false, false, false, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace enemytest
