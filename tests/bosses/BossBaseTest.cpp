// The shared boss fight: nothing before the meeting, the blink that keeps off a second hit, the
// killing hit that pays once and ends the level 2 s later, the touch rule and the default walk.
#include <string>

#include "bosses/BossBase.h"
#include "core/GameData.h"
#include "hero/BrumoAction.h"
#include "platform/engine/SceneData.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "tests/enemies/EnemyFixture.h"

namespace bosstest {
namespace {

using enemytest::EnemyTest;
using engine::GameObject;

// Exposes the touch rule that the fighting bosses run from their trigger handlers.
class TouchBoss final : public BossBase {
 public:
  using BossBase::ContactRule;
};

// Walker has to run first in a case: it fills hero_ and action_, and Meet uses action_ without a
// check.
class BossBaseTest : public EnemyTest {
 protected:
  // The walker of the boss test level, standing on a floor, with the hero at `heroX`.
  BossBase* Walker(float heroX = -4.0f) {
    Floor();
    hero_ = Hero({heroX, 0.0f});
    action_ = hero_->gameObject()->AddComponent<BrumoAction>();
    // Points the static instance at this case's component, so the flag that Meet raises sits on
    // the same object that code going through the instance reaches.
    BrumoAction::instance = action_;
    GameObject* go = Instantiate("Prefabs/Bosses/BossWalker");
    if (!go) throw std::logic_error("no boss walker template");
    go->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    return &Need<BossBase>(go);
  }
  // Raising the flag is not enough by itself: the meeting is traced once a step has run, and until
  // then a Hurt costs nothing.
  void Meet() {
    action_->check = true;
    Step();
  }
  int Traced(const char* event) { return static_cast<int>(TraceEvents(event).size()); }

  BrumoPlayerController* hero_ = nullptr;
  BrumoAction* action_ = nullptr;
};

TEST_F(BossBaseTest, NothingHurtsItBeforeTheMeeting) {
  BossBase* boss = Walker();
  Step();
  boss->Hurt();
  EXPECT_EQ(boss->totalHit, 3);
  EXPECT_TRUE(TraceEvents("boss_met").empty());
  Meet();
  ASSERT_EQ(Traced("boss_met"), 1);
  // The early Hurt took nothing, so the full 3 is the base of the health bar: one hit later its
  // fill is 2/3.
  EXPECT_EQ(boss->startHealth, 3);
  Step(5);
  EXPECT_EQ(Traced("boss_met"), 1) << "the meeting happens once";
}

TEST_F(BossBaseTest, AHitBlinksForAboutTwoSecondsAndKeepsOffASecondHit) {
  BossBase* boss = Walker();
  Meet();
  boss->Hurt();
  EXPECT_EQ(boss->totalHit, 2);
  EXPECT_EQ(boss->gameObject()->layer, 0);
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(8, 12));
  EXPECT_TRUE(hero_->chekHitBoss);
  boss->Hurt();
  EXPECT_EQ(boss->totalHit, 2) << "ignored during the blink";
  const std::vector<nlohmann::json> hurt = TraceEvents("boss_hurt");
  ASSERT_EQ(hurt.size(), 1u);
  EXPECT_FLOAT_EQ(hurt[0]["fill"].get<float>(), 2.0f / 3.0f);
  // Checks at 1.8 s and 2.2 s bracket the end of the blink, so the case does not depend on the
  // exact step it falls on.
  StepSeconds(1.8f);
  EXPECT_FALSE(boss->hurtable);
  StepSeconds(0.4f);
  EXPECT_TRUE(boss->hurtable);
  EXPECT_EQ(boss->gameObject()->layer, 12);
  EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(8, 12));
  EXPECT_FALSE(hero_->chekHitBoss);
}

