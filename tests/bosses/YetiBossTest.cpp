// The yeti's leaps (their rhythm, the turn at a wall), its death that takes every penguin with
// it, and the penguin's two lives: the rider that throws aimed snowballs in a band of distance,
// and the patrolling penguin that throws along the ground at a hero in front of it.
#include <cmath>
#include <string>
#include <vector>

#include "bosses/BossYeti.h"
#include "bosses/Penguin.h"
#include "core/GameData.h"
#include "hero/BrumoAction.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "tests/enemies/EnemyFixture.h"

namespace bosstest {
namespace {

using enemytest::EnemyTest;
using engine::GameObject;

// Sets up the yeti, loose penguins and a shielded hero on one long floor. Several tests lay their
// cases side by side along it and reuse a single hero. PlaceHero() must run before Meet(), which
// writes through action_.
class YetiBossTest : public EnemyTest {
 protected:
  // The floor runs from -60 to 60. The table tests begin at -40 and move right by 20 or 25 a case,
  // and the walk-off test uses the right end.
  void SetUp() override { Floor(0.0f, -60.0f, 60.0f); }

  BrumoPlayerController* PlaceHero(engine::Vector2 feet) {
    hero_ = Hero(feet);
    action_ = hero_->gameObject()->AddComponent<BrumoAction>();
    BrumoAction::instance = action_;
    // Snowballs must not end the test's hero: the star shield keeps them off.
    GameData::playerHasSheild = true;
    return hero_;
  }
  BossYeti* Yeti(float x) {
    GameObject* go = Instantiate("Prefabs/Bosses/BossYeti");
    if (!go) throw std::logic_error("no yeti template");
    go->transform()->SetPosition({x, 0.0f, 0.0f});
    return &Need<BossYeti>(go);
  }
  // A penguin on its own, without a yeti. The one that rides is reached through the yeti's
  // `penguin` handle.
  Penguin* Walker(float x, float y = 0.0f) {
    GameObject* go = Instantiate("Prefabs/Enemies/Penguin");
    if (!go) throw std::logic_error("no penguin template");
    go->transform()->SetPosition({x, y, 0.0f});
    return &Need<Penguin>(go);
  }
  void Meet() {
    action_->check = true;
    Step();
  }
  // Leap times come from the trace, on the same clock as boss_met, so intervals do not depend on
  // how the test cuts up its steps.
  std::vector<float> LeapTimes() {
    std::vector<float> t;
    for (const auto& e : TraceEvents("yeti_leap")) t.push_back(e["t"].get<float>());
    return t;
  }
  static std::string Clip(const engine::Handle<engine::SkeletonAnimation>& s) {
    return s.Get() ? s.Get()->AnimationName() : std::string("<none>");
  }

