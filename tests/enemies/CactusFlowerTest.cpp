// The walking cactus and the flying flower: the cactus's turns at walls, ledges and other
// enemies, what its touch does to the hero, and what kills it; the flower's rise-and-rest cycle,
// its hold while the hero stands over it, its sleep far from him, its touch and its deaths, and
// the fade that pays both their points once.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "enemies/ECactus.h"
#include "enemies/EFlower.h"
#include "enemies/SnailNew.h"
#include "hero/Bullet.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemytest {
namespace {

// Common fixture for both enemies. Its helpers build each one from its prefab, and the small
// readers below let a test compare state without naming components. The parameterized fixtures
// derive from it to reuse them.
class CactusFlowerTest : public EnemyTest {
 protected:
  // A cactus from its template with its feet at (x, 0), facing left (+1) or right (-1).
  ECactus* Cactus(float x, float facing = 1.0f, float speed = -1.0f, const std::string& name = "cactus_walk") {
    GameObject* go = Instantiate("Prefabs/Enemies/cactus_walk");
    // A gtest ASSERT can't be used in a helper that returns a value, so a failed Instantiate
    // throws instead; the test then fails here rather than on a null pointer.
    if (!go) throw std::logic_error("no cactus template");
    go->name = name;
    go->transform()->SetPosition({x, 0.0f, 0.0f});
    go->transform()->localScale.SetX(facing);
    ECactus& c = Need<ECactus>(go);
    // A negative speed means "keep the template's own". Zero is a real setting: it pins the cactus
    // so that a test decides by placement alone what touches it.
    if (speed >= 0.0f) c.speed = speed;
    return &c;
  }
  EFlower* Flower(float x, float y = 0.0f) {
    GameObject* go = Instantiate("Prefabs/Enemies/flower_fly");
    if (!go) throw std::logic_error("no flower template");
    go->transform()->SetPosition({x, y, 0.0f});
    return &Need<EFlower>(go);
  }
  // Puts a shell straight into its sliding state, with no hit needed to start it. `flip` and the x
  // scale get the same sign so that its motion and its art agree; +1 is left, as for the cactus.
  SnailNew* SlidingShell(float x, float facing) {
    GameObject* go = Instantiate("Prefabs/Enemies/SnailNew");
    if (!go) throw std::logic_error("no shell template");
    SnailNew& s = Need<SnailNew>(go);
    s.flip = facing;
    go->transform()->SetPosition({x, 0.28f, 0.0f});
    go->transform()->localScale.SetX(facing);
    s.snailState = SnailNew::STATE::BOOST;
    s.totalHit = 0;
    return &s;
  }
  // False means the frames ran out first, so callers wrap it in ASSERT_TRUE. At 60 frames a second
  // the default allows 4 seconds.
  bool StepUntil(const std::function<bool()>& done, int frames = 240) { return StepFramesUntil(done, frames); }
  // The sign of the x scale is the facing: positive is left, negative is right.
  static float Facing(engine::Component* c) { return c->transform()->localScale.x; }
  static float Alpha(engine::Component* c) { return Need<engine::SkeletonAnimation>(c->gameObject()).skeleton().a(); }
  // Gone means deactivated, not destroyed, which is why a test may still read the position or
  // alpha of an enemy after this turns true.
  static bool Gone(engine::Component* c) { return !c->gameObject()->activeSelf(); }
  int Traced(const char* event) { return static_cast<int>(TraceEvents(event).size()); }
};

// ---- the walking cactus ----

struct TurnCase {
  // Becomes the end of the generated test's name, so it has to be unique in the suite and hold
  // only letters, digits and underscores.
  const char* name;
  bool wall;  // a wall on its left, else the floor ends there
};

class CactusTurnTest : public CactusFlowerTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(CactusTurnTest, TurnsBeforeTheObstacleAndWalksBack) {
  const TurnCase c = GetParam();
  if (c.wall) {
    Floor();
    // The block is 1 wide and centred on -3.5, so its right face is at x = -3. The other case ends
    // the floor at the same x, which lets one pair of bounds check both obstacles.
    Block("Wall", {-3.5f, 1.0f}, {1.0f, 2.0f});
  } else {
    Floor(0.0f, -3.0f, 20.0f);
  }
  Hero({15.0f, 0.0f});
  ECactus* cactus = Cactus(0.0f);
  ASSERT_TRUE(StepUntil([&] { return Facing(cactus) < 0.0f; })) << "it turned";
  const auto turns = TraceEvents("cactus_turn");
  // Fatal on purpose: the next line indexes the list, and a second entry would mean the cactus
  // flipped back and forth at the obstacle.
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns[0].value("why", ""), c.wall ? "wall" : "ledge");
  // Taken on the very frame the facing changed. It must lie between -3 and -2, so the cactus turns
  // less than one unit short of the obstacle but never at or past it.
  const float turnedAt = X(cactus);
  EXPECT_GT(turnedAt, -3.0f) << "before it reached the wall or went over the edge";
  EXPECT_LT(turnedAt, -2.0f);
  StepSeconds(1.0f);
  EXPECT_GT(X(cactus), turnedAt + 0.8f) << "walking the other way at its speed";
  EXPECT_LT(Facing(cactus), 0.0f) << "once";
  EXPECT_NEAR(Y(cactus), 0.0f, 0.05f) << "on its ground";
}
INSTANTIATE_TEST_SUITE_P(Obstacles, CactusTurnTest, testing::Values(TurnCase{"wall", true}, TurnCase{"ledge", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CactusFlowerTest, CactusAndWalkerMeetingBothTurnAwayAndPart) {
  Floor();
  Hero({5.0f, 0.0f}, false);
  ECactus* cactus = Cactus(0.0f);
  Enemy* walker = Spawn("walker", {-3.0f, 0.3f});
  walker->Flip(-1.0f, 1.0f);  // walking right, at the cactus
  ASSERT_TRUE(StepUntil([&] { return cactus->IsTurnback(); }, 300)) << "they met";
  EXPECT_LT(Facing(cactus), 0.0f) << "the cactus faces right, away from the walker";
  EXPECT_GT(Facing(walker), 0.0f) << "the walker faces left, away from the cactus";
  // The gap on the frame they met is the baseline. Had just one of them turned, both would now be
  // walking the same way and the gap could not grow by a unit in 1.5 seconds.
  const float gap = X(cactus) - X(walker);
  StepSeconds(1.5f);
  // The turn-back state is temporary; by now it has to have cleared, or the cactus would still
  // count as meeting someone.
  EXPECT_FALSE(cactus->IsTurnback());
  EXPECT_GT(X(cactus) - X(walker), gap + 1.0f) << "walking apart";
  EXPECT_FALSE(cactus->IsDie());
  EXPECT_FALSE(Dead(walker));
}

TEST_F(CactusFlowerTest, TwoCactiThatMeetWalkApartInsteadOfStickingTogether) {
  Floor();
  Hero({12.0f, 0.0f});
  ECactus* left = Cactus(-1.5f, -1.0f, -1.0f, "cactus_a");
  ECactus* right = Cactus(1.5f, 1.0f, -1.0f, "cactus_b");
  // Either one is enough here, since the two need not enter the state on the same frame. The
  // facings are checked later, once both have had time to turn.
  ASSERT_TRUE(StepUntil([&] { return left->IsTurnback() || right->IsTurnback(); }, 200));
  StepSeconds(2.0f);
  EXPECT_GT(Facing(left), 0.0f);
  EXPECT_LT(Facing(right), 0.0f);
  // They started 3 units apart, at -1.5 and 1.5, so passing this means they have walked back
  // beyond their starting places.
  EXPECT_GT(X(right) - X(left), 3.0f);
  EXPECT_FALSE(left->IsTurnback());
  EXPECT_FALSE(right->IsTurnback());
}

struct TouchCase {
  const char* name;
  bool shield, big, fire, invulnerable;
  bool onTop;  // landing on it: there is no stomp
  // The expected outcome. Both false means the touch did nothing to the hero, as with a shield or
  // invulnerability; a hero with a power-up shrinks instead of dying.
  bool died, shrunk;
};

class CactusTouchTest : public CactusFlowerTest, public testing::WithParamInterface<TouchCase> {};

TEST_P(CactusTouchTest, SpinesHurtTheHeroAndTheCactusLives) {
  const TouchCase c = GetParam();
  Floor();
  ECactus* cactus = Cactus(0.0f, 1.0f, 0.0f);
  GameData::playerHasSheild = c.shield;
  GameData::playerHasMush = c.big;
  GameData::playerCanShoot = c.fire;
  // The hero starts either in the air over the cactus or at its left side, close enough for
  // contact within the three frames stepped below.
  BrumoPlayerController* hero = Hero(c.onTop ? Vector2{0.0f, 1.0f} : Vector2{-0.6f, 0.0f});
  hero->immotal = c.invulnerable;
  Step(3);
  EXPECT_EQ(HeroDied(hero), c.died);
  // Either power-up counts as "big", and shrinking must take it away. For fire_on_top, (false or
  // true) and not true gives false, so both flags must be clear; with no power-up the expected
  // value is false as well.
  EXPECT_EQ(GameData::playerHasMush || GameData::playerCanShoot, (c.big || c.fire) && !c.shrunk);
  if (c.shrunk) {
    EXPECT_TRUE(hero->immotal);
  }
  EXPECT_FALSE(cactus->IsDie()) << "neither a shield nor a stomp kills a cactus";
  // The collider on the first child is the one that is switched off when a cactus dies, so finding
  // it enabled confirms that the cactus is still dangerous.
  EXPECT_TRUE(Need<engine::BoxCollider2D>(cactus->transform()->GetChild(0)->gameObject()).enabled());
}
// Each row reads name, shield, big, fire, invulnerable, onTop, then died and shrunk. The flags are
// positional, so a new field in the struct must be added at the same place in every row.
INSTANTIATE_TEST_SUITE_P(
    Heroes, CactusTouchTest,
    testing::Values(TouchCase{"small", false, false, false, false, false, true, false},
                    TouchCase{"small_on_top", false, false, false, false, true, true, false},
                    TouchCase{"big", false, true, false, false, false, false, true},
                    TouchCase{"fire_on_top", false, false, true, false, true, false, true},
                    TouchCase{"shield", true, false, false, false, false, false, false},
                    TouchCase{"shield_on_top", true, false, false, false, true, false, false},
                    TouchCase{"invulnerable", false, false, false, true, false, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CactusFlowerTest, FireBombKillsTheCactusWhichFadesOutForItsPointsOnce) {
  Floor();
  Hero({-6.0f, 0.0f});
  ECactus* cactus = Cactus(0.0f, 1.0f, 0.0f);
  GameObject* bomb = Bomb({0.0f, 0.5f});
  Step(3);
  ASSERT_TRUE(cactus->IsDie());
  EXPECT_FALSE(Need<engine::BoxCollider2D>(cactus->transform()->GetChild(0)->gameObject()).enabled());
  EXPECT_FLOAT_EQ(Ref(cactus->GetComponent<engine::Rigidbody2D>()).gravityScale, 0.0f);
  EXPECT_TRUE(Need<Bullet>(bomb).anim) << "the bomb has its animator";
  // Read after the death but before the fade ends: the 100 points checked below therefore come
  // with the fade and not with the hit.
  const float scores = GameData::scores;
  ASSERT_TRUE(StepUntil([&] { return Gone(cactus); }, 60)) << "about half a second of fading";
  EXPECT_LE(Alpha(cactus), ECactus::kGoneAlpha);
  // With the check above, this brackets the final alpha: the cactus is removed while still partly
  // visible, not after fading to zero.
  EXPECT_GT(Alpha(cactus), 0.4f);
  // Extra time after it has gone, so that a second payment or a second trace event would show up
  // in the checks below.
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(GameData::scores, scores + 100.0f);
  EXPECT_EQ(Traced("cactus_die"), 1);
  EXPECT_EQ(Traced("cactus_gone"), 1);
}

TEST_F(CactusFlowerTest, ADeadHeroStopsTheCactusWalkAndFade) {
  Floor();
  BrumoPlayerController* hero = Hero({-8.0f, 0.0f});
  ECactus* walking = Cactus(0.0f, 1.0f, 1.0f, "walking");
  ECactus* fading = Cactus(4.0f, 1.0f, 0.0f, "fading");
  Bomb({4.0f, 0.5f});
  Step(2);
  ASSERT_TRUE(fading->IsDie());
  // Setting the state directly leaves the hero where he is. Position and alpha are sampled after
  // this, because the fade may already have begun in the two frames before.
  hero->playerState = BrumoPlayerController::PlayerState::DIE;
  const float x = X(walking);
  const float a = Alpha(fading);
  // A second is as long as the other tests allow for a whole fade, so an unchanged alpha shows
  // that the fade is held and not merely slow.
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(X(walking), x);
  EXPECT_FLOAT_EQ(Alpha(fading), a);
  EXPECT_FALSE(Gone(fading));
}

TEST_F(CactusFlowerTest, SlidingShellKillsACactus) {
  Floor();
  Hero({-9.0f, 0.0f});
  ECactus* cactus = Cactus(-2.0f, -1.0f, 0.0f);
  SlidingShell(1.0f, 1.0f);
  ASSERT_TRUE(StepUntil([&] { return cactus->IsDie(); }, 60));
  // at(0) throws on an empty list, so a missing event fails the test cleanly.
  EXPECT_EQ(TraceEvents("cactus_die").at(0).value("by", ""), "shell");
  EXPECT_TRUE(StepUntil([&] { return Gone(cactus); }, 60));
}

// ---- the flying flower ----

TEST_F(CactusFlowerTest, FlowerRisesToBothStopsAndSinksHomeRestingTwoSecondsAtEach) {
  Floor();
  Hero({5.0f, 0.0f});
  EFlower* flower = Flower(0.0f, 0.0f);
  const float v = flower->speed;
  // Checked before the divisions below, which turn distances into travel times.
  ASSERT_GT(v, 0.0f);
  // Samples in the middle of each phase of the cycle: rest, rise, pause, rise, pause, sink, rest.
  const float rise1 = 1.5f / v, rise2 = 2.0f / v, sink = 3.5f / v;
  StepSeconds(1.0f);
  EXPECT_NEAR(Y(flower), 0.0f, 1e-4f) << "resting at home";
  EXPECT_EQ(Need<engine::SkeletonAnimation>(flower->gameObject()).AnimationName(), "rest");
  // Each step ends one phase and goes half way into the next. Here the last second of the 2 second
  // rest passes, then half of the 1.5 unit rise, which gives y = 0.75. Stops are compared to
  // within 1e-4, points in flight only to 0.1.
  StepSeconds(1.0f + rise1 / 2.0f);
  EXPECT_NEAR(Y(flower), 0.75f, 0.1f) << "half way up to the first stop";
  EXPECT_EQ(Need<engine::SkeletonAnimation>(flower->gameObject()).AnimationName(), "fly");
  StepSeconds(rise1 / 2.0f + 1.0f);
  EXPECT_NEAR(Y(flower), 1.5f, 1e-4f) << "pausing at the first stop";
  StepSeconds(1.0f + rise2 / 2.0f);
  EXPECT_NEAR(Y(flower), 2.5f, 0.1f);
  StepSeconds(rise2 / 2.0f + 1.0f);
  EXPECT_NEAR(Y(flower), 3.5f, 1e-4f) << "pausing at the second stop";
  StepSeconds(1.0f + sink / 2.0f);
  EXPECT_NEAR(Y(flower), 1.75f, 0.1f) << "sinking home";
  StepSeconds(sink / 2.0f + 1.0f);
  EXPECT_NEAR(Y(flower), 0.0f, 1e-4f) << "home again";
  EXPECT_EQ(Need<engine::SkeletonAnimation>(flower->gameObject()).AnimationName(), "rest");
  std::vector<std::string> stops;
  for (const auto& e : TraceEvents("flying_flower_stop")) stops.push_back(e.value("stop", ""));
  // The second "home" is already there although that rest is only half served, so the event marks
  // the arrival and not the departure.
  EXPECT_EQ(stops, (std::vector<std::string>{"home", "low", "high", "home"}));
  EXPECT_FLOAT_EQ(X(flower), 0.0f);
}

TEST_F(CactusFlowerTest, FlowerSleepsTenUnitsOrMoreFromTheHero) {
  Floor();
  // Exactly 10 units away, which tests the boundary itself: at this distance the flower must still
  // sleep. Four seconds is twice its rest, so an awake flower would have left home.
  BrumoPlayerController* hero = Hero({10.0f, 0.0f});
  EFlower* flower = Flower(0.0f);
  auto& skeleton = Need<engine::SkeletonAnimation>(flower->gameObject());
  StepSeconds(4.0f);
  EXPECT_FLOAT_EQ(Y(flower), 0.0f);
  EXPECT_TRUE(skeleton.freeze);
  // The hero's transform sits 0.4 above the feet position that Hero() takes, so y = 0.4 stands him
  // on the floor.
  hero->transform()->SetPosition({9.5f, 0.4f, 0.0f});
  StepSeconds(3.0f);
  EXPECT_GT(Y(flower), 0.5f);
  EXPECT_FALSE(skeleton.freeze);
}

TEST_F(CactusFlowerTest, HeroAboveHoldsTheFlowerWithItsPauseTimerStopped) {
  Floor();
  BrumoPlayerController* hero = Hero({5.0f, 0.0f});
  EFlower* flower = Flower(0.0f, 0.0f);
  // Up to the first stop, and one second into its pause.
  ASSERT_TRUE(StepUntil([&] { return Y(flower) >= 1.5f; }, 400));
  StepSeconds(1.0f);
  // Straight above the flower with his feet 1.05 over its origin. The 3 seconds that follow are
  // longer than the whole pause, so a timer that kept running would let it rise once he leaves.
  hero->transform()->SetPosition({0.0f, 1.5f + 1.05f + 0.4f, 0.0f});
  StepSeconds(3.0f);
  EXPECT_FLOAT_EQ(Y(flower), 1.5f) << "held at its stop";
  EXPECT_EQ(Traced("flying_flower_hold"), 1);
  hero->transform()->SetPosition({5.0f, 0.4f, 0.0f});
  // One second of the pause was served before the hold, so one is left. At 0.8 seconds it must
  // still wait, and at 1.4 it must have risen; a timer restarted at 2 seconds would fail the
  // second check.
  StepSeconds(0.8f);
  EXPECT_FLOAT_EQ(Y(flower), 1.5f) << "the rest of its pause is still to serve";
  StepSeconds(0.6f);
  EXPECT_GT(Y(flower), 1.55f) << "then it rises on";
}

TEST_F(CactusFlowerTest, HeroAboveStopsTheFlowerMidFlight) {
  Floor();
  BrumoPlayerController* hero = Hero({5.0f, 0.0f});
  EFlower* flower = Flower(0.0f, 0.0f);
  ASSERT_TRUE(StepUntil([&] { return Y(flower) >= 0.6f; }, 400));
  hero->transform()->SetPosition({0.0f, Y(flower) + 1.1f + 0.4f, 0.0f});
  // One frame lets the flower notice the hero before its height is taken as the reference.
  Step();
  const float y = Y(flower);
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(Y(flower), y);
  hero->transform()->SetPosition({5.0f, 0.4f, 0.0f});
  // In mid-flight there is no pause left to serve, so it moves on within this short time.
  StepSeconds(0.3f);
  EXPECT_GT(Y(flower), y + 0.2f);
}

struct FlowerTouchCase {
  const char* name;
  bool shield, big, invulnerable;
  // Unlike the cactus, the flower dies when it touches a shielded hero, hence a third outcome.
  bool died, shrunk, flowerDies;
};

class FlowerTouchTest : public CactusFlowerTest, public testing::WithParamInterface<FlowerTouchCase> {};

TEST_P(FlowerTouchTest, TouchHurtsTheHeroOrTheShieldKillsTheFlower) {
  const FlowerTouchCase c = GetParam();
  Floor();
  GameData::playerHasSheild = c.shield;
  GameData::playerHasMush = c.big;
  BrumoPlayerController* hero = Hero({-0.5f, 0.0f});
  hero->immotal = c.invulnerable;
  EFlower* flower = Flower(0.0f);
  Step(3);
  EXPECT_EQ(HeroDied(hero), c.died);
  EXPECT_EQ(GameData::playerHasMush, c.big && !c.shrunk);
  EXPECT_EQ(flower->IsDie(), c.flowerDies);
}
INSTANTIATE_TEST_SUITE_P(Heroes, FlowerTouchTest,
                         testing::Values(FlowerTouchCase{"small", false, false, false, true, false, false},
                                         FlowerTouchCase{"big", false, true, false, false, true, false},
                                         FlowerTouchCase{"shield", true, false, false, false, false, true},
                                         FlowerTouchCase{"invulnerable", false, false, true, false, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CactusFlowerTest, BombedFlowerWaitsAtFullColourWhileTheHeroIsInvulnerable) {
  Floor();
  BrumoPlayerController* hero = Hero({-6.0f, 0.0f});
  hero->immotal = true;
  EFlower* flower = Flower(0.0f);
  Bomb({0.0f, 0.5f});
  Step(3);
  ASSERT_TRUE(flower->IsDie());
  const float scores = GameData::scores;
  // Longer than a normal fade, so full alpha shows that the fade is waiting for the
  // invulnerability to end.
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(Alpha(flower), 1.0f);
  EXPECT_FLOAT_EQ(Y(flower), 0.0f) << "and a dead flower flies no more";
  hero->immotal = false;
  ASSERT_TRUE(StepUntil([&] { return Gone(flower); }, 60));
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(GameData::scores, scores + 100.0f);
  EXPECT_EQ(Traced("flying_flower_gone"), 1);
}

TEST_F(CactusFlowerTest, DeadFlowerUnderTheHeroWaitsToFadeUntilHeLeaves) {
  Floor();
  BrumoPlayerController* hero = Hero({0.0f, 1.1f});  // right above it, clear of its touch
  EFlower* flower = Flower(0.0f);
  // Killed directly, so that no bomb or shell is around and only the hero's position can hold back
  // the fade.
  flower->Die();
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(Alpha(flower), 1.0f);
  EXPECT_FALSE(Gone(flower));
  hero->transform()->SetPosition({4.0f, 0.4f, 0.0f});
  EXPECT_TRUE(StepUntil([&] { return Gone(flower); }, 60));
}

TEST_F(CactusFlowerTest, ADyingFlowerNoLongerHurtsTheHero) {
  Floor();
  BrumoPlayerController* hero = Hero({-6.0f, 0.0f});
  hero->immotal = true;  // keeps it from fading while the hero walks in
  EFlower* flower = Flower(0.0f);
  flower->Die();
  Step();
  hero->immotal = false;
  hero->transform()->SetPosition({-0.4f, 0.4f, 0.0f});
  // Three frames are far shorter than the fade, so the flower is still there. He stands nearer
  // than the -0.5 at which a living flower kills a small hero.
  Step(3);
  EXPECT_FALSE(HeroDied(hero));
}

TEST_F(CactusFlowerTest, SlidingShellKillsAFlowerAndItFadesOut) {
  Floor();
  Hero({-9.0f, 0.0f});
  EFlower* flower = Flower(-2.0f);
  // The shell starts 3 units to the right of the flower and slides left into it.
  SlidingShell(1.0f, 1.0f);
  ASSERT_TRUE(StepUntil([&] { return flower->IsDie(); }, 60));
  EXPECT_TRUE(StepUntil([&] { return Gone(flower); }, 60));
}

}  // namespace
}  // namespace enemytest
