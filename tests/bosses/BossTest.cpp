// The old animator boss in small worlds: the spider's leap that waits 5 s and for the hero, the
// bee that swoops on level 60 alone, stomps that wait for the blink its clips start, and the
// contact rule.
#include <string>
#include <vector>

#include "bosses/Boss.h"
#include "core/GameData.h"
#include "hero/CheckGround.h"
#include "hero/ScoreObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/AnimationEvents.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/DestroyableObject.h"
#include "world/GameController.h"

namespace bosstest {
namespace {

using enemytest::EnemyTest;
using engine::GameObject;

// Builds small worlds with a floor, a hero and one boss, steps the frames and then checks the
// boss's fields and the traced events. Template bosses bring their own clips and events, while
// bare ones act on an event only when the test sends it. Tests set hero_ before they call Stomp or
// Clear, as both use it. Tests with several cases run them all in one world, so each case begins
// by emptying the trace and ends with Clear.
class BossTest : public EnemyTest {
 protected:
  // A boss from its level template with its middle at `at`.
  Boss* FromTemplate(const std::string& name, engine::Vector2 at) {
    GameObject* go = Instantiate("Prefabs/Bosses/" + name);
    // Throws because a fatal gtest assertion can't be used in a function that returns a value; the
    // message names the template.
    if (!go) throw std::logic_error("no boss template " + name);
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    return &Need<Boss>(go);
  }
  // A boss with no animator: only the test calls its animation events.
  Boss* Bare(Boss::BOSS_TYPE kind, int hits, engine::Vector2 at) {
    GameObject* go = MakeObject("Boss");
    go->layer = 12;
    go->tag = "BOSS";
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    // With no gravity the boss stays at the height it was given. A middle at y 0.6 puts the bottom
    // of the 1.2 box at 0.
    go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
    go->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
    go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<ScoreObject>()->score = 2000;
    Boss* boss = go->AddComponent<Boss>();
    boss->bossType = kind;
    boss->totalHit = hits;
    return boss;
  }
  // The hero's foot trigger landing on the boss.
  void Stomp(Boss* boss) {
    // The foot is made on the first stomp and kept for the later ones of the same case. Clear
    // resets it to null so that the next hero gets a foot of its own.
    if (!foot_) {
      GameObject* go = MakeObject("CheckGround", hero_->transform());
      foot_ = go->AddComponent<CheckGround>();
      foot_->mpc = hero_;
      // No re-arm time on the foot, so when a second stomp takes no hit, it is the boss that
      // refused it.
      foot_->rearmSeconds = 0.0f;
    }
    // The trigger handler is called directly, so the hero needn't overlap the boss: the blink test
    // stomps with him 3 units away.
    foot_->OnTriggerEnter2D(&Ref(boss->gameObject()->GetComponent<engine::BoxCollider2D>()));
  }
  static void Event(Boss* boss, const char* name) {
    engine::AnimationEvent e;
    e.functionName = name;
    engine::AnimationEvents::Dispatch(boss->gameObject(), e);
  }
  static bool Shown(Boss* boss) { return Ref(boss->spriteRenderer).enabled(); }
  // Ends a case of a table: the boss and the hero go, so the next case makes its own.
  void Clear(Boss* boss) {
    // Both objects go at once, not at the end of a frame. hero_ keeps its old value, so the next
    // case has to assign it before any use.
    engine::Component::DestroyImmediate(boss->gameObject());
    engine::Component::DestroyImmediate(hero_->gameObject());
    foot_ = nullptr;
    Step();
  }
  int Traced(const char* event) const { return static_cast<int>(TraceEvents(event).size()); }

