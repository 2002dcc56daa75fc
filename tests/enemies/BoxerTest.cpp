// The boxer on a floor of its own: the crazy phase and its timers, the ledge stop, the hero out of
// reach, stomps and the blink on the dead layer, fire bombs and shells, the front and the fists
// against each kind of hero, and the fade that ends with the score.
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "enemies/Boxer_Hand.h"
#include "enemies/EBoxer.h"
#include "enemies/SnailNew.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemytest {
namespace {

// Tests the boxer enemy from its real template through its walk, its crazy phase, the hits it
// takes, the harm it does and its death. Some hits come from physics, with the hero or a shell
// moved into place; others call a trigger handler directly, so that the moment of the hit is
// exact. Boxer() stores the boxer that the other helpers work on, so it has to be called before
// them. Results are read from the boxer's fields, the layers of its children, GameData and the
// trace events.
class BoxerTest : public EnemyTest {
 protected:
  BoxerTest() {
    // The game's layer matrix: the blink's dead layer does not meet the hero.
    engine::LayerMatrix::LoadDefault();
    // The boxer's later speeds are multiples of this value: 1.2 times 3 gives 3.6 while crazy, and
    // 0.7 times 3 gives 2.1 for the walk after it.
    GameData::playerSpeed = 3.0f;
  }

  // A boxer from its template with its feet on the floor at x.
  EBoxer* Boxer(float x, float reach = 8.0f) {
    GameObject* go = Instantiate("Prefabs/Enemies/boxer");
    // The helper returns a value, so a fatal gtest assertion cannot be used here; throwing ends
    // the test before a null pointer is used.
    if (!go) throw std::logic_error("no boxer template");
    go->transform()->SetPosition({x, 0.0f, 0.0f});
    boxer_ = &Need<EBoxer>(go);
    // The boxer reacts to the hero within this distance, so tests with a far hero pass a larger
    // one.
    boxer_->distanceWPlayer = reach;
    return boxer_;
  }
  // The tests depend on the order of the children in the template: 0 carries a body collider, 2
  // and 3 are the fists.
  GameObject* Child(int i) const { return boxer_->transform()->GetChild(i)->gameObject(); }
  std::vector<int> ChildLayers() const {
    std::vector<int> layers;
    for (int i = 0; i < boxer_->transform()->childCount(); ++i) layers.push_back(Child(i)->layer);
    return layers;
  }
  // True when both fists are out, so its negation also holds with just one of them out.
  bool FistsOut() const { return Child(2)->activeSelf() && Child(3)->activeSelf(); }
  float Vx() const { return Ref(boxer_->GetComponent<engine::Rigidbody2D>()).velocity.x; }
  // A fire bomb entering the boxer's trigger.
  GameObject* BombIn() {
    GameObject* bomb = MakeObject("FireBomb");
    bomb->tag = "Bullet";
    // The bomb is parked far from the boxer, so the direct call below is its one contact and
    // physics adds no second.
    bomb->transform()->SetPosition({-20.0f, 10.0f, 0.0f});
    boxer_->OnTriggerEnter2D(bomb->AddComponent<engine::BoxCollider2D>());
    return bomb;
  }
  // The airborne hero lands on the boxer's head for two frames (at least one physics step), then
  // is taken up out of the way.
  void Stomp(BrumoPlayerController* hero) {
    // The boxer may have walked on, so the hero is placed over where it is now.
    const float x = boxer_->transform()->position().x;
    Ref(hero->rig2d).velocity = {0.0f, 0.0f};
    hero->transform()->SetPosition({x, 0.9f + 0.4f, 0.0f});
    Step(2);
    // The hero leaves before a further contact can count, and his speed is cleared so that the
    // bounce does not carry him on.
    hero->transform()->SetPosition({x, 6.0f, 0.0f});
    Ref(hero->rig2d).velocity = {0.0f, 0.0f};
  }

