// The vampire's fight: one endless pass of 10.5 s from the meeting (seen, vanishing, flying unseen,
// reappearing, summoning two bats), a waypoint draw that never repeats, a death that stops the
// flight and clears the bats; and the bat's swoop through the hero and out the other side.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bosses/BossDracula.h"
#include "core/EventDispatcherExtension.h"
#include "core/GameData.h"
#include "enemies/NBat.h"
#include "hero/BrumoAction.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneData.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "tests/enemies/EnemyFixture.h"

namespace bosstest {
namespace {

using enemytest::EnemyTest;
using engine::GameObject;
using engine::Vector3;

// Sets up the fight from the hall template and a hero who carries a BrumoAction. Hall() has to run
// before Meet(), because action_ stays null until then. The times in the test bodies count from
// the meeting, not from the start of the scene.
class VampireTest : public EnemyTest {
 protected:
  // The vampire's hall at the origin (waypoints at x -4, 0 and 4 on the floor), the hero at `heroX`.
  BossDracula* Hall(float heroX = -8.0f) {
    Floor();
    hero_ = Hero({heroX, 0.0f});
    action_ = hero_->gameObject()->AddComponent<BrumoAction>();
    // The static instance is pointed at this hero's component, the same one whose flag Meet()
    // sets.
    BrumoAction::instance = action_;
    GameObject* hall = Instantiate("Prefabs/Bosses/BossDracula");
    if (!hall) throw std::logic_error("no vampire template");
    hall->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    engine::Transform* boss = hall->transform()->Find("BossDracula");
    if (!boss) throw std::logic_error("no vampire in its hall");
    return &Need<BossDracula>(boss->gameObject());
  }
  // Sets the flag and runs one frame, so the boss has already reacted when this returns and the
  // pass is one frame old.
  void Meet() {
    action_->check = true;
    Step();
  }
  static bool BoxOn(BossDracula* boss) { return Ref(boss->box).enabled(); }
  static std::string Clip(BossDracula* boss) { return Ref(boss->sAnim).AnimationName(); }
  // Counts swoops in the trace since the test began, so bats that are gone still count. LiveBats()
  // gives those still there.
  int Bats() const { return static_cast<int>(TraceEvents("bat_swoop").size()); }
  // The summoned bats still about.
  static std::vector<GameObject*> LiveBats() {
    std::vector<GameObject*> out;
    for (NBat* bat : engine::FindObjectsOfType<NBat>()) {
      if (bat->gameObject()->name == "bat") out.push_back(bat->gameObject());
    }
    return out;
  }

