// The diving fire boss of the lava pool: the opening shot after the meeting, the passes that come
// single, single, spread, the dive behind the scenery and the shadow before it surfaces, the
// numbered shots, its facing, and the death that ends the cycle and puts out its fire.
#include <cmath>
#include <string>
#include <vector>

#include "bosses/BossDeepFire.h"
#include "core/GameData.h"
#include "hero/BrumoAction.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "tests/enemies/EnemyFixture.h"

namespace bosstest {
namespace {

using enemytest::EnemyTest;
using engine::GameObject;

// From the meeting: the opening clip, then the cycle's passes of 7.1 s (single) and 9.1 s (spread).
constexpr float kCycleStart = BossDeepFire::kOpeningDelay;
// Within a pass: the dive starts, the boss is under, the shadow shows, it has surfaced.
constexpr float kDiveAt = 1.5f;
constexpr float kUnderAt = 2.6f;
constexpr float kShadowAt = 4.6f;
constexpr float kSurfacedAt = 5.9f;

class FireBossTest : public EnemyTest {
 protected:
  BossDeepFire* Pool(float heroX = -5.0f) {
    hero_ = Hero({heroX, 0.0f}, false);
    action_ = hero_->gameObject()->AddComponent<BrumoAction>();
    BrumoAction::instance = action_;
    GameObject* go = Instantiate("Prefabs/Bosses/FireBossPool");
    if (!go) throw std::logic_error("no fire boss template");
    go->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    return &Need<BossDeepFire>(go->transform()->Find("BossDeepFire")->gameObject());
  }
  void Meet() {
    action_->check = true;
    Step();
  }
  std::vector<nlohmann::json> Shots() const { return TraceEvents("fireboss_shot"); }

  BrumoPlayerController* hero_ = nullptr;
  BrumoAction* action_ = nullptr;
};

TEST_F(FireBossTest, TheOpeningShotFliesAtTheHeroThreeAndAHalfSecondsAfterTheMeeting) {
  BossDeepFire* boss = Pool();
  StepSeconds(5.0f);
  EXPECT_TRUE(Shots().empty()) << "nothing before the meeting";
  Meet();
  StepSeconds(kCycleStart + 0.4f);
  EXPECT_TRUE(Shots().empty());
  EXPECT_EQ(Ref(boss->sAnim).AnimationName(), "shoot1");
  StepSeconds(0.2f);
  const std::vector<nlohmann::json> shots = Shots();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]["name"], "1");
  const engine::Vector3 muzzle = Ref(boss->posFire).position();
  const engine::Vector3 heroAt = hero_->playerPosition();
  const float aim = std::atan2(heroAt.y - muzzle.y, heroAt.x - muzzle.x) * engine::Mathf::Rad2Deg;
  EXPECT_NEAR(shots[0]["angle"].get<float>(), aim, 0.01f);
  GameObject* shot = engine::GameObject::Find("1");
  ASSERT_NE(shot, nullptr);
  const engine::Vector2 v = Need<engine::Rigidbody2D>(shot).velocity;
  EXPECT_NEAR(std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg, aim, 0.5f) << "it flies the way it points";
  EXPECT_GT(v.magnitude(), 1.0f);
}

TEST_F(FireBossTest, PassesComeSingleSingleSpreadAndTheShotsAreNumberedInOrder) {
  BossDeepFire* boss = Pool();
  Meet();
  StepSeconds(kCycleStart + 7.1f + 7.1f + 9.1f + 0.3f);
  const std::vector<nlohmann::json> surfaced = TraceEvents("fireboss_surface");
  ASSERT_GE(surfaced.size(), 3u);
  const float spreadY = Ref(boss->posShootThree).position().y;
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const bool spread = i == 2;
    EXPECT_EQ(surfaced[i]["spread"].get<bool>(), spread);
    EXPECT_FLOAT_EQ(surfaced[i]["y"].get<float>(), spread ? spreadY : 0.0f);
    EXPECT_GE(surfaced[i]["x"].get<float>(), -2.0f);
    EXPECT_LE(surfaced[i]["x"].get<float>(), 2.0f);
  }
  const std::vector<nlohmann::json> shots = Shots();
  ASSERT_EQ(shots.size(), 6u) << "the opening shot, two single passes and a spread";
  for (std::size_t i = 0; i < shots.size(); ++i) EXPECT_EQ(shots[i]["name"], std::to_string(i + 1));
  // The spread leaves 30 degrees above the level on either side and straight up, left first.
  EXPECT_NEAR(shots[3]["angle"].get<float>(), 150.0f, 0.01f);
  EXPECT_NEAR(shots[4]["angle"].get<float>(), 90.0f, 0.01f);
  EXPECT_NEAR(shots[5]["angle"].get<float>(), 30.0f, 0.01f);
  EXPECT_EQ(boss->cycleCount, 0) << "the count starts again after the spread";
}

TEST_F(FireBossTest, ItDivesBehindTheSceneryAndItsShadowShowsWhereItComesUp) {
  BossDeepFire* boss = Pool();
  Meet();
  engine::Renderer& look = Ref(boss->bossRenderer);
  GameObject& shadow = Ref(boss->spriteShadow);
  EXPECT_EQ(look.sortingOrder, 2);
  StepSeconds(kCycleStart + kUnderAt);
  EXPECT_EQ(look.sortingOrder, -10);
  EXPECT_NEAR(boss->transform()->position().y, Ref(boss->posDown).position().y, 1e-4f);
  EXPECT_FALSE(shadow.activeSelf());
  StepSeconds(kShadowAt - kUnderAt);
  ASSERT_TRUE(shadow.activeSelf());
  EXPECT_FLOAT_EQ(shadow.transform()->position().x, boss->transform()->position().x);
  EXPECT_FLOAT_EQ(shadow.transform()->position().y, 0.35f) << "the shadow keeps its own height";
  StepSeconds(kSurfacedAt - kShadowAt);
  EXPECT_EQ(look.sortingOrder, 2);
  EXPECT_FALSE(shadow.activeSelf());
  EXPECT_FLOAT_EQ(TraceEvents("fireboss_dive").at(0)["to"].get<float>(), shadow.transform()->position().x);
}

