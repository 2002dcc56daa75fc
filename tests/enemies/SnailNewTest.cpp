// The shell enemy: what a stomp, a kick and a touch do in each state, the still shell waking up,
// and what a sliding shell does to whatever it meets on the enemy layers.
#include <functional>
#include <string>

#include "enemies/EnemyBase.h"
#include "enemies/SnailNew.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemytest {
namespace {

using S = SnailNew::STATE;

// Shared helpers for the shell tests. A test picks any state and hit count as its start, so it
// need not play the shell through the earlier states first.
class SnailNewTest : public EnemyTest {
 protected:
  // A shell enemy from its template, standing on the floor at x, facing left.
  SnailNew* Shell(float x, S state = S::RUNNING, int hits = 2, const std::string& name = "SnailNew") {
    GameObject* go = Instantiate("Prefabs/Enemies/SnailNew");
    // Throwing here fails the test with a readable reason instead of dereferencing a null object
    // on the next line.
    if (!go) throw std::logic_error("no shell template");
    // The name is more than a label: the fire bomb test below depends on it to tell which shells
    // the bomb kills.
    go->name = name;
    go->transform()->SetPosition({x, 0.28f, 0.0f});
    SnailNew& s = Need<SnailNew>(go);
    // Overwrites the template's values before any frame has run, so the first step already sees
    // the wanted state.
    s.snailState = state;
    s.totalHit = hits;
    return &s;
  }
  bool StepUntil(const std::function<bool()>& done, int frames = 120) { return StepFramesUntil(done, frames); }
  static float Vx(SnailNew* s) { return Ref(s->rig2D).velocity.x; }
};

// Where the hero stands against a shell at x = 0 facing left: on top, at its front (left) or at
// its back (right).
enum class Spot { Top, Front, Back };
// Positions for the hero's feet on a floor whose top is at 0: beside the shell he stands on the
// floor, and on top he starts 0.41 above it.
Vector2 Feet(Spot spot) {
  switch (spot) {
    case Spot::Top: return {0.0f, 0.41f};
    case Spot::Front: return {-0.5f, 0.0f};
    case Spot::Back: return {0.5f, 0.0f};
  }
  // Reached only with a value outside the three spots; it gives every path a return value.
  return {};
}

// One meeting of hero and shell: the state and hits before, where the hero stands, and what must
// hold afterwards for both of them.
struct MeetCase {
  const char* name;
  S before;
  int hitsBefore;
  Spot spot;
  S after;
  int hitsAfter;
  bool heroBounces;
  bool heroDies;
  // Sliding direction after the meeting: -1 left, +1 right, 0 not sliding.
  int slides;
};
class SnailMeetTest : public SnailNewTest, public testing::WithParamInterface<MeetCase> {};

TEST_P(SnailMeetTest, MovesTheShellOn) {
  const MeetCase& c = GetParam();
  Floor();
  SnailNew* shell = Shell(0.0f, c.before, c.hitsBefore);
  BrumoPlayerController* hero = Hero(Feet(c.spot));
  // Stops at the first state change or the hero's death, and each row has one of the two. Running
  // on would let the same contact act again: a still shell stomped into BOOST could be stomped
  // once more and die while the hero is still above it.
  StepUntil([&] { return shell->snailState != c.before || HeroDied(hero); }, 6);
  EXPECT_EQ(shell->snailState, c.after);
  EXPECT_EQ(shell->totalHit, c.hitsAfter);
  EXPECT_EQ(HeroDied(hero), c.heroDies);
  // Read in the very frame the loop ended, before gravity has time to pull the bounce below 6.
  EXPECT_EQ(Ref(hero->rig2d).velocity.y > 6.0f, c.heroBounces);
  // Facing left (x scale 1) slides left: a shell kicked from its front turns first.
  if (c.slides != 0) {
    // Flip has the opposite sign to the slide: a shell kicked from its front must slide right, so
    // slides is 1 and flip must be -1. A 0 in the table skips this check, as in the last row,
    // where the shell is sliding but its direction is not tested.
    EXPECT_EQ(shell->flip, -static_cast<float>(c.slides)) << "slides away from the hero";
  }
}
// The top rows trace a shell's life by stomps: 2 hits walking, 1 still, 0 sliding, then dead. A
// kick from the side spends the last hit just as a stomp on the still shell does, and it too
// bounces the hero. The stomp that kills a sliding shell gives no bounce.
INSTANTIATE_TEST_SUITE_P(
    Table, SnailMeetTest,
    testing::Values(MeetCase{"StompMakesWalkerStill", S::RUNNING, 2, Spot::Top, S::IDLE, 1, true, false, 0},
                    MeetCase{"SecondStompSendsStillShellSliding", S::IDLE, 1, Spot::Top, S::BOOST, 0, true, false, -1},
                    MeetCase{"StompOnSlidingShellKillsIt", S::BOOST, 0, Spot::Top, S::DIE, 0, false, false, 0},
                    MeetCase{"KickFromTheFrontSlidesRight", S::IDLE, 1, Spot::Front, S::BOOST, 0, true, false, 1},
                    MeetCase{"KickFromBehindSlidesLeft", S::IDLE, 1, Spot::Back, S::BOOST, 0, true, false, -1},
                    MeetCase{"WalkerFrontKillsSmallHero", S::RUNNING, 2, Spot::Front, S::RUNNING, 2, false, true, 0},
                    MeetCase{"SlidingShellKillsSmallHeroInItsWay", S::BOOST, 0, Spot::Front, S::BOOST, 0, false, true, 0}),
    [](const auto& p) { return std::string(p.param.name); });

struct PowerCase {
  const char* name;
  bool shield, mush;
  S after;
  bool heroImmortal;
};
class SnailPowerTest : public SnailNewTest, public testing::WithParamInterface<PowerCase> {};

// The same front touch that kills a small hero in the table above. With the shield the shell dies
// instead, and the big hero survives but becomes invulnerable, while the shell walks on.
TEST_P(SnailPowerTest, WalkerFrontMeetsAPoweredHero) {
  const PowerCase& c = GetParam();
  GameData::playerHasSheild = c.shield;
  GameData::playerHasMush = c.mush;
  Floor();
  SnailNew* shell = Shell(0.0f);
  BrumoPlayerController* hero = Hero(Feet(Spot::Front));
  Step(3);
  EXPECT_EQ(shell->snailState, c.after);
  EXPECT_FALSE(HeroDied(hero));
  EXPECT_EQ(hero->immotal, c.heroImmortal);
}
INSTANTIATE_TEST_SUITE_P(Table, SnailPowerTest,
                         testing::Values(PowerCase{"ShieldKillsTheShell", true, false, S::DIE, false},
                                         PowerCase{"BigHeroShrinks", false, true, S::RUNNING, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SnailNewTest, StillShellWakesAfterFourSecondsAndNeverHurts) {
  Floor();
  SnailNew* shell = Shell(0.0f, S::IDLE, 1);
  BrumoPlayerController* hero = Hero({-3.0f, 0.0f});
  StepSeconds(3.9f);
  EXPECT_EQ(shell->snailState, S::IDLE);
  EXPECT_EQ(Vx(shell), 0.0f) << "a still shell stays put";
  StepSeconds(0.2f);
  EXPECT_EQ(shell->snailState, S::RUNNING);
  EXPECT_EQ(shell->totalHit, 2);
  EXPECT_FALSE(HeroDied(hero));
}

// The parameter picks the obstacle: true builds a wall, false a ledge.
class SnailTurnTest : public SnailNewTest, public testing::WithParamInterface<bool> {};

TEST_P(SnailTurnTest, WalkerTurnsBack) {
  if (GetParam()) {
    Floor();
    // Centred at -1 and 1 wide, so the face the shell walks into is at -0.5.
    Block("Wall", {-1.0f, 0.5f}, {1.0f, 1.0f});
  } else {
    // The floor begins at x = -0.6, so the shell walking left from 0 reaches the edge almost at
    // once.
    Floor(0.0f, -0.6f, 10.0f);
  }
  SnailNew* shell = Shell(0.0f);
  Hero({6.0f, 0.0f});
  EXPECT_TRUE(StepUntil([&] { return shell->flip < 0.0f; }, 120)) << "turns back";
  // The flip is what ends the wait; a few more frames let the new direction show in the speed as
  // well.
  Step(5);
  EXPECT_GT(Vx(shell), 0.0f);
}
INSTANTIATE_TEST_SUITE_P(AtWallAndLedge, SnailTurnTest, testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "Wall" : "Ledge"); });

// What a sliding shell does to what it meets ahead on the enemy layer. The last case is an object
// of that layer that is neither an enemy nor a shell: it is left alone and nothing breaks.
struct SlideCase {
  const char* name;
  // Builds the target in the world of the running test. It must stand left of 0, because the shell
  // slides that way.
  std::function<GameObject*(SnailNewTest&)> make;
  std::function<bool(GameObject*)> hit;
};
// Makes these helpers public, so that the lambdas in the table, which are not members of the
// fixture, can call them. Their cast from the base fixture is valid because the running test is an
// instance of this class.
class SnailSlideTest : public SnailNewTest, public testing::WithParamInterface<SlideCase> {
 public:
  using SnailNewTest::Block;
  using SnailNewTest::Shell;
  using SnailNewTest::Spawn;
};

TEST_P(SnailSlideTest, SlidingShellActsOnlyOnWhatItKnows) {
  const SlideCase& c = GetParam();
  Floor();
  // The target is placed before the shell starts, so it is already in the way when the slide
  // begins.
  GameObject* target = c.make(*this);
  SnailNew* shell = Shell(0.0f, S::BOOST, 0);
  Hero({4.0f, 0.0f});
  StepSeconds(0.4f);
  EXPECT_TRUE(c.hit(target));
  EXPECT_NE(shell->snailState, S::DIE) << "the sliding shell goes on";
}
INSTANTIATE_TEST_SUITE_P(
    Table, SnailSlideTest,
    testing::Values(
        SlideCase{"OtherShellDies",
                  [](SnailNewTest& f) { return static_cast<SnailSlideTest&>(f).Shell(-1.5f, S::RUNNING, 2, "Other")->gameObject(); },
                  [](GameObject* go) { return go->GetComponent<SnailNew>()->snailState == S::DIE; }},
        SlideCase{"ClassicEnemyIsKnockedOff",
                  [](SnailNewTest& f) { return static_cast<SnailSlideTest&>(f).Spawn("walker", {-1.5f, 0.3f})->gameObject(); },
                  [](GameObject* go) { return go->GetComponent<Enemy>()->enemyState != Enemy::ENEMY_STATE::RUNNING; }},
        SlideCase{"HitPointEnemyIsHurt",
                  [](SnailNewTest& f) {
                    GameObject* go = f.MakeObject("Box");
                    // Puts the box on the enemy layer, where the sliding shell looks for things to
                    // hit.
                    go->layer = 12;
                    go->transform()->SetPosition({-1.5f, 0.3f, 0.0f});
                    go->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
                    // Starting from 2 leaves room to see a hit as a lower total, which is all the
                    // row checks.
                    go->AddComponent<EnemyBase>()->total = 2;
                    return go;
                  },
                  [](GameObject* go) { return go->GetComponent<EnemyBase>()->total < 2; }},
        // Neither an enemy nor a shell: left alone, and nothing is read off a missing shell.
        SlideCase{"PlainObjectIsLeftAlone",
                  [](SnailNewTest& f) {
                    GameObject* go = f.MakeObject("Crate");
                    // Same layer, place and size as the box above but without an enemy script, so
                    // a lookup for one finds nothing and must be handled.
                    go->layer = 12;
                    go->transform()->SetPosition({-1.5f, 0.3f, 0.0f});
                    go->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
                    return go;
                  },
                  [](GameObject* go) { return go->activeSelf(); }}),
    [](const auto& p) { return std::string(p.param.name); });

// The floor runs from -3 to 6 with the wall's face at its left end. The shell slides left,
// bounces, and must then cross the whole floor without turning at the right edge, which a walking
// shell would do.
TEST_F(SnailNewTest, SlidingShellBouncesOffWallsAndKeepsSlidingOverLedges) {
  Floor(0.0f, -3.0f, 6.0f);
  Block("Wall", {-3.5f, 1.0f}, {1.0f, 2.0f});
  SnailNew* shell = Shell(0.0f, S::BOOST, 0);
  Hero({2.0f, 3.0f});
  EXPECT_TRUE(StepUntil([&] { return Vx(shell) > 0.0f; }, 60)) << "back from the wall";
  EXPECT_TRUE(StepUntil([&] { return shell->snailState == S::DIE; }, 120)) << "off the ledge with no ground below";
  // A position beyond 6 proves it died past the right edge and not somewhere on the floor.
  EXPECT_GT(shell->transform()->position().x, 6.0f);
}

class SnailBombTest : public SnailNewTest, public testing::WithParamInterface<const char*> {};

// Both runs use the same template and state, so the object's name is the only difference. The bomb
// is set down right on the shell rather than thrown, and in both runs it must be gone after three
// frames.
TEST_P(SnailBombTest, FireBombKillsAllButTurtles) {
  const std::string name = GetParam();
  Floor();
  SnailNew* shell = Shell(0.0f, S::RUNNING, 2, name);
  Hero({-6.0f, 0.0f});
  GameObject* bomb = Instantiate("Prefabs/Hero/FireBomb");
  Ref(bomb).transform()->SetPosition({0.0f, 0.3f, 0.0f});
  Step(3);
  // Compares two truths: the shell must be dead when it is named SnailNew and alive when it is
  // not.
  EXPECT_EQ(shell->snailState == S::DIE, name == "SnailNew");
  EXPECT_FALSE(bomb->activeSelf()) << "the bomb goes off either way";
}
INSTANTIATE_TEST_SUITE_P(Names, SnailBombTest, testing::Values("SnailNew", "TurtleSnail"));

}  // namespace
}  // namespace enemytest