  EBoxer* boxer_ = nullptr;
};

TEST_F(BoxerTest, TurnsCrazyAfterThreeSecondsOfWalkingAndCalmsDownFiveSecondsLater) {
  Floor(0.0f, -60.0f, 60.0f);
  // The hero stands 30 away, inside the reach of 40. Until it calms down the boxer covers about
  // 1.5 * 3 + 3.6 * 5 = 22.5 units, so it does not get to him and turn round.
  EBoxer* boxer = Boxer(0.0f, 40.0f);
  Hero({30.0f, 0.0f});
  Step(2);
  EXPECT_FLOAT_EQ(Vx(), 1.5f) << "the first walk is at the start speed, towards the hero";
  EXPECT_FLOAT_EQ(boxer->transform()->localScale.x, -1.0f) << "faces the hero on its right";
  EXPECT_FALSE(FistsOut());
  // With the two frames before it this makes about 2.83 s, just short of the three seconds; the
  // next 0.3 s pass them.
  StepSeconds(2.8f);
  EXPECT_FALSE(boxer->isCrazy);
  StepSeconds(0.3f);
  EXPECT_TRUE(boxer->isCrazy);
  EXPECT_TRUE(FistsOut());
  EXPECT_EQ(boxer->Clip(), "punch");
  Step();
  EXPECT_FLOAT_EQ(Vx(), 1.2f * 3.0f);
  // The crazy phase is a little under 5 s old after this wait, and the next 0.3 s take it over.
  StepSeconds(4.8f);
  EXPECT_TRUE(boxer->isCrazy);
  StepSeconds(0.3f);
  EXPECT_FALSE(boxer->isCrazy);
  EXPECT_FALSE(FistsOut());
  EXPECT_EQ(boxer->Clip(), "walk");
  Step();
  EXPECT_FLOAT_EQ(Vx(), 0.7f * 3.0f) << "the hero-relative walk after the first calm-down";
  EXPECT_EQ(TraceEvents("boxer_crazy").size(), 1u);
  EXPECT_EQ(TraceEvents("boxer_calm").size(), 1u);
}

TEST_F(BoxerTest, StopsAtALedgeWithItsIdleClipAndItsTimersHold) {
  // The floor ends 0.5 ahead of the boxer, which faces the hero on its left.
  Floor(0.0f, -0.15f, 10.0f);
  EBoxer* boxer = Boxer(0.5f);
  // The hero is lifted into the air on the left, within reach, so the boxer has a reason to walk
  // towards the ledge.
  Hero({-5.0f, 0.0f}, false)->transform()->SetPosition({-5.0f, 5.0f, 0.0f});
  // Four seconds would be enough to turn a walking boxer crazy, so a calm one shows that its timer
  // stood still.
  StepSeconds(4.0f);
  EXPECT_FALSE(boxer->CanMove());
  EXPECT_FLOAT_EQ(Vx(), 0.0f);
  EXPECT_EQ(boxer->Clip(), "idle");
  EXPECT_FALSE(boxer->isCrazy) << "standing still does not count towards the crazy phase";
  EXPECT_NEAR(boxer->transform()->position().x, 0.5f, 0.05f);
}

TEST_F(BoxerTest, BeyondItsReachItKeepsItsLastVelocityAndCannotBeStomped) {
  Floor(0.0f, -60.0f, 60.0f);
  EBoxer* boxer = Boxer(0.0f, 8.0f);
  // At 9 units the hero is just outside the reach of 8, so the boxer does not begin to walk.
  BrumoPlayerController* hero = Hero({9.0f, 0.0f}, false);
  hero->transform()->SetPosition({9.0f, 5.0f, 0.0f});
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Vx(), 0.0f);
  // The push is away from the hero, so the distance only grows. The boxer must neither brake nor
  // turn towards him.
  Ref(boxer->GetComponent<engine::Rigidbody2D>()).velocity = {-0.5f, 0.0f};
  StepSeconds(0.5f);
  EXPECT_NEAR(Vx(), -0.5f, 1e-4f) << "goes on as it was";
  EXPECT_EQ(boxer->totalHit, 3);
}

