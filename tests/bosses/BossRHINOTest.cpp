// The rhino boss in a walled arena of its own: the wake at the arena and the charge from wall to
// wall, the kind x level choice of behaviour, the angry charge's start and the rearing of level
// 30, the hand that hurts the hero and the head that takes stomps, fire bombs on both zones, the
// 1.4 s blink on the dead layer, and one death that ends the level 2 s later.
#include <string>
#include <stdexcept>
#include <utility>
#include <vector>

#include "bosses/BossHand.h"
#include "bosses/BossHead.h"
#include "bosses/BossRHINO.h"
#include "core/GameData.h"
#include "hero/BrumoAction.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/GameController.h"

namespace bosstest {
namespace {

using enemytest::EnemyTest;
using engine::GameObject;
using Kind = BossRHINO::BOSS_TYPE;
using State = BossRHINO::BOSS_STATE;

constexpr const char* kRhino = "Prefabs/Bosses/BossRHINO";

// Rhino has to run before the other helpers, which use hero_, action_ and rhino_ unchecked. Cases
// then set up the kind, hits or distances they need and call Meet to begin the fight.
class RhinoTest : public EnemyTest {
 protected:
  // The rhino standing at `x` between walls whose inner faces are at -6 and 6, on `level`; the
  // hero stands off the floor out of its way unless told where.
  BossRHINO* Rhino(Kind kind, int level, float x = 0.0f, engine::Vector2 heroFeet = {0.0f, 5.0f},
                   const char* wallTag = "TiledPhysic") {
    // Written before the rhino is built and stepped, because the level together with the kind
    // chooses its behaviour.
    GameData::level = level;
    // The game's layer matrix: the blink's dead layer does not meet the hero.
    engine::LayerMatrix::LoadDefault();
    Floor();
    // The block is 1 wide and centred at -6.5, so it spans -7 to -6 and its inner face is at -6.
    // The right wall mirrors it. The tag matters as much as the place: it decides which rhino
    // turns at the wall.
    Block("WallLeft", {-6.5f, 1.5f}, {1.0f, 3.0f})->tag = wallTag;
    Block("WallRight", {6.5f, 1.5f}, {1.0f, 3.0f})->tag = wallTag;
    hero_ = Hero(heroFeet, false);
    action_ = hero_->gameObject()->AddComponent<BrumoAction>();
    BrumoAction::instance = action_;
    GameObject* go = Instantiate(kRhino);
    if (!go) throw std::logic_error("no rhino template");
    go->transform()->SetPosition({x, 0.0f, 0.0f});
    rhino_ = &Need<BossRHINO>(go);
    // Overrides the kind from the template before the first step, so no step runs with the wrong
    // behaviour.
    rhino_->bossType = kind;
    return rhino_;
  }
  void Meet() {
    action_->check = true;
    Step(2);
  }
  int Traced(const char* event) const { return static_cast<int>(TraceEvents(event).size()); }
  float X() const { return rhino_->transform()->position().x; }
  engine::Rigidbody2D& Body() const { return Ref(rhino_->rig); }
  GameObject* Child(int i) const { return rhino_->transform()->GetChild(i)->gameObject(); }
  BossHand& Hand() const { return Need<BossHand>(Child(0)); }
  BossHead& Head() const { return Need<BossHead>(Child(1)); }
  engine::Collider2D* HeroCollider() const { return &Need<engine::BoxCollider2D>(hero_->gameObject()); }
  // Layers in child order: hand, head, body, warning. Hand() and Head() rely on the same order
  // through indices 0 and 1, so reordering the template's children breaks these helpers.
  std::vector<int> ChildLayers() const {
    std::vector<int> layers;
    for (int i = 0; i < rhino_->transform()->childCount(); ++i) layers.push_back(Child(i)->layer);
    return layers;
  }
  float Alpha() const { return Ref(rhino_->sAnim).skeleton().color.a; }
  // Has the bullet tag but no collider, so a case can add one or several to the same bomb. It is
  // parked far outside the arena, and the cases hand its collider to a zone themselves.
  GameObject* Bomb() {
    GameObject* bomb = MakeObject("FireBomb");
    bomb->tag = "Bullet";
    bomb->transform()->SetPosition({-20.0f, 10.0f, 0.0f});
    return bomb;
  }