  BrumoPlayerController* hero_ = nullptr;
  CheckGround* foot_ = nullptr;
};

// heroDistance is measured to the left of the spider, which stands at x 0; the test negates it to
// place the hero.
struct LeapCase {
  const char* what;
  float timerBefore;
  float heroDistance;
  bool leaps;
};

TEST_F(BossTest, SpiderLeapsOnceFiveSecondsHavePassedAndTheHeroIsInReach) {
  // One frame adds 1/60 s: 4.97 becomes about 4.987 and stays short of 5, while 4.99 becomes about
  // 5.007 and passes it. The two late rows put the end of the reach between 2.95 and 3.5 units.
  const std::vector<LeapCase> cases = {
      {"timer just short of 5 s", 4.97f, 2.0f, false},
      {"timer at 5 s, hero near", 4.99f, 2.0f, true},
      {"timer long past, hero out of reach", 9.0f, 3.5f, false},
      {"timer long past, hero at the edge of reach", 9.0f, 2.95f, true},
  };
  for (const LeapCase& c : cases) {
    SCOPED_TRACE(c.what);
    ClearCaptured();
    Floor();
    hero_ = Hero({-c.heroDistance, 0.0f});
    // Puts the hero's middle at the spider's height, so the distance between them is exactly the
    // row's horizontal one.
    hero_->transform()->SetPosition({-c.heroDistance, 0.375f, 0.0f});
    Boss* spider = FromTemplate("SpiderBoss", {0.0f, 0.375f});
    // A walking spider would change the distance the row is about.
    spider->speed = 0.0f;
    Step();
    // Set after the first frame, so that the single frame that follows starts from exactly this
    // value.
    spider->spriderBossTimeAtt = c.timerBefore;
    StepSeconds(1.0f / 60.0f);
    EXPECT_EQ(Traced("boss_leap"), c.leaps ? 1 : 0);
    EXPECT_EQ(spider->boss_State, c.leaps ? Boss::BOSS_STATE::ATTACK : Boss::BOSS_STATE::RUNNING);
    if (!c.leaps) {
      EXPECT_GT(spider->spriderBossTimeAtt, c.timerBefore) << "the timer keeps growing while it waits";
    } else {
      EXPECT_EQ(spider->spriderBossTimeAtt, 0.0f);
      EXPECT_EQ(spider->flip, 1.0f) << "it turns to the hero on its left";
    }
    Clear(spider);
  }
}

TEST_F(BossTest, SpiderWaitsFiveSecondsThenArcsTowardTheHeroAndLandsBackToRunning) {
  Floor();
  hero_ = Hero({2.0f, 0.0f});
  Boss* spider = FromTemplate("SpiderBoss", {0.0f, 0.375f});
  spider->speed = 0.0f;
  // 4.9 s and then 0.2 s more bracket the 5 s wait with 0.1 s to spare on each side.
  StepSeconds(4.9f);
  EXPECT_EQ(Traced("boss_leap"), 0);
  StepSeconds(0.2f);
  ASSERT_EQ(Traced("boss_leap"), 1);
  EXPECT_EQ(TraceEvents("boss_leap")[0].value("dir", 0), 1) << "toward the hero on its right";
  // flip has the opposite sign to the leap's direction: dir 1 is to the right, and facing right is
  // flip -1, which the x scale copies.
  EXPECT_EQ(spider->flip, -1.0f);
  EXPECT_EQ(spider->transform()->localScale.x, -1.0f);
  EXPECT_TRUE(Ref(spider->anim).GetBool("isAttack"));
  // Taken up to 0.1 s into the leap, so the 0.75 asked for below comes on top of any height
  // already gained.
  const float startY = spider->transform()->position().y;
  StepSeconds(0.5f);
  EXPECT_GT(spider->transform()->position().y, startY + 0.75f) << "up over the straight line";
  StepSeconds(0.6f + 0.45f);
  EXPECT_FALSE(spider->hopping);
  EXPECT_EQ(spider->boss_State, Boss::BOSS_STATE::RUNNING);
  EXPECT_FALSE(Ref(spider->anim).GetBool("isAttack"));
}

TEST_F(BossTest, SpiderTurnsAtAWallAndWalksTheOtherWay) {
  Floor();
  Block("Wall", {-3.0f, 1.0f}, {1.0f, 2.0f});
  // At 6 units the hero is beyond the spider's reach, and the whole test lasts about 2 s, so no
  // leap can disturb the walk.
  hero_ = Hero({6.0f, 0.0f});
  Boss* spider = FromTemplate("SpiderBoss", {0.0f, 0.375f});
  Step();
  const float x0 = spider->transform()->position().x;
  StepSeconds(0.5f);
  EXPECT_LT(spider->transform()->position().x, x0) << "it sets off facing left";
  StepSeconds(1.0f);
  ASSERT_GE(Traced("boss_turn"), 1);
  EXPECT_EQ(spider->flip, -1.0f);
  const float x1 = spider->transform()->position().x;
  StepSeconds(0.5f);
  EXPECT_GT(spider->transform()->position().x, x1);
  EXPECT_GT(x1, -3.0f + 0.5f) << "turned before the wall";
}

// noel is false in every row, so the level is the only thing that differs between them.
struct SwoopCase {
  int level;
  bool noel;
  bool swoops;
};

TEST_F(BossTest, BeeSwoopsBackAndForthOnLevelSixtyOnly) {
  // The neighbours 59 and 61 show that the level must equal 60, not just reach it or stay below
  // it.
  const std::vector<SwoopCase> cases = {{60, false, true}, {59, false, false}, {61, false, false}, {1, false, false}};
  for (const SwoopCase& c : cases) {
    SCOPED_TRACE(c.level);
    ClearCaptured();
    GameData::level = c.level;
    GameData::isNoel = c.noel;
    hero_ = Hero({-3.0f, 0.0f}, false);
    Boss* bee = FromTemplate("BeeBoss", {0.0f, 2.0f});
    Step();
    // Half of a 2.5 s swoop from x 0 to -6, hence -3 at the lowest point. The 1.3 s after it end
    // just past the swoop at 2.55 s, and 0.45 s more reach 3.0 s, when the way back must have
    // begun.
    StepSeconds(1.25f);
    const engine::Vector3 mid = bee->transform()->position();
    if (!c.swoops) {
      EXPECT_EQ(Traced("boss_swoop"), 0);
      EXPECT_FLOAT_EQ(mid.x, 0.0f);
      EXPECT_FLOAT_EQ(mid.y, 2.0f);
    } else {
      ASSERT_EQ(Traced("boss_swoop"), 1);
      EXPECT_NEAR(mid.x, -3.0f, 0.1f) << "half way to 6 units left";
      EXPECT_NEAR(mid.y, 2.0f - 0.55f, 0.02f) << "dipped under its home height";
      StepSeconds(1.3f);
      EXPECT_NEAR(bee->transform()->position().x, -6.0f, 0.05f);
      EXPECT_EQ(bee->transform()->localScale.x, -1.0f) << "turned at the end of the swoop";
      StepSeconds(0.45f);
      const std::vector<nlohmann::json> swoops = TraceEvents("boss_swoop");
      ASSERT_EQ(swoops.size(), 2u);
      EXPECT_NEAR(swoops[1].value("to", 0.0f), 0.0f, 0.05f) << "the next one goes back";
    }
    Clear(bee);
  }
}

TEST_F(BossTest, StompsDoNothingUntilTheBlinkEventHasRunItsCourse) {
  Floor();
  hero_ = Hero({-3.0f, 0.0f});
  Boss* boss = Bare(Boss::BOSS_TYPE::BOSS0, 3, {0.0f, 0.6f});
  Step();
  Event(boss, "Blink");
  EXPECT_TRUE(Shown(boss)) << "no hit waiting: the clip's event does nothing";
  EXPECT_EQ(Traced("boss_blink"), 0);

  Stomp(boss);
  EXPECT_EQ(boss->totalHit, 2);
  // isBlink is set by the hit itself, before any blinking, and it refuses further hits until a
  // blink has run to its end. Without a Blink event that never comes, as the 3 s wait shows.
  EXPECT_TRUE(boss->isBlink);
  StepSeconds(3.0f);
  Stomp(boss);
  EXPECT_EQ(boss->totalHit, 2) << "no blink has run yet, however long it waits";
  EXPECT_TRUE(boss->isBlink);

  Event(boss, "Blink");
  EXPECT_FALSE(Shown(boss));
  // While it blinks, collisions between layers 8 and 12, the boss's own, are off for the whole
  // physics world, so the end of the blink has to turn them on again.
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(8, 12));
  Event(boss, "Blink");
  EXPECT_EQ(Traced("boss_blink"), 1) << "a second event during the blink starts no second one";
  // Still refused at 1.3 s and over at 1.45 s, so the blink's length lies between the two.
  StepSeconds(1.3f);
  Stomp(boss);
  EXPECT_EQ(boss->totalHit, 2);
  StepSeconds(0.15f);
  EXPECT_FALSE(boss->isBlink);
  EXPECT_TRUE(Shown(boss));
  EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(8, 12));
  Stomp(boss);
  EXPECT_EQ(boss->totalHit, 1);
}