struct StompCase {
  const char* name;
  bool heroGrounded;
  int hitsAfter;
};
// The two rows differ in whether the hero counts as grounded. In the air the boxer goes from 3
// hits to 2; grounded it keeps all 3.
class BoxerStompTest : public BoxerTest, public testing::WithParamInterface<StompCase> {};

TEST_P(BoxerStompTest, OnlyAnAirborneHeroOnTheHeadStomps) {
  const StompCase& c = GetParam();
  Floor(0.0f, -60.0f, 60.0f);
  EBoxer* boxer = Boxer(0.0f);
  // The hero stands on its head; a grounded one's ground casts find the boxer's body layer too.
  BrumoPlayerController* hero = Hero({0.0f, 0.9f}, c.heroGrounded);
  // The alive layer is added to the hero's platform mask as one more bit, so the layers he already
  // stands on still count.
  if (c.heroGrounded) hero->lmPlatform = engine::LayerMask(hero->lmPlatform.value | (1 << EBoxer::kAliveLayer));
  Step(3);
  EXPECT_EQ(boxer->totalHit, c.hitsAfter);
  EXPECT_EQ(boxer->isBlink, c.hitsAfter < 3);
  EXPECT_EQ(Ref(hero->rig2d).velocity.y > 6.0f, c.hitsAfter < 3) << "a stomp bounces the hero";
  // A hit moves the four children together from layer 16 to the dead layer 23.
  EXPECT_EQ(ChildLayers(), std::vector<int>(4, c.hitsAfter < 3 ? 23 : 16));
}
INSTANTIATE_TEST_SUITE_P(Table, BoxerStompTest,
                         testing::Values(StompCase{"InTheAir", false, 2}, StompCase{"Grounded", true, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoxerTest, AStompBlinksOnePointFourSecondsOnTheDeadLayerAndAnotherStompWaitsForItsEnd) {
  Floor(0.0f, -60.0f, 60.0f);
  EBoxer* boxer = Boxer(0.0f);
  BrumoPlayerController* hero = Hero({0.0f, 6.0f}, false);
  Step();
  Stomp(hero);
  ASSERT_EQ(boxer->totalHit, 2);
  std::vector<float> alphas;
  // The alpha changes every 0.2 s. Starting 0.1 s in puts each sample in the middle of a phase,
  // away from the frames where it switches.
  StepSeconds(0.1f);
  // Seven phases of 0.2 s make up the 1.4 s of the blink.
  for (int step = 0; step < 7; ++step) {
    alphas.push_back(boxer->Alpha());
    EXPECT_EQ(ChildLayers(), std::vector<int>(4, 23)) << step;
    if (step == 3) {
      Stomp(hero);
      EXPECT_EQ(boxer->totalHit, 2) << "a stomp during the blink does not count";
      // Stomp() has already run two frames, so they are taken off to keep the following samples in
      // the middle of their phases.
      StepSeconds(0.2f - 2.0f / 60.0f);
    } else {
      StepSeconds(0.2f);
    }
  }
  EXPECT_EQ(alphas, (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f, 0.5f}));
  EXPECT_FLOAT_EQ(boxer->Alpha(), 1.0f);
  EXPECT_FALSE(boxer->isBlink);
  EXPECT_EQ(ChildLayers(), std::vector<int>(4, 16));
  // The blink is over, so the same stomp now counts and takes the boxer from 2 to 1.
  Stomp(hero);
  EXPECT_EQ(boxer->totalHit, 1);
}

// Hits in order: b a fire bomb, s a stomp, w the wait for the blink's end; `same` puts two bombs
// into one step at the end.
struct HitCase {
  const char* name;
  std::string hits;
  bool dies;
};
// The boxer starts with three hits. A bomb counts during the blink and a stomp does not, so "sbb"
// finishes it while "sss" leaves it with two.
class BoxerHitsTest : public BoxerTest, public testing::WithParamInterface<HitCase> {};

TEST_P(BoxerHitsTest, ThreeHitsInAnyMixFinishIt) {
  const HitCase& c = GetParam();
  Floor(0.0f, -60.0f, 60.0f);
  EBoxer* boxer = Boxer(0.0f);
  BrumoPlayerController* hero = Hero({0.0f, 6.0f}, false);
  Step();
  for (char h : c.hits) {
    if (h == 'b') {
      GameObject* bomb = BombIn();
      EXPECT_EQ(bomb->tag, "Untagged") << "a bomb hits once";
      // The same bomb enters again after losing its tag. If it counted twice, the "bb" row would
      // already kill the boxer.
      boxer->OnTriggerEnter2D(&Need<engine::BoxCollider2D>(bomb));
      Step();
    } else if (h == 'B') {
      // Both bombs arrive before the boxer's next update. In "swsB" it has one hit left, so the
      // second bomb comes when none remain, and it must still die.
      BombIn();
      BombIn();
      Step();
    } else if (h == 's') {
      Stomp(hero);
    } else {
      // The wait is a little longer than the 1.4 s blink, so the next stomp counts.
      StepSeconds(1.5f);
    }
  }
  Step();
  EXPECT_EQ(boxer->isDie, c.dies);
  EXPECT_FALSE(HeroDied(hero));
}
INSTANTIATE_TEST_SUITE_P(Table, BoxerHitsTest,
                         testing::Values(HitCase{"ThreeBombs", "bbb", true}, HitCase{"TwoBombs", "bb", false},
                                         HitCase{"TwoBombsAndAStomp", "bbs", true},
                                         HitCase{"BombsDuringTheBlinkCount", "sbb", true},
                                         HitCase{"StompsDuringTheBlinkDoNot", "sss", false},
                                         HitCase{"ThreeStompsBetweenBlinks", "swsws", true},
                                         HitCase{"TwoBombsInOneStepWithOneHitLeft", "swsB", true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoxerTest, ABombBlowsUpAndGoesBackToThePool) {
  Floor(0.0f, -60.0f, 60.0f);
  EBoxer* boxer = Boxer(0.0f);
  Hero({0.0f, 6.0f}, false);
  Step();
  // This bomb comes from the real template, because the plain object from BombIn() has no
  // behaviour of its own to blow up.
  GameObject* bomb = Instantiate("Prefabs/Hero/FireBomb");
  ASSERT_NE(bomb, nullptr);
  bomb->transform()->SetPosition({-3.0f, 0.5f, 0.0f});
  boxer->OnTriggerEnter2D(&Need<engine::BoxCollider2D>(bomb));
  EXPECT_EQ(boxer->totalHit, 2);
  EXPECT_EQ(bomb->tag, "Untagged");
  Step(3);
  // The bomb is switched off and not destroyed, which is why the pointer can still be read here.
  EXPECT_FALSE(bomb->activeSelf()) << "a spent bomb does not fly on through the boxer";
}

// The hero walks into the boxer's front.
struct FrontCase {
  const char* name;
  // These are the state at contact; the next line lists what must come of it. A shield is decided
  // first: it kills the boxer even when the hero is invulnerable as well.
  bool shield, mush, fire, immortal, blinking;
  bool heroDies, heroShrinks, boxerDies;
};
class BoxerFrontTest : public BoxerTest, public testing::WithParamInterface<FrontCase> {};

TEST_P(BoxerFrontTest, TheFrontHurtsTheHeroByHisPowers) {
  const FrontCase& c = GetParam();
  GameData::playerHasSheild = c.shield;
  GameData::playerHasMush = c.mush;
  GameData::playerCanShoot = c.fire;
  Floor(0.0f, -60.0f, 60.0f);
  EBoxer* boxer = Boxer(0.0f);
  // The flag is set without a hit, so the row tests the blink alone and the boxer still has its
  // three hits.
  boxer->isBlink = c.blinking;
  BrumoPlayerController* hero = Hero({-0.7f, 0.0f});
  hero->immotal = c.immortal;
  Step(3);
  // The contact is found in each row, so a spared hero is spared by the rules for harm and not by
  // being missed.
  EXPECT_TRUE(boxer->HitPlayer());
  EXPECT_EQ(HeroDied(hero), c.heroDies);
  // The fire hero has no mushroom to lose, so for him this line shows nothing and the
  // invulnerability checked below is the sign of shrinking.
  EXPECT_EQ(GameData::playerHasMush, c.mush && !c.heroShrinks);
  if (c.heroShrinks) {
    EXPECT_TRUE(hero->immotal);
  }
  EXPECT_EQ(boxer->isDie, c.boxerDies);
}
INSTANTIATE_TEST_SUITE_P(
    Table, BoxerFrontTest,
    testing::Values(FrontCase{"SmallHeroDies", false, false, false, false, false, true, false, false},
                    FrontCase{"BigHeroShrinks", false, true, false, false, false, false, true, false},
                    FrontCase{"FireHeroShrinks", false, false, true, false, false, false, true, false},
                    FrontCase{"InvulnerableHeroIsSpared", false, false, false, true, false, false, false, false},
                    FrontCase{"ShieldKillsTheBoxer", true, false, false, false, false, false, false, true},
                    FrontCase{"ShieldBeforeInvulnerability", true, false, false, true, false, false, false, true},
                    FrontCase{"BlinkingBoxerDoesNotHurt", false, false, false, false, true, false, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

struct FistCase {
  const char* name;
  bool shield, mush, immortal, boxerDead;
  bool heroDies, heroShrinks;
};
// The fist follows the front's rules for the hero with one difference: a shield protects him but
// does not kill the boxer.
class BoxerFistTest : public BoxerTest, public testing::WithParamInterface<FistCase> {};

TEST_P(BoxerFistTest, AFistOutHurtsTheHeroButNeverKillsTheBoxer) {
  const FistCase& c = GetParam();
  Floor(0.0f, -60.0f, 60.0f);
  EBoxer* boxer = Boxer(0.0f);
  BrumoPlayerController* hero = Hero({0.0f, 6.0f}, false);
  // The fist is put out by hand, so the table does not have to wait three seconds for the crazy
  // phase.
  Child(2)->SetActive(true);
  Step();
  GameData::playerHasSheild = c.shield;
  GameData::playerHasMush = c.mush;
  hero->immotal = c.immortal;
  boxer->isDie = c.boxerDead;
  // The fist's handler is called directly while the hero is high above, so no contact with the
  // body can mix into the result.
  Need<Boxer_Hand>(Child(2)).OnTriggerEnter2D(&Need<engine::BoxCollider2D>(hero->gameObject()));
  EXPECT_EQ(HeroDied(hero), c.heroDies);
  EXPECT_EQ(GameData::playerHasMush, c.mush && !c.heroShrinks);
  EXPECT_EQ(boxer->isDie, c.boxerDead) << "the fist never kills its boxer";
  EXPECT_EQ(boxer->totalHit, 3);
}
INSTANTIATE_TEST_SUITE_P(Table, BoxerFistTest,
                         testing::Values(FistCase{"SmallHeroDies", false, false, false, false, true, false},
                                         FistCase{"BigHeroShrinks", false, true, false, false, false, true},
                                         FistCase{"ShieldedHeroIsUnharmed", true, false, false, false, false, false},
                                         FistCase{"InvulnerableHeroIsSpared", false, false, true, false, false, false},
                                         FistCase{"DeadBoxersFistIsHarmless", false, false, false, true, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoxerTest, TheFistsAreOutOnlyWhileCrazyAndHurtByContact) {
  Floor(0.0f, -60.0f, 60.0f);
  EBoxer* boxer = Boxer(0.0f, 40.0f);
  BrumoPlayerController* hero = Hero({30.0f, 0.0f});
  // This stops at 2.9 s, just before the crazy phase, and the next 0.2 s cross into it.
  StepSeconds(2.9f);
  EXPECT_FALSE(FistsOut());
  StepSeconds(0.2f);
  ASSERT_TRUE(boxer->isCrazy);
  ASSERT_TRUE(FistsOut());
  // The hero drops onto the left fist's place: its trigger finds him.
  const engine::Vector3 fist = Child(2)->transform()->position();
  // He is placed slightly above the fist's centre, so physics finds the overlap and no handler is
  // called by the test.
  hero->transform()->SetPosition({fist.x, fist.y + 0.2f, 0.0f});
  Step(2);
  EXPECT_TRUE(HeroDied(hero));
}

TEST_F(BoxerTest, AShellEnemyKillsItOnContact) {
  Floor(0.0f, -60.0f, 60.0f);
  EBoxer* boxer = Boxer(0.0f);
  Hero({6.0f, 0.0f});
  GameObject* shell = Instantiate("Prefabs/Enemies/SnailNew");
  ASSERT_NE(shell, nullptr);
  // It walks left into the boxer's back.
  shell->transform()->SetPosition({1.2f, 0.28f, 0.0f});
  // One second is time enough for the shell to cover the gap. The single trace event shows that
  // lasting contact is not counted again.
  Step(60);
  EXPECT_TRUE(boxer->isDie);
  EXPECT_EQ(TraceEvents("boxer_shell").size(), 1u);
}

TEST_F(BoxerTest, ADeadBoxerStopsFadesAndScoresOnceWhenGone) {
  Floor(0.0f, -60.0f, 60.0f);
  EBoxer* boxer = Boxer(0.0f);
  Hero({4.0f, 0.0f});
  // The boxer is already under way, so the zero velocity below shows that death stopped it.
  Step(10);
  GameData::scores = 0.0f;
  // No hit is dealt here: the boxer finds in its next update that none are left, so one step is
  // enough to die.
  boxer->totalHit = 0;
  Step();
  EXPECT_TRUE(boxer->isDie);
  EXPECT_EQ(boxer->Clip(), "die");
  auto& body = Ref(boxer->GetComponent<engine::Rigidbody2D>());
  // Gravity goes together with the body collider, because a boxer without a collider would
  // otherwise sink through the floor while it fades.
  EXPECT_EQ(body.gravityScale, 0.0f);
  EXPECT_FALSE(Need<engine::BoxCollider2D>(Child(0)).enabled());
  float last = boxer->Alpha();
  // The count starts at 1 for the step in which it died.
  int frames = 1;
  // The limit of 240 frames, four seconds, ends the loop if the boxer never goes.
  while (boxer->gameObject()->activeSelf() && frames < 240) {
    EXPECT_EQ(body.velocity.x, 0.0f);
    EXPECT_LE(boxer->Alpha(), last);
    last = boxer->Alpha();
    EXPECT_EQ(GameData::scores, 0.0f) << "scores only when gone";
    Step();
    ++frames;
  }
  EXPECT_FALSE(boxer->gameObject()->activeSelf());
  // The fade takes about 66 frames; between 60 and 72 are accepted.
  EXPECT_NEAR(frames / 60.0f, 1.1f, 0.1f);
  EXPECT_EQ(GameData::scores, 100.0f);
  // Half a second more shows that the 100 points are not given a second time.
  Step(30);
  EXPECT_EQ(GameData::scores, 100.0f);
  EXPECT_EQ(TraceEvents("boxer_gone").size(), 1u);
}

}  // namespace
}  // namespace enemytest
