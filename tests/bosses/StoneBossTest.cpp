// The stone boss: it stands still, rolls its boulder twice and drops the ceiling spikes once every
// 7 s from the meeting; the spikes are laid again at random gaps; the boulder shrinks, kills or
// spares the hero by his power; its death disarms the boulder and fades the spikes.
#include <string>
#include <vector>

#include "bosses/BossStone.h"
#include "bosses/BossStoneTrigger.h"
#include "bosses/Stone.h"
#include "core/EventDispatcherExtension.h"
#include "core/GameData.h"
#include "hero/BrumoAction.h"
#include "platform/engine/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/enemies/EnemyFixture.h"

namespace bosstest {
namespace {

using enemytest::EnemyTest;
using engine::GameObject;

class StoneBossTest : public EnemyTest {
 protected:
  // The level's stone boss at x 0 on a floor, the hero out of the boulder's reach unless told.
  BossStone* Boss(float heroX = -12.0f) {
    Floor(0.0f, -40.0f, 40.0f);
    hero_ = Hero({heroX, 0.0f});
    action_ = hero_->gameObject()->AddComponent<BrumoAction>();
    BrumoAction::instance = action_;
    GameObject* go = Instantiate("Prefabs/Bosses/BossStone");
    if (!go) throw std::logic_error("no stone boss template");
    go->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    return &Need<BossStone>(go);
  }
  void Meet() {
    action_->check = true;
    Step();
    meetFrame_ = static_cast<int>(Frame());
  }
  std::vector<float> Times(const char* event) {
    std::vector<float> out;
    for (const auto& e : TraceEvents(event)) out.push_back(static_cast<float>(e["frame"].get<int>() - meetFrame_) / 60.0f);
    return out;
  }
  static void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.05f) << i;
  }

  BrumoPlayerController* hero_ = nullptr;
  BrumoAction* action_ = nullptr;
  int meetFrame_ = 0;
};

TEST_F(StoneBossTest, RunsTwoRollsAndOneSpikeFallEverySevenSecondsFromTheMeeting) {
  BossStone* boss = Boss();
  StepSeconds(3.0f);
  EXPECT_TRUE(TraceEvents("stone_boss_throw").empty()) << "asleep before the meeting";
  Meet();
  StepSeconds(15.2f);
  ExpectTimes(Times("stone_boss_throw"), {0.0f, 3.5f, 7.0f, 10.5f, 14.0f});
  ExpectTimes(Times("stone_roll"), {1.0f, 4.5f, 8.0f, 11.5f, 15.0f});
  ExpectTimes(Times("stone_reset"), {3.0f, 6.5f, 10.0f, 13.5f});
  ExpectTimes(Times("stone_boss_stamp"), {5.5f, 12.5f});
  ExpectTimes(Times("stone_boss_spikes"), {6.5f, 13.5f});
  ExpectTimes(Times("stone_boss_relay"), {8.0f, 15.0f});
  EXPECT_FLOAT_EQ(boss->transform()->position().x, 0.0f) << "it never moves";
}

TEST_F(StoneBossTest, TheSpikesFallTenUnitsInOneSecondAndAreLaidAgainAtTheirHeight) {
  BossStone* boss = Boss();
  Meet();
  const float y = boss->y;
  EXPECT_FLOAT_EQ(y, Ref(boss->traps[0]).transform()->position().y) << "the first spike's height";
  EXPECT_GT(y, 5.0f);
  StepSeconds(6.5f + 0.5f);
  for (const auto& t : boss->traps) {
    const float at = Ref(t).transform()->position().y;
    EXPECT_LT(at, y - 1.0f);
    EXPECT_GT(at, y - 9.0f) << "half way down";
  }
  StepSeconds(0.55f);
  for (const auto& t : boss->traps) EXPECT_NEAR(Ref(t).transform()->position().y, y - 10.0f, 1e-3f);
  StepSeconds(0.5f);
  for (const auto& t : boss->traps) EXPECT_FLOAT_EQ(Ref(t).transform()->position().y, y) << "laid again";
}

TEST_F(StoneBossTest, EachRelayingKeepsTheGapsBetweenTheLeastAndTheRandomMost) {
  struct Case {
    float maxDis;
    int spikes;
  };
  for (const Case c : {Case{1.0f, 4}, Case{0.0f, 3}, Case{0.5f, 1}}) {
    SCOPED_TRACE(c.maxDis);
    GameObject* go = MakeObject("BossStone");
    auto* boss = go->AddComponent<BossStone>();
    boss->maxDis = c.maxDis;
    boss->posMin = MakeObject("posMin")->transform();
    for (int i = 0; i < c.spikes; ++i) {
      GameObject* spike = MakeObject("trap");
      spike->transform()->SetPosition({10.0f + i, 5.0f, 0.0f});
      auto* body = spike->AddComponent<engine::Rigidbody2D>();
      body->gravityScale = 3.0f;
      boss->traps.push_back(body);
    }
    Step();
    ASSERT_FLOAT_EQ(boss->y, 5.0f);
    for (uint32_t seed : {1u, 7u, 42u}) {
      engine::Random::InitState(seed);
      boss->SpawnTraps();
      float prev = 0.0f;
      for (const auto& t : boss->traps) {
        const engine::Vector3 p = Ref(t).transform()->position();
        EXPECT_GE(p.x - prev, 0.7f - 1e-4f);
        EXPECT_LE(p.x - prev, 0.7f + c.maxDis + 1e-4f);
        EXPECT_FLOAT_EQ(p.y, 5.0f);
        EXPECT_TRUE(Ref(t).isKinematic());
        EXPECT_FLOAT_EQ(Ref(t).gravityScale, 0.0f);
        prev = p.x;
      }
    }
    engine::Component::DestroyImmediate(go);
  }
}

