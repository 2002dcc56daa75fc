// What the hero's checks and fire bombs call in the other enemies and the bosses: projectiles
// that hurt once and end, hit-point enemies and bosses that take hits and die once.
#include "bosses/BossBase.h"
#include "bosses/BossStoneTrigger.h"
#include "core/EventDispatcherExtension.h"
#include "enemies/EDestroy.h"
#include "enemies/EnemyBase.h"
#include "enemies/SnailNew.h"
#include "hero/ScoreObject.h"
#include "platform/engine/SceneData.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemytest {
namespace {

// Drives projectiles, hit-point enemies, a boss and a shell enemy through the same calls and
// events the hero's attacks use, mostly on bare objects built in the test. Fields and components
// are set up first, then a step lets the objects start where they need it, and only then come the
// hits. Damage is repeated on purpose, to show that a second hit is counted, held off or ignored
// as the kind requires.
struct ProjectileCase {
  const char* name;
  bool shield;
  bool big;
  bool heroDies;
  bool heroShrinks;
};
class ProjectileTest : public EnemyTest, public testing::WithParamInterface<ProjectileCase> {};

// The egg drops from 2 units above the hero and must reach him within 1.5 s. The next 5 s bring
// its age to 6.5 s, past its end at 6.
TEST_P(ProjectileTest, EggHitsTheHeroOnceThenEndsAfterSixSeconds) {
  const ProjectileCase& c = GetParam();
  GameData::playerHasSheild = c.shield;
  GameData::playerHasMush = c.big;
  BrumoPlayerController* hero = Hero({0.0f, 0.0f});
  GameObject* egg = engine::Instantiate(engine::TemplateRef("Prefabs/Enemies/egg"), {0.0f, 2.0f, 0.0f},
                                        engine::Quaternion::identity());
  ASSERT_NE(egg, nullptr);
  StepSeconds(1.5f);
  EXPECT_EQ(HeroDied(hero), c.heroDies);
  EXPECT_EQ(hero->immotal, c.heroShrinks);
  // Set for the shielded hero too: the contact uses up the egg even when it does no harm.
  EXPECT_TRUE(Need<EDestroy>(egg).checkAttack) << "it hit him, so it hits no more";
  StepSeconds(5.0f);
  // It is switched off and not destroyed, so the pointer can still be read below.
  EXPECT_FALSE(egg->activeSelf());
  EXPECT_FLOAT_EQ(egg->transform()->position().y, 2.0f) << "back where it was made";
}
INSTANTIATE_TEST_SUITE_P(Rule, ProjectileTest,
                         testing::Values(ProjectileCase{"SmallHeroDies", false, false, true, false},
                                         ProjectileCase{"BigHeroShrinks", false, true, false, true},
                                         ProjectileCase{"ShieldProtects", true, false, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(EnemyTest, ProjectilesEndWhenABossDies) {
  GameObject* egg = Instantiate("Prefabs/Enemies/egg");
  ASSERT_NE(egg, nullptr);
  // The egg gets its first frame before the event is posted, so it has started by the time the
  // boss dies.
  Step();
  EventDispatcherExtension::PostEvent(nullptr, EventID::YetiDie);
  EXPECT_FALSE(egg->activeSelf());
}

TEST_F(EnemyTest, HitPointEnemyDiesOnItsLastHitOnly) {
  GameObject* go = MakeObject("Mummy");
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  // Starts kinematic, so the change to a falling body at death can be seen.
  body->bodyType = engine::RigidbodyType2D::Kinematic;
  auto* enemy = go->AddComponent<EnemyBase>();
  // Two hits: the first leaves 1 and the enemy alive, the second leaves 0 and kills it.
  enemy->total = 2;
  enemy->rb = body;
  enemy->Hurt();
  EXPECT_FALSE(enemy->dieEnemy);
  enemy->Hurt();
  EXPECT_TRUE(enemy->dieEnemy);
  EXPECT_FALSE(body->isKinematic()) << "it falls";
  EXPECT_FLOAT_EQ(body->gravityScale, 2.0f);
}

TEST_F(EnemyTest, FireBombBlastOnAStoneHurtsItsBossOncePerBlink) {
  GameObject* bossObject = MakeObject("BossStone");
  auto* boss = bossObject->AddComponent<BossBase>();
  boss->totalHit = 3;
  boss->score = 500.0f;
  boss->checkMeetPlayer = true;  // the fight is on: a boss not yet met takes no hits
  boss->startHealth = 3;
  // The stone is the boss's child, and the blast event reaches the boss's hit count through it.
  GameObject* stone = MakeObject("Stone", bossObject->transform());
  stone->AddComponent<BossStoneTrigger>();
  Step();
  // No step runs between the two posts, so the second falls inside the blink: 3 goes to 2, not 1.
  // After each full blink one more post counts, giving 1 and then 0, where the boss dies and its
  // 500 is scored.
  EventDispatcherExtension::PostEvent(nullptr, EventID::HurtBoss);
  EventDispatcherExtension::PostEvent(nullptr, EventID::HurtBoss);
  EXPECT_EQ(boss->totalHit, 2) << "the blink keeps the second blast off";
  EXPECT_FALSE(boss->hurtable);
  StepSeconds(BossBase::kBlinkSeconds + 0.1f);
  EXPECT_TRUE(boss->hurtable);
  EventDispatcherExtension::PostEvent(nullptr, EventID::HurtBoss);
  StepSeconds(BossBase::kBlinkSeconds + 0.1f);
  EventDispatcherExtension::PostEvent(nullptr, EventID::HurtBoss);
  EXPECT_EQ(boss->state, BossBase::StateBoss::die);
  EXPECT_FLOAT_EQ(GameData::scores, 500.0f);
}

TEST_F(EnemyTest, ShellEnemyKnockedOffByABulletScoresOnce) {
  GameObject* go = MakeObject("snail");
  go->tag = "Enemy";
  go->AddComponent<engine::Rigidbody2D>();
  go->AddComponent<engine::BoxCollider2D>();
  go->AddComponent<ScoreObject>()->score = 300;
  GameObject* shellPart = MakeObject("shellPart", go->transform());
  auto* snail = go->AddComponent<SnailNew>();
  // The list of parts to hide at death is filled by hand, as no template does it here.
  snail->childsTransform.push_back(shellPart->transform());
  Step();
  snail->DieByBullet();
  // The second call finds it already dead, so the score stays at 300 and does not become 600.
  snail->DieByBullet();
  EXPECT_EQ(snail->snailState, SnailNew::STATE::DIE);
  EXPECT_FALSE(shellPart->activeSelf());
  EXPECT_FALSE(Need<engine::BoxCollider2D>(go).enabled());
  EXPECT_FLOAT_EQ(GameData::scores, 300.0f);
}

}  // namespace
}  // namespace enemytest