TEST_F(FireBossTest, ASurfacingSpotAtItsOwnXMakesTheMoveUnderTheLavaInstant) {
  BossDeepFire* boss = Pool();
  Ref(boss->posMin).SetPosition({0.0f, 0.0f, 0.0f});
  Ref(boss->posMax).SetPosition({0.0f, 0.0f, 0.0f});
  Meet();
  StepSeconds(kCycleStart + kUnderAt);
  EXPECT_FLOAT_EQ(boss->transform()->position().x, 0.0f);
  StepSeconds(kSurfacedAt - kUnderAt + 1.0f);
  EXPECT_FLOAT_EQ(boss->transform()->position().x, 0.0f);
  EXPECT_NEAR(boss->transform()->position().y, 0.0f, 1e-4f);
}

struct VerticalCase {
  float speedMoveY;
  float seconds;
};
class FireBossVerticalTest : public FireBossTest, public testing::WithParamInterface<VerticalCase> {};

TEST_P(FireBossVerticalTest, VerticalMovesTakeOneOverTheirSpeedAndANonPositiveSpeedCountsAsOne) {
  const VerticalCase c = GetParam();
  BossDeepFire* boss = Pool();
  boss->speedMoveY = c.speedMoveY;
  Meet();
  const float bottom = Ref(boss->posDown).position().y;
  StepSeconds(kCycleStart + kDiveAt + c.seconds - 0.1f);
  EXPECT_GT(boss->transform()->position().y, bottom + 0.01f) << "still sinking";
  StepSeconds(0.2f);
  EXPECT_NEAR(boss->transform()->position().y, bottom, 1e-4f);
}
INSTANTIATE_TEST_SUITE_P(Speeds, FireBossVerticalTest,
                         testing::Values(VerticalCase{1.0f, 1.0f}, VerticalCase{2.0f, 0.5f}, VerticalCase{0.0f, 1.0f},
                                         VerticalCase{-3.0f, 1.0f}));

TEST_F(FireBossTest, ItTurnsToTheHeroBeforeAShotAndWhenItSurfaces) {
  BossDeepFire* boss = Pool(5.0f);
  EXPECT_FLOAT_EQ(boss->transform()->localScale.x, 1.0f) << "drawn facing left";
  Meet();
  StepSeconds(kCycleStart + 0.6f);
  EXPECT_FLOAT_EQ(boss->transform()->localScale.x, -1.0f) << "turned right for the opening shot";
  hero_->transform()->SetPosition({-5.0f, 0.4f, 0.0f});
  StepSeconds(kSurfacedAt - 0.6f);
  EXPECT_FLOAT_EQ(boss->transform()->localScale.x, 1.0f) << "turned left as it came up";
}

TEST_F(FireBossTest, AShotAtTheMuzzleItselfLeavesTheWayTheBossFaces) {
  BossDeepFire* boss = Pool();
  Meet();
  boss->Shoot(Ref(boss->posFire).position());
  Step();
  GameObject* shot = engine::GameObject::Find("1");
  ASSERT_NE(shot, nullptr);
  const engine::Vector2 v = Need<engine::Rigidbody2D>(shot).velocity;
  EXPECT_LT(v.x, 0.0f);
  EXPECT_FLOAT_EQ(v.y, 0.0f);
  EXPECT_FLOAT_EQ(Shots().at(0)["angle"].get<float>(), 180.0f);
}

TEST_F(FireBossTest, AFireBombThroughItsTriggerHurtsIt) {
  BossDeepFire* boss = Pool();
  Meet();
  GameObject* bomb = MakeObject("FireBomb");
  bomb->tag = "Bullet";
  auto* collider = bomb->AddComponent<engine::CircleCollider2D>();
  const int hits = boss->totalHit;
  boss->OnTriggerEnter2D(collider);
  EXPECT_EQ(boss->totalHit, hits - 1);
  EXPECT_EQ(TraceEvents("boss_hurt").size(), 1u);
}

TEST_F(FireBossTest, ItsDeathEndsTheCycleAndPutsOutItsFire) {
  BossDeepFire* boss = Pool();
  Meet();
  StepSeconds(kCycleStart + 0.6f);
  GameObject* shot = engine::GameObject::Find("1");
  ASSERT_NE(shot, nullptr);
  ASSERT_TRUE(shot->activeSelf());
  boss->Die();
  boss->Die();
  EXPECT_FALSE(shot->activeSelf()) << "its shots end with it";
  EXPECT_FALSE(Ref(boss->box).enabled());
  EXPECT_EQ(TraceEvents("boss_died").size(), 1u);
  StepSeconds(20.0f);
  EXPECT_EQ(Shots().size(), 1u) << "no more fire";
  EXPECT_FALSE(boss->gameObject()->activeSelf()) << "hidden after its death";
  EXPECT_EQ(TraceEvents("boss_win").size(), 1u);
}

}  // namespace
}  // namespace bosstest
