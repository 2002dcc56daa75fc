// The giant snail: its attack rhythm while the hero is within reach, what counts as a hit, and
// the win that books the level at its death and opens the dialog 2 s later with its bonus.
#include <string>
#include <vector>

#include "bosses/BossGiantSnail.h"
#include "core/GameData.h"
#include "enemies/SnailNew.h"
#include "hero/BrumoAction.h"
#include "platform/physics/Collider2D.h"
#include "tests/world/PlaySceneFixture.h"

namespace bosstest {
namespace {

using engine::GameObject;

class GiantSnailTest : public worldtest::PlaySceneTest {
 protected:
  // The boss from its template, `dx` right of the hero, on his ground.
  BossGiantSnail& Boss(float dx) {
    Play();
    GameObject* go = Instantiate("Prefabs/Bosses/GiantSnail");
    go->transform()->SetPosition({hero().playerPosition().x + dx, kGroundY - 0.38f, 0.0f});
    Step();
    return worldtest::Ref(go->GetComponent<BossGiantSnail>(), "giant snail");
  }
  // A shell enemy in the given state meeting the boss's trigger.
  void ShellMeets(BossGiantSnail& boss, SnailNew::STATE state) {
    GameObject* go = Instantiate("Prefabs/Enemies/SnailNew");
    go->transform()->SetPosition({-50.0f, 0.0f, 0.0f});
    SnailNew* shell = go->GetComponent<SnailNew>();
    shell->snailState = state;
    boss.OnTriggerEnter2D(go->GetComponent<engine::Collider2D>());
  }
  std::vector<std::string> Attacks() const {
    std::vector<std::string> kinds;
    for (const auto& a : TraceEvents("snail_boss_attack")) kinds.push_back(a.value("kind", ""));
    return kinds;
  }
  int Traced(const char* event) const { return static_cast<int>(TraceEvents(event).size()); }
};

TEST_F(GiantSnailTest, FiveKickedShellsKillItAndTheLevelIsWonTwoSecondsLater) {
  BossGiantSnail& boss = Boss(30.0f);
  for (int i = 0; i < 4; ++i) ShellMeets(boss, SnailNew::STATE::BOOST);
  Step();
  EXPECT_FALSE(boss.isDie);
  EXPECT_EQ(boss.totalHitBySnail, 1);
  ShellMeets(boss, SnailNew::STATE::BOOST);
  const float before = GameData::scores;
  Step();
  EXPECT_TRUE(boss.isDie);
  EXPECT_TRUE(gc().isBossDie);
  EXPECT_EQ(Traced("boss_died"), 1);
  EXPECT_EQ(Traced("level_won"), 1) << "the bookkeeping runs at the death";
  EXPECT_EQ(Traced("level_complete"), 0);
  StepSeconds(1.9f);
  EXPECT_EQ(Traced("level_complete"), 0);
  EXPECT_FLOAT_EQ(GameData::scores, before);
  StepSeconds(0.2f);
  EXPECT_EQ(Traced("level_complete"), 1);
  EXPECT_FLOAT_EQ(GameData::scores, before + 5000.0f);
  EXPECT_TRUE(hero().isMoveToCastle);
  StepSeconds(3.0f);
  EXPECT_EQ(Traced("boss_died"), 1);
  EXPECT_EQ(Traced("level_won"), 1);
}

TEST_F(GiantSnailTest, OnlyASlidingShellCostsItAHit) {
  struct Case {
    SnailNew::STATE state;
    int left;
  };
  BossGiantSnail& boss = Boss(30.0f);
  for (const Case& c : {Case{SnailNew::STATE::RUNNING, 5}, Case{SnailNew::STATE::IDLE, 5},
                        Case{SnailNew::STATE::BOOST, 4}}) {
    const int before = boss.totalHitBySnail;
    ShellMeets(boss, c.state);
    EXPECT_EQ(boss.totalHitBySnail, c.left) << "state " << static_cast<int>(c.state) << " from " << before;
  }
}

TEST_F(GiantSnailTest, AttacksShotShotLaserEveryFiveSecondsWithinReach) {
  BossGiantSnail& boss = Boss(6.0f);
  StepSeconds(4.9f);
  EXPECT_TRUE(Attacks().empty()) << "the first attack comes 5 s after the hero is within reach";
  StepSeconds(25.2f);
  EXPECT_EQ(Attacks(), (std::vector<std::string>{"shot", "shot", "laser", "shot", "shot", "laser"}));
  EXPECT_FALSE(boss.isDie);
}

TEST_F(GiantSnailTest, TestModeOnlyShootsAndTheSixthShotReusesTheFirstSlot) {
  BossGiantSnail& boss = Boss(6.0f);
  boss.isTest = true;
  StepSeconds(30.1f);
  std::vector<int> slots;
  for (const auto& a : TraceEvents("snail_boss_attack")) {
    EXPECT_EQ(a.value("kind", ""), "shot");
    slots.push_back(a.value("slot", -1));
  }
  EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4, 0}));
}

TEST_F(GiantSnailTest, OutOfReachItNeverAttacks) {
  Boss(10.5f);
  StepSeconds(12.0f);
  EXPECT_TRUE(Attacks().empty());
}

// Its win rates an ordinary castle level like the flag pole; an event level keeps to its own
// bookkeeping and gets no stars.
class GiantSnailRatingTest : public GiantSnailTest, public testing::WithParamInterface<bool> {};

TEST_P(GiantSnailRatingTest, ItsDeathRatesOrdinaryLevelsOnly) {
  const bool noel = GetParam();
  GameData::isNoel = noel;
  GameData::typeMap = 7;
  BossGiantSnail& boss = Boss(30.0f);
  GameObject* actionObject = MakeObject("action");
  BrumoAction::instance = actionObject->AddComponent<BrumoAction>();
  boss.totalHitByBullet = 0;
  Step();
  EXPECT_TRUE(boss.isDie);
  EXPECT_EQ(Traced("level_rated"), noel ? 0 : 1);
  EXPECT_EQ(Traced("level_won"), 1);
}
INSTANTIATE_TEST_SUITE_P(EventOrNot, GiantSnailRatingTest, testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "EventLevel" : "OrdinaryLevel"); });

}  // namespace
}  // namespace bosstest
