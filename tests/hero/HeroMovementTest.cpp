// The hero driven through the on-screen buttons: running, hold-to-jump, swimming, sitting and
// the hold buttons that exclude each other.
#include <gtest/gtest.h>

#include <algorithm>

#include "hero/PlayerAnim.h"
#include "hero/TestControllEditor.h"
#include "platform/render/Animator.h"
#include "screens/UIGameController.h"
#include "tests/hero/HeroFixture.h"

namespace {

using support::HeroFixture;
using State = BrumoPlayerController::PlayerState;

// Drives the hero by pressing and releasing the on-screen buttons by name, stepping frames, and
// reading his velocity, state and the lit button images. Powers or map flags that shape the hero
// are set before LoadLevel, and a press or release is given a frame or more before its effect is
// checked. The hold buttons share one static flag, so while one of them is held the others have no
// effect, and a test that changes direction must release the first button before pressing the
// next.
class HeroMovementTest : public HeroFixture {
 protected:
  // Highest point above the start while the jump button is held for `frames` frames.
  float JumpPeak(int frames) {
    const float start = Y();
    float peak = start;
    Press("jump");
    for (int i = 0; i < frames; ++i) {
      Step();
      peak = std::max(peak, Y());
    }
    Release("jump");
    // He keeps rising after the release, so the peak is followed for 120 more frames. The wait for
    // the ground afterwards lets the next call start from a standing hero.
    for (int i = 0; i < 120; ++i) {
      Step();
      peak = std::max(peak, Y());
    }
    StepUntilGrounded();
    return peak - start;
  }
};

TEST_F(HeroMovementTest, HeldRightRunsAtTheSizesSpeedAndReleaseStops) {
  LoadLevel();
  const float x0 = X();
  Press("right");
  Step(31);
  EXPECT_FLOAT_EQ(body()->velocity.x, 3.2f) << "a small hero runs at 3.2";
  // At 3.2 units a second, about half a second of running covers 1.6 units; the tolerance takes up
  // the frame in which the press starts to act.
  EXPECT_NEAR(X() - x0, 3.2f * 0.5f, 0.15f);
  EXPECT_TRUE(On(On(UIGameController::instance).imgRight).activeSelf());
  Release("right");
  Step(2);
  EXPECT_EQ(body()->velocity.x, 0.0f);
  EXPECT_FALSE(On(On(UIGameController::instance).imgRight).activeSelf());
  EXPECT_EQ(hero()->playerState, State::NORMAL);

  Press("left");
  Step(3);
  EXPECT_LT(hero()->transform()->localScale.x, 0.0f) << "facing left mirrors the hero";
  EXPECT_FALSE(hero()->isRight);
}

TEST_F(HeroMovementTest, HoldingJumpLiftsHigherThanATap) {
  LoadLevel();
  const float tap = JumpPeak(1);
  const float held = JumpPeak(40);  // longer than the 0.35 s lift
  EXPECT_GT(tap, 0.5f);
  EXPECT_GT(held, tap + 2.0f) << "tap " << tap << " held " << held;
  // The lift stops at 0.35 s however long the button is held.
  EXPECT_NEAR(JumpPeak(90), held, 0.25f) << "within a frame of lift";
}

TEST_F(HeroMovementTest, AJumpPressInTheAirDoesNothing) {
  LoadLevel();
  Press("jump");
  Step(10);
  Release("jump");
  Step(5);
  // The second press proves something only if he is still in the air at this point.
  ASSERT_FALSE(hero()->grounded);
  const float vy = body()->velocity.y;
  Tap("jump");
  Step(2);
  // Gravity alone keeps lowering the vertical speed, so a lower value than before the press shows
  // that it gave no lift.
  EXPECT_LT(body()->velocity.y, vy) << "no second lift in the air";
  EXPECT_FALSE(hero()->isJump);
}

TEST_F(HeroMovementTest, UnderWaterEveryPressIsAStrokeAndRunningIsSlower) {
  // Both flags must be in place before the level is built, so that the hero starts out under water
  // with the weak gravity.
  GameData::inSecretMap = true;
  GameData::typeUnderMap = 2;
  LoadLevel();
  EXPECT_FLOAT_EQ(body()->gravityScale, 0.3f);
  Tap("jump");
  Step(1);
  EXPECT_NEAR(body()->velocity.y, 2.0f, 0.1f) << "a stroke from the ground";
  Step(10);
  Tap("jump");
  Step(1);
  // A stroke sets the vertical speed to about 2 and does not add to what is left of the one
  // before, so strokes in a row do not build up speed.
  EXPECT_NEAR(body()->velocity.y, 2.0f, 0.1f) << "and again in the water";
  EXPECT_FALSE(hero()->isJump);
  Press("left");
  Step(2);
  // Under water the run keeps 60 percent of its speed: 3.2 becomes 1.92, negative to the left.
  EXPECT_FLOAT_EQ(body()->velocity.x, -3.2f * 0.6f);
}

TEST_F(HeroMovementTest, TheWaterOfTheTestLevelMakesTheHeroSwim) {
  LoadLevel();
  Press("left");
  for (int i = 0; i < 300 && !BrumoPlayerController::InUnderWaterMap(); ++i) Step();
  EXPECT_TRUE(BrumoPlayerController::InUnderWaterMap()) << "the pool lies left of the start";
  // Left has to be let go first, or the press on right would be ignored and he would never leave
  // the pool.
  Release("left");
  Press("right");
  for (int i = 0; i < 300 && BrumoPlayerController::InUnderWaterMap(); ++i) Step();
  EXPECT_FALSE(BrumoPlayerController::InUnderWaterMap());
  Step(2);
  EXPECT_FLOAT_EQ(body()->gravityScale, hero()->curGravity) << "out of the water the usual gravity";
}

TEST_F(HeroMovementTest, SittingNeedsAStandingHeroAndBlocksJumpAndRun) {
  LoadLevel();
  hero()->MovePlayer(1.0f);  // moving: the down button only lights up
  hero()->Sit_ButtonDown();
  EXPECT_FALSE(hero()->isSit);
  EXPECT_TRUE(On(On(UIGameController::instance).imgDown).activeSelf());
  // Stops him again, because the real press below makes him sit only if he stands still.
  hero()->MovePlayer(0.0f);

  Press("down");
  Step(2);
  EXPECT_TRUE(hero()->isSit);
  EXPECT_EQ(hero()->playerState, State::SIT_DOWN);
  Press("jump");
  Step(5);
  EXPECT_FALSE(hero()->isJump) << "no jump while sitting";
  // A stop must not put him back to the normal state while down is held; only the release of down
  // does that.
  hero()->MovePlayer(0.0f);
  EXPECT_EQ(hero()->playerState, State::SIT_DOWN) << "a stop keeps the sit";
  Release("jump");
  Release("down");
  Step(2);
  EXPECT_FALSE(hero()->isSit);
  EXPECT_EQ(hero()->playerState, State::NORMAL);
  EXPECT_FALSE(On(On(UIGameController::instance).imgDown).activeSelf());
}

// The first button held keeps control until it is released itself. Letting go of another one must
// not clear the shared flag, and the last press on down checks this in play: he still does not
// sit.
TEST_F(HeroMovementTest, OnlyOneHoldButtonActsAndAnotherReleaseStillStops) {
  LoadLevel();
  Press("left");
  Step(5);
  Press("right");
  Step(3);
  EXPECT_FLOAT_EQ(body()->velocity.x, -3.2f) << "right does nothing while left is held";
  Press("down");
  Step(3);
  EXPECT_FALSE(hero()->isSit) << "nor does down";
  Release("down");
  Release("right");
  Step(2);
  EXPECT_FLOAT_EQ(body()->velocity.x, -3.2f) << "the held left still moves him";
  EXPECT_TRUE(BrumoControllMove::holdingAMoveButton) << "a button that was not held does not free the others";
  Press("down");
  Step(2);
  EXPECT_FALSE(hero()->isSit);
}

TEST_F(HeroMovementTest, MoveButtonsRestDuringABalloonRideButTheirReleaseStops) {
  LoadLevel();
  hero()->isFly = true;
  Press("right");
  Step(3);
  EXPECT_EQ(body()->velocity.x, 0.0f);
  EXPECT_FLOAT_EQ(body()->velocity.y, GameData::flySpeed);
  hero()->isFly = false;
  // The button is still held from before, so he starts to run when the ride ends, without a new
  // press.
  Step(2);
  EXPECT_GT(body()->velocity.x, 0.0f);
  hero()->isFly = true;
  Release("right");
  Step(1);
  EXPECT_EQ(body()->velocity.x, 0.0f);
}

// With no interface there are no button images to light, and the moves must not depend on them.
TEST_F(HeroMovementTest, WithoutTheInterfaceTheHeroStillRunsJumpsAndSits) {
  LoadLevel(/*withInterface=*/false);
  ASSERT_EQ(UIGameController::instance.Get(), nullptr);
  Press("right");
  Step(10);
  EXPECT_GT(body()->velocity.x, 0.0f);
  Release("right");
  Step(2);
  Press("jump");
  Step(5);
  EXPECT_GT(Y(), -3.0f);
  Release("jump");
  StepUntilGrounded();
  Press("down");
  Step(2);
  EXPECT_TRUE(hero()->isSit);
}

TEST_F(HeroMovementTest, TheGrowAnimationsEndKeepsTheFacing) {
  LoadLevel();
  Press("left");
  Step(3);
  // Released before the animation ends, so no held button can turn him left again and hide a lost
  // facing.
  Release("left");
  Step(2);
  auto* anim = On(hero()->bodrik).GetComponent<PlayerAnim>();
  ASSERT_NE(anim, nullptr);
  // Called directly in place of playing the whole animation. It must keep the sign of the
  // horizontal scale, which carries the facing, and it gives him an upward speed of 2.
  anim->ResumeGame();
  EXPECT_LT(hero()->transform()->localScale.x, 0.0f) << "still facing left";
  EXPECT_FLOAT_EQ(body()->velocity.y, 2.0f);
}

}  // namespace
