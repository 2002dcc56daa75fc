// The flying turtle and the worm it drops: the slow and fast phases of its chase, the hover over
// the hero, one worm per stretch of the level, the level-wide wake and the hold in secret areas,
// its deaths (stomp, fire bomb, star shield) and what a falling worm does to the hero before it
// lands and walks as a classic enemy.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "enemies/EWormCopy.h"
#include "enemies/FlyTurtle.h"
#include "hero/Bullet.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemytest {
namespace {

// Steps turtles and worms through real frames and judges them by positions, velocities and the
// trace events they leave. Each test lays a floor, mostly a finish, a kinematic hero and then the
// turtle, in that order, before the first step. Turtles, hero and tests share the static GameData:
// its flags say whether the hero was noticed or is in a secret area, and the shield and mushroom
// flags decide what a touch does. Frames last 1/60 s, so frame limits divide by 60 to give
// seconds. The parameterized tests reuse the same fixture with a table of hero states and expected
// outcomes.
constexpr float kHeroSpeed = 3.0f;

class FlyTurtleTest : public EnemyTest {
 protected:
  // Both flags are static and are changed during these tests, so each test starts from an
  // unnoticed hero outside any secret area. A leftover hasDetectDropMush would let a turtle chase
  // without having noticed him.
  void SetUp() override {
    GameData::hasDetectDropMush = false;
    GameData::inSecretMap = false;
  }
  // The level's end, which sizes the turtles' drop table.
  void Finish(float x) {
    // Turtles find the end by this object, so tests place it before they step; with no finish,
    // Dropped() stays empty.
    GameObject* go = MakeObject("finish");
    go->tag = "finish";
    go->transform()->SetPosition({x, 0.0f, 0.0f});
  }
  // The speed is written both to the hero and to GameData, and the two must agree: the phase
  // checks compare the turtle's velocity with kHeroSpeed.
  BrumoPlayerController* StandingHero(float x = 0.0f) {
    BrumoPlayerController* hero = Hero({x, 0.0f});
    hero->speed = kHeroSpeed;
    GameData::playerSpeed = kHeroSpeed;
    return hero;
  }
  FlyTurtle* Turtle(float x, float y, const std::string& name = "fly_turtle") {
    GameObject* go = Instantiate("Prefabs/Enemies/fly_turtle");
    if (!go) throw std::logic_error("no turtle template");
    // Own names keep two turtles in one test apart. Name and position are set before any frame
    // runs, so the turtle's first step already sees its place.
    go->name = name;
    go->transform()->SetPosition({x, y, 0.0f});
    return &Need<FlyTurtle>(go);
  }
  // The default limit of 600 frames is 10 s of game time. Since the condition is tested after each
  // step, at least one frame runs even when it already holds.
  bool StepUntil(const std::function<bool()>& done, int frames = 600) { return StepFramesUntil(done, frames); }
  static float VX(FlyTurtle* t) { return Need<engine::Rigidbody2D>(t->gameObject()).velocity.x; }
  int Traced(const char* event) { return static_cast<int>(TraceEvents(event).size()); }
  // The worms dropped so far, found by the trace of their drops.
  std::vector<EWormCopy*> Worms() {
    std::vector<EWormCopy*> out;
    // The drop count gives the highest number to look for, as worms are named from "worm 1" up. A
    // worm that is gone or lacks EWormCopy is skipped, so the list can be shorter than the count
    // and its index is not the worm's number.
    for (int i = 1; i <= Traced("fly_turtle_drop"); ++i) {
      if (GameObject* go = GameObject::Find("worm " + std::to_string(i))) {
        if (auto* w = go->GetComponent<EWormCopy>()) out.push_back(w);
      }
    }
    return out;
  }
};

TEST_F(FlyTurtleTest, ChasesSlowThenFastThenSlowAndHoversOverTheHero) {
  Floor();
  Finish(60.0f);
  StandingHero(0.0f);
  FlyTurtle* turtle = Turtle(7.5f, 3.0f);
  const float templateSpeed = turtle->speed;
  ASSERT_GT(templateSpeed, 0.0f);
  StepSeconds(1.0f);
  EXPECT_TRUE(GameData::hasDetectDropMush) << "it noticed the hero";
  // Negative, because the hero at 0 lies to the left of the turtle, which started at 7.5.
  EXPECT_FLOAT_EQ(VX(turtle), -templateSpeed) << "the first slow phase flies at the template's speed";
  EXPECT_FALSE(turtle->IsCrazy());
  EXPECT_NEAR(Y(turtle), 3.0f, 0.01f) << "it keeps its height";

  // With the second already stepped, the fast phase has to begin within 3.5 s of the start (60 +
  // 150 frames).
  ASSERT_TRUE(StepUntil([&] { return turtle->IsCrazy(); }, 150));
  // One more frame, so that the velocity read next was set with the fast phase on.
  Step();
  // Inside the hover range the turtle stops instead, so the speed can only be checked while it is
  // still outside. The hero stands at 0, which makes the absolute x the distance between them.
  if (std::fabs(X(turtle)) >= FlyTurtle::kHoverRange) {
    EXPECT_FLOAT_EQ(VX(turtle), -kHeroSpeed) << "the fast phase flies at the hero's speed";
  }
  ASSERT_TRUE(StepUntil([&] { return std::fabs(X(turtle)) < FlyTurtle::kHoverRange; }, 120));
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(VX(turtle), 0.0f) << "hovering over the hero";
  EXPECT_LT(std::fabs(X(turtle)), FlyTurtle::kHoverRange);
  EXPECT_GT(turtle->transform()->localScale.x, 0.0f) << "facing the hero on its left";

  // 430 frames, a little over 7 s, for the fast phase to run out.
  ASSERT_TRUE(StepUntil([&] { return !turtle->IsCrazy(); }, 7 * 60 + 10));
  // Worked out from the hero, 0.5 * 3 = 1.5, and no longer the template's speed used in the first
  // phase.
  EXPECT_FLOAT_EQ(turtle->speed, 0.5f * kHeroSpeed) << "later slow phases fly at half the hero's speed";
  const auto phases = TraceEvents("fly_turtle_phase");
  // Only changes are traced: one into the fast phase and one out of it. The opening slow phase
  // leaves no event.
  ASSERT_EQ(phases.size(), 2u);
  // Each default is the opposite of the expected value, so an event without the "fast" field fails
  // the check instead of passing by chance.
  EXPECT_TRUE(phases[0].value("fast", false));
  EXPECT_FALSE(phases[1].value("fast", true));
}

TEST_F(FlyTurtleTest, DropsOneWormPerStretchAndAtOnceOnAFreshStretch) {
  Floor();
  Finish(60.0f);
  BrumoPlayerController* hero = StandingHero(0.0f);
  // Out of the worm's way: the worm lands beside him.
  hero->transform()->SetPosition({0.0f, 0.4f, 0.0f});
  FlyTurtle* turtle = Turtle(1.0f, 3.5f);
  // The two steps, to 4.9 s and then to 5.2 s, bracket the 5 s wait from both sides.
  StepSeconds(4.9f);
  EXPECT_EQ(Traced("fly_turtle_drop"), 0) << "not before 5 s";
  StepSeconds(0.3f);
  ASSERT_EQ(Traced("fly_turtle_drop"), 1);
  // Twice the 5 s wait, so a turtle that ignored its drop table would have dropped again over the
  // same stretch.
  StepSeconds(10.0f);
  EXPECT_EQ(Traced("fly_turtle_drop"), 1) << "one worm for the stretch it hovers over";
  EXPECT_TRUE(turtle->Dropped().at(0));

  // The hero runs ahead: the turtle follows and drops as soon as it enters the next stretch.
  hero->transform()->SetPosition({10.0f, 0.4f, 0.0f});
  // It sets off from the first stretch near the hero's old place and has to cross x = 3, where the
  // second stretch begins, within 5 s.
  ASSERT_TRUE(StepUntil([&] { return Traced("fly_turtle_drop") == 2; }, 300));
  const auto drops = TraceEvents("fly_turtle_drop");
  EXPECT_EQ(drops[1].value("stretch", -1), 1);
  // A narrow margin is what proves there was no new wait: even at the later slow speed of 1.5 it
  // would be 7.5 units further on after another 5 s.
  EXPECT_NEAR(drops[1].value("x", 0.0f), 3.0f, 0.2f) << "right at the stretch's start";
  EXPECT_FALSE(turtle->IsDead());
}

TEST_F(FlyTurtleTest, AWormFallsWithItsEnemyOffAndWalksOnceItLands) {
  Floor();
  Finish(60.0f);
  StandingHero(-6.0f);
  FlyTurtle* turtle = Turtle(-3.0f, 3.5f);
  (void)turtle;
  // Let it hover at the hero's side, out of his way.
  GameData::hasDetectDropMush = true;
  // 400 frames leave 100 to spare over the 5 s (300 frames) before a drop.
  ASSERT_TRUE(StepUntil([&] { return Traced("fly_turtle_drop") == 1; }, 400));
  Step();
  std::vector<EWormCopy*> worms = Worms();
  ASSERT_EQ(worms.size(), 1u);
  EWormCopy* worm = worms[0];
  Enemy& enemy = Need<Enemy>(worm->gameObject());
  EXPECT_EQ(worm->gameObject()->layer, 12);
  EXPECT_FALSE(enemy.enabled()) << "no enemy logic while it falls";
  // isPool is the landing mark: false on the way down, true once the worm is on the ground. The
  // enemy component is switched on together with it, except after a shielded touch.
  EXPECT_FALSE(worm->isPool);
  EXPECT_EQ(worm->gTurtle.Get(), turtle->gameObject());
  ASSERT_TRUE(StepUntil([&] { return worm->isPool; }, 120)) << "it lands";
  EXPECT_TRUE(enemy.enabled()) << "a classic enemy from here on";
  EXPECT_EQ(Traced("worm_land"), 1);
  // Measured at the landing, so the distance checked afterwards comes from walking and not from
  // the fall.
  const float landedAt = X(worm);
  StepSeconds(2.0f);
  EXPECT_GT(std::fabs(X(worm) - landedAt), 0.5f) << "it walks";
  EXPECT_NEAR(Y(worm), 0.0f, 0.45f) << "on the ground, not sinking through it";
}

// The first row of flags is the hero's state before the touch, the second what must follow.
// walksAtOnce means that the worm's Enemy is on although it has not landed yet.
struct WormHitCase {
  const char* name;
  bool shield, big, invulnerable;
  bool died, shrunk, walksAtOnce;
};

class WormHitTest : public FlyTurtleTest, public testing::WithParamInterface<WormHitCase> {};

// Builds the falling worm by hand instead of waiting for a drop, in the state a dropped one has:
// layer 12, EWormCopy added and Enemy switched off. It starts at 2.2, straight above a hero whose
// box ends at 0.8.
TEST_P(WormHitTest, AFallingWormOnTheHeroHurtsHimByTheWormRule) {
  const WormHitCase c = GetParam();
  Floor();
  Finish(60.0f);
  BrumoPlayerController* hero = StandingHero(0.0f);
  GameData::playerHasSheild = c.shield;
  GameData::playerHasMush = c.big;
  hero->immotal = c.invulnerable;
  GameObject* go = Instantiate("Prefabs/Enemies/worm");
  Ref(go).name = "worm 1";
  go->transform()->SetPosition({0.0f, 2.2f, 0.0f});
  EWormCopy* worm = go->AddComponent<EWormCopy>();
  go->layer = 12;
  Enemy& enemy = Need<Enemy>(go);
  enemy.SetEnabled(false);
  // Waits for whichever sign comes first: a traced touch, a death or a change of invulnerability.
  // An invulnerable hero may give none of them, so his case accepts that the full 60 frames run
  // out.
  ASSERT_TRUE(StepUntil([&] { return !TraceEvents("worm_touch").empty() || HeroDied(hero) || hero->immotal != c.invulnerable; }, 60) ||
              c.invulnerable);
  StepSeconds(0.1f);
  EXPECT_EQ(HeroDied(hero), c.died);
  // True only for a hero who was big and no longer is; a small one has no mushroom from the start
  // and must not count as shrunk.
  EXPECT_EQ(!GameData::playerHasMush && c.big, c.shrunk);
  if (c.shrunk) {
    EXPECT_TRUE(hero->immotal);
  }
  if (c.walksAtOnce) {
    EXPECT_TRUE(enemy.enabled()) << "a shielded touch sets it walking on its way down";
    // Still false, so the enemy was switched on by the touch and not by a landing.
    EXPECT_FALSE(worm->isPool);
  }
  if (c.shield) {
    // Layer 8 is the hero's and 12 the worm's. Ignoring the pair would hold for all objects on
    // both layers, not just for this worm.
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(8, 12)) << "the hero still meets ground enemies";
  }
}
INSTANTIATE_TEST_SUITE_P(
    Heroes, WormHitTest,
    testing::Values(WormHitCase{"small", false, false, false, true, false, false},
                    WormHitCase{"big", false, true, false, false, true, false},
                    WormHitCase{"shielded", true, false, false, false, false, true},
                    WormHitCase{"invulnerable", false, false, true, false, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(FlyTurtleTest, AStompKillsItOnceAndBouncesTheHeroOnce) {
  // Ten units down, which leaves the dead turtle room to fall.
  Floor(-10.0f);
  Finish(60.0f);
  FlyTurtle* turtle = Turtle(0.0f, 2.0f);
  // The hero's box is crossed by the stomp lines over its shell.
  BrumoPlayerController* hero = Hero({0.0f, 2.7f}, false);
  GameData::playerSpeed = kHeroSpeed;
  const float before = GameData::scores;
  ASSERT_TRUE(StepUntil([&] { return turtle->IsDead(); }, 5));
  // Exact equality works because the body is kinematic: gravity takes nothing off the bounce.
  EXPECT_FLOAT_EQ(Need<engine::Rigidbody2D>(hero->gameObject()).velocity.y, 6.5f) << "bounced";
  // Stops the hero, who would otherwise rise out of reach, so that a second bounce would show.
  Need<engine::Rigidbody2D>(hero->gameObject()).velocity = {};
  StepSeconds(1.0f);
  EXPECT_EQ(Traced("fly_turtle_stomp"), 1) << "its falling body does not bounce him again";
  EXPECT_EQ(Traced("fly_turtle_die"), 1);
  EXPECT_FLOAT_EQ(GameData::scores, before + FlyTurtle::kScore);
  EXPECT_LT(Y(turtle), 2.0f - 1.0f) << "it drops";
  EXPECT_FALSE(HeroDied(hero));
}

struct TouchCase {
  const char* name;
  bool bomb, shield, big;
  bool turtleDies, heroDies, shrunk;
};

class TurtleTouchTest : public FlyTurtleTest, public testing::WithParamInterface<TouchCase> {};

// Runs each contact for 12 frames, enough for the outcome, then half a second more for a turtle
// that died, so a lasting contact would show up as a second death.
TEST_P(TurtleTouchTest, BombsAndTheShieldKillItItsTouchHurtsTheHero) {
  const TouchCase c = GetParam();
  Floor();
  Finish(60.0f);
  BrumoPlayerController* hero = StandingHero(0.0f);
  GameData::playerHasSheild = c.shield;
  GameData::playerHasMush = c.big;
  // With a bomb, turtle and bomb share the point (4, 1), away from the hero. Otherwise the turtle
  // sits at 0.6, inside the hero's box, which reaches from 0 to 0.8.
  FlyTurtle* turtle = Turtle(c.bomb ? 4.0f : 0.0f, c.bomb ? 1.0f : 0.6f);
  if (c.bomb) Bomb({4.0f, 1.0f});
  StepSeconds(0.2f);
  EXPECT_EQ(turtle->IsDead(), c.turtleDies);
  EXPECT_EQ(HeroDied(hero), c.heroDies);
  if (c.shrunk) {
    EXPECT_FALSE(GameData::playerHasMush);
    EXPECT_TRUE(hero->immotal);
  }
  if (c.turtleDies) {
    StepSeconds(0.5f);
    EXPECT_EQ(Traced("fly_turtle_die"), 1) << "it dies once";
  }
}
INSTANTIATE_TEST_SUITE_P(Contacts, TurtleTouchTest,
                         testing::Values(TouchCase{"bomb", true, false, false, true, false, false},
                                         TouchCase{"shield", false, true, false, true, false, false},
                                         TouchCase{"small", false, false, false, false, true, false},
                                         TouchCase{"big", false, false, true, false, false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(FlyTurtleTest, OneAwakeTurtleWakesTheRestAndSecretAreasHoldThemAll) {
  Floor();
  Finish(80.0f);
  StandingHero(0.0f);
  FlyTurtle* near = Turtle(5.0f, 3.0f, "near");
  FlyTurtle* far = Turtle(30.0f, 3.0f, "far");
  // Two frames are enough for the near turtle, 5 units away, to notice the hero and raise the
  // shared flag.
  Step(2);
  ASSERT_TRUE(GameData::hasDetectDropMush);
  StepSeconds(1.0f);
  EXPECT_LT(X(far), 30.0f - 0.5f) << "the far turtle comes at once";
  EXPECT_LT(X(near), 5.0f);

  GameData::inSecretMap = true;
  // Lets the turtles meet the flag before their positions and event counts are recorded.
  Step();
  const float nearX = X(near), farX = X(far);
  const int drops = Traced("fly_turtle_drop");
  const int phases = Traced("fly_turtle_phase");
  // Longer than the 5 s drop wait and the first slow phase, so turtles that were not held would
  // have dropped a worm or changed phase by now.
  StepSeconds(8.0f);
  EXPECT_NEAR(X(far), farX, 0.1f) << "nobody moves while the hero is in a secret area";
  EXPECT_NEAR(X(near), nearX, 0.1f);
  EXPECT_EQ(Traced("fly_turtle_drop"), drops);
  EXPECT_EQ(Traced("fly_turtle_phase"), phases);
  EXPECT_TRUE(GameData::hasDetectDropMush);
}

TEST_F(FlyTurtleTest, WithoutAFinishItChasesButDropsNoWorms) {
  Floor();
  StandingHero(0.0f);
  FlyTurtle* turtle = Turtle(3.0f, 3.5f);
  // Well past the 5 s after which a turtle with a drop table lets a worm go.
  StepSeconds(8.0f);
  EXPECT_TRUE(turtle->Dropped().empty());
  EXPECT_EQ(Traced("fly_turtle_drop"), 0);
  EXPECT_TRUE(GameData::hasDetectDropMush);
}

}  // namespace
}  // namespace enemytest
