// The hero's fire bombs in small worlds: how they bounce and blow up, what they do to enemies and
// bosses, and how every way a flight ends puts the bomb back into the pool ready for the next throw.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bosses/BossBase.h"
#include "bosses/BossYeti.h"
#include "enemies/EnemyBase.h"
#include "hero/Bullet.h"
#include "hero/DestroyBullet.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/enemies/EnemyFixture.h"
#include "tests/hero/HeroFixture.h"
#include "world/BonusBlock.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// A world with one hero and one bomb. Since each throw in a test uses the same bomb object,
// anything a flight leaves behind on it would show up in the next one.
class BombTest : public enemytest::EnemyTest {
 protected:
  // The hero is needed because a bomb's effect on a boss depends on whether he is alive. At -30 he
  // stands well away from the throws.
  BombTest() { hero_ = Hero({-30.0f, 0.0f}); }

  // A bomb from the game's own template, waiting in a pool of one.
  Bullet* Bomb() {
    // Made on first use and switched off at once, so it waits as a pooled bomb does; later calls
    // hand back the same object.
    if (!bomb_) {
      GameObject* go = Instantiate("Prefabs/Hero/FireBomb");
      go->SetActive(false);
      bomb_ = &Need<Bullet>(go);
    }
    return bomb_;
  }
  Bullet* Throw(Vector2 from, float facing = 1.0f) {
    Bullet* b = Bomb();
    b->Throw({from.x, from.y, 0.0f}, {}, facing);
    return b;
  }
  static bool Active(const Bullet* b) { return b->gameObject()->activeSelf(); }
  static std::string State(const Bullet* b) { return Ref(b->anim).CurrentStateName(); }
  static engine::Rigidbody2D& BodyOf(const Bullet* b) { return Ref(b->rig); }
  // Counts bounces in the trace captured so far, so a test with several throws has to call
  // ClearCaptured between them.
  int Bounces() const { return static_cast<int>(TraceEvents("bomb_bounce").size()); }
  // The reason given by the latest return, or an empty string while no bomb has come back.
  std::string ReturnedBy() const {
    auto lines = TraceEvents("bomb_returned");
    return lines.empty() ? std::string() : lines.back().value("by", "");
  }
  // Frames until `done` holds, at most `limit`; false when it never did.
  bool StepUntil(const std::function<bool()>& done, int limit = 180) {
    // The condition is tested before each step, so one that already holds costs no frame. The
    // extra test after the loop catches a condition that came true on the last step.
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  BrumoPlayerController* hero_ = nullptr;
  Bullet* bomb_ = nullptr;
};

// ------------------------------------------------------------------------------------ bounces

TEST_F(BombTest, BouncesAlongOpenGroundAndTakesTheFirstTouchAsABounce) {
  Floor(0.0f, -40.0f, 120.0f);
  Bullet* b = Throw({0.0f, 0.5f});
  ASSERT_TRUE(StepUntil([&] { return Bounces() > 0; }));
  // A missing field reads as false, so the trace line must say outright that this was the first
  // touch.
  EXPECT_TRUE(TraceEvents("bomb_bounce").front().value("first", false));
  EXPECT_GT(BodyOf(b).velocity.y, 0.0f) << "the first touch lifts the bomb off the ground";
  StepSeconds(0.6f);
  EXPECT_TRUE(Active(b));
  EXPECT_GE(Bounces(), 2) << "each forward touch bounces again";
  EXPECT_GT(b->transform()->position().x, 6.0f);
  EXPECT_TRUE(TraceEvents("bomb_exploded").empty());
}

TEST_F(BombTest, AWallStopsTheBombWhichBlowsUpAndIsOffTwoHundredthsLater) {
  Floor(0.0f, -40.0f, 120.0f);
  // The near face is at x = 2, so the bomb flies a short way before it hits.
  Block("Wall", {2.5f, 1.5f}, {1.0f, 3.0f});
  Bullet* b = Throw({0.0f, 0.5f});
  ASSERT_TRUE(StepUntil([&] {
    // Looks for the explosion caused by the wall and passes over any with another cause.
    for (const auto& e : TraceEvents("bomb_exploded")) {
      if (e.value("how", "") == "wall") return true;
    }
    return false;
  }));
  // These checks run in the frame of the blast: the bomb is still shown, but both colliders are
  // off, so it can hit nothing more while the blast plays.
  EXPECT_TRUE(Active(b)) << "the blast shows before the bomb goes";
  EXPECT_EQ(State(b), Bullet::kExplodeState);
  EXPECT_TRUE(b->isFallDown);
  EXPECT_FALSE(Ref(b->gameObject()->GetComponent<engine::CircleCollider2D>()).enabled());
  EXPECT_FALSE(Ref(b->gameObject()->GetComponent<engine::BoxCollider2D>()).enabled());
  Step(2);
  EXPECT_FALSE(Active(b));
  EXPECT_EQ(ReturnedBy(), "wall");
}

// Both blocks have the same shape, with the top at 0 and running from x - 1 to x + 9, so the
// BonusBlock part alone explains the different result.
TEST_F(BombTest, OnlyABonusBlockGivesNoBounce) {
  struct Case {
    const char* name;
    bool bonus;
    bool bounces;
  };
  float x = 0.0f;
  for (const Case& c : {Case{"plain block", false, true}, Case{"bonus block", true, false}}) {
    SCOPED_TRACE(c.name);
    GameObject* block = Block(c.name, {x + 4.0f, -0.5f}, {10.0f, 1.0f});
    // The part sits on a child of the block that is struck, so the bomb has to find it from the
    // parent.
    if (c.bonus) MakeObject("Sensor", block->transform())->AddComponent<BonusBlock>();
    ClearCaptured();
    Bullet* b = Throw({x, 0.4f});
    StepSeconds(0.4f);
    EXPECT_EQ(Bounces() > 0, c.bounces);
    // The bomb may still be in flight, so it is put away by hand before the next case throws the
    // same object. The next case is also moved 20 units on, clear of this one.
    b->gameObject()->SetActive(false);
    x += 20.0f;
  }
}

// ------------------------------------------------------------------------------------ enemies

TEST_F(BombTest, WhatABombDoesToTheClassicEnemies) {
  // One enemy per row and what a direct hit must do. The last row is the same walker with
  // isBulletBack set: it survives, and the bomb is gone by the next frame instead of staying for
  // its blast.
  struct Case {
    const char* name;
    const char* enemy;
    bool throwsBack;
    bool dies;
    bool bombGoesAtOnce;
  };
  const Case cases[] = {
      {"walker", "walker", false, true, false},
      {"frog", "frog", false, true, false},
      {"bird", "bird", false, true, false},
      {"walker that throws bombs back", "walker", true, false, true},
  };
  Floor(0.0f, -40.0f, 120.0f);
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enemy* e = Spawn(c.enemy, {x + 3.0f, 0.3f});
    e->isBulletBack = c.throwsBack;
    ClearCaptured();
    Bullet* b = Throw({x, 0.3f});
    // Waiting for the explosion in the trace ties the checks to the hit itself. The single step
    // after it is what tells a bomb that goes at once from one that is still showing its blast.
    ASSERT_TRUE(StepUntil([&] { return !TraceEvents("bomb_exploded").empty(); }, 60));
    Step();
    EXPECT_EQ(Dead(e), c.dies);
    EXPECT_EQ(Active(b), !c.bombGoesAtOnce);
    if (c.dies) {
      EXPECT_FALSE(Ref(b->gameObject()->GetComponent<engine::CircleCollider2D>()).enabled())
          << "the bomb passes through what it killed";
      EXPECT_EQ(TraceEvents("bomb_kill").size(), 1u);
    }
    // A killed frog is also moved to layer 23 and its animator gets the isDie flag, which are
    // checked for this enemy only.
    if (std::string(c.enemy) == "frog") {
      EXPECT_EQ(e->gameObject()->layer, 23);
      EXPECT_TRUE(Ref(e->anim).GetBool("isDie"));
    }
    b->gameObject()->SetActive(false);
    x += 20.0f;
  }
}