TEST_F(BossBaseTest, TheKillingHitPaysOnceAndEndsTheLevelTwoSecondsLater) {
  BossBase* boss = Walker();
  Meet();
  // Waits out the blink after each hit, as a Hurt during it is ignored. The hits left go 3, 2, 1
  // here, and the Hurt after the loop brings them to 0.
  for (int hit = 0; hit < 2; ++hit) {
    boss->Hurt();
    StepSeconds(2.2f);
    EXPECT_TRUE(boss->gameObject()->activeSelf());
  }
  boss->Hurt();
  EXPECT_EQ(boss->state, BossBase::StateBoss::die);
  EXPECT_FLOAT_EQ(GameData::scores, 1000.0f);
  EXPECT_EQ(Traced("boss_died"), 1);
  EXPECT_TRUE(hero_->immotal) << "nothing hurts the winner";
  EXPECT_TRUE(hero_->isMoveToCastle);
  Step();
  EXPECT_EQ(boss->rig.Get(), nullptr) << "its body is gone";
  StepSeconds(1.9f);
  EXPECT_TRUE(boss->gameObject()->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(boss->gameObject()->activeSelf()) << "hidden 2 s after its death";
  const std::vector<nlohmann::json> win = TraceEvents("boss_win");
  ASSERT_EQ(win.size(), 1u);
  // The default is the failing value, so a trace without the field fails too; the case of the dead
  // hero defaults to true for the same reason.
  EXPECT_TRUE(win[0].value("levelEnds", false));
  std::vector<float> fills;
  for (const auto& h : TraceEvents("boss_hurt")) fills.push_back(h["fill"].get<float>());
  EXPECT_EQ(fills, (std::vector<float>{2.0f / 3.0f, 1.0f / 3.0f, 0.0f}));
}

TEST_F(BossBaseTest, DiesOnceWhoeverCallsItsDeathAgain) {
  BossBase* boss = Walker();
  Meet();
  boss->Die();
  boss->Die();
  StepSeconds(1.0f);
  // A shielded hero still touching it after the blink would run the death once more.
  boss->Die();
  // Makes 3 s since the first Die, well past its 2 s wait, so a second win traced by the immediate
  // repeat would be counted here.
  StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(GameData::scores, 1000.0f);
  EXPECT_EQ(Traced("boss_died"), 1);
  EXPECT_EQ(Traced("boss_win"), 1);
  EXPECT_EQ(boss->totalHit, 3) << "a shield kill leaves the hits as they were";
}

TEST_F(BossBaseTest, AHeroWhoDiesMeanwhileGetsNoLevelEnd) {
  BossBase* boss = Walker();
  Meet();
  boss->Die();
  // The hero dies after the boss but within the 2 s wait, so his state has to be read when the
  // wait ends, not at the boss's death. The boss is hidden all the same.
  hero_->playerState = BrumoPlayerController::PlayerState::DIE;
  StepSeconds(2.1f);
  EXPECT_FALSE(boss->gameObject()->activeSelf());
  const std::vector<nlohmann::json> win = TraceEvents("boss_win");
  ASSERT_EQ(win.size(), 1u);
  EXPECT_FALSE(win[0].value("levelEnds", true));
}

TEST_F(BossBaseTest, WalksTowardItsFacingOnlyAfterTheMeetingAndWithinRange) {
  BossBase* boss = Walker(-6.0f);
  Step(3);
  EXPECT_FLOAT_EQ(Ref(boss->rig).velocity.x, 0.0f) << "stands before the meeting";
  Meet();
  Step();
  EXPECT_FLOAT_EQ(Ref(boss->rig).velocity.x, -1.2f);
  EXPECT_EQ(Ref(boss->sAnim).AnimationName(), "run");
  hero_->transform()->SetPosition({-20.0f, 0.4f, 0.0f});
  // Cleared by hand so the next check can tell a stopped boss from a coasting one: a boss still
  // walking would write -1.2 again.
  Ref(boss->rig).velocity = {0.0f, 0.0f};
  Step();
  EXPECT_FLOAT_EQ(Ref(boss->rig).velocity.x, 0.0f) << "the hero is beyond 15 units";
}

TEST_F(BossBaseTest, WithNoHitsLeftEveryClipRequestShowsTheDeathClip) {
  BossBase* boss = Walker();
  Meet();
  boss->totalHit = 0;
  boss->PlayAnimation("run", true);
  EXPECT_EQ(Ref(boss->sAnim).AnimationName(), "die");
}

// A row sets at most one of the three outcomes. The two airborne rows set none, so there the touch
// has to leave both hero and boss alone.
struct TouchCase {
  const char* name;
  bool big;
  bool shield;
  bool grounded;
  float heroVy;
  bool heroDies;
  bool heroShrinks;
  bool bossDies;
};
class BossTouchTest : public EnemyTest, public testing::WithParamInterface<TouchCase> {};

TEST_P(BossTouchTest, TheTouchRuleDependsOnTheHerosPowerAndMotion) {
  const TouchCase& c = GetParam();
  GameData::playerHasMush = c.big;
  GameData::playerHasSheild = c.shield;
  Floor();
  BrumoPlayerController* hero = Hero({-0.5f, 0.0f}, c.grounded);
  Step();
  GameObject* go = MakeObject("Boss");
  go->layer = 12;
  auto* boss = go->AddComponent<TouchBoss>();
  // Sets by hand what the template and the meeting supply in the walker cases: hits to lose and a
  // fight that has begun.
  boss->totalHit = 3;
  boss->checkMeetPlayer = true;
  Step();
  // Set after the last step and right before the call, so gravity and the floor cannot change the
  // speed the rule reads.
  Ref(hero->rig2d).velocity = {0.0f, c.heroVy};
  boss->ContactRule(&Need<engine::BoxCollider2D>(hero->gameObject()));
  EXPECT_EQ(HeroDied(hero), c.heroDies);
  // Shrinking and beating the boss both leave the hero invulnerable, so either outcome expects the
  // flag.
  EXPECT_EQ(hero->immotal, c.heroShrinks || c.bossDies);
  EXPECT_EQ(boss->Dead(), c.bossDies);
  if (c.heroShrinks) {
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(8, 12)) << "he passes through enemies a while";
    StepSeconds(1.1f);
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(8, 12));
  }
}
INSTANTIATE_TEST_SUITE_P(
    Rule, BossTouchTest,
    testing::Values(TouchCase{"SmallStandingDies", false, false, true, 0.0f, true, false, false},
                    TouchCase{"SmallJumpingIsSpared", false, false, false, 3.0f, false, false, false},
                    TouchCase{"BigGroundedShrinks", true, false, true, 0.0f, false, true, false},
                    TouchCase{"BigAirborneKeepsHisSize", true, false, false, 2.0f, false, false, false},
                    TouchCase{"ShieldKillsTheBoss", false, true, true, 0.0f, false, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace bosstest
