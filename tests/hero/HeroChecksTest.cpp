// The hero's stomp, head and side tests and the foot trigger, against the game's enemy templates
// and small hand-made foes, in the hero's test level.
#include <gtest/gtest.h>

#include <string>

#include "bosses/BossBase.h"
#include "enemies/Bird.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBase.h"
#include "enemies/Ghost.h"
#include "hero/CheckGround.h"
#include "hero/PlayerDie.h"
#include "platform/physics/BoxCollider2D.h"
#include "tests/hero/HeroFixture.h"

namespace {

using engine::GameObject;
using support::HeroFixture;
using TB = Enemy::TURBOR_BOOTS;

// The single condition the hero is in for a test. Load turns it into flags and clears the others,
// so no case can carry two at once.
enum class Power { Small, Big, Shield, Invulnerable, StompLock, Grounded };

class HeroChecksTest : public HeroFixture {
 protected:
  // The order matters. Size is set before the level loads, so the hero starts with it, while the
  // shield and the hero's own flags are set afterwards, so that loading cannot overwrite them.
  void Load(Power p) {
    GameData::playerHasMush = p == Power::Big;
    GameData::playerCanShoot = false;
    GameData::playerHasSheild = false;
    LoadLevel();
    if (p == Power::Shield) GameData::playerHasSheild = true;
    hero()->immotal = p == Power::Invulnerable;
    // Remembers invulnerability given by the test itself, so that HeroShrunk does not take it for
    // the result of a hit.
    startedInvulnerable_ = hero()->immotal;
    hero()->isHaveImmortal = p == Power::StompLock;
    hero()->grounded = p == Power::Grounded;
    // Speed and score start from zero, so a bounce or points seen later come from the call under
    // test.
    body()->velocity = {};
    GameData::scores = 0.0f;
  }
  // An enemy template copy far from the hero, so only the call under test meets it.
  Enemy& Spawn(const std::string& name, engine::Vector2 at = {40.0f, 30.0f}) {
    GameObject* go = Instantiate("Prefabs/Enemies/" + name);
    if (!go) throw std::runtime_error("no template " + name);
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    return *go->GetComponent<Enemy>();
  }
  // A foe on the enemy layer around the hero's body, for the casts of the head test.
  GameObject* FoeAtHero() {
    // A small box at the hero's own position, so casts from his body meet it. It has no enemy part
    // yet; each test adds the kind it needs.
    GameObject* go = MakeObject("Foe");
    go->layer = 12;
    go->tag = "Enemy";
    go->transform()->SetPosition(hero()->playerPosition());
    go->AddComponent<engine::BoxCollider2D>()->size = {0.3f, 0.3f};
    return go;
  }
  // An exact comparison, valid only straight after the call: one step of gravity would already
  // change the speed.
  bool Bounced() const { return body()->velocity.y == 6.5f; }
  bool HeroDied() const { return On(hero()->playerDie).die; }
  // Made invulnerable and small by the call under test.
  bool HeroShrunk() const { return !startedInvulnerable_ && hero()->immotal && !GameData::playerHasMush; }
  bool startedInvulnerable_ = false;
  static bool Dead(const Enemy& e) { return e.enemyState == Enemy::ENEMY_STATE::DIE; }
  CheckGround& Foot() const { return *hero()->GetComponentInChildren<CheckGround>(); }
};

// ----------------------------------------------------------------------------- stomp test

struct StompCase {
  const char* name;
  const char* enemy;
  Power power;
  bool bounce;
  bool enemyDies;
  bool heroDies;
  bool heroShrinks;
  float score;  // score gained, or < 0 when not checked
};
class StompTableTest : public HeroChecksTest, public testing::WithParamInterface<StompCase> {};

// Hands the enemy straight to CheckDownEnemy. The enemy is spawned far away, so the hero's own
// casts cannot stomp it a second time.
TEST_P(StompTableTest, StompsOneEnemy) {
  const StompCase& c = GetParam();
  Load(c.power);
  Enemy& foe = Spawn(c.enemy);
  const float before = GameData::scores;
  hero()->CheckDownEnemy(foe.gameObject());
  EXPECT_EQ(Bounced(), c.bounce);
  EXPECT_EQ(Dead(foe), c.enemyDies);
  EXPECT_EQ(HeroDied(), c.heroDies);
  EXPECT_EQ(HeroShrunk(), c.heroShrinks);
  // A negative score in the table marks a row whose points are left open, as for the shield kills
  // and the bird.
  if (c.score >= 0.0f) {
    EXPECT_FLOAT_EQ(GameData::scores - before, c.score);
  }
}
// Reads as an order of rules. On the ground or under the stomp lock nothing happens; the shield
// kills without a bounce; spikes hurt a hero without protection; and only then does an ordinary
// stomp bounce him and kill. A plain shell is left unchanged here, because the foot trigger deals
// with it.
INSTANTIATE_TEST_SUITE_P(
    Table, StompTableTest,
    testing::Values(StompCase{"WalkerDiesAndScores", "walker", Power::Small, true, true, false, false, 100.0f},
                    StompCase{"ShieldKillsWithoutBounce", "walker", Power::Shield, false, true, false, false, -1.0f},
                    StompCase{"StompLockSparesWalker", "walker", Power::StompLock, false, false, false, false, 0.0f},
                    StompCase{"OnTheGroundNothing", "walker", Power::Grounded, false, false, false, false, 0.0f},
                    StompCase{"SpikesKillSmallHero", "spiky", Power::Small, false, false, true, false, 0.0f},
                    StompCase{"SpikesShrinkBigHero", "spiky", Power::Big, false, false, false, true, 0.0f},
                    StompCase{"ShieldKillsSpiky", "spiky", Power::Shield, false, true, false, false, -1.0f},
                    StompCase{"InvulnerableHeroIgnoresSpikes", "spiky", Power::Invulnerable, false, false, false,
                              false, 0.0f},
                    StompCase{"PlainShellIsLeftToTheFoot", "Turtle", Power::Small, false, false, false, false, 0.0f},
                    StompCase{"CrabIgnoresStomps", "crab", Power::Small, false, false, false, false, 0.0f},
                    StompCase{"BirdIsKnockedOff", "bird", Power::Small, true, true, false, false, -1.0f}),
    [](const auto& p) { return std::string(p.param.name); });

// Being knocked off is not enough for a bird: its own movement direction must be reset too, or the
// patrol would still be set.
TEST_F(HeroChecksTest, StompedBirdStopsPatrolling) {
  Load(Power::Small);
  Enemy& bird = Spawn("bird");
  hero()->CheckDownEnemy(bird.gameObject());
  EXPECT_EQ(bird.GetComponent<Bird>()->moveDir, Bird::MOVE_DIR::NORMAL);
}

// The hero's death blocks the stomp before it looks at the enemy, so a null object passes through
// quietly as well.
TEST_F(HeroChecksTest, StompAfterTheHeroDiedDoesNothing) {
  Load(Power::Small);
  Enemy& foe = Spawn("walker");
  On(hero()->playerDie).die = true;
  hero()->CheckDownEnemy(foe.gameObject());
  hero()->CheckDownEnemy(nullptr);
  EXPECT_FALSE(Dead(foe));
  EXPECT_FALSE(Bounced());
}

// The one stomp here that is not called by hand: the hero falls, and his own step has to find the
// walker.
TEST_F(HeroChecksTest, FallingOntoAWalkerStompsItThroughTheCasts) {
  Load(Power::Small);
  const engine::Vector3 p = hero()->playerPosition();
  Enemy& foe = Spawn("walker", {p.x + 2.0f, p.y - 0.1f});
  // Starts 0.6 above the walker's position and directly over it, already falling at 3, so he
  // reaches it within a few frames.
  hero()->SetPlayerPosition({p.x + 2.0f, p.y + 0.5f, 0.0f});
  body()->velocity = {0.0f, -3.0f};
  // Ends at the first death and gives up after 30 frames, so a missed stomp fails the check below
  // instead of looping on.
  for (int i = 0; i < 30 && !Dead(foe); ++i) Step();
  EXPECT_TRUE(Dead(foe)) << "the hero's own step found the walker below his feet";
}

// ----------------------------------------------------------------------------- foot trigger

TEST_F(HeroChecksTest, FootTurnsAShellStillThenSendsItSlidingAwayAndStaysReady) {
  // Follows one shell through two landings. The first takes it from 2 hits to 1 and makes it
  // still, a repeat at once is ignored, and after the foot's rest the next landing takes the last
  // hit and sends it sliding.
  Load(Power::Small);
  // Height plays no part, as the trigger is called directly, but x does: the shell compares it
  // with the hero's to choose which way to slide.
  Enemy& shell = Spawn("Turtle", {X() + 1.0f, 30.0f});  // right of the hero
  auto* box = shell.GetComponent<engine::BoxCollider2D>();
  Foot().OnTriggerEnter2D(box);
  EXPECT_TRUE(Bounced());
  EXPECT_EQ(shell.turboBoots, TB::BOOTS);
  EXPECT_EQ(shell.totalHit, 1);
  EXPECT_FALSE(shell.isJumpUp);
  EXPECT_FLOAT_EQ(GameData::scores, 0.0f) << "the foot adds no score";

  Foot().OnTriggerEnter2D(box);
  EXPECT_EQ(shell.totalHit, 1) << "one landing is one stomp";

  // Longer than the foot's rest after a stomp, so the next landing counts as a new one.
  StepSeconds(0.3f);
  ASSERT_TRUE(Foot().gameObject()->activeSelf()) << "the foot never switches itself off";
  Foot().OnTriggerEnter2D(box);
  EXPECT_EQ(shell.turboBoots, TB::ACTIVE);
  EXPECT_EQ(shell.flip, -1.0f) << "a shell right of the hero slides right, away from him";
}

// Loads the level once and runs each enemy through the same foot, so the shield has to be set
// again in each case and the foot needs time between them.
TEST_F(HeroChecksTest, FootKillsWalkersAndIgnoresSpikesAndOtherLayers) {
  struct Case {
    const char* enemy;
    bool shield;
    bool otherLayer;
    bool dies;
  };
  Load(Power::Small);
  for (const Case& c : {Case{"walker", false, false, true}, Case{"walker", true, false, true},
                        Case{"spiky", false, false, false}, Case{"walker", false, true, false}}) {
    GameData::playerHasSheild = c.shield;
    Enemy& foe = Spawn(c.enemy);
    // Only the layer changes: it is still the same walker, and the foot must leave it alone.
    if (c.otherLayer) foe.gameObject()->layer = 23;
    Foot().OnTriggerEnter2D(foe.GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(Dead(foe), c.dies) << c.enemy << " shield " << c.shield << " layer " << foe.gameObject()->layer;
    EXPECT_FALSE(HeroDied());
    StepSeconds(0.3f);  // the foot's rest after a stomp
  }
}

// ----------------------------------------------------------------------------- side test

struct SideCase {
  const char* name;
  const char* enemy;
  Power power;
  TB shell;
  int hits;
  Enemy::BOSS_TYPE kind;
  bool kicked;
  bool heroDies;
  bool heroShrinks;
  bool enemyDies;
};
class SideTableTest : public HeroChecksTest, public testing::WithParamInterface<SideCase> {};

// Touches an enemy from the side while standing. The contact is set by hand, in the same two
// fields that the hero's trigger handler fills when an enemy enters.
TEST_P(SideTableTest, TouchOnTheGround) {
  const SideCase& c = GetParam();
  Load(c.power == Power::Grounded ? Power::Small : c.power);
  hero()->grounded = true;
  // Right of the hero, so a kick has to send it to the right.
  Enemy& foe = Spawn(c.enemy, {X() + 1.0f, 30.0f});
  // Replaces the template's state, hits and kind, so a row can describe any moment of a shell's
  // life.
  foe.turboBoots = c.shell;
  foe.totalHit = c.hits;
  foe.bossType = c.kind;
  hero()->checkHitGrounded = true;
  hero()->gEnemyCollision = foe.gameObject();
  hero()->CheckHitAhead();
  // A kick counts only if the shell was not sliding already; a row that starts as ACTIVE therefore
  // expects no kick even though it ends as ACTIVE.
  EXPECT_EQ(foe.turboBoots == TB::ACTIVE && c.shell != TB::ACTIVE, c.kicked);
  EXPECT_EQ(HeroDied(), c.heroDies);
  EXPECT_EQ(HeroShrunk(), c.heroShrinks);
  EXPECT_EQ(Dead(foe), c.enemyDies);
  if (c.kicked) {
    EXPECT_EQ(foe.flip, -1.0f) << "kicked away from the hero";
    // The shell still overlaps the hero as it leaves: that must not count as a new hit.
    hero()->CheckHitAhead();
    EXPECT_FALSE(HeroDied());
    EXPECT_FALSE(HeroShrunk());
  }
}
using BT = Enemy::BOSS_TYPE;
// A sliding shell gives four results: a small hero dies, a big one shrinks while the shell has 2
// hits, is spared when it has 1, and a STAND shell spares even the small hero. The spiky row
// starts in BOOTS and still hurts, so that state alone does not make an enemy something to kick.
INSTANTIATE_TEST_SUITE_P(
    Table, SideTableTest,
    testing::Values(
        SideCase{"StillShellIsKicked", "Turtle", Power::Small, TB::BOOTS, 1, BT::MOVE, true, false, false, false},
        SideCase{"StoppedShellIsKicked", "Turtle", Power::Big, TB::DEACTIVE, 2, BT::MOVE, true, false, false, false},
        SideCase{"SlidingShellKillsSmallHero", "Turtle", Power::Small, TB::ACTIVE, 1, BT::MOVE, false, true, false,
                 false},
        SideCase{"SlidingStandingShellSparesHim", "Turtle", Power::Small, TB::ACTIVE, 1, BT::STAND, false, false, false,
                 false},
        SideCase{"SlidingShellWithHitsShrinksBigHero", "Turtle", Power::Big, TB::ACTIVE, 2, BT::MOVE, false, false,
                 true, false},
        SideCase{"SpentSlidingShellSparesBigHero", "Turtle", Power::Big, TB::ACTIVE, 1, BT::MOVE, false, false, false,
                 false},
        SideCase{"WalkerKillsSmallHero", "walker", Power::Small, TB::NORMAL, 1, BT::MOVE, false, true, false, false},
        SideCase{"WalkerShrinksBigHero", "walker", Power::Big, TB::NORMAL, 1, BT::MOVE, false, false, true, false},
        SideCase{"SpikyShrinksBigHero", "spiky", Power::Big, TB::BOOTS, 1, BT::MOVE, false, false, true, false},
        SideCase{"ShieldKnocksWalkerOff", "walker", Power::Shield, TB::NORMAL, 1, BT::MOVE, false, false, false, true},
        SideCase{"InvulnerableHeroUntouched", "walker", Power::Invulnerable, TB::NORMAL, 1, BT::MOVE, false, false,
                 false, false}),
    [](const auto& p) { return std::string(p.param.name); });

// The hero keeps one enemy contact while other triggers come and go. If any exit cleared it,
// walking off a coin would end the contact while the enemy still touches him.
TEST_F(HeroChecksTest, ContactFlagsEndOnlyWithTheEnemysOwnExit) {
  Load(Power::Small);
  hero()->grounded = true;
  Enemy& foe = Spawn("walker");
  GameObject* coin = MakeObject("Coin");
  coin->tag = "Coin";
  auto* coinBox = coin->AddComponent<engine::BoxCollider2D>();
  auto* foeBox = foe.GetComponent<engine::BoxCollider2D>();
  // Entering sets both the flag and the remembered enemy, the pair that CheckHitAhead works from.
  hero()->OnTriggerEnter2D(foeBox);
  ASSERT_TRUE(hero()->checkHitGrounded);
  hero()->OnTriggerExit2D(coinBox);
  EXPECT_TRUE(hero()->checkHitGrounded) << "leaving a coin keeps the enemy contact";
  EXPECT_EQ(hero()->gEnemyCollision.Get(), foe.gameObject());
  hero()->OnTriggerExit2D(foeBox);
  EXPECT_FALSE(hero()->checkHitGrounded);
  EXPECT_FALSE(hero()->gEnemyCollision);
}

// ----------------------------------------------------------------------------- head test

struct HeadCase {
  const char* name;
  Power power;
  bool heroDies;
  bool heroShrinks;
  bool ghostDies;
};
class HeadTableTest : public HeroChecksTest, public testing::WithParamInterface<HeadCase> {};

// Puts a ghost on the hero and runs the head test once for each condition. Shield and
// invulnerability both save him, but only the shield kills the ghost.
TEST_P(HeadTableTest, GhostAboveTheHero) {
  const HeadCase& c = GetParam();
  Load(c.power);
  auto* ghost = FoeAtHero()->AddComponent<Ghost>();
  hero()->checkHitUp = true;
  hero()->CheckHitUp();
  EXPECT_EQ(HeroDied(), c.heroDies);
  EXPECT_EQ(HeroShrunk(), c.heroShrinks);
  EXPECT_EQ(ghost->isDie, c.ghostDies);
}
INSTANTIATE_TEST_SUITE_P(Table, HeadTableTest,
                         testing::Values(HeadCase{"SmallHeroDies", Power::Small, true, false, false},
                                         HeadCase{"BigHeroShrinks", Power::Big, false, true, false},
                                         HeadCase{"ShieldKillsTheGhost", Power::Shield, false, false, true},
                                         HeadCase{"InvulnerableHeroUntouched", Power::Invulnerable, false, false,
                                                  false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The enemy is well within reach of the casts, so the clear flag alone keeps the hero alive.
TEST_F(HeroChecksTest, HeadTestNeedsTheContactFlag) {
  Load(Power::Small);
  FoeAtHero()->AddComponent<EnemyBase>();
  hero()->checkHitUp = false;
  hero()->CheckHitUp();
  EXPECT_FALSE(HeroDied());
}

// The foe carries BossBase and no other enemy part, so the shield branch must kill it through that
// part and cope with not finding the older one.
TEST_F(HeroChecksTest, ShieldedHeadHitKillsANewerBossThatHasNoOldBossPart) {
  Load(Power::Shield);
  auto* boss = FoeAtHero()->AddComponent<BossBase>();
  hero()->checkHitUp = true;
  hero()->CheckHitUp();
  EXPECT_EQ(boss->state, BossBase::StateBoss::die);
  EXPECT_FALSE(HeroDied());
}

}  // namespace