TEST_F(BossTest, EachKindsClipsStartTheBlinkAfterAHit) {
  for (const char* name : {"SpiderBoss", "BeeBoss", "SnowmanBoss"}) {
    SCOPED_TRACE(name);
    ClearCaptured();
    Floor();
    hero_ = Hero({-8.0f, 0.0f});
    foot_ = nullptr;
    Boss* boss = FromTemplate(name, {0.0f, 1.0f});
    boss->speed = 0.0f;
    Step();
    // A second of clips with no hit pending must trace no blink, so the one counted later comes
    // from BossHurt.
    StepSeconds(1.0f);
    EXPECT_EQ(Traced("boss_blink"), 0);
    boss->BossHurt();
    StepSeconds(0.7f);
    EXPECT_EQ(Traced("boss_blink"), 1);
    StepSeconds(1.4f);
    EXPECT_FALSE(boss->isBlink);
    Clear(boss);
  }
}

TEST_F(BossTest, SnowmanThrowsABoneFromItsHandOnItsOwnClip) {
  Floor();
  hero_ = Hero({-6.0f, 0.0f});
  GameObject* pattern = Instantiate("LevelObject/Objects/RollingBone");
  ASSERT_NE(pattern, nullptr);
  pattern->SetActive(false);
  GameObject* gcObject = MakeObject("GameController");
  GameController* gc = gcObject->AddComponent<GameController>();
  gc->gBone = pattern;
  // The throw gets its pattern through this shared instance, so it is set before the first frame
  // runs.
  GameController::Instance = gc;
  Boss* boss = FromTemplate("SnowmanBoss", {0.0f, 0.875f});
  StepSeconds(3.5f);
  const std::vector<nlohmann::json> bones = TraceEvents("boss_bone");
  ASSERT_EQ(bones.size(), 1u);
  // The hand is the boss's last child. It is read after the run, so the match also needs it to be
  // where it was at the throw.
  const engine::Vector3 hand = Ref(boss->transform()->GetChild(boss->transform()->childCount() - 1)).position();
  EXPECT_FLOAT_EQ(bones[0].value("x", 0.0f), hand.x);
  EXPECT_FLOAT_EQ(bones[0].value("y", 0.0f), hand.y);
  EXPECT_FALSE(Ref(boss->anim).GetBool("isAttack"));
  int flying = 0;
  for (DestroyableObject* bone : engine::FindObjectsOfType<DestroyableObject>()) flying += bone->gameObject()->activeInHierarchy() ? 1 : 0;
  EXPECT_EQ(flying, 1) << "the thrown copy flies, the level's pattern stays put";
  EXPECT_FALSE(pattern->activeSelf());
}

