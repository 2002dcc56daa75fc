// The flying dragon: it sleeps until the hero comes within 6 units, then flies level at him,
// hovers and turns within 2 units, spits a fireball at him after 4 s spent within 4 units, hurts
// him on touch by the shared rule and cannot be hurt itself. Once one dragon has noticed him,
// every dragon of the level chases him, except in a secret area.
#include <cmath>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "enemies/EBomb.h"
#include "enemies/EDestroy.h"
#include "hero/MapHidden.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemytest {
namespace {

// Steps a dragon and a hero frame by frame, 60 steps to the second, and reads the dragon's body,
// its wait count, the fireballs in the scene and the trace events. A chasing dragon moves, so the
// timed cases put the hero back at a fixed gap before each step to keep the distance at the tested
// value. Ranges are horizontal: the dragon flies 3 units up, so a gap of 3.9 is about 4.9 in a
// straight line from a hero at height 0, yet counts as within 4. The notice and the secret area
// are shared flags in GameData, which cases set or clear when they need a known start.
constexpr float kFlyHeight = 3.0f;

class DragonTest : public EnemyTest {
 protected:
  // A fatal ASSERT works only in a function returning void, so a missing template is reported by
  // throwing, which still fails the running test.
  EBomb* Dragon(float x) {
    GameObject* go = Instantiate("Prefabs/Enemies/dragon");
    if (!go) throw std::logic_error("no dragon template");
    go->transform()->SetPosition({x, kFlyHeight, 0.0f});
    return &Need<EBomb>(go);
  }
  static float X(const EBomb* d) { return d->transform()->position().x; }
  static engine::Rigidbody2D& Body(EBomb* d) { return Need<engine::Rigidbody2D>(d->gameObject()); }
  // The sign of the x scale tells the side: 1 looks left, -1 looks right.
  static float Facing(const EBomb* d) { return d->transform()->localScale.x; }
  static void Place(BrumoPlayerController* hero, float x) {
    engine::Vector3 p = hero->transform()->position();
    p.x = x;
    hero->transform()->SetPosition(p);
  }
  // Steps while the hero keeps `gap` units to the right of the dragon.
  void Keep(BrumoPlayerController* hero, EBomb* dragon, float gap, float seconds) {
    // Rounded, because the product can land just under a whole number and a plain cast would lose
    // a step: 3.9 s must give 234 steps.
    const int frames = static_cast<int>(std::lround(seconds * 60.0f));
    for (int i = 0; i < frames; ++i) {
      // Uses the dragon's present x, which changed in the last step, so both travel while the gap
      // stays the same.
      Place(hero, X(dragon) + gap);
      Step();
    }
  }
  static std::vector<GameObject*> Fireballs() {
    return GameObject::FindGameObjectsWithTag("dragonFire");
  }
  static engine::Collider2D* Touch(BrumoPlayerController* hero) { return &Need<engine::BoxCollider2D>(hero->gameObject()); }
};

struct WakeCase {
  const char* name;
  // Hero's x minus the dragon's: negative puts him on its left.
  float gap;
  bool wakes;
};
class DragonWakeTest : public DragonTest, public testing::WithParamInterface<WakeCase> {};

TEST_P(DragonWakeTest, WakesWithinSixUnitsAndFliesLevelAtTheHero) {
  const WakeCase& c = GetParam();
  // The hero sets his run speed at his first frame; the dragon reads it at its own.
  BrumoPlayerController* hero = Hero({c.gap, 0.0f});
  Step();
  EBomb* dragon = Dragon(0.0f);
  Step(3);
  EXPECT_EQ(GameData::hasDetectDragon, c.wakes);
  const engine::Rigidbody2D& body = Body(dragon);
  if (c.wakes) {
    // The speed carries the sign of the gap: at -5 it is -0.8 times the hero's run speed. A factor
    // below 1 lets a hero at full run gain on the dragon.
    EXPECT_FLOAT_EQ(body.velocity.x, (c.gap > 0.0f ? 1.0f : -1.0f) * 0.8f * GameData::playerSpeed);
    EXPECT_FLOAT_EQ(body.velocity.y, 0.0f) << "it keeps its height";
  } else {
    EXPECT_FLOAT_EQ(body.velocity.x, 0.0f);
  }
  EXPECT_FLOAT_EQ(dragon->transform()->position().y, kFlyHeight);
  EXPECT_FALSE(HeroDied(hero));
}
// A gap of exactly 6 leaves it asleep, so the limit itself is out of range. The negative gaps
// check that the distance counts the same on both sides.
INSTANTIATE_TEST_SUITE_P(Range, DragonWakeTest,
                         testing::Values(WakeCase{"RightAtFive", 5.0f, true}, WakeCase{"LeftAtFive", -5.0f, true},
                                         WakeCase{"RightAtSix", 6.0f, false}, WakeCase{"LeftAtSeven", -7.0f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Three gaps pass through three behaviours: at -4 it chases left and looks left, at about 3 it
// chases right still looking left, and at 1.5 it hovers and turns. Turning during the chase would
// break the second stage.
TEST_F(DragonTest, HoversAndTurnsOnlyWithinTwoUnits) {
  EBomb* dragon = Dragon(0.0f);
  BrumoPlayerController* hero = Hero({-4.0f, 0.0f});
  Step(2);
  EXPECT_FLOAT_EQ(Facing(dragon), 1.0f) << "it first faces the hero, on its left";
  // The hero slips past to the right: the dragon flies after him but looks the old way...
  Place(hero, 3.0f);
  Step(2);
  EXPECT_GT(Body(dragon).velocity.x, 0.0f);
  EXPECT_FLOAT_EQ(Facing(dragon), 1.0f);
  // ...until it is within 2 units, where it stops and turns.
  Place(hero, X(dragon) + 1.5f);
  Step(2);
  EXPECT_FLOAT_EQ(Body(dragon).velocity.x, 0.0f);
  EXPECT_FLOAT_EQ(Facing(dragon), -1.0f);
}

TEST_F(DragonTest, AHeroFiveUnitsAwayIsChasedButNeverShotAt) {
  EBomb* dragon = Dragon(0.0f);
  BrumoPlayerController* hero = Hero({5.0f, 0.0f});
  // 600 steps at 5 units: near enough to keep the chase going, too far for the 4-unit fire range,
  // so the count must still be 0 after 10 s.
  Keep(hero, dragon, 5.0f, 10.0f);
  EXPECT_GT(X(dragon), 10.0f) << "chased";
  EXPECT_TRUE(Fireballs().empty());
  EXPECT_FLOAT_EQ(dragon->TimeToShoot(), 0.0f);
}

// The count by stages: 3.9 s in range, 2 s outside that add nothing, then 0.2 s more reach 4.1 and
// fire once. About 0.1 s is left on the new count; 3.7 s bring it to 3.8 without a shot, and the
// last 0.3 s pass 4 again.
TEST_F(DragonTest, TheFirstFireballComesAfterFourSecondsWithinFourUnits) {
  EBomb* dragon = Dragon(0.0f);
  BrumoPlayerController* hero = Hero({3.9f, 0.0f});
  Keep(hero, dragon, 3.9f, 3.9f);
  EXPECT_TRUE(Fireballs().empty());
  // Time out of range does not count, and is not lost.
  Keep(hero, dragon, 4.5f, 2.0f);
  EXPECT_TRUE(Fireballs().empty());
  // The tolerance of 0.03 s is a little under two steps, which leaves room for a first frame that
  // does not count.
  EXPECT_NEAR(dragon->TimeToShoot(), 3.9f, 0.03f);
  Keep(hero, dragon, 3.9f, 0.2f);
  ASSERT_EQ(Fireballs().size(), 1u);
  EXPECT_LT(dragon->TimeToShoot(), 0.2f) << "the count starts again";
  Keep(hero, dragon, 3.9f, 3.7f);
  EXPECT_EQ(Fireballs().size(), 1u);
  Keep(hero, dragon, 3.9f, 0.3f);
  // The first ball is about 4 s old here and must still be in the scene for the total to be 2.
  EXPECT_EQ(Fireballs().size(), 2u) << "every 4 s";
  const auto shots = TraceEvents("dragon_shot");
  ASSERT_EQ(shots.size(), 2u);
  const std::string clip = Need<engine::SkeletonAnimation>(dragon->gameObject()).AnimationName();
  EXPECT_EQ(clip, "fly") << "back to flying in the step of the shot";
}

TEST_F(DragonTest, TheFireballFliesFromTheMouthAtWhereTheHeroWasHeadFirst) {
  EBomb* dragon = Dragon(0.0f);
  BrumoPlayerController* hero = Hero({1.0f, 0.0f});
  // Within 2 units it hovers, so the aim is steady.
  Keep(hero, dragon, 1.0f, 4.1f);
  const std::vector<GameObject*> balls = Fireballs();
  ASSERT_EQ(balls.size(), 1u);
  const auto shot = TraceEvents("dragon_shot").at(0);
  // The mouth is found by its place as the template's first child, so reordering the dragon's
  // children would break this lookup.
  const engine::Vector3 mouth = dragon->transform()->GetChild(0)->position();
  EXPECT_NEAR(shot.value("x", 0.0f), mouth.x, 1e-4f);
  EXPECT_NEAR(shot.value("y", 0.0f), mouth.y, 1e-4f);
  // The dragon faces right (hero on its right), so its mouth is on its right.
  EXPECT_GT(mouth.x, X(dragon));
  const engine::Vector3 heroAt = hero->transform()->position();
  const float ex = heroAt.x - mouth.x, ey = heroAt.y - mouth.y;
  // Dividing by the length turns the offset to the hero into a unit vector, the form in which the
  // trace gives the aim.
  const float len = std::sqrt(ex * ex + ey * ey);
  EXPECT_NEAR(shot.value("dx", 0.0f), ex / len, 1e-3f);
  EXPECT_NEAR(shot.value("dy", 0.0f), ey / len, 1e-3f);
  GameObject* ball = balls[0];
  // Its local down axis points along the flight.
  const float z = ball->transform()->eulerAngles().z * 3.14159265f / 180.0f;
  // Turning the down axis (0, -1) by z gives (sin z, -cos z): straight down at 0 degrees, to the
  // right at 90.
  const float downX = std::sin(z), downY = -std::cos(z);
  EXPECT_NEAR(downX, ex / len, 1e-3f);
  EXPECT_NEAR(downY, ey / len, 1e-3f);
  // One step's push of 250 on a body of mass 1: 5 units per second, and it keeps it.
  const engine::Vector2 v = Need<engine::Rigidbody2D>(ball).velocity;
  // The unit aim splits the speed over the axes: an aim of (0.6, -0.8) would give (3, -4).
  EXPECT_NEAR(v.x, 5.0f * ex / len, 0.05f);
  EXPECT_NEAR(v.y, 5.0f * ey / len, 0.05f);
  EXPECT_NE(ball->GetComponent<EDestroy>(), nullptr) << "it ends like every enemy shot";
  // Half a second later the velocity must be unchanged, so neither gravity nor drag may act on the
  // ball.
  Step(30);
  const engine::Vector2 later = Need<engine::Rigidbody2D>(ball).velocity;
  EXPECT_NEAR(later.x, v.x, 1e-3f);
  EXPECT_NEAR(later.y, v.y, 1e-3f);
}

// Either flag alone must hold the fire: the first 5 s run with checkSitSDowmTrunk, the next 5 s
// with check only. Both stretches are longer than the 4 s wait, so time counted in either would
// show as a fireball.
TEST_F(DragonTest, NoShotWhileTheHeroStandsAtASecretEntrance) {
  EBomb* dragon = Dragon(0.0f);
  BrumoPlayerController* hero = Hero({1.0f, 0.0f});
  MapHidden* pipe = hero->gameObject()->AddComponent<MapHidden>();
  hero->hiddenMap = pipe;
  pipe->checkSitSDowmTrunk = true;
  Keep(hero, dragon, 1.0f, 5.0f);
  EXPECT_TRUE(Fireballs().empty());
  EXPECT_FLOAT_EQ(dragon->TimeToShoot(), 0.0f) << "the wait does not count";
  pipe->checkSitSDowmTrunk = false;
  pipe->check = true;
  Keep(hero, dragon, 1.0f, 5.0f);
  EXPECT_TRUE(Fireballs().empty());
}

// The first four flags set up the hero, the last two are the outcome; with both of those false he
// is unharmed.
struct TouchCase {
  const char* name;
  bool shield;
  bool immotal;
  bool big;
  bool toCastle;
  bool dies;
  bool shrinks;
};
class DragonTouchTest : public DragonTest, public testing::WithParamInterface<TouchCase> {};

TEST_P(DragonTouchTest, TouchingItHurtsTheHeroAndNeverTheDragon) {
  const TouchCase& c = GetParam();
  GameData::playerHasSheild = c.shield;
  GameData::playerHasMush = c.big;
  EBomb* dragon = Dragon(0.0f);
  BrumoPlayerController* hero = Hero({3.0f, 0.0f});
  hero->immotal = c.immotal;
  hero->isMoveToCastle = c.toCastle;
  Step();
  // The trigger is called by hand with the hero's own collider, since he stands 3 units off and
  // would not touch the dragon by himself.
  dragon->OnTriggerEnter2D(Touch(hero));
  EXPECT_EQ(HeroDied(hero), c.dies);
  // A shrink shows as immotal switching on, so a hero who began invulnerable must not be taken for
  // one who shrank.
  EXPECT_EQ(!c.immotal && hero->immotal, c.shrinks);
  if (c.shrinks) {
    EXPECT_FALSE(GameData::playerHasMush);
  }
  EXPECT_TRUE(dragon->gameObject()->activeSelf());
  EXPECT_TRUE(dragon->enabled());
  // A dead hero or one walking to the castle ends the chase, so only the other rows can expect
  // movement. At 3 units the dragon is outside its hover range.
  if (!c.dies && !c.toCastle) {
    Step(2);
    EXPECT_GT(Body(dragon).velocity.x, 0.0f) << "it goes on chasing";
  }
}
INSTANTIATE_TEST_SUITE_P(
    Rule, DragonTouchTest,
    testing::Values(TouchCase{"SmallHeroDies", false, false, false, false, true, false},
                    TouchCase{"BigHeroShrinks", false, false, true, false, false, true},
                    TouchCase{"ShieldedHeroUnharmed", true, false, false, false, false, false},
                    TouchCase{"InvulnerableHeroUnharmed", false, true, false, false, false, false},
                    TouchCase{"HeroWalkingToTheCastleUnharmed", false, false, false, true, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

// At -20 the hero is 20 and 60 units from the dragons and both sleep. At -5 he is in range of the
// near one only, so the far one can start only through the shared notice.
TEST_F(DragonTest, OnceOneDragonHasNoticedTheHeroEveryDragonChasesHim) {
  EBomb* near = Dragon(0.0f);
  EBomb* far = Dragon(40.0f);
  BrumoPlayerController* hero = Hero({-20.0f, 0.0f});
  Step(5);
  EXPECT_FALSE(near->Active());
  EXPECT_FALSE(far->Active());
  Place(hero, -5.0f);
  Step();
  EXPECT_TRUE(near->Active());
  // One more step makes the check independent of which dragon is updated first.
  Step();
  EXPECT_TRUE(far->Active()) << "45 units away, it starts at once";
  EXPECT_LT(Body(far).velocity.x, 0.0f);
  const auto wakes = TraceEvents("dragon_wake");
  ASSERT_EQ(wakes.size(), 2u);
  // The fallback is the opposite of the expected value in both checks, so an event without the
  // field fails.
  EXPECT_TRUE(wakes[0].value("first", false));
  EXPECT_FALSE(wakes[1].value("first", true));
  // Far away again, they go on: the notice lasts for the attempt.
  Place(hero, -60.0f);
  Step(3);
  EXPECT_TRUE(near->Active());
  EXPECT_LT(Body(near).velocity.x, 0.0f);
}

TEST_F(DragonTest, InASecretAreaNoDragonActs) {
  // With the notice already set and the hero 1 unit away, the secret area is the one thing holding
  // the dragon back.
  GameData::hasDetectDragon = true;
  GameData::inSecretMap = true;
  EBomb* dragon = Dragon(0.0f);
  BrumoPlayerController* hero = Hero({1.0f, 0.0f});
  Keep(hero, dragon, 1.0f, 5.0f);
  EXPECT_FALSE(dragon->Active());
  EXPECT_FLOAT_EQ(Body(dragon).velocity.x, 0.0f);
  EXPECT_TRUE(Fireballs().empty());
  GameData::inSecretMap = false;
  // 10 units is beyond its own range, so it wakes here by the earlier notice and not by seeing
  // him.
  Place(hero, 10.0f);
  Step(2);
  EXPECT_TRUE(dragon->Active()) << "back in the level it chases at once";
}

TEST_F(DragonTest, ItStopsWhenTheHeroDiesOrWalksToTheCastle) {
  for (const bool dies : {true, false}) {
    SCOPED_TRACE(dies);
    // The first round leaves the shared notice set; clearing it makes the second dragon notice the
    // hero by itself.
    GameData::hasDetectDragon = false;
    EBomb* dragon = Dragon(100.0f);
    BrumoPlayerController* hero = Hero({104.0f, 0.0f});
    Step(3);
    // At 4 units it is in the chase band between 2 and 6, so the later zero is a real stop and not
    // a dragon that never moved.
    ASSERT_GT(Body(dragon).velocity.x, 0.0f);
    if (dies) {
      hero->playerState = BrumoPlayerController::PlayerState::DIE;
    } else {
      hero->isMoveToCastle = true;
    }
    Step(3);
    EXPECT_FLOAT_EQ(Body(dragon).velocity.x, 0.0f) << "it does not drift on";
    EXPECT_FALSE(GameData::shootFireHasRespawn);
    engine::Component::Destroy(dragon->gameObject());
    engine::Component::Destroy(hero->gameObject());
    // Gives the destroyed pair a frame to go before the next round puts new ones at the same
    // places.
    Step();
  }
}

}  // namespace
}  // namespace enemytest