// ------------------------------------------------------------------------------------ bosses

TEST_F(BombTest, ABombHurtsABossOnlyWhileTheHeroLivesAndFindsTheYetiBehindItsParts) {
  // Rows vary two things: whether the hero is alive, and whether the struck collider belongs to
  // the boss object or to a child of it.
  struct Case {
    const char* name;
    bool heroDead;
    bool yetiPart;
    int hits;
  };
  const Case cases[] = {
      {"boss, hero alive", false, false, 1},
      {"boss, hero dead", true, false, 0},
      {"yeti's arm, hero alive", false, true, 1},
  };
  Floor(0.0f, -40.0f, 120.0f);
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* bossObject = MakeObject(c.yetiPart ? "Yeti" : "Boss");
    bossObject->transform()->SetPosition({x + 3.0f, 1.0f, 0.0f});
    BossBase* boss = c.yetiPart ? static_cast<BossBase*>(bossObject->AddComponent<BossYeti>())
                                : bossObject->AddComponent<BossBase>();
    boss->totalHit = 3;
    boss->checkMeetPlayer = true;  // the fight is on: a boss not yet met takes no hits
    GameObject* struck = bossObject;
    if (c.yetiPart) {
      // For the yeti, the tag and collider go on a child while the BossYeti part stays on the
      // parent. The hit lands on the arm, and the boss must be found further up.
      struck = MakeObject("Arm", bossObject->transform());
      struck->transform()->localPosition = {0.0f, 0.0f, 0.0f};
    }
    struck->tag = "BOSS";
    struck->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 2.0f};
    // Written in each row, not just the dead one, because the hero is shared and would otherwise
    // still be dead in the third case.
    Ref(hero_->playerDie).die = c.heroDead;
    Bullet* b = Throw({x, 0.3f});
    StepSeconds(0.4f);
    // The boss starts with 3, so one hit leaves 2 and 3 - 2 = 1.
    EXPECT_EQ(3 - boss->totalHit, c.hits);
    if (c.hits > 0) {
      EXPECT_FALSE(Active(b)) << "a bomb that hurt a boss is spent";
    }
    b->gameObject()->SetActive(false);
    x += 20.0f;
  }
}