  BrumoPlayerController* hero_ = nullptr;
  BrumoAction* action_ = nullptr;
};

TEST_F(YetiBossTest, LeapsTwoSecondsAfterTheMeetingThenEveryTwoAndAHalfWithALongPauseBeforeTheFifth) {
  PlaceHero({-10.0f, 0.0f});
  BossYeti* yeti = Yeti(0.0f);
  yeti->moveSpeed = 0.0f;  // straight up: it stays in range and clear of walls
  Step();
  // Longer than the 2 s that lead to the first leap, so a countdown running before the meeting
  // would show here.
  StepSeconds(3.0f);
  EXPECT_TRUE(TraceEvents("yeti_leap").empty()) << "no leap before the meeting";
  Meet();
  const float met = TraceEvents("boss_met").at(0)["t"].get<float>();
  // The leaps fall 2, 4.5, 7, 9.5, 13.5, 16 and 18.5 s after the meeting, so 19 s holds exactly
  // the seven needed for the six gaps.
  StepSeconds(19.0f);
  const std::vector<float> t = LeapTimes();
  ASSERT_GE(t.size(), 7u);
  EXPECT_NEAR(t[0] - met, 2.0f, 0.05f);
  const float gaps[] = {2.5f, 2.5f, 2.5f, 4.0f, 2.5f, 2.5f};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(t[i + 1] - t[i], gaps[i], 0.05f) << "leap " << i + 2;
  // Index 4 is the fifth leap. Its pause of 3 s is part of the 4 s gap before it.
  EXPECT_FLOAT_EQ(TraceEvents("yeti_leap")[4]["pause"].get<float>(), 3.0f);
}

TEST_F(YetiBossTest, LeapsAwayFromAWallJustAheadAndTurnsItsSprite) {
  struct Case {
    const char* name;
    float wallGap;  // from the yeti's centre to the wall's face ahead of it; 0: no wall
    bool turns;
  };
  const Case cases[] = {
      {"open floor ahead", 0.0f, false},
      {"wall within one unit", 0.8f, true},
      {"wall beyond one unit", 1.6f, false},
  };
  float x = -40.0f;
  // Each case gets fresh ground 25 units on, so the wall of one case is out of the way of the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The trace keeps growing over the whole test. Without this the second case would find two
    // leaps instead of one.
    ClearCaptured();
    if (!hero_) PlaceHero({-55.0f, 0.0f});
    // 12 units is beyond the rider's reach of 7, so no snowballs mix into the case. The 0.4 is the
    // height of the hero's position above his feet.
    hero_->transform()->SetPosition({x - 12.0f, 0.4f, 0.0f});
    BossYeti* yeti = Yeti(x);
    // The block is placed by its centre and is 1 wide, so half a unit is added to put its face at
    // the gap. For x -15 and gap 0.8 the centre is -16.3 and the face -15.8.
    if (c.wallGap > 0.0f) Block("Wall", {x - c.wallGap - 0.5f, 2.0f}, {1.0f, 4.0f});
    Step();
    // The flag stays set after the first case, so a later yeti may be met one frame sooner. The
    // 0.1 s left on either side of the 2 s mark absorbs that.
    Meet();
    StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(yeti->transform()->localScale.x, 1.0f) << "it faces the way it starts";
    StepSeconds(0.2f);
    const std::vector<nlohmann::json> leaps = TraceEvents("yeti_leap");
    ASSERT_EQ(leaps.size(), 1u);
    EXPECT_EQ(leaps[0]["turn"].get<bool>(), c.turns);
    EXPECT_EQ(leaps[0]["dir"].get<std::string>(), c.turns ? "right" : "left");
    // Scale 1 looks left and -1 right, so the sprite must flip exactly when the leap turns.
    EXPECT_FLOAT_EQ(yeti->transform()->localScale.x, c.turns ? -1.0f : 1.0f);
    // The speed is checked apart from the sprite: a yeti that only turned its picture would still
    // be moving into the wall.
    const float vx = Ref(yeti->rb).velocity.x;
    if (c.turns) {
      EXPECT_GT(vx, 0.5f);
    } else {
      EXPECT_LT(vx, -0.5f);
    }
    // Switched off, or this yeti would go on leaping into the next case's trace.
    yeti->gameObject()->SetActive(false);
    x += 25.0f;
  }
}

TEST_F(YetiBossTest, ItsDeathTakesEveryPenguinAlongAndPaysEachOnce) {
  PlaceHero({-12.0f, 0.0f});
  BossYeti* yeti = Yeti(0.0f);
  Penguin* live = Walker(-30.0f);
  Penguin* dead = Walker(-35.0f);
  Step();
  // This one dies before the boss does. Its own 200 is wiped by the reset of the score below, so a
  // second payment would show up in the total.
  dead->Hurt();
  ASSERT_TRUE(dead->dieEnemy);
  GameData::scores = 0.0f;
  Meet();
  for (int hit = 0; hit < 3; ++hit) {
    yeti->Hurt();
    StepSeconds(2.2f);
  }
  EXPECT_EQ(yeti->state, BossBase::StateBoss::die);
  Penguin* rider = yeti->penguin.Get();
  ASSERT_NE(rider, nullptr);
  EXPECT_TRUE(rider->dieEnemy);
  EXPECT_TRUE(live->dieEnemy) << "the boss's death ends the patrolling penguin too";
  // 1400 in all. Paying the dead penguin again would make it 1600.
  EXPECT_FLOAT_EQ(GameData::scores, 1000.0f + 200.0f + 200.0f) << "the yeti, its rider and the live penguin";
  // The trace was not cleared, so the three are the early death, the rider and the live penguin.
  EXPECT_EQ(TraceEvents("penguin_died").size(), 3u) << "the one already dead dies once";
  for (engine::Transform* child : yeti->transform()->Children()) {
    EXPECT_EQ(child->gameObject()->layer, 0) << child->gameObject()->name;
  }
  // Counted about 6.6 s after the meeting. The rhythm of 2, 4.5 and 7 s would put a leap inside
  // the next second, so an unchanged count means that the leaping has stopped.
  const std::size_t leaps = TraceEvents("yeti_leap").size();
  StepSeconds(1.0f);
  EXPECT_EQ(TraceEvents("yeti_leap").size(), leaps) << "a dead yeti leaps no more";
}

TEST_F(YetiBossTest, TheRiderThrowsAimedSnowballsOnlyBetweenThreeAndSevenUnitsAtMostEveryThreeSeconds) {
  struct Case {
    const char* name;
    float heroDx;  // hero's x minus the yeti's
    int throws;
  };
  // The distances lie on both sides of the band from 3 to 7: 2.5 is too near, 5 is inside it on
  // either side, 8 is too far.
  const Case cases[] = {
      {"too close", -2.5f, 0},
      {"in the band, to its left", -5.0f, 2},
      {"in the band, to its right", 5.0f, 2},
      {"too far", -8.0f, 0},
  };
  float x = -40.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearCaptured();
    if (!hero_) PlaceHero({-55.0f, 0.0f});
    GameData::playerHasSheild = true;  // a fresh shield for each case
    hero_->timeShieldCountDown = 0.0f;
    hero_->transform()->SetPosition({x + c.heroDx, 0.4f, 0.0f});
    BossYeti* yeti = Yeti(x);
    StepSeconds(7.0f);  // never met: the yeti stands while its rider throws
    const std::vector<nlohmann::json> thrown = TraceEvents("penguin_throw");
    ASSERT_EQ(thrown.size(), static_cast<std::size_t>(c.throws));
    if (c.throws == 2) {
      // The 0.02 allows for a throw that is timed to whole frames.
      EXPECT_GE(thrown[1]["t"].get<float>() - thrown[0]["t"].get<float>(), 3.0f - 0.02f);
      // Read after the 7 s, but neither the yeti nor the hero has moved, so these positions also
      // hold for the first throw.
      const engine::Vector3 rider = Ref(yeti->penguin).transform()->position();
      const engine::Vector3 him = hero_->playerPosition();
      const float fx = thrown[0]["fx"].get<float>(), fy = thrown[0]["fy"].get<float>();
      // The force always has length 200, whatever the distance. Dividing by 200 gives the
      // direction, which is compared with the unit vector from rider to hero.
      EXPECT_NEAR(std::sqrt(fx * fx + fy * fy), 200.0f, 0.5f);
      const float len = std::hypot(him.x - rider.x, him.y - rider.y);
      EXPECT_NEAR(fx / 200.0f, (him.x - rider.x) / len, 0.02f) << "aimed at the hero";
      EXPECT_NEAR(fy / 200.0f, (him.y - rider.y) / len, 0.02f);
      EXPECT_FLOAT_EQ(Ref(yeti->penguin).transform()->localScale.x, c.heroDx < 0.0f ? 1.0f : -1.0f)
          << "it faces the hero";
    }
    yeti->gameObject()->SetActive(false);
    x += 25.0f;
  }
}

