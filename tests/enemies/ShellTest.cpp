// Shells: what a stomp does to each shell state, kicks that slide away from the hero and bounce
// off walls, sliding shells against other enemies, and the sliding front that hurts the hero.
#include <cmath>

#include "enemies/Snail.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemytest {
namespace {

using TB = Enemy::TURBOR_BOOTS;

// One row of the stomp table: state and hit count before a single stomp, and what they must be
// after it. The count drops by one in each row except the last hit on a sliding shell, which ends
// at 2 because the shell is stopped and its hits are refilled.
struct StompCase {
  const char* name;
  TB before;
  int hitsBefore;
  TB after;
  int hitsAfter;
  // A shell that faces the hero starts with flip -1, so true here means flip must end at 1. Of the
  // rows below only the still shell sent sliding by its last hit turns.
  bool turnsAwayFromHero;
};
class ShellStompTest : public EnemyTest, public testing::WithParamInterface<StompCase> {};

// No floor and no steps are needed, because the whole change happens inside the JumpUpSnail call.
// The hero is a bare object, since only his transform is passed in.
TEST_P(ShellStompTest, MovesTheShellStateOn) {
  const StompCase& c = GetParam();
  GameObject* heroSpot = MakeObject("HeroSpot");
  heroSpot->transform()->SetPosition({2.0f, 0.0f, 0.0f});  // right of the shell
  Enemy* shell = Spawn("Turtle", {0.0f, 0.3f});
  // The start value matters: the row that turns expects 1, so a shell already at 1 would pass
  // without having turned at all.
  shell->Flip(-1.0f, 1.0f);  // facing the hero
  shell->turboBoots = c.before;
  shell->totalHit = c.hitsBefore;
  // JumpUpSnail acts only while this latch is set, and it clears the latch itself, so each stomp
  // has to set it again.
  shell->isJumpUp = true;
  shell->JumpUpSnail(heroSpot->transform());
  EXPECT_FALSE(shell->isJumpUp);
  EXPECT_EQ(shell->turboBoots, c.after);
  EXPECT_EQ(shell->totalHit, c.hitsAfter);
  EXPECT_EQ(shell->flip, c.turnsAwayFromHero ? 1.0f : -1.0f);
  EXPECT_FLOAT_EQ(GameData::scores, 0.0f) << "the hero's stomp scores nothing itself";
}
// The state and the count left after the stomp decide together. A still shell with 2 hits goes to
// 1 and stays still, while one with 1 goes to 0 and starts to slide. The count is not held at
// zero: a sliding shell that starts with 0 ends at -1 and keeps its state.
INSTANTIATE_TEST_SUITE_P(
    Table, ShellStompTest,
    testing::Values(StompCase{"WalkingBecomesStill", TB::NORMAL, 2, TB::BOOTS, 1, false},
                    StompCase{"StillStaysStill", TB::BOOTS, 2, TB::BOOTS, 1, false},
                    StompCase{"StoppedBecomesStill", TB::DEACTIVE, 2, TB::BOOTS, 1, false},
                    StompCase{"SlidingWithHitsLeftSlidesOn", TB::ACTIVE, 2, TB::ACTIVE, 1, false},
                    StompCase{"LastHitOnStillShellSendsItSliding", TB::BOOTS, 1, TB::ACTIVE, 0, true},
                    StompCase{"LastHitOnSlidingShellStopsIt", TB::ACTIVE, 1, TB::DEACTIVE, 2, false},
                    StompCase{"LastHitOnWalkerChangesNothing", TB::NORMAL, 1, TB::NORMAL, 0, false},
                    StompCase{"LastHitOnStoppedShellChangesNothing", TB::DEACTIVE, 1, TB::DEACTIVE, 0, false},
                    StompCase{"NoHitsLeftChangesNothing", TB::ACTIVE, 0, TB::ACTIVE, -1, false}),
    [](const auto& p) { return std::string(p.param.name); });

// With the latch clear the call must return before it touches state or count, so the shell's own
// transform will do as the argument. The test also pins what the template starts with: NORMAL and
// 2 hits.
TEST_F(EnemyTest, StompWithoutTheLatchDoesNothing) {
  Enemy* shell = Spawn("Turtle", {0.0f, 0.3f});
  shell->JumpUpSnail(shell->transform());
  EXPECT_EQ(shell->turboBoots, TB::NORMAL);
  EXPECT_EQ(shell->totalHit, 2);
}

// The second way into a stomp: if the latch is still set when the trigger contact ends, the exit
// handler carries the stomp out. Unlike a direct JumpUpSnail call, which adds no score, this path
// adds 200. The handler gets a null collider here, so the latch alone must be enough.
TEST_F(EnemyTest, LatchLeftSetIsStompedAtTheTriggerExitAndScored) {
  Enemy* shell = Spawn("Turtle", {0.0f, 0.3f});
  shell->isJumpUp = true;
  shell->OnTriggerExit2D(nullptr);
  EXPECT_FALSE(shell->isJumpUp);
  EXPECT_EQ(shell->turboBoots, TB::BOOTS);
  EXPECT_EQ(shell->totalHit, 1);
  EXPECT_FLOAT_EQ(GameData::scores, 200.0f);
}

// Walks one shell through the states in order: NORMAL with 2 hits, BOOTS with 1, kicked to ACTIVE
// still with 1, stopped as DEACTIVE with 2, then BOOTS with 1 again. The kick has to leave the
// count at 1, because the next stomp stops the slide only when it takes the last hit.
TEST_F(EnemyTest, StompKickStompCycleOfAShell) {
  Floor();
  BrumoPlayerController* hero = Hero({-4.0f, 0.0f}, false);
  Enemy* shell = Spawn("Turtle", {0.0f, 0.3f});
  auto stomp = [&] {
    shell->isJumpUp = true;
    shell->JumpUpSnail(hero->transform());
  };
  stomp();
  EXPECT_EQ(shell->turboBoots, TB::BOOTS);
  // The turn comes before TurboMove, since the shell slides the way it faces when it is set going.
  shell->CheckTurnBack(hero->transform(), shell->transform());
  shell->TurboMove();
  EXPECT_EQ(shell->turboBoots, TB::ACTIVE);
  EXPECT_EQ(shell->totalHit, 1) << "a kick takes no hit";
  stomp();
  EXPECT_EQ(shell->turboBoots, TB::DEACTIVE);
  EXPECT_EQ(shell->totalHit, 2);
  stomp();
  EXPECT_EQ(shell->turboBoots, TB::BOOTS);
  EXPECT_EQ(shell->totalHit, 1);
  EXPECT_FALSE(Dead(shell)) << "a stomp never kills a shell";
}

struct KickCase {
  const char* name;
  float heroX;
  float direction;  // +1 slides right
};
class ShellKickTest : public EnemyTest, public testing::WithParamInterface<KickCase> {};

// Covers the three phases of a kick in one run: still before it, sliding away from the hero after
// it, and at rest once stomped.
TEST_P(ShellKickTest, KickedShellSlidesAwayFromTheHeroUntilStomped) {
  const KickCase& c = GetParam();
  Floor();
  BrumoPlayerController* hero = Hero({c.heroX, 0.0f}, false);
  Enemy* shell = Spawn("Turtle", {0.0f, 0.3f});
  shell->turboBoots = TB::BOOTS;
  // One hit left is what lets the later stomp stop the slide. With 2 the stomp would only bring
  // the count to 1 and the shell would slide on.
  shell->totalHit = 1;
  StepSeconds(0.3f);
  EXPECT_NEAR(X(shell), 0.0f, 0.01f) << "a still shell does not move";

  shell->CheckTurnBack(hero->transform(), shell->transform());
  shell->TurboMove();
  StepSeconds(1.0f);
  // Multiplying by the direction lets one range serve both sides: a shell at -5 with the hero on
  // its right gives -5 * -1 = 5, inside 4 to 6.
  const float slid = X(shell) * c.direction;
  EXPECT_GT(slid, 4.0f);
  EXPECT_LT(slid, 6.0f);

  shell->isJumpUp = true;
  shell->JumpUpSnail(hero->transform());
  ASSERT_EQ(shell->turboBoots, TB::DEACTIVE);
  StepSeconds(0.1f);
  // Read a moment after the stomp, so any travel while the shell settles is not counted as
  // drifting.
  const float stoppedAt = X(shell);
  StepSeconds(0.5f);
  EXPECT_NEAR(X(shell), stoppedAt, 0.01f) << "a stopped shell stays";
}
INSTANTIATE_TEST_SUITE_P(Sides, ShellKickTest,
                         testing::Values(KickCase{"HeroOnTheLeft", -3.0f, 1.0f}, KickCase{"HeroOnTheRight", 3.0f, -1.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// The wall is centred at 3 and 1 wide, so its near face is at 2.5 and the shell's centre must stay
// short of that.
TEST_F(EnemyTest, SlidingShellBouncesOffAWall) {
  Floor();
  Block("Wall", {3.0f, 0.5f}, {1.0f, 1.0f});
  Hero({-4.0f, 0.0f}, false);
  Enemy* shell = Spawn("Turtle", {0.0f, 0.3f});
  shell->Flip(-1.0f, 1.0f);
  shell->TurboMove();
  float maxX = 0.0f;
  for (int i = 0; i < 90; ++i) {
    Step();
    // The furthest point right is tracked on each frame, because by the end the shell is already
    // on its way back. The last position must then lie more than one unit left of it.
    maxX = std::max(maxX, X(shell));
  }
  EXPECT_LT(maxX, 2.5f);
  EXPECT_LT(Body(shell).velocity.x, -4.0f) << "sliding back left";
  EXPECT_LT(X(shell), maxX - 1.0f);
  EXPECT_FALSE(Dead(shell));
}

TEST_F(EnemyTest, SlidingShellKnocksOffTheWalkerItMeets) {
  Floor();
  Hero({-8.0f, 0.0f}, false);
  Enemy* shell = Spawn("Turtle", {2.0f, 0.3f});
  shell->TurboMove();  // facing left: slides left
  Enemy* walker = Spawn("walker", {-1.0f, 0.3f});
  // Turned right so the two meet head on between -1 and 2, with the hero far off at -8 where he
  // takes no part.
  walker->Flip(-1.0f, 1.0f);
  StepSeconds(1.0f);
  EXPECT_TRUE(Dead(walker));
  EXPECT_FALSE(Dead(shell));
  EXPECT_EQ(shell->turboBoots, TB::ACTIVE);
  EXPECT_LT(X(shell), -1.0f) << "slides on past it";
  EXPECT_FLOAT_EQ(GameData::scores, 100.0f) << "the walker scored once";
}

// The left shell is turned right and the other keeps its left facing, so both slide towards the
// middle. A total of 400 allows each of them to score once; a repeated knock-off would raise it.
TEST_F(EnemyTest, TwoSlidingShellsKnockEachOtherOffOnce) {
  Floor();
  Hero({-8.0f, 0.0f}, false);
  Enemy* a = Spawn("Turtle", {-1.5f, 0.3f});
  a->Flip(-1.0f, 1.0f);
  a->TurboMove();
  Enemy* b = Spawn("Turtle", {1.5f, 0.3f});
  b->TurboMove();
  StepSeconds(1.0f);
  EXPECT_TRUE(Dead(a));
  EXPECT_TRUE(Dead(b));
  EXPECT_FLOAT_EQ(GameData::scores, 400.0f);
}

// Contrast to the sliding case: touching a shell in BOOTS acts like meeting an obstacle. The
// walker starts at 0, turns near -1.5 and has three seconds to get back past its start.
TEST_F(EnemyTest, StillShellLeavesAWalkingTurtleAliveAndTurnsIt) {
  Floor();
  Hero({-8.0f, 0.0f}, false);
  Enemy* still = Spawn("Turtle", {-1.5f, 0.3f});
  still->turboBoots = TB::BOOTS;
  Enemy* walking = Spawn("Turtle", {0.0f, 0.3f});  // walks left into the still shell
  StepSeconds(3.0f);
  EXPECT_FALSE(Dead(still));
  EXPECT_FALSE(Dead(walking));
  EXPECT_LT(walking->flip, 0.0f) << "it turned away and walks right";
  EXPECT_GT(X(walking), 0.0f);
}

// The sliding front (Snail): its own variant of the hurt rule, without the shield.
struct SlideHurtCase {
  const char* name;
  bool shield;
  bool big;
  bool immotal;
  float heroRise;  // vertical speed of the hero, so the enemy's own front check leaves him alone
  bool heroDies;
  bool heroShrinks;
};
class ShellFrontTest : public EnemyTest, public testing::WithParamInterface<SlideHurtCase> {};

// The hero stands at -2 in the path of a shell that slides left from 0, and 0.6 seconds is time
// enough for them to meet.
TEST_P(ShellFrontTest, SlidingShellHurtsTheHeroInItsWay) {
  const SlideHurtCase& c = GetParam();
  GameData::playerHasSheild = c.shield;
  GameData::playerHasMush = c.big;
  Floor();
  BrumoPlayerController* hero = Hero({-2.0f, 0.0f}, true);
  hero->immotal = c.immotal;
  Enemy* shell = Spawn("Turtle", {0.0f, 0.3f});
  shell->TurboMove();
  Ref(hero->rig2d).velocity = {0.0f, c.heroRise};
  StepSeconds(0.6f);
  EXPECT_EQ(HeroDied(hero), c.heroDies);
  // The same flag shows both a shrink and an invulnerability set beforehand, so the
  // InvulnerableHeroUntouched row expects it to be true although heroShrinks is false.
  EXPECT_EQ(hero->immotal, c.heroShrinks || c.immotal);
}
// The last row gives the hero a shield and a rise of 0.2, and he still dies: the sliding front
// does not ask for the shield.
INSTANTIATE_TEST_SUITE_P(
    Rule, ShellFrontTest,
    testing::Values(SlideHurtCase{"SmallHeroDies", false, false, false, 0.0f, true, false},
                    SlideHurtCase{"BigHeroShrinks", false, true, false, 0.0f, false, true},
                    SlideHurtCase{"InvulnerableHeroUntouched", false, false, true, 0.0f, false, false},
                    SlideHurtCase{"ShieldDoesNotHelpAHeroInTheAir", true, false, false, 0.2f, true, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Same shield and same shell as the airborne row, but the hero has no upward speed. Here the
// enemy's own front check applies, and the shield knocks the shell off before it can hurt him.
TEST_F(EnemyTest, ShellKnockedOffByTheShieldHurtsNobody) {
  GameData::playerHasSheild = true;
  Floor();
  BrumoPlayerController* hero = Hero({-2.0f, 0.0f}, true);
  Enemy* shell = Spawn("Turtle", {0.0f, 0.3f});
  shell->TurboMove();
  StepSeconds(0.6f);
  EXPECT_TRUE(Dead(shell));
  EXPECT_FALSE(HeroDied(hero));
}

}  // namespace
}  // namespace enemytest