// ------------------------------------------------------------------------------ back to the pool

TEST_F(BombTest, EveryEndOfAFlightReturnsTheBombReadyForTheNextThrow) {
  // A way for a flight to end: world sets up an obstacle, meanwhile changes the bomb itself, and
  // by is the reason the trace must give. A case uses one of the two and leaves the other empty.
  struct Case {
    const char* name;
    // Builds what ends the flight of a bomb thrown from (x, 0.3) over the floor.
    std::function<void(BombTest&, float x)> world;
    // Acts on the bomb in flight, after a few frames.
    std::function<void(Bullet&)> meanwhile;
    const char* by;
  };
  const Case cases[] = {
      {"knocked down by a rolling object", [](BombTest&, float) {},
       [](Bullet& b) {
         // What a rolling object does to a bomb that hits it.
         b.isFallDown = true;
         b.rig->velocity = {};
         // Differs from the 2.5 that the next throw must have, so this case shows that the throw
         // restores gravity and does not merely keep it.
         b.rig->gravityScale = 1.5f;
       },
       "knocked_down"},
      {"caught in a pit",
       [](BombTest& t, float x) {
         GameObject* pit = t.MakeObject("PitCatcher");
         pit->transform()->SetPosition({x + 2.0f, 0.3f, 0.0f});
         auto* box = pit->AddComponent<engine::BoxCollider2D>();
         box->size = {1.0f, 1.0f};
         box->isTrigger = true;
         // The trigger box detects the bomb and DestroyBullet sends it back. The object's name
         // ends up in the reason, so renaming the pit means changing the expected text too.
         pit->AddComponent<DestroyBullet>();
       },
       [](Bullet&) {}, "caught:PitCatcher"},
      {"hurt a hit-point enemy",
       [](BombTest& t, float x) {
         GameObject* foe = t.MakeObject("Mole");
         foe->transform()->SetPosition({x + 2.0f, 0.5f, 0.0f});
         auto* box = foe->AddComponent<engine::BoxCollider2D>();
         box->size = {0.6f, 1.0f};
         box->isTrigger = true;
         foe->AddComponent<EnemyBase>()->total = 2;
       },
       [](Bullet&) {}, "blast"},
  };
  Floor(0.0f, -40.0f, 120.0f);
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.world(*this, x);
    ClearCaptured();
    Bullet* b = Throw({x, 0.3f});
    // Lets the bomb get properly under way before meanwhile touches it; for the other two cases it
    // simply flies on.
    Step(3);
    c.meanwhile(*b);
    EXPECT_TRUE(StepUntil([&] { return !Active(b); }, 90)) << "the bomb never came back";
    EXPECT_EQ(ReturnedBy(), c.by);

    // The next flight starts from the template's body, whatever the last one did to it.
    b = Throw({x - 10.0f, 3.0f});
    // No frame runs between the throw and these checks, so they read exactly what Throw set.
    // Colliders switched off by a blast and a changed layer or gravity must all be back by now.
    EXPECT_FLOAT_EQ(BodyOf(b).gravityScale, 2.5f);
    EXPECT_FLOAT_EQ(BodyOf(b).velocity.x, Bullet::kThrowSpeedX);
    EXPECT_EQ(b->gameObject()->layer, 10);
    EXPECT_FALSE(b->isFallDown);
    EXPECT_TRUE(Ref(b->gameObject()->GetComponent<engine::CircleCollider2D>()).enabled());
    EXPECT_TRUE(Ref(b->gameObject()->GetComponent<engine::BoxCollider2D>()).enabled());
    b->gameObject()->SetActive(false);
    x += 20.0f;
  }
}