TEST_F(YetiBossTest, APatrollingPenguinThrowsAlongTheGroundOnlyAtAHeroInFrontOnItsLevel) {
  struct Case {
    const char* name;
    engine::Vector2 heroAt;  // from the penguin, which faces left
    bool throws;
  };
  const Case cases[] = {
      {"in front, same ground", {-4.0f, 0.0f}, true},
      {"behind it", {4.0f, 0.0f}, false},
      {"in front, a step higher", {-4.0f, 1.2f}, false},
      {"in front, out of range", {-13.0f, 0.0f}, false},
  };
  float x = -40.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearCaptured();
    if (!hero_) PlaceHero({-55.0f, 0.0f});
    // The step is 1 high and placed by its centre, so for a height of 1.2 the centre is at 0.7 and
    // its top at 1.2, under the hero's feet.
    if (c.heroAt.y > 0.0f) Block("Step", {x + c.heroAt.x, c.heroAt.y - 0.5f}, {2.0f, 1.0f});
    hero_->transform()->SetPosition({x + c.heroAt.x, c.heroAt.y + 0.4f, 0.0f});
    Penguin* p = Walker(x);
    // Standing still also keeps the distance to the hero and the facing as the case sets them.
    p->moveSpeed = 0.0f;  // stands facing left
    StepSeconds(2.5f);
    const std::vector<nlohmann::json> thrown = TraceEvents("penguin_throw");
    ASSERT_EQ(thrown.size(), c.throws ? 1u : 0u);
    if (c.throws) {
      // The same strength of 200 as the rider's throw, but straight along x and not aimed at the
      // hero.
      EXPECT_FLOAT_EQ(thrown[0]["fx"].get<float>(), -200.0f);
      EXPECT_FLOAT_EQ(thrown[0]["fy"].get<float>(), 0.0f) << "along the ground";
    }
    p->gameObject()->SetActive(false);
    x += 20.0f;
  }
}

