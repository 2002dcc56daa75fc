// The mimic: asleep until the hero comes near, then hop, bite when it faces him, and the two ways
// it dies (its body stomped: the full death with score; its own part hit: a silent fall). Also the
// hit-point enemies' count-down, and the hero's side and head tests leaving a dead one alone.
#include <string>

#include "core/GameData.h"
#include "enemies/BodyMimic.h"
#include "enemies/EnemyBase.h"
#include "enemies/Mimic.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemytest {
namespace {

// Puts a mimic from its template on a floor, lets a hero come and go, and checks its waking, hops,
// bites and deaths through its fields and traces. The mimic has two parts that can be hit, itself
// and the BodyMimic on its first child, and each dies in its own way. The later tests leave the
// mimic: a counting subclass of EnemyBase takes direct Hurt() calls, and the hero's contact checks
// are called by hand against a living or dead enemy. Hits are direct calls, while behaviour over
// time needs stepped frames.
class MimicTest : public EnemyTest {
 protected:
  // Lays the floor as well, so a test must not add its own. The mimic is placed just above the
  // ground, at 0.02.
  Mimic* SpawnMimic(float x = 0.0f) {
    Floor();
    GameObject* go = Instantiate("Prefabs/Enemies/mimic");
    if (!go) throw std::logic_error("no mimic template");
    go->transform()->SetPosition({x, 0.02f, 0.0f});
    return &Need<Mimic>(go);
  }
  // The body part is reached by position, as the template's first child. This Body and the X below
  // hide the fixture's versions for Enemy, so inside this class both names take a Mimic.
  static BodyMimic& Body(Mimic* m) { return Need<BodyMimic>(m->transform()->GetChild(0)->gameObject()); }
  static float X(Mimic* m) { return m->transform()->position().x; }
  int Traced(const char* event) { return static_cast<int>(TraceEvents(event).size()); }
};

// Checks both sides of the limit: at 8 units a full second passes without waking, at 5 it wakes
// and hops.
TEST_F(MimicTest, SleepsUntilTheHeroComesWithinSevenUnitsThenHopsTowardHim) {
  Mimic* mimic = SpawnMimic();
  BrumoPlayerController* hero = Hero({-8.0f, 0.0f});
  StepSeconds(1.0f);
  EXPECT_FALSE(mimic->meet);
  EXPECT_EQ(Traced("mimic_woke"), 0);
  hero->transform()->SetPosition({-5.0f, 0.4f, 0.0f});
  StepSeconds(1.2f);
  EXPECT_TRUE(mimic->meet);
  EXPECT_EQ(Traced("mimic_woke"), 1);
  EXPECT_LT(X(mimic), -0.2f) << "it hopped toward the hero on its left";
  // Facing is kept in the localScale field and in the transform's x scale; 1 and a positive scale
  // both mean left.
  EXPECT_FLOAT_EQ(mimic->localScale, 1.0f) << "and faces him";
  EXPECT_GT(mimic->transform()->localScale.x, 0.0f);
}

TEST_F(MimicTest, AHeroWhoLeavesDuringTheHopsEndsItsActivityForGood) {
  Mimic* mimic = SpawnMimic();
  BrumoPlayerController* hero = Hero({-5.0f, 0.0f});
  StepSeconds(1.2f);
  ASSERT_TRUE(mimic->meet);
  hero->transform()->SetPosition({-20.0f, 0.4f, 0.0f});
  StepSeconds(1.5f);
  // Taken after 1.5 s, so the end of a hop under way is not mistaken for new movement.
  const float x = X(mimic);
  // 4 units would be near enough to wake a mimic that had not been active before.
  hero->transform()->SetPosition({-4.0f, 0.4f, 0.0f});
  StepSeconds(2.0f);
  EXPECT_NEAR(X(mimic), x, 0.01f) << "asleep for the rest of the level";
  EXPECT_EQ(Traced("mimic_woke"), 1);
}

TEST_F(MimicTest, BitesOnlyAHeroItFacesWithinTwoUnits) {
  Mimic* mimic = SpawnMimic();
  // Before its first hop it faces nowhere: no bite even at close range.
  Hero({-1.6f, 0.0f});
  // Short enough to end before the first hop, although the hero is already within two units.
  StepSeconds(0.4f);
  EXPECT_EQ(Traced("mimic_bite"), 0);
  StepSeconds(1.0f);
  // After the hop it faces him: the next round bites, with the bite box on only for a moment.
  ASSERT_GE(Traced("mimic_bite"), 1);
  auto& box = Ref(mimic->box);
  bool opened = false;
  // The box is on only briefly, so every frame is looked at, for up to 2 s; one long step could
  // pass over the whole bite.
  for (int f = 0; f < 120 && !opened; ++f) {
    Step();
    opened = box.enabled();
  }
  EXPECT_TRUE(opened);
  StepSeconds(0.2f);
  EXPECT_FALSE(box.enabled());
}

TEST_F(MimicTest, AStompedBodyKillsTheMimicWithItsClipAndScore) {
  Mimic* mimic = SpawnMimic();
  // One frame for the fresh copy to get going before it is hit.
  Step();
  // The flags, clip, layer and score must all be in place when this call returns; the hidden body
  // is looked for only 0.2 s later.
  Body(mimic).Hurt();
  EXPECT_TRUE(Body(mimic).dieEnemy);
  EXPECT_TRUE(mimic->dieEnemy);
  EXPECT_EQ(Ref(mimic->sAnim).AnimationName(), "die");
  EXPECT_EQ(mimic->gameObject()->layer, 0);
  EXPECT_FLOAT_EQ(GameData::scores, 200.0f);
  EXPECT_EQ(Traced("enemy_died"), 1);
  StepSeconds(0.2f);
  EXPECT_FALSE(mimic->transform()->GetChild(0)->gameObject()->activeSelf()) << "its body is hidden";
  // A direct call still reaches the part although its object is inactive by now, so it is the
  // death flag that has to keep the score at 200.
  Body(mimic).Hurt();
  EXPECT_FLOAT_EQ(GameData::scores, 200.0f) << "dies once";
}

// The hit goes to the mimic itself and not to its body part: it dies without score or death clip,
// and only the gravity scale of 2 shows the fall.
TEST_F(MimicTest, AHitOnItsOwnPartKillsItSilently) {
  Mimic* mimic = SpawnMimic();
  Step();
  mimic->Hurt();
  EXPECT_TRUE(mimic->dieEnemy);
  EXPECT_FLOAT_EQ(GameData::scores, 0.0f);
  EXPECT_NE(Ref(mimic->sAnim).AnimationName(), "die");
  EXPECT_FLOAT_EQ(Ref(mimic->rb).gravityScale, 2.0f) << "its body falls";
}

class CountingEnemy final : public EnemyBase {
 public:
  int deaths = 0;
  // Counts the call and then lets the base run, so the enemy dies in the usual way.
  void Die() override {
    ++deaths;
    EnemyBase::Die();
  }
};

// total is the hit points at the start; deaths and left are what must remain after the hits. With
// 3 points and 4 hits the count goes 2, 1, 0, -1, and Die() runs only at 0.
struct CountCase {
  const char* name;
  int total;
  int hits;
  int deaths;
  int left;
};
class HitPointTest : public EnemyTest, public testing::WithParamInterface<CountCase> {};

TEST_P(HitPointTest, DiesOnTheLastHitAndOnlyOnce) {
  const CountCase& c = GetParam();
  auto* enemy = MakeObject("Bat")->AddComponent<CountingEnemy>();
  enemy->total = c.total;
  for (int i = 0; i < c.hits; ++i) enemy->Hurt();
  EXPECT_EQ(enemy->deaths, c.deaths);
  EXPECT_EQ(enemy->dieEnemy, c.deaths > 0);
  EXPECT_EQ(enemy->total, c.left) << "a dead one still counts down";
}
INSTANTIATE_TEST_SUITE_P(Count, HitPointTest,
                         testing::Values(CountCase{"OneHitKills", 1, 1, 1, 0}, CountCase{"ThreeNeedThree", 3, 2, 0, 1},
                                         CountCase{"TheThirdKills", 3, 3, 1, 0},
                                         CountCase{"AFourthDoesNothingMore", 3, 4, 1, -1}),
                         [](const auto& p) { return std::string(p.param.name); });

// In all four rows the hero dies exactly when the enemy is alive.
struct DeadCase {
  const char* name;
  bool side;  // the side test, else the head test
  bool dead;
  bool heroDies;
};
class DeadEnemyTest : public EnemyTest, public testing::WithParamInterface<DeadCase> {};

TEST_P(DeadEnemyTest, TheHerosSideAndHeadTestsLeaveADeadEnemyAlone) {
  const DeadCase& c = GetParam();
  Floor();
  BrumoPlayerController* hero = Hero({0.0f, 0.0f}, c.side);
  // Hero() sets only the ground mask; his enemy checks need this one to find anything on the
  // "Enemy" layer.
  hero->lmEnemy = engine::LayerMask(1 << Layer("Enemy"));
  Step();
  // Made after the hero's own steps, so his stomp test does not meet it first.
  GameObject* foe = MakeObject("Snowman");
  foe->tag = "Enemy";
  foe->layer = Layer("Enemy");
  // Centred on the hero with a box of 1 by 1 around his 0.5 by 0.8, so the two overlap from any
  // side.
  foe->transform()->SetPosition(hero->transform()->position());
  auto* box = foe->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {1.0f, 1.0f};
  auto* enemy = foe->AddComponent<EnemyBase>();
  enemy->dieEnemy = c.dead;
  if (c.side) {
    // The side test gets its enemy and its flag by hand. The head test gets only its flag, so it
    // has to meet the enemy through layer and box.
    hero->gEnemyCollision = foe;
    hero->checkHitGrounded = true;
    hero->CheckHitAhead();
  } else {
    hero->checkHitUp = true;
    hero->CheckHitUp();
  }
  EXPECT_EQ(HeroDied(hero), c.heroDies);
}
INSTANTIATE_TEST_SUITE_P(Contact, DeadEnemyTest,
                         testing::Values(DeadCase{"SideLiving", true, false, true}, DeadCase{"SideDead", true, true, false},
                                         DeadCase{"HeadLiving", false, false, true},
                                         DeadCase{"HeadDead", false, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace enemytest