  BrumoPlayerController* hero_ = nullptr;
  BrumoAction* action_ = nullptr;
  BossRHINO* rhino_ = nullptr;
};

TEST_F(RhinoTest, WakesAtTheArenaAndChargesFromWallToWall) {
  BossRHINO* rhino = Rhino(Kind::RHINO, 10);
  Step(10);
  EXPECT_FLOAT_EQ(Body().velocity.x, 0.0f) << "stands before the hero enters the arena";
  EXPECT_EQ(Traced("boss_met"), 0);
  Meet();
  EXPECT_EQ(Traced("boss_met"), 1);
  EXPECT_TRUE(rhino->meetPlayer);
  EXPECT_FLOAT_EQ(Body().velocity.x, -3.0f) << "facing left at first";
  // At 3 units/s the first turn comes after 5.1 units, about 1.7 s, and each crossing of 10.2
  // units takes 3.4 s more. Turns near 1.7, 5.1 and 8.5 s make the three asked for below.
  StepSeconds(9.0f);
  EXPECT_EQ(Traced("boss_met"), 1) << "it meets the hero once";
  const std::vector<nlohmann::json> turns = TraceEvents("rhino_turn");
  ASSERT_GE(turns.size(), 3u);
  for (std::size_t i = 0; i < turns.size(); ++i) {
    // The first wall met is the left one, so even entries are turns at the left wall. The traced
    // facing is the new one, hence "right" there.
    const bool left = i % 2 == 0;
    EXPECT_EQ(turns[i]["facing"], left ? "right" : "left") << i;
    // The 0.9 ray meets the wall before the body does.
    EXPECT_NEAR(turns[i]["x"].get<float>(), left ? -5.1f : 5.1f, 0.1f) << i;
  }
  EXPECT_EQ(rhino->bossState, State::IDLE) << "the normal charge keeps its state";
  EXPECT_EQ(Ref(rhino->sAnim).AnimationName(), "run");
  // Out of the hero's 15 units it stops deciding: no more turns.
  hero_->transform()->SetPosition({40.0f, 5.0f, 0.0f});
  // Counted after the hero has moved away but before another step. The 6 s that follow are longer
  // than a 3.4 s crossing, so a rhino still deciding would add a turn.
  const std::size_t before = TraceEvents("rhino_turn").size();
  StepSeconds(6.0f);
  EXPECT_EQ(TraceEvents("rhino_turn").size(), before);
}

struct WallCase {
  const char* name;
  int level;
  const char* wallTag;
  bool turns;
};
class RhinoWallTest : public RhinoTest, public testing::WithParamInterface<WallCase> {};

// On level 10 the plain rhino runs the normal behaviour and on level 30 the angry one, so the
// level column picks which of the two meets the wall.
TEST_P(RhinoWallTest, BlocksTurnOnlyTheAngryRhino) {
  const WallCase& c = GetParam();
  Rhino(Kind::RHINO, c.level, 0.0f, {0.0f, 5.0f}, c.wallTag);
  Meet();
  // The wall is reached after about 1.7 s and the next one is 3.4 s further on, so 3 s holds one
  // turn at most.
  StepSeconds(3.0f);
  EXPECT_EQ(Traced("rhino_turn") > 0, c.turns);
  // A rhino that had turned at -5.1 would be back near -1.2 by now, so a place left of -5 shows
  // that it kept pressing on.
  if (!c.turns) { EXPECT_LT(X(), -5.0f) << "it pushes against the block"; }
}
INSTANTIATE_TEST_SUITE_P(Walls, RhinoWallTest,
                         testing::Values(WallCase{"BlockOnLevel10", 10, "Block", false},
                                         WallCase{"MapOnLevel10", 10, "TiledPhysic", true},
                                         WallCase{"BlockOnLevel30", 30, "Block", true}),
                         [](const auto& p) { return std::string(p.param.name); });

struct BehaviourCase {
  const char* name;
  Kind kind;
  int level;
  BossRHINO::Behaviour behaviour;
  float vx;  // after the meeting, facing left
  State state;
};
class RhinoBehaviourTest : public RhinoTest, public testing::WithParamInterface<BehaviourCase> {};

// Checks the choice twice: through the static function alone, then through what a living rhino of
// that kind does on that level.
TEST_P(RhinoBehaviourTest, KindAndLevelChooseTheBehaviour) {
  const BehaviourCase& c = GetParam();
  EXPECT_EQ(BossRHINO::BehaviourFor(c.kind, c.level), c.behaviour);
  BossRHINO* rhino = Rhino(c.kind, c.level);
  // No distance inside this arena comes near 50, so the charge cannot begin and the angry kind
  // shows its waiting state.
  rhino->dis4Attack = 50.0f;
  Meet();
  Step(5);
  EXPECT_FLOAT_EQ(Body().velocity.x, c.vx);
  EXPECT_EQ(rhino->bossState, c.state);
  // With no hits left only a rhino that behaves dies: the death check is part of the behaviour.
  rhino->totalHit = 0;
  Step(3);
  // The hits were zeroed directly, without a hurt, so a traced death can come only from the
  // behaviour step. With NONE that step does nothing and the rhino stays.
  EXPECT_EQ(Traced("boss_died"), c.behaviour == BossRHINO::Behaviour::NONE ? 0 : 1);
}
using B = BossRHINO::Behaviour;
INSTANTIATE_TEST_SUITE_P(
    KindByLevel, RhinoBehaviourTest,
    testing::Values(BehaviourCase{"PlainOn10IsNormal", Kind::RHINO, 10, B::NORMAL, -3.0f, State::IDLE},
                    BehaviourCase{"PlainOn30IsAngry", Kind::RHINO, 30, B::ANGRY, -3.0f, State::RUN},
                    BehaviourCase{"PlainElsewhereDoesNothing", Kind::RHINO, 20, B::NONE, 0.0f, State::IDLE},
                    // Elsewhere the angry kind waits for its charge distance, never met here.
                    BehaviourCase{"AngryOn10Waits", Kind::RHINO_ANGRI, 10, B::ANGRY, 0.0f, State::IDLE},
                    BehaviourCase{"AngryOn1Waits", Kind::RHINO_ANGRI, 1, B::ANGRY, 0.0f, State::IDLE},
                    BehaviourCase{"AngryOn30Runs", Kind::RHINO_ANGRI, 30, B::ANGRY, -3.0f, State::RUN}),
    [](const auto& p) { return std::string(p.param.name); });

// Both distances lose their fraction before they are compared. With the hero at 4.8, a setting of
// 4.5 gives 4 against 4 and charges, while 3.9 gives 3 against 4 and does not.
struct ChargeCase {
  const char* name;
  float dis4Attack;
  bool charges;
};
class RhinoChargeTest : public RhinoTest, public testing::WithParamInterface<ChargeCase> {};

TEST_P(RhinoChargeTest, TheAngryChargeBeginsAtItsWholeUnitDistance) {
  const ChargeCase& c = GetParam();
  // The hero 4.8 units away: the distance counts as 4.
  BossRHINO* rhino = Rhino(Kind::RHINO_ANGRI, 10, 0.0f, {4.8f, 0.0f});
  rhino->dis4Attack = c.dis4Attack;
  Meet();
  Step(5);
  EXPECT_EQ(rhino->isBeginAtt, c.charges);
  if (c.charges) {
    // The rhino faces left at first and the hero stands to its right, so starting the charge takes
    // this one turn.
    EXPECT_EQ(Traced("rhino_turn"), 1) << "one turn starts the charge";
    EXPECT_FLOAT_EQ(Body().velocity.x, 3.0f) << "toward the hero";
    EXPECT_EQ(rhino->bossState, State::ATTACK);
    EXPECT_EQ(Ref(rhino->sAnim).AnimationName(), "attack");
    // Once begun it goes on whatever the distance.
    hero_->transform()->SetPosition({-10.0f, 5.0f, 0.0f});
    Body().velocity = {0.0f, 0.0f};
    Step(5);
    // The velocity was zeroed before these steps, so 3 means the charge wrote it again. It still
    // points right although the hero is now on the left: the charge does not follow him.
    EXPECT_FLOAT_EQ(Body().velocity.x, 3.0f);
  } else {
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(Body().velocity.x, 0.0f);
    EXPECT_EQ(Traced("rhino_charge"), 0);
    EXPECT_EQ(Traced("rhino_turn"), 0);
  }
}
INSTANTIATE_TEST_SUITE_P(Distances, RhinoChargeTest,
                         testing::Values(ChargeCase{"CutToTheSameWholeUnit", 4.5f, true},
                                         ChargeCase{"OneUnitShort", 3.9f, false},
                                         ChargeCase{"NeverMatched", 50.0f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RhinoTest, OnLevel30ItRearsUpOncePerTurnWhenFacingRightLeftOfTheHero) {
  BossRHINO* rhino = Rhino(Kind::RHINO_ANGRI, 30, 0.0f, {3.0f, 5.0f});
  // Has to be set before the first step, where the rhino keeps its own gravity in curGravity. That
  // copy is what it gets back after the jump has cleared the body's gravity.
  Need<engine::Rigidbody2D>(rhino->gameObject()).gravityScale = 2.0f;
  // A negative x scale is facing right, as the speed of +3 below confirms. With the hero at x 3
  // and the rhino at 0, both conditions of the jump hold as soon as the fight begins.
  rhino->transform()->localScale = {-1.0f, 1.0f, 1.0f};
  Step();
  EXPECT_FLOAT_EQ(rhino->curGravity, 2.0f);
  Meet();
  EXPECT_EQ(rhino->bossState, State::JUMP_UP);
  EXPECT_FLOAT_EQ(Body().gravityScale, 0.0f);
  EXPECT_EQ(Ref(rhino->sAnim).AnimationName(), "jumpUp");
  EXPECT_FLOAT_EQ(Body().velocity.x, 3.0f);
  ASSERT_EQ(Traced("rhino_jump"), 1);
  // The clip's 0.8 s and 0.3 s more.
  StepSeconds(1.0f);
  // The jump lasts 0.8 + 0.3 = 1.1 s, so the checks fall just before its end and just after it.
  EXPECT_EQ(rhino->bossState, State::JUMP_UP);
  StepSeconds(0.2f);
  EXPECT_EQ(rhino->bossState, State::RUN);
  EXPECT_EQ(Ref(rhino->sAnim).AnimationName(), "run");
  // Still facing right and left of the hero: no second jump before a turn.
  hero_->transform()->SetPosition({5.5f, 5.0f, 0.0f});
  // By now the rhino has run past x 3, so the hero was moved to 5.5 to stand right of it again.
  // Without that move the missing second jump would prove nothing.
  Step(5);
  EXPECT_EQ(Traced("rhino_jump"), 1);
  // After the right wall it faces left and gets its own gravity back.
  StepSeconds(3.0f);
  // The rhino needs about 0.4 s to reach the right wall and another 3.4 s to cross back, so these
  // 3 s hold exactly one turn.
  ASSERT_EQ(Traced("rhino_turn"), 1);
  EXPECT_FLOAT_EQ(Body().gravityScale, 2.0f);
  EXPECT_EQ(rhino->bossState, State::RUN);
}

// hitsLost counts stomps. A shield kill empties totalHit as well but is marked by rhinoKilled, so
// its rows keep hitsLost at 0.
struct ZoneCase {
  const char* name;
  bool head;  // else the hand
  bool grounded, immotal, mush, shoot, shield;
  int hitsLost;
  bool heroDies, heroShrinks, rhinoKilled;
};

class RhinoZoneTest : public RhinoTest, public testing::WithParamInterface<ZoneCase> {};

TEST_P(RhinoZoneTest, TheHandHurtsTheHeroAndTheHeadTakesStomps) {
  const ZoneCase& c = GetParam();
  BossRHINO* rhino = Rhino(Kind::RHINO, 10);
  // Parks the hero outside the left wall, so the physics adds no contact of its own and the direct
  // trigger call below is the one being tested.
  hero_->transform()->SetPosition({-10.0f, c.grounded ? 0.4f : 3.0f, 0.0f});
  // An empty mask finds no ground, so the hero counts as airborne whatever lies beneath him. The
  // assertion after the step confirms the state before a zone is tried.
  hero_->lmPlatform = c.grounded ? engine::LayerMask(1 << Layer("Map")) : engine::LayerMask(0);
  hero_->immotal = c.immotal;
  GameData::playerHasMush = c.mush;
  GameData::playerCanShoot = c.shoot;
  GameData::playerHasSheild = c.shield;
  Step();
  ASSERT_EQ(hero_->isGrounded(), c.grounded);
  if (c.head) {
    Head().OnTriggerEnter2D(HeroCollider());
  } else {
    Hand().OnTriggerEnter2D(HeroCollider());
  }
  Step();
  EXPECT_EQ(rhino->totalHit, c.rhinoKilled ? 0 : 3 - c.hitsLost);
  EXPECT_EQ(HeroDied(hero_), c.heroDies);
  if (c.heroShrinks) {
    EXPECT_TRUE(hero_->immotal) << "he passes the rhino a while";
    // Both powers have to be gone: a fire hero does not fall back to being merely big.
    EXPECT_FALSE(GameData::playerHasMush || GameData::playerCanShoot);
  }
  if (c.hitsLost > 0) {
    EXPECT_FLOAT_EQ(Ref(hero_->rig2d).velocity.y, 6.5f) << "the stomp bounces him";
    EXPECT_TRUE(rhino->isBlink);
  }
  // The state and the empty hits change at the contact itself, while the death is traced only
  // after the Meet below.
  EXPECT_EQ(rhino->bossState == State::DIE && rhino->totalHit == 0, c.rhinoKilled);
  // A shield kill waits for the next behaviour step, once the fight has begun.
  Meet();
  EXPECT_EQ(Traced("boss_died"), c.rhinoKilled ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(
    Contacts, RhinoZoneTest,
    testing::Values(ZoneCase{"StompFromTheAir", true, false, false, false, false, false, 1, false, false, false},
                    ZoneCase{"BigHeroStompsAlike", true, false, false, true, false, false, 1, false, false, false},
                    ZoneCase{"StandingOnItIsNoStomp", true, true, false, false, false, false, 0, false, false, false},
                    ZoneCase{"InvulnerableIsNoStomp", true, false, true, false, false, false, 0, false, false, false},
                    ZoneCase{"ShieldOnTheHeadKills", true, false, false, false, false, true, 0, false, false, true},
                    ZoneCase{"HandKillsTheSmallHero", false, true, false, false, false, false, 0, true, false, false},
                    ZoneCase{"HandKillsInTheAirToo", false, false, false, false, false, false, 0, true, false, false},
                    ZoneCase{"HandShrinksTheBigHero", false, true, false, true, false, false, 0, false, true, false},
                    ZoneCase{"HandShrinksTheFireHero", false, true, false, false, true, false, 0, false, true, false},
                    ZoneCase{"HandSparesTheInvulnerable", false, true, true, false, false, false, 0, false, false, false},
                    ZoneCase{"ShieldOnTheHandKills", false, true, false, false, false, true, 0, false, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

// Entries share a bomb through its number: {0, h}, {0, H} is one bomb meeting both zones, {0, h},
// {1, H} is two bombs.
struct BombCase {
  const char* name;
  // Bomb number and zone (h: hand, H: head) of each entry, in order.
  std::vector<std::pair<int, char>> entries;
  int hitsLost;
};
class RhinoBombTest : public RhinoTest, public testing::WithParamInterface<BombCase> {};

TEST_P(RhinoBombTest, EachFireBombCostsOneHitOnEitherZone) {
  const BombCase& c = GetParam();
  BossRHINO* rhino = Rhino(Kind::RHINO, 10);
  Step();
  std::vector<GameObject*> bombs{Bomb(), Bomb()};
  for (const auto& [bomb, zone] : c.entries) {
    GameObject* b = bombs[static_cast<std::size_t>(bomb)];
    // A new collider for each entry, so a repeated bomb number means a second collider on the same
    // object. The hit has to be counted per bomb, not per collider.
    engine::Collider2D* col = b->AddComponent<engine::BoxCollider2D>();
    if (zone == 'h') {
      Hand().OnTriggerEnter2D(col);
    } else {
      Head().OnTriggerEnter2D(col);
    }
    // The cleared tag is what stops a second hit. Bomb 0 on the hand takes 3 to 2 and loses its
    // tag; on the head it no longer counts as a bullet, and 2 stays.
    EXPECT_EQ(b->tag, "Untagged") << "a bomb hurts once";
  }
  EXPECT_EQ(rhino->totalHit, 3 - c.hitsLost);
  EXPECT_EQ(Traced("boss_hurt"), c.hitsLost);
  EXPECT_TRUE(rhino->isBlink);
  // Round brackets give four copies of 23, one for each child; braces would give the two values 4
  // and 23.
  EXPECT_EQ(ChildLayers(), std::vector<int>(4, 23));
}
INSTANTIATE_TEST_SUITE_P(
    Bombs, RhinoBombTest,
    testing::Values(BombCase{"Hand", {{0, 'h'}}, 1}, BombCase{"Head", {{0, 'H'}}, 1},
                    BombCase{"OneBombOnBothZonesCountsOnce", {{0, 'h'}, {0, 'H'}}, 1},
                    BombCase{"TwoCollidersOfOneBomb", {{0, 'H'}, {0, 'H'}}, 1},
                    // The blink keeps off the hero, not the bombs.
                    BombCase{"ASecondBombDuringTheBlinkCounts", {{0, 'h'}, {1, 'H'}}, 2}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RhinoTest, AHitBlinksForOnePointFourSecondsOnTheDeadLayer) {
  BossRHINO* rhino = Rhino(Kind::RHINO, 10);
  Step();
  const std::vector<int> before = ChildLayers();
  ASSERT_EQ(before.size(), 4u) << "hand, head, body and the warning";
  Head().OnTriggerEnter2D(Bomb()->AddComponent<engine::BoxCollider2D>());
  EXPECT_EQ(ChildLayers(), std::vector<int>(4, 23));
  // Sampled in the middle of each 0.2 s step.
  std::vector<float> alphas;
  StepSeconds(0.1f);
  // Seven samples, at 0.1, 0.3 and so on to 1.3 s, cover the seven 0.2 s steps of the blink. The
  // loop leaves the clock at 1.5 s, just past its end, for the checks that follow.
  for (int step = 0; step < 7; ++step) {
    alphas.push_back(Alpha());
    EXPECT_EQ(ChildLayers(), std::vector<int>(4, 23)) << step;
    StepSeconds(0.2f);
  }
  EXPECT_EQ(alphas, (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f, 0.5f}));
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_FALSE(rhino->isBlink);
  EXPECT_EQ(ChildLayers(), std::vector<int>(4, 25)) << "on the air-enemy layer after a hit";
  EXPECT_EQ(TraceEvents("rhino_blink_end").size(), 1u);
}

TEST_F(RhinoTest, AHeroRidingInTheHeadZoneIsStompedAgainOnlyWhenTheBlinkEnds) {
  // The charging rhino with the hero held just above its back, moving along with it.
  BossRHINO* rhino = Rhino(Kind::RHINO, 10, 4.0f, {4.0f, 5.0f});
  // From x 4 the rhino has 9.1 units to run before it turns at -5.1, about 3 s. That is twice the
  // blink, so no turn disturbs the ride.
  Meet();
  // Has to be called before each step: it puts the hero back over the rhino and gives him its
  // speed, so the step moves both alike and he neither falls nor drifts out of the zone.
  const auto ride = [&] {
    hero_->transform()->SetPosition({X(), 1.5f, 0.0f});
    Ref(hero_->rig2d).velocity = Body().velocity;
  };
  ride();
  Step(2);
  EXPECT_EQ(rhino->totalHit, 2) << "a hero coming down into the head zone stomps it";
  // While the rhino blinks its zones do not meet him.
  for (int frame = 0; frame < 78; ++frame) {
    ride();
    Step();
  }
  EXPECT_EQ(rhino->totalHit, 2);
  // The frames before this stay within the 1.4 s blink, and these 12 carry the ride past its end.
  // The hero never left the zone, so the second stomp comes from the layer change alone.
  for (int frame = 0; frame < 12; ++frame) {
    ride();
    Step();
  }
  EXPECT_EQ(rhino->totalHit, 1) << "back on its layer the zone meets him anew";
  EXPECT_FALSE(HeroDied(hero_)) << "the head never hurts";
}

TEST_F(RhinoTest, TheLastHitEmptiesTheBarAndTheDeathComesOnceAtTheNextStep) {
  BossRHINO* rhino = Rhino(Kind::RHINO, 10);
  GameData::typeMap = 7;
  Meet();
  // No wait is needed between these hits: unlike the walker's Hurt, HurtRhino still counts while
  // the blink runs, so 3 goes straight to 0.
  for (int i = 0; i < 3; ++i) rhino->HurtRhino();
  const std::vector<nlohmann::json> hurt = TraceEvents("boss_hurt");
  ASSERT_EQ(hurt.size(), 3u);
  EXPECT_FLOAT_EQ(hurt.back()["fill"].get<float>(), 0.0f) << "the bar is empty at once";
  // The last hit does not kill by itself. The death is run by the behaviour in the steps below,
  // which is why nothing is traced yet.
  EXPECT_EQ(Traced("boss_died"), 0);
  Step(2);
  EXPECT_EQ(Traced("boss_died"), 1);
  EXPECT_EQ(rhino->bossState, State::DIE);
  EXPECT_FLOAT_EQ(GameData::scores, 1000.0f);
  EXPECT_EQ(Child(2)->layer, 8) << "its body";
  EXPECT_TRUE(hero_->immotal);
  EXPECT_TRUE(hero_->isMoveToCastle);
  EXPECT_EQ(Ref(rhino->sAnim).AnimationName(), "die");
  // Calls both ways into the death again, while the 2 s wait is running. Neither may trace or pay
  // a second time, or the score would pass 1000.
  rhino->Die();
  rhino->HurtRhino();
  Step(5);
  EXPECT_EQ(Traced("boss_died"), 1);
  EXPECT_FLOAT_EQ(GameData::scores, 1000.0f) << "paid once";
  StepSeconds(1.8f);
  EXPECT_TRUE(rhino->gameObject()->activeSelf());
  EXPECT_EQ(Traced("boss_win"), 0);
  // The few steps since the death plus 1.8 s stay under 2 s; this wait carries the clock past it.
  StepSeconds(0.3f);
  EXPECT_FALSE(rhino->gameObject()->activeSelf()) << "hidden 2 s after its death";
  const std::vector<nlohmann::json> win = TraceEvents("boss_win");
  ASSERT_EQ(win.size(), 1u);
  EXPECT_TRUE(win[0].value("levelEnds", false));
  const std::vector<nlohmann::json> rated = TraceEvents("level_rated");
  ASSERT_EQ(rated.size(), 1u);
  EXPECT_EQ(rated[0].value("level", 0), 10);
}

// The fourth combination, a living hero with time left, is the ordinary fight of the other cases
// and has no row here.
struct StopCase {
  const char* name;
  bool heroDead, timedOut, moves;
};
class RhinoStopTest : public RhinoTest, public testing::WithParamInterface<StopCase> {};

TEST_P(RhinoStopTest, OnlyADeadHeroAndASpentTimerTogetherStopTheRhino) {
  const StopCase& c = GetParam();
  Rhino(Kind::RHINO, 10);
  // The level controller only for its time-out flag.
  GameController* gc = MakeObject("GameController")->AddComponent<GameController>();
  // Disabled so that the controller does not run its own updates in an arena without a play scene;
  // the flag can still be read from it.
  gc->SetEnabled(false);
  Meet();
  // Makes sure the shared instance is this controller. Otherwise the flag set next would sit on an
  // object the rhino does not read, and the rows expecting movement would pass for nothing.
  ASSERT_EQ(GameController::Instance.Get(), gc);
  // Both conditions are set after the meeting, so in each row the rhino is already charging and
  // has to be stopped, not merely kept from starting.
  gc->isTimeout = c.timedOut;
  if (c.heroDead) hero_->playerState = BrumoPlayerController::PlayerState::DIE;
  // The first turn is due after about 1.7 s, so within 3 s a rhino that still moves has traced one
  // and a stopped one has none.
  StepSeconds(3.0f);
  EXPECT_EQ(Traced("rhino_turn") > 0, c.moves);
}
INSTANTIATE_TEST_SUITE_P(Stops, RhinoStopTest,
                         testing::Values(StopCase{"DeadHeroWithTimeLeft", true, false, true},
                                         StopCase{"LiveHeroAfterTheTime", false, true, true},
                                         StopCase{"DeadHeroAndNoTime", true, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace bosstest