TEST_F(YetiBossTest, APatrollingPenguinTurnsAtItsEndsAndDiesWhenItWalksOffItsGround) {
  PlaceHero({8.0f, 0.0f});  // near enough to wake it
  Penguin* p = Walker(0.0f);
  Step();
  float least = 0.0f;
  // 5 s at 60 steps a second, long enough to reach the left end and turn. The smallest x seen is
  // the turning point.
  for (int i = 0; i < 300; ++i) {
    Step();
    least = std::min(least, p->transform()->position().x);
  }
  EXPECT_NEAR(least, -1.0f, 0.1f) << "turns within half a unit of its left end";
  EXPECT_FALSE(p->dieEnemy);

  // The hero comes along to within 9 units, so that the second penguin is awake as well.
  hero_->transform()->SetPosition({50.0f, 0.4f, 0.0f});
  Penguin* edge = Walker(59.0f);  // the floor ends at 60
  // A patrol long enough for the floor to end before the penguin reaches its turning point.
  edge->distance = 3.0f;
  Step(2);
  edge->flip = -1.0f;  // walking right, toward the end of the floor
  StepSeconds(1.5f);
  EXPECT_TRUE(edge->dieEnemy);
}

TEST_F(YetiBossTest, APenguinBurntByABombShowsItsSecondDeathAndAStompedOneItsFirst) {
  struct Case {
    const char* name;
    bool bomb;
    const char* clip;
  };
  const Case cases[] = {{"fire bomb", true, "die2"}, {"stomp", false, "die"}};
  PlaceHero({-20.0f, 0.0f});
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Penguin* p = Walker(x);
    Step();
    // The score adds up over both cases, so the check for 200 needs a fresh start each time.
    GameData::scores = 0.0f;
    // Set before the hit, because the kind of death is chosen while Hurt() runs.
    p->dieBullet = c.bomb;
    p->Hurt();
    Step();
    EXPECT_TRUE(p->dieEnemy);
    EXPECT_EQ(Clip(p->sAnim), c.clip);
    EXPECT_EQ(p->gameObject()->layer, 0);
    EXPECT_FLOAT_EQ(Ref(p->rb).gravityScale, 2.0f) << "falls away";
    // Both ways into the death are tried again on a dead penguin. Either one paying would raise
    // the 200 to at least 400.
    p->Hurt();
    p->Die();
    EXPECT_FLOAT_EQ(GameData::scores, 200.0f) << "pays once";
    // Still on one frame after the death, and off 0.6 s later: the foot goes on a delay, not with
    // the death itself.
    EXPECT_TRUE(Ref(p->foot).enabled());
    StepSeconds(0.6f);
    EXPECT_FALSE(Ref(p->foot).enabled()) << "its foot goes 0.5 s after the death";
    x += 10.0f;
  }
}

}  // namespace
}  // namespace bosstest
