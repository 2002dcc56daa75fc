// The hero's power timers (star shield, invulnerability, stomp lock), the shared hurt rule in its
// variants, and the sizes with the grow flicker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/FunctionItem.h"
#include "hero/HurtHero.h"
#include "hero/PlayerDie.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/hero/HeroFixture.h"

namespace {

using engine::Physics2D;
using support::HeroFixture;

// Tests drive the hero by writing GameData's static flags and his fields, then stepping frames. A
// power he brings into the level is set before LoadLevel, so that his start code sees it; one won
// or lost during play is set after it.
class HeroPowersTest : public HeroFixture {
 protected:
  // Layer 8 is the fixed half of the pair, so callers name just the other layer. The query reads
  // the shared collision matrix, so a switch made by other code shows up here too.
  static bool Ignores(int layer) { return Physics2D::GetIgnoreLayerCollision(8, layer); }
  // The body's horizontal scale stands for the size: 2.0 is small and 2.5 is big.
  float BodyScale() const { return On(hero()->bodrik).transform()->localScale.x; }
};

// ----------------------------------------------------------------------------- timers

TEST_F(HeroPowersTest, ShieldLastsFifteenSecondsThenLetsLayer26Collide) {
  GameData::playerHasSheild = true;
  LoadLevel();
  Physics2D::IgnoreLayerCollision(8, 26, true);  // as the star pick-up does
  ASSERT_TRUE(On(hero()->ShieldImage).activeSelf());
  // The countdown field counts up from zero. If loading has used 0.1 s, the next step is 14.8 s,
  // which puts the timer at 14.9; the 0.2 s after that crosses 15.
  const float sinceStart = hero()->timeShieldCountDown;  // the level settled for a few frames
  StepSeconds(14.9f - sinceStart);
  EXPECT_TRUE(GameData::playerHasSheild);
  StepSeconds(0.2f);
  EXPECT_FALSE(GameData::playerHasSheild);
  EXPECT_FALSE(On(hero()->ShieldImage).activeSelf());
  EXPECT_FALSE(Ignores(26));
  EXPECT_EQ(hero()->timeShieldCountDown, 0.0f);
}

TEST_F(HeroPowersTest, AShieldEndedEarlyDoesNotShortenTheNextOne) {
  GameData::playerHasSheild = true;
  LoadLevel();
  StepSeconds(10.0f);
  GameData::playerHasSheild = false;  // ended by someone else
  // The hero needs frames with the flag off to notice that the shield ended. Cleared and set again
  // between two frames, the flag would look unchanged to him.
  Step(2);
  GameData::playerHasSheild = true;
  // A timer still holding the first shield's 10 s would end this one after 5 s, long before this
  // check. The 0.6 s that follows brings the new shield to about 15.1 s.
  StepSeconds(14.5f);
  EXPECT_TRUE(GameData::playerHasSheild) << "the new shield gets its whole 15 s";
  StepSeconds(0.6f);
  EXPECT_FALSE(GameData::playerHasSheild);
}

TEST_F(HeroPowersTest, InvulnerabilityBlinksForTwoSecondsWithItsLayersOff) {
  LoadLevel();
  hero()->immotal = true;
  Step(2);
  EXPECT_TRUE(Ignores(11));
  EXPECT_TRUE(Ignores(25));
  EXPECT_TRUE(Ignores(12)) << "enemies pass through while he blinks";
  EXPECT_FALSE(On(hero()->meshBodyPlayer).enabled()) << "first half of a blink";
  StepSeconds(0.2f);
  EXPECT_TRUE(On(hero()->meshBodyPlayer).enabled());
  // Two frames, 0.2 s and 1.65 s add up to about 1.88 s, still inside the 2 s. The next 0.15 s
  // takes it to about 2.03 s.
  StepSeconds(1.65f);
  EXPECT_TRUE(hero()->immotal) << "just short of 2 s";
  StepSeconds(0.15f);
  EXPECT_FALSE(hero()->immotal);
  // Leaves time for the blink to finish, since the mesh must end up visible and the layers
  // colliding whichever half of a blink the timer ran out in.
  StepSeconds(0.5f);
  EXPECT_TRUE(On(hero()->meshBodyPlayer).enabled());
  EXPECT_FALSE(Ignores(11));
  EXPECT_FALSE(Ignores(12));
  EXPECT_FALSE(Ignores(26));
  EXPECT_FALSE(hero()->isBlink);
}

TEST_F(HeroPowersTest, AfterAnInvulnerabilityOthersLayerSwitchesStay) {
  LoadLevel();
  hero()->immotal = true;
  // Three seconds is well past the end of the 2 s, so the blink has already restored its layers
  // before the enemy's switch is made.
  StepSeconds(3.0f);
  ASSERT_FALSE(hero()->immotal);
  Physics2D::IgnoreLayerCollision(8, 12, true);  // an enemy's own switch
  // Several frames are needed to catch an update that would turn the layers back on in every frame
  // without invulnerability.
  Step(10);
  EXPECT_TRUE(Ignores(12)) << "the hero's finished blink must not undo it";
}

TEST_F(HeroPowersTest, SettingInvulnerabilityAgainDoesNotRestartTheTimer) {
  LoadLevel();
  hero()->immotal = true;
  StepSeconds(1.5f);
  hero()->immotal = true;
  // 1.5 s and 0.55 s make 2.05 s from the first set. Had the second set restarted the timer, about
  // 1.45 s would still be left here.
  StepSeconds(0.55f);
  EXPECT_FALSE(hero()->immotal);
}

TEST_F(HeroPowersTest, StompLockCoversTheFirstHalfSecondOfEachInvulnerability) {
  LoadLevel();
  // The second round shows that the lock's own timer starts afresh; one left at its end value
  // would give no lock the second time.
  for (int round = 0; round < 2; ++round) {
    hero()->immotal = true;
    Step(1);
    EXPECT_TRUE(hero()->isHaveImmortal) << "round " << round;
    StepSeconds(0.55f);
    EXPECT_FALSE(hero()->isHaveImmortal) << "round " << round;
    // With the 0.55 s before it, this outlasts the 2 s, so the flag is down again and the next
    // round begins a new invulnerability instead of prolonging this one.
    StepSeconds(2.0f);
  }
}

TEST_F(HeroPowersTest, PauseStopsBothTimers) {
  GameData::playerHasSheild = true;
  LoadLevel();
  hero()->immotal = true;
  Step(1);
  level().gameState = GameController::GAME_STATE::PAUSE;
  // Longer than both the 2 s and the 15 s, so either timer would have run out if it counted during
  // the pause.
  StepSeconds(20.0f);
  EXPECT_TRUE(hero()->immotal);
  EXPECT_TRUE(GameData::playerHasSheild);
  level().gameState = GameController::GAME_STATE::RUNNING;
  StepSeconds(2.1f);
  EXPECT_FALSE(hero()->immotal);
}

// ----------------------------------------------------------------------------- hurt rule

TEST_F(HeroPowersTest, HurtRuleVariants) {
  // One hit: the rule the hazard uses, the hero's powers at that moment and the outcome HurtHero
  // must return.
  struct Case {
    std::string name;
    HurtHeroRule rule;
    bool mush, shoot, shield, immortal;
    HurtOutcome outcome;
  };
  // Under this rule only the mushroom counts as a power, so a hero with fire alone is treated as
  // small and dies.
  HurtHeroRule mushOnly;
  mushOnly.fireCountsAsPowered = false;
  HurtHeroRule noShield;
  noShield.shieldTest = false;
  // The order matters only when shield and invulnerability are both on: the default rule then
  // returns None, this one Shielded.
  HurtHeroRule shieldFirst;
  shieldFirst.shieldFirst = true;
  // A powered hero shrinks in spite of his shield, while a small one is still spared by it.
  HurtHeroRule stone;
  stone.poweredBeforeShield = true;
  const std::vector<Case> cases{
      {"small dies", {}, false, false, false, false, HurtOutcome::Died},
      {"big shrinks", {}, true, false, false, false, HurtOutcome::Shrunk},
      {"fire shrinks", {}, true, true, false, false, HurtOutcome::Shrunk},
      {"fire alone shrinks", {}, false, true, false, false, HurtOutcome::Shrunk},
      {"fire alone dies to a trap", mushOnly, false, true, false, false, HurtOutcome::Died},
      {"shield spares", {}, false, false, true, false, HurtOutcome::Shielded},
      {"invulnerable small is spared", {}, false, false, false, true, HurtOutcome::None},
      {"invulnerable beats the shield", {}, false, false, true, true, HurtOutcome::None},
      {"shield tested first", shieldFirst, false, false, true, true, HurtOutcome::Shielded},
      {"laser ignores the shield", noShield, false, false, true, false, HurtOutcome::Died},
      {"laser shrinks a shielded big hero", noShield, true, false, true, false, HurtOutcome::Shrunk},
      {"stone shrinks a shielded big hero", stone, true, false, true, false, HurtOutcome::Shrunk},
      {"stone spares a shielded small hero", stone, false, false, true, false, HurtOutcome::Shielded},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh level per case.
    BrumoPlayerController::Instance = nullptr;
    // The statics outlive a level, so without this reset the powers left by one case would be
    // carried into the next case's LoadLevel.
    GameData::ResetStatics();
    LoadLevel();
    // The powers as the moment of the hit has them (the level's start sets the hero's own).
    GameData::playerHasMush = c.mush;
    GameData::playerCanShoot = c.shoot;
    GameData::playerHasSheild = c.shield;
    hero()->immotal = c.immortal;
    // No frame is stepped between the hit and the checks: death, shrinking, speed and
    // invulnerability must all be in place when HurtHero returns.
    EXPECT_EQ(HurtHero(hero(), c.rule), c.outcome);
    const bool died = c.outcome == HurtOutcome::Died;
    const bool shrunk = c.outcome == HurtOutcome::Shrunk;
    EXPECT_EQ(On(hero()->playerDie).die, died);
    EXPECT_EQ(hero()->isAlive(), !died);
    if (shrunk) {
      EXPECT_TRUE(hero()->immotal);
      EXPECT_FALSE(GameData::playerHasMush);
      EXPECT_FALSE(GameData::playerCanShoot) << "both powers go in one hit";
      EXPECT_FLOAT_EQ(BodyScale(), 2.0f);
      EXPECT_FLOAT_EQ(hero()->speed, 3.2f);
    }
  }
}

TEST_F(HeroPowersTest, AShrinkCanAlsoSwitchTheCallersLayers) {
  GameData::playerHasMush = true;
  LoadLevel();
  // Lets the half-second grow flicker finish, so the hit meets a hero who is fully big.
  StepSeconds(1.0f);
  HurtHeroRule fish;
  fish.ignoreOnShrink = {20};
  ASSERT_EQ(HurtHero(hero(), fish), HurtOutcome::Shrunk);
  EXPECT_TRUE(Ignores(20));
}

TEST_F(HeroPowersTest, DuringTheCastleWalkAHurtKeepsTheSizeButStillProtects) {
  GameData::playerHasMush = true;
  LoadLevel();
  StepSeconds(1.0f);
  hero()->isMoveToCastle = true;
  // The outcome names the branch taken, not a change of size: it is Shrunk although the mushroom
  // and the 2.5 scale stay.
  EXPECT_EQ(HurtHero(hero()), HurtOutcome::Shrunk);
  EXPECT_TRUE(GameData::playerHasMush);
  EXPECT_FLOAT_EQ(BodyScale(), 2.5f);
  EXPECT_TRUE(hero()->immotal);
}

// ----------------------------------------------------------------------------- sizes

TEST_F(HeroPowersTest, GrowFlickersFiveStepsAndEndsBig) {
  LoadLevel();
  FunctionItem* item = hero()->item.Get();
  // Both are copies taken while he is small, so the 0.5 rises below are measured from the small
  // boxes.
  const engine::Vector2 head = On(item->box).offset;
  const engine::Vector2 bodySize = On(item->boxCollison).size;
  GameData::playerHasMush = true;
  item->SetPlayerHasMush();
  // The first sample is taken before any frame runs, so it shows that the call itself leaves the
  // scale at 2.0. The exact comparison below works because 2.0 and 2.5 have exact float values.
  std::vector<float> seen{BodyScale()};
  for (int i = 0; i < 5; ++i) {
    StepSeconds(0.1f);
    seen.push_back(BodyScale());
  }
  EXPECT_EQ(seen, (std::vector<float>{2.0f, 2.5f, 2.0f, 2.5f, 2.0f, 2.5f}));
  EXPECT_FLOAT_EQ(hero()->speed, 3.85f);
  EXPECT_FLOAT_EQ(On(item->box).offset.y, head.y + 0.5f);
  EXPECT_FLOAT_EQ(On(item->boxCollison).size.y, bodySize.y + 0.5f);

  // A marker value that is neither the small hero's 3.2 nor the big hero's 3.85, so any rewrite of
  // the speed by the second call would show.
  hero()->speed = 1.0f;
  item->SetPlayerHasMush();  // already big: nothing at all
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(hero()->speed, 1.0f);
  EXPECT_FLOAT_EQ(On(item->box).offset.y, head.y + 0.5f);
}

TEST_F(HeroPowersTest, ACarriedPowerUpGrownTwiceRaisesTheBoxOnce) {
  GameData::playerHasMush = true;
  LoadLevel();  // the hero grows himself at his first frame
  FunctionItem* item = hero()->item.Get();
  On(hero()->item).SetPlayerNormal();
  GameData::playerHasMush = true;
  // Read after the return to small and before either growth, so it is the low offset.
  const float head = On(item->box).offset.y;
  item->SetPlayerHasMush();
  // Two growths now overlap. If each raised the box on its own, the offset would end at head + 1.0
  // instead of head + 0.5.
  item->StartCoroutine(item->DoEatMush());  // the level controller's own start
  StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(On(item->box).offset.y, head + 0.5f);
  EXPECT_FLOAT_EQ(BodyScale(), 2.5f);
}

TEST_F(HeroPowersTest, AHurtDuringTheFlickerLeavesTheHeroSmall) {
  LoadLevel();
  FunctionItem* item = hero()->item.Get();
  const float head = On(item->box).offset.y;
  GameData::playerHasMush = true;
  item->SetPlayerHasMush();
  // Between the first flicker step at 0.1 s and the second at 0.2 s. The steps still to come would
  // end at 2.5, so the hurt has to stop them, not just set the size once.
  StepSeconds(0.15f);
  EXPECT_EQ(HurtHero(hero()), HurtOutcome::Shrunk);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(BodyScale(), 2.0f);
  EXPECT_FLOAT_EQ(On(item->box).offset.y, head);
  EXPECT_FALSE(item->isGrowing());
  // A later mushroom grows him again.
  GameData::playerHasMush = true;
  item->SetPlayerHasMush();
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(BodyScale(), 2.5f);
}

TEST_F(HeroPowersTest, AFirePoweredHeroStartsBigWithTheFireHat) {
  GameData::playerHasMush = true;
  GameData::playerCanShoot = true;
  LoadLevel();
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(BodyScale(), 2.5f);
  EXPECT_EQ(On(hero()->spriteHat).sprite, hero()->hatBomb);
  // The hat is checked without stepping a frame, so it must change inside this call.
  On(hero()->item).SetPlayerNormal();
  EXPECT_EQ(On(hero()->spriteHat).sprite, hero()->hatNormal);
}

}  // namespace