struct TouchCase {
  const char* what;
  bool mush;
  bool shield;
  float heroVy;
  bool grounded;
  bool dies;
  bool shrinks;
};

TEST_F(BossTest, TouchingTheBossFollowsItsOwnContactRule) {
  const std::vector<TouchCase> cases = {
      {"small hero standing", false, false, 0.0f, true, true, false},
      {"small hero rising", false, false, 2.0f, false, false, false},
      {"big hero on the ground", true, false, 0.0f, true, false, true},
      {"big hero in the air", true, false, -1.0f, false, false, false},
  };
  for (const TouchCase& c : cases) {
    SCOPED_TRACE(c.what);
    ClearCaptured();
    Floor();
    GameData::playerHasMush = c.mush;
    GameData::playerHasSheild = c.shield;
    // The boss's left side is at -0.6, a quarter unit from the hero's middle, so they touch from
    // the side without a stomp.
    hero_ = Hero({-0.85f, 0.0f}, c.grounded);
    Ref(hero_->rig2d).velocity = {0.0f, c.heroVy};
    Boss* boss = Bare(Boss::BOSS_TYPE::BOSS0, 2, {0.0f, 0.6f});
    Step(2);
    EXPECT_EQ(HeroDied(hero_), c.dies);
    EXPECT_EQ(hero_->immotal, c.shrinks);
    EXPECT_EQ(engine::Physics2D::GetIgnoreLayerCollision(8, 11), c.shrinks);
    // Touching from the side costs the boss no hit, whatever it does to the hero.
    EXPECT_EQ(boss->totalHit, 2);
    // The ignored layer pair belongs to the physics world and outlives both objects. Left on by
    // the row that shrinks the hero, it would fail the next row, which expects it off.
    engine::Physics2D::IgnoreLayerCollision(8, 11, false);
    Clear(boss);
  }
}

}  // namespace
}  // namespace bosstest
