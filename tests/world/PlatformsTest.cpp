// The moving ground in the hero's test level: the per-frame movers stand still at time scale 0,
// the endless lifts wrap their platforms round, the seesaw tilts toward the hero's side, the
// falling block crushes the hero by its own form of the hurt rule or becomes ground, and the
// three-armed chain keeps its angle in one turn whichever way it runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "hero/FunctionItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/hero/HeroFixture.h"
#include "world/FBlock.h"
#include "world/MotorNormal.h"
#include "world/MovingPlatform.h"
#include "world/PlatformMutil.h"
#include "world/StandDestroyBlock.h"
#include "world/ThreeChain.h"

namespace worldtest {
namespace {

using support::HeroFixture;

class PlatformsTest : public HeroFixture {
 protected:
  // Returns null when the piece cannot be built, so callers assert on the result before using it.
  // Because the far end is worked out from the same x, a horizontal platform has 6 units of travel
  // wherever a test puts it.
  engine::GameObject* Place(const std::string& piece, float x, float y) {
    engine::GameObject* go = Instantiate("LevelObject/Objects/" + piece);
    if (!go) return nullptr;
    go->transform()->SetPosition({x, y, 0.0f});
    // A horizontal platform travels to a far end the level sets.
    if (auto* platform = go->GetComponent<MovingPlatform>()) platform->posX = x + 6.0f;
    return go;
  }
  // Gives the turn as a signed angle, so a lean to either side compares as a small number round 0:
  // 330 degrees reads as -30, while 180 itself stays 180. The tilt limits and the per-frame turn
  // below rely on this range.
  static float Angle(const engine::Transform& t) {
    float z = t.eulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }
};

struct MoverCase {
  const char* piece;
  bool turns;  // else it slides
};

class PerFrameMoverTest : public PlatformsTest, public ::testing::WithParamInterface<MoverCase> {};

// The paused check asks for an equal reading after 30 frames, since a mover that ignores the time
// scale would drift at once. The last check needs only 0.2, in units for the sliding piece and
// degrees for the turning one; at 0.025 a frame the platform covers about 0.75 in that time.
TEST_P(PerFrameMoverTest, StandsStillWhileTheGameIsPausedAndMovesAgainAfter) {
  LoadLevel(false);
  const MoverCase c = GetParam();
  engine::GameObject* mover = Place(c.piece, X() + 2.0f, Y() + 3.0f);
  ASSERT_NE(mover, nullptr);
  Step(2);
  // Reads the mover afresh on each call and picks the quantity that changes for this case, so the
  // checks below serve both kinds.
  auto read = [&] { return c.turns ? Angle(*mover->transform()) : mover->transform()->position().x; };

  engine::Time::SetTimeScale(0.0f);
  const float paused = read();
  Step(30);
  EXPECT_FLOAT_EQ(read(), paused) << c.piece << " moved while the game was paused";

  // The time scale is set through a static call, so the test puts it back to 1 itself before it
  // looks for movement.
  engine::Time::SetTimeScale(1.0f);
  Step(30);
  EXPECT_GT(std::fabs(read() - paused), 0.2f) << c.piece << " runs again";
}

INSTANTIATE_TEST_SUITE_P(Movers, PerFrameMoverTest,
                         ::testing::Values(MoverCase{"PlatformHorizontal", false}, MoverCase{"TurningBar", true}));

TEST_F(PlatformsTest, HorizontalPlatformStepsAFixedAmountEachFrame) {
  LoadLevel(false);
  engine::GameObject* platform = Place("PlatformHorizontal", X() + 2.0f, Y() + 3.0f);
  ASSERT_NE(platform, nullptr);
  Step(2);
  const float before = platform->transform()->position().x;
  Step(40);
  // 40 frames at 0.025 make 1.0 unit. With the two frames run before, that is far short of the 6
  // units of travel Place() sets, so the platform does not turn round during the measurement.
  EXPECT_NEAR(platform->transform()->position().x - before, 40 * 0.025f, 1e-3f);
}

struct LiftCase {
  const char* piece;
  float direction;  // +1 up, -1 down
};

class LiftWrapTest : public PlatformsTest, public ::testing::WithParamInterface<LiftCase> {};

// Every platform that reaches the end trigger comes back in at the other end, one spacing beyond
// the last platform, so the lift runs without end.
TEST_P(LiftWrapTest, PlatformsComeBackInAtTheOtherEnd) {
  LoadLevel(false);
  const LiftCase c = GetParam();
  engine::GameObject* lift = Place(c.piece, X() + 3.0f, Y() + 2.0f);
  ASSERT_NE(lift, nullptr);
  Step(1);
  auto* column = lift->GetComponentInChildren<PlatformMutil>();
  ASSERT_NE(column, nullptr);
  // The test takes the list as running from top to bottom. On a rising lift the front entry
  // therefore reaches the end first, and on a sinking lift the back entry does.
  engine::Transform* first = column->posPlatform.front().Get();
  engine::Transform* last = column->posPlatform.back().Get();
  ASSERT_TRUE(first && last);
  engine::Transform* leading = c.direction > 0 ? first : last;
  engine::Transform* trailing = c.direction > 0 ? last : first;
  const float start = leading->position().y;

  // The loop ends at the first wrap or after 240 frames, so the final check on the count tells
  // whether a wrap happened at all.
  int wraps = 0;
  float previous = start;
  for (int frame = 0; frame < 240 && wraps == 0; ++frame) {
    Step();
    const float y = leading->position().y;
    // Multiplying by the direction makes normal travel positive on both lifts, so a wrap shows as
    // a large step backwards. Going from 8 to 2 on the rising lift gives -6, and going from 2 to 8
    // on the sinking one gives -6 too. Ordinary steps never come near the limit of -1.
    if ((y - previous) * c.direction < -1.0f) {
      ++wraps;
      EXPECT_NEAR(y, column->ReturnPosition().y, 0.1f) << "it is put where the far end sends it";
      // The direction turns the gap positive for both lifts: after a wrap the trailing platform is
      // above the leading one on a rising lift and below it on a sinking one. The margin of 0.35
      // is wider than the one above because the trailing platform is itself moving.
      EXPECT_NEAR((trailing->position().y - y) * c.direction, column->spacing(), 0.35f)
          << "it lines up one spacing beyond the last platform";
    }
    previous = y;
  }
  EXPECT_EQ(wraps, 1);
}

INSTANTIATE_TEST_SUITE_P(Lifts, LiftWrapTest, ::testing::Values(LiftCase{"LiftUp", 1.0f}, LiftCase{"LiftDown", -1.0f}));

// The hero lands left of the centre: the seesaw leans toward +30 degrees (left side down) and he
// wears its grip while he stands on it; landing right of the centre swings it back the other way.
TEST_F(PlatformsTest, SeesawTiltsTowardTheHerosSideAndGivesHimItsGrip) {
  LoadLevel(false);
  engine::GameObject* seesaw = Place("Seesaw", X() + 0.8f, Y() + 1.0f);
  ASSERT_NE(seesaw, nullptr);
  auto* motor = seesaw->GetComponent<MotorNormal>();
  // Drops the hero from 2 units above his ground height. The seesaw's centre is 0.8 to his right,
  // so he comes down on its left half.
  hero()->SetPlayerPosition({X(), Y() + 2.0f, 0.0f});
  bool gripped = false;
  // How many frames the fall takes is not fixed, so the loop waits for the landing. Both signs are
  // needed: the seesaw counts him as standing on it, and his collider wears the grip material.
  for (int i = 0; i < 60 && !gripped; ++i) {
    Step();
    gripped = motor->isStay && hero()->_boxCollision->sharedMaterial == hero()->pmStayMotor;
  }
  ASSERT_TRUE(gripped) << "standing on it he wears its grip";
  Step(20);
  // Kept from before the hero is moved, as the later check measures the swing from this angle: if
  // it was 30, the seesaw must end below 20.
  const float left = Angle(*seesaw->transform());
  EXPECT_GT(left, 10.0f);
  EXPECT_LE(left, MotorNormal::kTilt + 0.01f);

  // The new place is taken from the seesaw and not from X(), which follows the hero and has
  // changed since the seesaw was placed.
  const engine::Vector3 at = seesaw->transform()->position();
  hero()->SetPlayerPosition({at.x + 1.0f, at.y + 1.5f, 0.0f});
  Step(40);
  EXPECT_LT(Angle(*seesaw->transform()), left - 10.0f) << "crossing to the right swings it the other way";
  EXPECT_GE(Angle(*seesaw->transform()), -MotorNormal::kTilt - 0.01f);
}

// Contact from underneath must not count as standing. The hero stays where the level put him, and
// after 30 frames the bar must still be level and his collider must not have taken the grip.
TEST_F(PlatformsTest, SeesawAboveTheHeroNeitherTiltsNorChangesHisGrip) {
  LoadLevel(false);
  engine::GameObject* seesaw = Place("Seesaw", X() + 0.5f, Y() + 0.5f);
  ASSERT_NE(seesaw, nullptr);
  Step(30);
  EXPECT_NEAR(Angle(*seesaw->transform()), 0.0f, 0.01f);
  EXPECT_NE(hero()->_boxCollision->sharedMaterial, hero()->pmStayMotor);
}

// The flags big and shield are the form the hero starts in; dies and shrinks are what the block is
// expected to do to him. The name labels the case in the test's name and in failures.
struct CrushCase {
  const char* name;
  bool big;
  bool shield;
  bool dies;
  bool shrinks;
};

class FallingBlockCrushTest : public PlatformsTest, public ::testing::WithParamInterface<CrushCase> {};

TEST_P(FallingBlockCrushTest, ABlockLandingOnTheHero) {
  const CrushCase c = GetParam();
  // The form is written to the game data before the level loads, so the hero is already in it when
  // the level starts.
  GameData::playerHasMush = c.big;
  GameData::playerHasSheild = c.shield;
  LoadLevel(false);
  engine::GameObject* block = Place("FallingBlock", X(), Y() + 3.0f);
  ASSERT_NE(block, nullptr);
  // Stops on the frame of the first crush event, so the checks see the hero and the block as the
  // hit left them and not after later frames.
  for (int i = 0; i < 90 && TraceEvents("block_crush").empty(); ++i) Step();
  EXPECT_EQ(!hero()->isAlive(), c.dies) << c.name;
  // Shrinking means he was big at the start and has lost the mushroom since. Without c.big the
  // small and the shielded hero, who never had one, would count as shrunk.
  EXPECT_EQ(c.shrinks, !GameData::playerHasMush && c.big) << c.name;
  if (c.shrinks) {
    EXPECT_TRUE(hero()->immotal);
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(8, FBlock::kFallingLayer)) << "he passes through blocks";
  }
  if (c.shield) {
    EXPECT_TRUE(hero()->isAlive());
  }
  EXPECT_NE(block->layer, FBlock::kGroundLayer) << "a block resting on the hero is not ground";
}

INSTANTIATE_TEST_SUITE_P(Heroes, FallingBlockCrushTest,
                         ::testing::Values(CrushCase{"small", false, false, true, false},
                                           CrushCase{"big", true, false, false, true},
                                           CrushCase{"shielded", false, true, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlatformsTest, ABlockLandingBesideTheHeroBecomesGround) {
  LoadLevel(false);
  // At 1.3 units to the side the block is near enough to be set off, as the hanging test below has
  // one falling at 1.45, yet it comes down clear of the hero.
  engine::GameObject* block = Place("FallingBlock", X() + 1.3f, Y() + 3.0f);
  ASSERT_NE(block, nullptr);
  auto* body = block->GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  Step(120);
  EXPECT_EQ(block->layer, FBlock::kGroundLayer);
  EXPECT_EQ(body->bodyType, engine::RigidbodyType2D::Static);
  EXPECT_TRUE(hero()->isAlive());
}

// Brackets the reach between 1.45 and 1.6 units, with one block on each side of the hero so that
// the distance counts and not the direction. The far block must not have moved at all, while the
// near one must have dropped by more than 0.1 in 20 frames.
TEST_F(PlatformsTest, FallingBlockHangsUntilTheHeroIsWithinReach) {
  LoadLevel(false);
  engine::GameObject* far = Place("FallingBlock", X() + 1.6f, Y() + 3.0f);
  engine::GameObject* near = Place("FallingBlock", X() - 1.45f, Y() + 3.0f);
  ASSERT_TRUE(far && near);
  const float farY = far->transform()->position().y;
  const float nearY = near->transform()->position().y;
  Step(20);
  EXPECT_FLOAT_EQ(far->transform()->position().y, farY);
  EXPECT_LT(near->transform()->position().y, nearY - 0.1f);
}

// Standing time adds up over visits: half a second, a step off, then the block gives way during
// the second visit once the sum reaches 1.3 s, after showing its two cracked pictures.
TEST_F(PlatformsTest, CrumblingBlockSumsTheStandingTimeOfSeparateVisits) {
  LoadLevel(false);
  // Copied before the hero is moved, because X() and Y() follow him. The block, the landing spot
  // and the place he steps off to are all measured from this one point.
  const engine::Vector3 ground{X(), Y(), 0.0f};
  engine::GameObject* block = Place("CrumbleBlock", ground.x + 4.0f, ground.y + 1.5f);
  ASSERT_NE(block, nullptr);
  auto* crumble = block->GetComponent<StandDestroyBlock>();
  auto* look = block->GetComponent<engine::SpriteRenderer>();
  auto standOn = [&] { hero()->SetPlayerPosition({ground.x + 4.0f, ground.y + 2.3f, 0.0f}); };

  standOn();
  // Waits for the timer to leave zero, so the half second that follows is counted from the landing
  // and not from the start of the drop.
  for (int i = 0; i < 60 && crumble->timeChange == 0.0f; ++i) Step();
  StepSeconds(0.5f);
  EXPECT_EQ(look->sprite, "crumble_block_cracked");
  hero()->SetPlayerPosition(ground);
  Step(30);
  // Read after 30 frames on the ground, so a value near 0.5 shows two things: the sum does not
  // grow while he is off the block, and it is not set back to zero either.
  const float firstVisit = crumble->timeChange;
  EXPECT_NEAR(firstVisit, 0.5f, 0.05f);
  EXPECT_TRUE(block->activeSelf());

  standOn();
  // The timer now starts from the first visit's sum, so the second landing shows as a change from
  // that value and not from zero.
  for (int i = 0; i < 60 && crumble->timeChange == firstVisit; ++i) Step();
  StepSeconds(0.4f);
  EXPECT_EQ(look->sprite, "crumble_block_breaking");
  EXPECT_TRUE(block->activeSelf()) << "0.9 s in all: still there";
  // 0.5 from the first visit and 0.4 from the second make 0.9; this last half second takes the sum
  // to about 1.4, past the limit of 1.3.
  StepSeconds(0.5f);
  EXPECT_FALSE(block->activeSelf()) << "gone once the visits add up to 1.3 s";
}

// The hero pushes against the block for 1.5 s, longer than the 1.3 s it bears. If a touch from the
// side counted as standing, the block would be gone by the end.
TEST_F(PlatformsTest, CrumblingBlockTouchedFromTheSideNeverStartsItsTimer) {
  LoadLevel(false);
  engine::GameObject* block = Place("CrumbleBlock", X() + 1.0f, Y());
  ASSERT_NE(block, nullptr);
  Press("right");
  StepSeconds(1.5f);
  Release("right");
  EXPECT_LT(X(), block->transform()->position().x) << "the block stops him";
  EXPECT_EQ(block->GetComponent<StandDestroyBlock>()->timeChange, 0.0f);
  EXPECT_TRUE(block->activeSelf());
}

class ThreeChainTest : public PlatformsTest, public ::testing::WithParamInterface<float> {};

// However long it runs, either way round, the angle stays within one turn and the drawn turn
// follows it without a jump.
TEST_P(ThreeChainTest, AngleWrapsWithinOneTurn) {
  LoadLevel(false);
  engine::GameObject* go = MakeObject("chain");
  go->transform()->SetPosition({X(), Y() + 2.0f, 0.0f});
  auto* chain = go->AddComponent<ThreeChain>();
  chain->speed = GetParam();
  Step(1);
  float previous = Angle(*go->transform());
  // 600 frames at 60 degrees a second, or 1 degree a frame, turn the chain by 600 degrees, so the
  // run is sure to cross the point where the angle wraps.
  for (int i = 0; i < 600; ++i) {
    Step();
    // Zero is allowed and 360 is not, so each direction has exactly one value. With a negative
    // speed the angle has to come back in from the top when it falls below zero.
    ASSERT_GE(chain->x, 0.0f);
    ASSERT_LT(chain->x, 360.0f);
    float now = Angle(*go->transform());
    // Takes the short way round between two signed angles. From 179.5 to -179.5 the difference is
    // -359; adding 540 gives 181, the remainder by 360 is 181, and taking off 180 leaves a turn of
    // 1. Adding 540 also keeps the value positive, because fmod returns a negative remainder for a
    // negative input.
    float turn = std::fmod(now - previous + 540.0f, 360.0f) - 180.0f;
    ASSERT_NEAR(turn, GetParam() / 60.0f, 0.01f) << "frame " << i;
    previous = now;
  }
}

INSTANTIATE_TEST_SUITE_P(BothWays, ThreeChainTest, ::testing::Values(60.0f, -60.0f));

}  // namespace
}  // namespace worldtest