// ------------------------------------------------------------------------ the hero's throw

class HeroBombThrowTest : public support::HeroFixture {};

// Throws right and then left in the same level, to show that start speed, bounce speed and sprite
// all follow the sign of the hero's x scale.
TEST_F(HeroBombThrowTest, TheThrowAndItsBouncesFollowTheHerosFacing) {
  GameData::playerHasMush = true;
  GameData::playerCanShoot = true;
  LoadLevel();
  for (float facing : {1.0f, -1.0f}) {
    SCOPED_TRACE(facing);
    hero()->transform()->localScale.SetX(facing);
    StepSeconds(0.3f);
    Tap("shoot");
    Step(1);
    Bullet* thrown = nullptr;
    for (const auto& bomb : hero()->pooledBullets) {
      Bullet* b = bomb ? bomb->GetComponent<Bullet>() : nullptr;
      // The first bomb may still be flying when the second is thrown. Its rightward speed times a
      // facing of -1 is negative, so it is skipped; empty slots and resting bombs are skipped as
      // well.
      if (b && bomb->activeSelf() && b->rig && b->rig->velocity.x * facing > 0.0f) thrown = b;
    }
    ASSERT_NE(thrown, nullptr);
    // A frame has passed since the throw, hence the tolerance. The stored bounce speed is compared
    // without one.
    EXPECT_NEAR(thrown->rig->velocity.x, Bullet::kThrowSpeedX * facing, 0.5f);
    EXPECT_FLOAT_EQ(thrown->newVel.x, Bullet::kBounceX * facing);
    EXPECT_EQ(On(thrown->sprite).flipX, facing < 0.0f);
  }
}

}  // namespace