  BrumoPlayerController* hero_ = nullptr;
  BrumoAction* action_ = nullptr;
};

// `draw` is the raw random number, `last` the waypoint used before it (-1 for none), `count` the
// number of waypoints and `next` the expected choice.
struct DrawCase {
  int draw, last, count, next;
};

TEST(VampireWaypoints, ARepeatMovesUpOneSoNoWaypointComesTwiceRunning) {
  // Draw 1 after waypoint 1 of 3 gives 2, while draw 0 after 1 stays 0. With a single waypoint
  // there is nowhere else to go, so 0 after 0 must stay 0 and not run past the end.
  for (const DrawCase& c : {DrawCase{0, -1, 3, 0}, DrawCase{1, -1, 3, 1}, DrawCase{1, 1, 3, 2},
                            DrawCase{0, 0, 3, 1}, DrawCase{0, 1, 3, 0}, DrawCase{1, 2, 3, 1},
                            DrawCase{0, 0, 2, 1}, DrawCase{0, 0, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.draw << " after " << c.last << " of " << c.count);
    EXPECT_EQ(BossDracula::NextWaypoint(c.draw, c.last, c.count), c.next);
  }
}

TEST_F(VampireTest, DrawsReachEveryWaypointAndNeverTheSameTwice) {
  BossDracula* boss = Hall();
  Step();
  std::set<int> seen;
  // A waypoint was already chosen at start-up. Starting from oldRand makes the first draw of the
  // loop compare with that one too.
  int last = boss->oldRand;
  for (int i = 0; i < 200; ++i) {
    boss->ResetPosMove();
    EXPECT_NE(boss->rand, last) << i;
    // The index and the target must agree: 0 gives x -4, 1 gives 0 and 2 gives 4.
    EXPECT_FLOAT_EQ(boss->targetMoveBoss.x, -4.0f + 4.0f * static_cast<float>(boss->rand));
    last = boss->rand;
    seen.insert(boss->rand);
  }
  // Comparing whole sets shows two things: no index fell outside 0 to 2, and none of the three was
  // left out.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(VampireTest, APassVanishesFliesToWaypointZeroReappearsAndSummonsTwoBats) {
  BossDracula* boss = Hall();
  Step();
  // Longer than the 2 s he stays seen in a pass, so a pass begun at scene start would already
  // show.
  StepSeconds(3.0f);
  EXPECT_FALSE(boss->moveBoss) << "nothing before the meeting";
  Meet();
  EXPECT_TRUE(boss->moveBoss);
  StepSeconds(1.9f);
  EXPECT_TRUE(BoxOn(boss));
  StepSeconds(0.2f);
  EXPECT_FALSE(BoxOn(boss)) << "unseen from 2 s";
  EXPECT_EQ(Clip(boss), "invisible");
  StepSeconds(2.0f);  // 4.1 s: flying to waypoint 0, 4 units at 2 a second
  const std::vector<nlohmann::json> fly = TraceEvents("vampire_fly");
  ASSERT_EQ(fly.size(), 1u);
  EXPECT_FLOAT_EQ(fly[0]["toX"].get<float>(), -4.0f);
  // The time comes from distance over speed: from x 0 to -4 is 4 units, at 2 a second.
  EXPECT_FLOAT_EQ(fly[0]["seconds"].get<float>(), 2.0f);
  // 6.2 s. The flight was in the trace by 4.1 s and lasts 2 s, so it is over by now, yet he stays
  // unseen until 7 s.
  StepSeconds(2.1f);
  EXPECT_NEAR(boss->transform()->position().x, -4.0f, 1e-4f);
  EXPECT_FALSE(BoxOn(boss));
  StepSeconds(0.9f);  // 7.1 s
  EXPECT_TRUE(BoxOn(boss)) << "seen again from 7 s";
  EXPECT_EQ(Clip(boss), "visible");
  EXPECT_EQ(Bats(), 0);
  StepSeconds(1.0f);  // 8.1 s
  EXPECT_EQ(Bats(), 2) << "two bats 8 s into the pass";
  EXPECT_EQ(Clip(boss), "attack");
  std::vector<float> from;
  for (const auto& b : TraceEvents("bat_swoop")) {
    // The default of false makes a swoop without the field fail here as well.
    EXPECT_TRUE(b.value("boss", false));
    from.push_back(b["x"].get<float>());
  }
  // He stands at -4 and the bats start 1.5 to either side. The vector also fixes their order, left
  // one first.
  EXPECT_EQ(from, (std::vector<float>{-5.5f, -2.5f})) << "one on each side of him";
  EXPECT_EQ(LiveBats().size(), 2u);
  StepSeconds(2.5f);  // 10.6 s: the next pass is seen for its first 2 s
  EXPECT_EQ(Clip(boss), "idle");
  EXPECT_TRUE(BoxOn(boss));
  // The second pass starts at 10.5 s, so its bats are due at 18.5 s. Checking at 18.4 s and 18.6 s
  // pins the length of the pass as well as the moment of the summons.
  StepSeconds(7.8f);  // 18.4 s
  EXPECT_EQ(Bats(), 2);
  StepSeconds(0.2f);  // 18.6 s: 8 s into the second pass
  EXPECT_EQ(Bats(), 4);
  EXPECT_EQ(TraceEvents("vampire_fly").size(), 2u);
}

TEST_F(VampireTest, AFlightToAWaypointAtItsOwnXTakesNoTime) {
  BossDracula* boss = Hall();
  Step();
  // Replaces the waypoint drawn at start-up. The target has his own x but lies 1 higher, and the
  // flight time is taken from x alone: 0 units at 2 a second is 0 s. He must still arrive at the
  // new height.
  boss->targetMoveBoss = {0.0f, 1.0f};
  Meet();
  StepSeconds(4.1f);
  const std::vector<nlohmann::json> fly = TraceEvents("vampire_fly");
  ASSERT_EQ(fly.size(), 1u);
  EXPECT_FLOAT_EQ(fly[0]["seconds"].get<float>(), 0.0f);
  EXPECT_NEAR(boss->transform()->position().y, 1.0f, 1e-4f);
}

TEST_F(VampireTest, SpeedZeroOnTheSceneObjectMeansTwo) {
  Floor();
  // Put together by hand instead of from the template. The test never assigns `box`, so the boss
  // has to find the collider on his own object during the first frame.
  GameObject* go = MakeObject("Vampire");
  go->AddComponent<engine::BoxCollider2D>();
  auto* boss = go->AddComponent<BossDracula>();
  Step();
  EXPECT_FLOAT_EQ(boss->moveSpeed, 2.0f);
  EXPECT_NE(boss->box.Get(), nullptr);
}

TEST_F(VampireTest, DeathInFlightStopsItThereAndCallsNoMoreBats) {
  BossDracula* boss = Hall();
  Meet();
  StepSeconds(4.6f);  // halfway to waypoint 0
  ASSERT_EQ(TraceEvents("vampire_fly").size(), 1u);
  // Taken before the death, as the place where the flight has to stop.
  const float x = boss->transform()->position().x;
  // These two bounds show that he is really in flight, away from both his start at 0 and waypoint
  // 0 at -4. Otherwise standing still after the death would prove nothing.
  ASSERT_LT(x, -0.5f);
  ASSERT_GT(x, -3.5f);
  boss->Die();
  EXPECT_EQ(boss->state, BossBase::StateBoss::die);
  // At 2 units a second a flight that went on would carry him a full unit further in this time.
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(boss->transform()->position().x, x) << "the flight stops where it was";
  StepSeconds(1.0f);  // past 7 s, when it would be seen again
  EXPECT_FALSE(BoxOn(boss)) << "a dead vampire is not touched again";
  StepSeconds(1.5f);  // past 8 s, when it would call its bats; hidden by now
  EXPECT_EQ(Bats(), 0) << "no bats after the death";
  EXPECT_EQ(TraceEvents("boss_died").size(), 1u);
}

TEST_F(VampireTest, ItsDeathClearsTheBatsItCalled) {
  BossDracula* boss = Hall();
  Meet();
  StepSeconds(8.1f);
  ASSERT_EQ(LiveBats().size(), 2u);
  // Three hits kill him, and 2.1 s between them lets the blink after a hit pass. The third falls
  // at about 12.3 s. With the hero at -8, the bat from -5.5 flies 12 units in 6 s, until about 14
  // s, so both bats are still in the air when he dies.
  for (int hit = 0; hit < 3; ++hit) {
    boss->Hurt();
    StepSeconds(2.1f);
  }
  EXPECT_EQ(boss->state, BossBase::StateBoss::die);
  EXPECT_EQ(TraceEvents("boss_died").size(), 1u);
  EXPECT_EQ(TraceEvents("bat_gone").size(), 2u);
  // A bat that reached the end of its own path must not pass for one cleared by the boss, so the
  // reason is checked too.
  for (const auto& gone : TraceEvents("bat_gone")) EXPECT_EQ(gone.value("why", ""), "boss");
  EXPECT_TRUE(LiveBats().empty());
  EXPECT_EQ(Bats(), 2);
}

TEST_F(VampireTest, AVanishedVampirePassesThroughTheHeroHarmlessly) {
  // The hero stands exactly on waypoint 0, where the first flight ends.
  BossDracula* boss = Hall(-4.0f);
  Meet();
  StepSeconds(4.5f);  // unseen, flying onto the hero's waypoint
  EXPECT_FALSE(BoxOn(boss));
  StepSeconds(1.0f);
  EXPECT_FALSE(HeroDied(hero_)) << "it passes through him unseen";
  // The flight ended while the box was off. The touch has to count when the box comes back on at 7
  // s, although neither of them moves at that moment.
  StepSeconds(2.0f);  // 7.5 s: seen again, standing in him
  EXPECT_TRUE(BoxOn(boss));
  EXPECT_TRUE(HeroDied(hero_)) << "seen, its touch kills a small hero standing in it";
}

TEST_F(VampireTest, AFireBombHurtsHimWhileSeenAndPassesThroughHimUnseen) {
  BossDracula* boss = Hall();
  Meet();
  // Makes a still bomb: the kinematic body keeps it hanging where it is put, and the trigger box
  // reports an overlap without pushing anything.
  auto bomb = [this](float x) {
    GameObject* go = MakeObject("bullet");
    go->tag = "Bullet";
    go->transform()->SetPosition({x, 0.8f, 0.0f});
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::RigidbodyType2D::Kinematic;
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->size = {0.3f, 0.3f};
    box->isTrigger = true;
    return go;
  };
  bomb(0.0f);
  Step(2);
  // He takes three hits in all, so 2 left means that exactly one counted.
  EXPECT_EQ(boss->totalHit, 2) << "seen at the meeting: the bomb hurts him";
  StepSeconds(2.5f);  // unseen from 2 s, and past his blink
  // Without this check an unchanged hit count could come from the blink after the first bomb
  // instead of from his being unseen.
  ASSERT_TRUE(boss->hurtable);
  bomb(-3.0f);  // on his way to waypoint 0
  StepSeconds(1.5f);
  EXPECT_EQ(boss->totalHit, 2) << "unseen, nothing touches him";
}

struct SwoopCase {
  const char* name;
  Vector3 start, hero, end;
  float seconds;
};

// The end lies at the start's mirror point across the hero, plus 7 more in the same direction, and
// 5 above the start. From x 10 with the hero at 4 the mirror is -2 and the end -9, at height 3 + 5
// = 8.
TEST(BatSwoop, ThroughTheHeroToHisMirrorSevenFurtherAndFiveUp) {
  // The last case has no side to mirror to, as the bat is straight above the hero. It goes left,
  // from 3 to -4.
  for (const SwoopCase& c : {SwoopCase{"RightOfHero", {10, 3, 0}, {4, 1, 0}, {-9, 8, 0}, 9.5f},
                             SwoopCase{"LeftOfHero", {-2, 4, 0}, {1, 0, 0}, {11, 9, 0}, 6.5f},
                             SwoopCase{"AboveHero", {3, 5, 0}, {3, 1, 0}, {-4, 10, 0}, 3.5f}}) {
    SCOPED_TRACE(c.name);
    const Vector3 end = NBat::SwoopEnd(c.start, c.hero);
    EXPECT_FLOAT_EQ(end.x, c.end.x);
    EXPECT_FLOAT_EQ(end.y, c.end.y);
    // The time uses the x distance alone: 19 units at 2 a second is 9.5 s, and the 5 units of
    // climb add nothing.
    EXPECT_FLOAT_EQ(NBat::SwoopSeconds(c.start, end, 2.0f), c.seconds);
  }
}

class BatTest : public EnemyTest {
 protected:
  // The bat is placed before its first frame, so it first measures the hero's distance from `at`.
  NBat* Bat(Vector3 at) {
    GameObject* go = Instantiate("Prefabs/Enemies/bat");
    if (!go) throw std::logic_error("no bat template");
    go->transform()->SetPosition(at);
    return &Need<NBat>(go);
  }
};

TEST_F(BatTest, SwoopsOnlyWhenTheHeroIsCloserThanSixInX) {
  Hero({0.0f, 0.0f});
  // Exactly 6 is still too far. The bat at -5.99 is about 6.7 away in a straight line because of
  // its height of 3, yet it wakes, so height does not count.
  NBat* atSix = Bat({6.0f, 3.0f, 0.0f});
  NBat* justInside = Bat({-5.99f, 3.0f, 0.0f});
  Step(3);
  EXPECT_FALSE(atSix->meetPlayer);
  EXPECT_TRUE(justInside->meetPlayer);
  EXPECT_LT(justInside->transform()->localScale.x, 0.0f) << "it turns to the hero on its right";
}

TEST_F(BatTest, FliesThroughTheHeroAndIsGoneAtTheEndOfItsPath) {
  BrumoPlayerController* hero = Hero({4.0f, 0.0f});
  NBat* bat = Bat({10.0f, 3.0f, 0.0f});
  // The hero is exactly 6 away in x, where an ordinary bat keeps hanging. The flag makes this one
  // swoop regardless.
  bat->batBoss = true;
  Step(2);
  ASSERT_TRUE(bat->meetPlayer);
  EXPECT_GT(bat->transform()->localScale.x, 0.0f) << "it faces the hero on its left";
  // The hero's own height is read back, since he was placed by his feet and the swoop is measured
  // against his position.
  const float heroY = hero->transform()->position().y;
  const std::vector<nlohmann::json> swoop = TraceEvents("bat_swoop");
  ASSERT_EQ(swoop.size(), 1u);
  EXPECT_FLOAT_EQ(swoop[0]["endX"].get<float>(), -9.0f);
  EXPECT_FLOAT_EQ(swoop[0]["seconds"].get<float>(), 9.5f);
  hero->gameObject()->SetActive(false);  // out of the way: only the path is watched
  float nearest = 100.0f, highest = -100.0f;
  // 9 s at 60 steps a second, half a second short of the end, so the bat must still be there. The
  // 0.6 s after the loop carry it past 9.5 s.
  for (int i = 0; i < 9 * 60; ++i) {
    Step();
    const Vector3 p = bat->transform()->position();
    nearest = std::min(nearest, std::hypot(p.x - 4.0f, p.y - heroY));
    highest = std::max(highest, p.y);
  }
  EXPECT_LT(nearest, 0.1f) << "it passes where the hero stood";
  // The far end is at height 8; the extra half unit leaves room for the curve of the path.
  EXPECT_LE(highest, 8.5f) << "no higher than about its far end";
  EXPECT_TRUE(bat->gameObject()->activeSelf());
  StepSeconds(0.6f);
  EXPECT_FALSE(bat->gameObject()->activeSelf()) << "gone at the end of its path, after 9.5 s";
  // The bat is switched off and not destroyed, so its last position can still be read.
  EXPECT_NEAR(bat->transform()->position().x, -9.0f, 1e-3f);
  EXPECT_NEAR(bat->transform()->position().y, 8.0f, 1e-3f);
}

TEST_F(BatTest, OneHitKillsItAndPaysItsScore) {
  Hero({0.0f, 0.0f});
  NBat* bat = Bat({3.0f, 3.0f, 0.0f});
  Step(2);
  ASSERT_TRUE(bat->meetPlayer);
  bat->Hurt();
  EXPECT_TRUE(bat->dieEnemy);
  EXPECT_FLOAT_EQ(GameData::scores, 100.0f);
  EXPECT_EQ(bat->gameObject()->layer, 0);
  // As a trigger the body no longer blocks anything while it drops.
  EXPECT_TRUE(Ref(bat->box).isTrigger);
  const float y = bat->transform()->position().y;
  StepSeconds(0.5f);
  EXPECT_LT(bat->transform()->position().y, y - 0.5f) << "it falls instead of flying on";
  EXPECT_TRUE(bat->gameObject()->activeSelf());
}

TEST_F(BatTest, ABossDeathClearsHangingAndSwoopingBats) {
  Hero({0.0f, 0.0f});
  // One bat out of range and one within it, so that the death finds one hanging and one in flight.
  NBat* far = Bat({20.0f, 3.0f, 0.0f});
  NBat* near = Bat({3.0f, 3.0f, 0.0f});
  Step(2);
  ASSERT_FALSE(far->meetPlayer);
  ASSERT_TRUE(near->meetPlayer);
  // The event is posted by hand with no boss in the scene, which tests the bats' own response to
  // it. No frame runs before the checks, so they must vanish within this call.
  EventDispatcherExtension::PostEvent(nullptr, EventID::YetiDie);
  EXPECT_FALSE(far->gameObject()->activeSelf());
  EXPECT_FALSE(near->gameObject()->activeSelf());
}

}  // namespace
}  // namespace bosstest