struct HeroCase {
  const char* name;
  bool mush;
  bool shield;
  const char* outcome;
};

class StoneBoulderTest : public StoneBossTest, public ::testing::WithParamInterface<HeroCase> {};

TEST_P(StoneBoulderTest, TheRollingBoulderKillsASmallHeroShrinksABigOneAndSparesAShieldedOne) {
  const HeroCase c = GetParam();
  GameData::playerHasMush = c.mush;
  GameData::playerHasSheild = c.shield;
  BossStone* boss = Boss(-4.0f);
  Stone& stone = Ref(boss->stone);
  Meet();
  StepSeconds(0.9f);
  EXPECT_FALSE(Ref(stone.sprite).enabled()) << "hidden until it rolls";
  StepSeconds(1.5f);
  const auto hits = TraceEvents("stone_hit_hero");
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().value("outcome", ""), c.outcome);
  const std::string outcome = c.outcome;
  EXPECT_EQ(HeroDied(hero_), outcome == "died");
  if (outcome == "died") {
    EXPECT_FALSE(Ref(stone.circle).enabled()) << "the boulder is done with him";
  }
  if (outcome == "shrunk") {
    EXPECT_FALSE(GameData::playerHasMush);
    EXPECT_TRUE(hero_->immotal);
  }
  GameData::playerHasMush = false;
  GameData::playerHasSheild = false;
}

INSTANTIATE_TEST_SUITE_P(Powers, StoneBoulderTest,
                         ::testing::Values(HeroCase{"small", false, false, "died"},
                                           HeroCase{"big", true, false, "shrunk"},
                                           HeroCase{"shielded", false, true, "shielded"},
                                           HeroCase{"bigAndShielded", true, true, "shrunk"}),
                         [](const ::testing::TestParamInfo<HeroCase>& i) { return std::string(i.param.name); });

TEST_F(StoneBossTest, ABombOnTheBoulderOnlyExplodesAndABlastHurtsTheBossOnce) {
  BossStone* boss = Boss();
  Meet();
  Step();
  Stone& stone = Ref(boss->stone);
  GameObject* bomb = MakeObject("Bullet");
  bomb->tag = "Bullet";
  auto* collider = bomb->AddComponent<engine::CircleCollider2D>();
  stone.OnTriggerEnter2D(collider);
  Step();
  EXPECT_EQ(bomb->GetComponent<engine::Collider2D>(), nullptr) << "the bomb loses its collider";
  EXPECT_EQ(boss->totalHit, 3);
  EXPECT_TRUE(TraceEvents("boss_hurt").empty());

  // The boss and its hit zone both hear the blast: it counts once.
  EventDispatcherExtension::PostEvent(nullptr, EventID::HurtBoss);
  EXPECT_EQ(boss->totalHit, 2);
  EXPECT_EQ(TraceEvents("boss_hurt").size(), 1u);
  StepSeconds(BossBase::kBlinkSeconds + 0.2f);
  // A stomp on the hit zone.
  GameObject* zone = boss->transform()->Find("hitZone")->gameObject();
  Need<BossStoneTrigger>(zone).Hurt();
  EXPECT_EQ(boss->totalHit, 1);
}

TEST_F(StoneBossTest, ItsDeathDisarmsTheBoulderFadesTheSpikesAndEndsTheCycle) {
  BossStone* boss = Boss();
  Meet();
  StepSeconds(1.2f);
  Stone& stone = Ref(boss->stone);
  ASSERT_TRUE(Ref(stone.circle).enabled()) << "rolling";
  for (int hit = 0; hit < 5 && !boss->Dead(); ++hit) {
    boss->Hurt();
    if (!boss->Dead()) StepSeconds(BossBase::kBlinkSeconds + 0.1f);
  }
  ASSERT_TRUE(boss->Dead());
  EXPECT_EQ(boss->state, BossBase::StateBoss::die);
  EXPECT_FALSE(Ref(stone.circle).enabled());
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(8, 12));
  for (const auto& t : boss->traps) EXPECT_FALSE(Need<engine::BoxCollider2D>(Ref(t).gameObject()).enabled());
  const std::size_t throws = TraceEvents("stone_boss_throw").size();
  StepSeconds(1.05f);
  for (const auto& t : boss->traps) EXPECT_NEAR(Need<engine::SpriteRenderer>(Ref(t).gameObject()).color.a, 0.0f, 1e-3f);
  StepSeconds(1.0f);
  // Its skeleton goes 2 s after the death, when the win sequence hides the boss too.
  EXPECT_TRUE(!boss->sAnim.Get() || !boss->gameObject()->activeInHierarchy());
  StepSeconds(10.0f);
  EXPECT_EQ(TraceEvents("stone_boss_throw").size(), throws) << "no more throws";
  EXPECT_EQ(TraceEvents("boss_died").size(), 1u);
  engine::Physics2D::IgnoreLayerCollision(8, 12, false);
}

}  // namespace
}  // namespace bosstest
