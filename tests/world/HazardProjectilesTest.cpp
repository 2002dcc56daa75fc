// The hazards' projectiles in the test level: the launcher's shot flies out and is sent back by
// its launcher's cycle or by the view's edge, the lava ball jumps between its start and height -1
// only near the hero, rollers spin along and fade out on their timeline, a fire bomb knocks one
// down with the bomb, and each applies its own form of the hurt rule.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "hero/Bullet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/hero/HeroFixture.h"
#include "world/DestroyableObject.h"
#include "world/ExplosiveBullet.h"
#include "world/FireBall.h"
#include "world/GameController.h"
#include "world/MapObjectActive.h"

namespace worldtest {
namespace {

using support::HeroFixture;

// Each test puts a hazard down relative to the hero's X() and Y(), advances the level in frames or
// seconds, and then reads the object's state or the trace. Flight and timing tests place the piece
// well away from the hero unless nearness itself is under test. The hurt tests call
// OnTriggerEnter2D directly with the hero's collider, so exactly two touches happen whatever the
// distance. GameData's flags are static and the hero comes with the level, so the parameterized
// tests set the mushroom flag before LoadLevel and the shield and invulnerability after it.
class HazardProjectilesTest : public HeroFixture {
 protected:
  // Returns null when the piece cannot be instantiated, so callers assert on the result before
  // they use it. The position is set before the first step, so no frame runs with the piece
  // elsewhere.
  engine::GameObject* Place(const std::string& piece, float x, float y) {
    engine::GameObject* go = Instantiate("LevelObject/Objects/" + piece);
    if (go) go->transform()->SetPosition({x, y, 0.0f});
    return go;
  }
  // A trigger with a tag that the projectiles react to.
  engine::Collider2D* Marker(const std::string& tag, engine::Vector3 at) {
    engine::GameObject* go = MakeObject(tag);
    go->tag = tag;
    go->transform()->SetPosition(at);
    // A kinematic body is not moved by gravity, so the marker stays where the test put it.
    Add<engine::Rigidbody2D>(go)->bodyType = engine::RigidbodyType2D::Kinematic;
    auto* box = Add<engine::BoxCollider2D>(go);
    // The box reaches 0.25 to each side and 1.5 up and down, so a shot flying at about its height
    // cannot pass over or under it.
    box->size = {0.5f, 3.0f};
    box->isTrigger = true;
    return box;
  }
  engine::Collider2D* HeroCollider() const { return hero()->GetComponent<engine::Collider2D>(); }
  // Outcomes come in trace order, and a missing field becomes an empty string. Comparing the whole
  // vector therefore checks how many hurts there were as well as their kind.
  std::vector<std::string> Hurts() const {
    std::vector<std::string> out;
    for (const auto& e : TraceEvents("hazard_hurt")) out.push_back(e.value("outcome", ""));
    return out;
  }
};

// ------------------------------------------------------------------------------ launcher shot

TEST_F(HazardProjectilesTest, LauncherShotFliesOutAndItsLauncherSendsItAgain) {
  LoadLevel(false);
  engine::GameObject* launcher = Place("ExplosiveLauncher", X() + 40.0f, Y() + 0.5f);
  ASSERT_NE(launcher, nullptr);
  engine::GameObject* shot = launcher->transform()->Find("Shot")->gameObject();
  const float origin = launcher->transform()->position().x;
  StepSeconds(2.0f);
  ASSERT_TRUE(shot->activeSelf());
  // 2 s at 3 units a second is 6 units, and the launcher's 2.5 s are not yet over.
  EXPECT_NEAR(shot->transform()->position().x, origin - 6.0f, 0.1f) << "3 units a second to the left";
  StepSeconds(1.0f);
  EXPECT_FALSE(shot->activeSelf()) << "the launcher takes it in after 2.5 s";
  // This brings the clock to 5.1 s. The shot was taken in at 2.5 s and sent again at 5.0 s, so it
  // has flown for 0.1 s, which is 0.3 units.
  StepSeconds(2.1f);
  ASSERT_TRUE(shot->activeSelf()) << "and sends it again 2.5 s later";
  EXPECT_NEAR(shot->transform()->position().x, origin - 0.3f, 0.1f) << "from the launcher's origin";
  EXPECT_NEAR(shot->transform()->localEulerAngles().z, 90.0f, 0.01f);
}

TEST_F(HazardProjectilesTest, LauncherShotGoesBackOnTheViewsEdgeAndFliesOnItsNextEnabling) {
  LoadLevel(false);
  engine::GameObject* launcher = Place("ExplosiveLauncher", X() + 40.0f, Y() + 0.5f);
  ASSERT_NE(launcher, nullptr);
  engine::GameObject* shot = launcher->transform()->Find("Shot")->gameObject();
  Marker("CameraBorder", {launcher->transform()->position().x - 3.0f, Y() + 0.5f, 0.0f});
  // 2.5 units take about 0.83 s. Stopping at 1.2 s leaves time for the meeting but stays short of
  // the launcher's own 2.5 s, so only the marker can have switched the shot off.
  StepSeconds(1.2f);
  EXPECT_FALSE(shot->activeSelf()) << "met the view's edge after 2.5 units";
  EXPECT_FLOAT_EQ(shot->transform()->localPosition.x, 0.0f);
  EXPECT_FLOAT_EQ(shot->transform()->localPosition.y, 0.0f);
  // Enabled by hand instead of waiting for the launcher. Ten frames at 3 units a second are about
  // 0.5 units, which is under the limit of 1 and short of the marker.
  shot->SetActive(true);
  Step(10);
  EXPECT_TRUE(shot->activeSelf());
  EXPECT_LT(shot->transform()->localPosition.magnitude(), 1.0f) << "a new flight from the launcher";
}

TEST_F(HazardProjectilesTest, LauncherShotSkipsTheEnablingThatPassesThreeSecondsOfSummedFrameTime) {
  LoadLevel(false);
  // A plain parent object without the launcher's behaviour, so nothing but the loop below switches
  // the shot on and off.
  engine::GameObject* holder = MakeObject("Launcher");
  holder->transform()->SetPosition({X() + 40.0f, Y() + 0.5f, 0.0f});
  engine::GameObject* go = MakeObject("Shot", holder->transform());
  auto* shot = Add<ExplosiveBullet>(go);
  // One frame has to run first so that deltaTime holds a real frame time, which the period is
  // computed from.
  Step();
  const float dt = engine::Time::deltaTime();
  ASSERT_GT(dt, 0.0f);
  std::vector<int> skipped;
  // No frame is stepped inside the loop, yet each enabling adds the same dt to the sum. With dt =
  // 1/60 the period is 181. Creation used up one enabling, so the skips fall near i = 180 and 361,
  // and a third near 542 lies beyond the 400 rounds.
  for (int i = 1; i <= 400; ++i) {
    go->SetActive(false);
    go->SetActive(true);
    // Being inactive straight after SetActive(true) means the shot switched itself off while it
    // was being enabled.
    if (!go->activeSelf()) skipped.push_back(i);
  }
  // The first enabling was at creation; then one in every 3 s / dt enablings ends at once.
  const int period = static_cast<int>(std::floor(3.0f / dt)) + 1;
  ASSERT_EQ(skipped.size(), 2u);
  // The tolerance of one allows for rounding, both in 3 / dt and in the repeated float sum.
  EXPECT_NEAR(skipped[0], period - 1, 1);
  EXPECT_NEAR(skipped[1] - skipped[0], period, 1);
  EXPECT_LT(shot->timer, 3.0f);
}

// ------------------------------------------------------------------------------ lava ball

TEST_F(HazardProjectilesTest, FireBallJumpsToMinusOneAndBackWhileTheHeroIsNear) {
  LoadLevel(false);
  engine::GameObject* go = Place("FireBall", X() + 3.0f, -6.0f);
  ASSERT_NE(go, nullptr);
  Step();
  FireBall& ball = *go->GetComponent<FireBall>();
  EXPECT_GE(ball.speed, 2.5f);
  EXPECT_LE(ball.speed, 5.0f);
  float top = -100.0f;
  bool cameBack = false, roseAgain = false, upsideDownFalling = true;
  float last = go->transform()->position().y;
  // Six seconds are enough for the slowest ball: 5 units up and 5 down at 2.5 units a second take
  // 4 s. The loop ends early once the second rise is seen.
  for (int i = 0; i < 60 * 6 && !roseAgain; ++i) {
    Step();
    const float y = go->transform()->position().y;
    top = std::max(top, y);
    // The flip must already be in place on the first frame that moves down, because one falling
    // frame with a positive scale clears the flag for good.
    if (y < last && go->transform()->localScale.y > 0.0f) upsideDownFalling = false;
    // A frame at top speed covers 5 / 60, about 0.083 units, so the margin of 0.1 catches the
    // return even if no frame lands exactly on -6.
    if (top >= -1.0f && y <= -5.9f) cameBack = true;
    if (cameBack && y > last) roseAgain = true;
    last = y;
  }
  EXPECT_GE(top, -1.0f);
  EXPECT_LT(top, -0.8f) << "it turns at the top";
  EXPECT_TRUE(cameBack);
  EXPECT_TRUE(roseAgain);
  EXPECT_TRUE(upsideDownFalling) << "drawn upside down on the way down";
}

TEST_F(HazardProjectilesTest, FireBallOutOfTheHerosReachStaysWhereItIs) {
  LoadLevel(false);
  engine::GameObject* go = Place("FireBall", X() + 7.5f, -6.0f);
  ASSERT_NE(go, nullptr);
  StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(go->transform()->position().y, -6.0f);
}

// One starting state of the hero with the expected result, used by both hurt suites. `traced`
// lists the outcomes expected from two touches together, and `small` is the state afterwards, not
// a change: a hero who began small has it true even when unhurt.
struct HurtCase {
  const char* what;
  bool big, shield, immotal;
  std::vector<std::string> traced;
  bool dies, small;
};

class FireBallHurtTest : public HazardProjectilesTest, public ::testing::WithParamInterface<HurtCase> {};

TEST_P(FireBallHurtTest, HurtsByTheSharedRuleOnTheMushroomFlag) {
  const HurtCase c = GetParam();
  GameData::playerHasMush = c.big;
  LoadLevel(false);
  GameData::playerHasSheild = c.shield;
  hero()->immotal = c.immotal;
  engine::GameObject* go = Place("FireBall", X() + 20.0f, -6.0f);
  ASSERT_NE(go, nullptr);
  Step();
  go->GetComponent<FireBall>()->OnTriggerEnter2D(HeroCollider());
  // No frame passes between the touches, so whatever the first one did must take effect at once
  // for the second to add no outcome.
  go->GetComponent<FireBall>()->OnTriggerEnter2D(HeroCollider());
  EXPECT_EQ(Hurts(), c.traced) << c.what << ": a second touch while he blinks does nothing";
  EXPECT_EQ(hero()->playerState == BrumoPlayerController::PlayerState::DIE, c.dies) << c.what;
  EXPECT_EQ(!GameData::playerHasMush, c.small) << c.what;
  if (c.traced == std::vector<std::string>{"shrink"}) {
    EXPECT_TRUE(hero()->immotal) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, FireBallHurtTest,
    ::testing::Values(HurtCase{"big", true, false, false, {"shrink"}, false, true},
                      HurtCase{"small", false, false, false, {"death"}, true, true},
                      HurtCase{"shielded", false, true, false, {"shield"}, false, true},
                      HurtCase{"invulnerable", false, false, true, {}, false, true}));

// ------------------------------------------------------------------------------ rollers

TEST_F(HazardProjectilesTest, RollingBoneSpinsLeftAndIsGone2Point2SecondsAfterItStarts) {
  LoadLevel(false);
  engine::GameObject* go = Place("RollingBone", X() + 30.0f, Y() + 2.0f);
  ASSERT_NE(go, nullptr);
  const float x0 = go->transform()->position().x;
  const float y0 = go->transform()->position().y;
  Step(2);
  StepSeconds(1.0f);
  const float rolled = x0 - go->transform()->position().x;
  // Two single frames and one second make 62 frames, so the expected distance is 3.5 * 1.033,
  // about 3.62 units.
  EXPECT_NEAR(rolled, 3.5f * (1.0f + 2.0f / 60.0f), 0.2f) << "3.5 units a second to the left";
  EXPECT_NEAR(go->transform()->position().y, y0, 0.01f) << "no gravity while it rolls";
  const float a = go->transform()->eulerAngles().z;
  Step();
  const float b = go->transform()->eulerAngles().z;
  float turn = b - a;
  // Angles wrap at 360: going from 350 to 5 gives -345, which becomes a turn of 15.
  if (turn < -180.0f) turn += 360.0f;
  EXPECT_GT(turn, 0.0f) << "counter-clockwise";
  EXPECT_TRUE(go->GetComponent<MapObjectActive>() == nullptr || go->GetComponent<MapObjectActive>()->isActive);
  // With the three single frames this makes 2.1 s, and the next wait makes 2.3 s, so the two
  // checks enclose the end at 2.2 s.
  StepSeconds(1.05f);
  EXPECT_TRUE(go->activeSelf()) << "2.1 s";
  StepSeconds(0.2f);
  EXPECT_FALSE(go->activeSelf()) << "2.3 s";
}

TEST_F(HazardProjectilesTest, SnowballRollsOnUntilItIsLeftOfTheLevelController) {
  LoadLevel(false);
  engine::GameObject* go = Place("Snowball", X() + 30.0f, Y() + 2.0f);
  ASSERT_NE(go, nullptr);
  // The controller stands 10 units left of the ball, which takes 10 / 3.5, about 2.86 s, to roll.
  // A fade of 2.2 s from there ends at about 5.06 s, between the checks at 5.0 and 5.3 s.
  level().transform()->SetPosition({X() + 20.0f, 0.0f, 0.0f});
  auto& ball = *go->GetComponent<DestroyableObject>();
  StepSeconds(2.5f);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FALSE(ball.Fading()) << "still right of the controller";
  StepSeconds(0.5f);
  EXPECT_TRUE(ball.Fading()) << "passed it at about 2.86 s";
  StepSeconds(2.0f);
  EXPECT_TRUE(go->activeSelf());
  StepSeconds(0.3f);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(HazardProjectilesTest, EggFallsWithoutRollingOrFading) {
  LoadLevel(false);
  engine::GameObject* go = Place("DroppingEgg", X() + 30.0f, Y() + 6.0f);
  ASSERT_NE(go, nullptr);
  const engine::Vector3 start = go->transform()->position();
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(go->transform()->position().x, start.x);
  EXPECT_LT(go->transform()->position().y, start.y - 0.5f);
  // Three seconds in all, longer than the 2.2 s after which a rolling bone is gone.
  StepSeconds(2.5f);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FALSE(go->GetComponent<DestroyableObject>()->Fading());
}

TEST_F(HazardProjectilesTest, FireBombKnocksABoneDownAndBothFallUntilTheBoneIsGone) {
  LoadLevel(false);
  // Above the hero, clear of the test level's blocks and in view: a bomb out of view goes out.
  engine::GameObject* bone = Place("RollingBone", X() + 4.0f, Y() + 2.0f);
  engine::GameObject* bomb = Instantiate("Prefabs/Hero/FireBomb");
  ASSERT_NE(bone, nullptr);
  ASSERT_NE(bomb, nullptr);
  bomb->transform()->SetPosition({X() + 1.0f, Y() + 2.0f, 0.0f});
  Step(2);
  auto* bombBody = bomb->GetComponent<engine::Rigidbody2D>();
  bombBody->velocity = {8.0f, 0.0f};
  // Without gravity the bomb stays level with the bone. They close 3 units at 8 + 3.5 units a
  // second, so they meet after about 0.26 s, well inside the 60 frames allowed below.
  bombBody->gravityScale = 0.0f;
  int frames = 0;
  while (!bone->GetComponent<DestroyableObject>()->isFallDown && frames++ < 60) Step();
  ASSERT_TRUE(bone->GetComponent<DestroyableObject>()->isFallDown) << "the bomb met the bone";
  ASSERT_EQ(TraceEvents("bullet_knocked").size(), 1u);
  const float boneY = bone->transform()->position().y;
  const float boneX = bone->transform()->position().x;
  EXPECT_FLOAT_EQ(bone->GetComponent<engine::Rigidbody2D>()->gravityScale, 1.5f);
  EXPECT_FLOAT_EQ(bombBody->gravityScale, 1.5f);
  EXPECT_TRUE(bomb->GetComponent<Bullet>()->isFallDown) << "the bomb is knocked down with it";
  StepSeconds(0.4f);
  EXPECT_TRUE(bone->activeSelf());
  EXPECT_LT(bone->transform()->position().y, boneY - 0.3f) << "it falls";
  // Still rolling, it would have moved 1.4 units in these 0.4 s.
  EXPECT_NEAR(bone->transform()->position().x, boneX, 0.05f) << "and no longer rolls";
  StepSeconds(0.15f);
  EXPECT_FALSE(bone->activeSelf()) << "gone 0.5 s after the hit";
}

TEST_F(HazardProjectilesTest, RollerEndsAtOnceOnTheViewsEdgeOrAPipe) {
  LoadLevel(false);
  for (const char* tag : {"CameraBorder", "trunk"}) {
    engine::GameObject* go = Place("RollingBone", X() + 30.0f, Y() + 2.0f);
    ASSERT_NE(go, nullptr);
    Step();
    // The marker is 30 units from the bone and handed over directly, so its tag decides the result
    // and not a physical contact. Each tag gets a new bone because the last one has ended.
    go->GetComponent<DestroyableObject>()->OnTriggerEnter2D(Marker(tag, {X() + 60.0f, Y(), 0.0f}));
    Step();
    EXPECT_FALSE(go->activeSelf()) << tag;
  }
}

class RollerHurtTest : public HazardProjectilesTest, public ::testing::WithParamInterface<HurtCase> {};

TEST_P(RollerHurtTest, HurtsByItsOwnFormOfTheRule) {
  const HurtCase c = GetParam();
  GameData::playerHasMush = c.big;
  LoadLevel(false);
  GameData::playerHasSheild = c.shield;
  hero()->immotal = c.immotal;
  // The layer pair is a global physics setting. It is cleared first so that finding it ignored
  // later proves this shrink did it.
  engine::Physics2D::IgnoreLayerCollision(8, 22, false);
  engine::GameObject* go = Place("RollingBone", X() + 30.0f, Y() + 2.0f);
  ASSERT_NE(go, nullptr);
  Step();
  auto& roller = *go->GetComponent<DestroyableObject>();
  roller.OnTriggerEnter2D(HeroCollider());
  roller.OnTriggerEnter2D(HeroCollider());
  EXPECT_EQ(Hurts(), c.traced) << c.what;
  EXPECT_EQ(hero()->playerState == BrumoPlayerController::PlayerState::DIE, c.dies) << c.what;
  EXPECT_EQ(!GameData::playerHasMush, c.small) << c.what;
  const bool shrunk = c.traced == std::vector<std::string>{"shrink"};
  if (shrunk) {
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(8, 22)) << c.what << ": rollers pass a blinking hero";
  }
  // Restored for the tests that follow. A failed EXPECT does not leave the test, so this still
  // runs after one.
  engine::Physics2D::IgnoreLayerCollision(8, 22, false);
}

// The shielded hero is big here, unlike in the lava ball's cases, so `small` being false shows
// that the shield was used and the mushroom kept.
INSTANTIATE_TEST_SUITE_P(
    Heroes, RollerHurtTest,
    ::testing::Values(HurtCase{"big", true, false, false, {"shrink"}, false, true},
                      HurtCase{"small", false, false, false, {"death"}, true, true},
                      HurtCase{"shielded and big", true, true, false, {"shield"}, false, false},
                      HurtCase{"invulnerable", false, false, true, {}, false, true}));

TEST_F(HazardProjectilesTest, RollerTouchedByAnObjectWithoutTheHeroControllerHurtsNobody) {
  LoadLevel(false);
  engine::GameObject* go = Place("RollingBone", X() + 30.0f, Y() + 2.0f);
  ASSERT_NE(go, nullptr);
  Step();
  // It carries the hero's tag but no controller, so the tag alone must not lead to a hurt or touch
  // the real hero.
  engine::Collider2D* stranger = Marker("BrumoPlayer", {X() + 50.0f, Y(), 0.0f});
  go->GetComponent<DestroyableObject>()->OnTriggerEnter2D(stranger);
  EXPECT_TRUE(Hurts().empty());
  EXPECT_NE(hero()->playerState, BrumoPlayerController::PlayerState::DIE);
}

}  // namespace
}  // namespace worldtest
