// Throwing fire bombs through the shoot button (pool, cool-downs, paid shots) and the hero's
// death (once only, hop, counters, analytics).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventCallback.h"
#include "core/EventDispatcherExtension.h"
#include "core/GameDataController.h"
#include "hero/BtnAction.h"
#include "hero/Bullet.h"
#include "hero/HurtHero.h"
#include "hero/PlayerDie.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "tests/hero/HeroFixture.h"

namespace {

using support::HeroFixture;

// Bombs come from the hero's pool and are never created by the tests, so a bomb counts as flying
// while its pooled object is active.
class HeroThrowTest : public HeroFixture {
 protected:
  int Flying() const {
    int n = 0;
    for (const auto& bomb : hero()->pooledBullets) n += bomb && bomb->activeInHierarchy() ? 1 : 0;
    return n;
  }
  // Looks the button up by its path at each call. If the object or its component is not found, On
  // is given an empty handle.
  static BtnAction& ShootButton() {
    engine::GameObject* go = engine::GameObject::Find("GameControls/BtnShoot");
    return On(engine::Handle<BtnAction>(go ? go->GetComponent<BtnAction>() : nullptr));
  }
  // Stops every bomb in flight where it is: at full speed a bomb reaches the edge of the view in
  // less than half a second, and these tests count bombs in flight over longer spans.
  void HoldBombs() {
    for (const auto& bomb : hero()->pooledBullets) {
      if (!bomb || !bomb->activeInHierarchy()) continue;
      if (auto* body = bomb->GetComponent<engine::Rigidbody2D>()) {
        // A kinematic body with no velocity is not moved by gravity. The bomb stays active, so it
        // still counts in Flying and keeps its place in the pool.
        body->bodyType = engine::RigidbodyType2D::Kinematic;
        body->velocity = {};
      }
    }
  }
  void LetBombsGo() {
    for (const auto& bomb : hero()->pooledBullets) {
      if (!bomb || !bomb->activeInHierarchy()) continue;
      if (auto* body = bomb->GetComponent<engine::Rigidbody2D>()) {
        body->bodyType = engine::RigidbodyType2D::Dynamic;
        // Sends the held bombs on to the right whatever way they were thrown, because the speed is
        // set anew and not remembered.
        body->velocity = {Bullet::kThrowSpeedX, 0.0f};
      }
    }
  }
  // Counts the captured analytics events of one name, so a test can tell one report from two.
  int Sent(const std::string& name) {
    int n = 0;
    for (const auto& e : Events()) n += e.at("name") == name ? 1 : 0;
    return n;
  }
};

TEST_F(HeroThrowTest, FirePowerThrowsFreeBombsAtLeastAFifthOfASecondApart) {
  GameData::playerHasMush = true;
  GameData::playerCanShoot = true;
  LoadLevel();
  ASSERT_EQ(hero()->pooledBullets.size(), 3u);
  Tap("shoot");
  Step(2);
  ASSERT_EQ(Flying(), 1);
  engine::GameObject& first = On(hero()->pooledBullets[0]);
  EXPECT_EQ(first.tag, "Bullet");
  engine::Rigidbody2D* bombBody = first.GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(bombBody, nullptr);
  EXPECT_GT(bombBody->velocity.x, 3.0f) << "thrown the way he faces";
  // Two frames after the first throw. With the three frames below, only about 0.08 s have passed,
  // less than the fifth of a second between throws.
  Tap("shoot");
  Step(3);
  EXPECT_EQ(Flying(), 1) << "still cooling down";
  StepSeconds(0.25f);
  Tap("shoot");
  Step(2);
  EXPECT_EQ(Flying(), 2);
  // The hero's cool-down is the shared timeShootAgain plus 0.1 s. If that time is raised, the 0.25
  // s waits in these tests have to grow with it.
  EXPECT_FLOAT_EQ(hero()->wCheckShootAgain, GameData::timeShootAgain + 0.1f);
}

TEST_F(HeroThrowTest, AFullPoolThrowsNothingButStillCoolsDown) {
  GameData::playerHasMush = true;
  GameData::playerCanShoot = true;
  LoadLevel();
  // Four presses for a pool of three. Each round waits out the cool-down and holds the bombs, so
  // the fourth press can fail only for want of a free bomb.
  for (int i = 0; i < 4; ++i) {
    Tap("shoot");
    Step(2);
    HoldBombs();
    StepSeconds(0.25f);
  }
  EXPECT_EQ(Flying(), 3);
  // True means he may throw again: a press that found no bomb must also end its cool-down, or the
  // hero could not throw any more.
  EXPECT_TRUE(hero()->isShootAgain);
  LetBombsGo();
  StepSeconds(3.5f);
  EXPECT_EQ(Flying(), 0) << "bombs go out after their flight time";
}

TEST_F(HeroThrowTest, StoredBombsAreSpentOnlyOnThrowsThatHappen) {
  GameData::SetTotalBullet(3);
  LoadLevel();
  // Three presses within six frames, about 0.1 s. Only the first throws, so the store goes from 3
  // to 2 and not to 0.
  for (int i = 0; i < 3; ++i) {
    Tap("shoot");
    Step(2);
  }
  EXPECT_EQ(Flying(), 1);
  EXPECT_EQ(GameData::totalBullet(), 2) << "presses during the cool-down cost nothing";
  StepSeconds(0.2f);
  Tap("shoot");
  Step(2);
  EXPECT_EQ(GameData::totalBullet(), 1);
  EXPECT_EQ(Flying(), 2);
}

TEST_F(HeroThrowTest, CoinShotsPayThePriceAndNeedEnoughCoins) {
  // The test gives neither fire power nor stored bombs, which leaves coins as the way to pay for a
  // throw.
  LoadLevel();
  const int price = ShootButton().coinsPrice;
  ASSERT_GT(price, 0);
  // Exactly the price is the edge case: the test for enough coins has to accept equality, and the
  // balance ends at 0.
  GameData::SetCoin(price);  // exactly the price
  Tap("shoot");
  Step(2);
  // Keeps the first bomb in the air, so the counts of flying bombs further down still include it.
  HoldBombs();
  EXPECT_EQ(Flying(), 1);
  EXPECT_EQ(GameData::GetCoin(), 0);
  EXPECT_EQ(level().shootCoinsSpent, price);
  EXPECT_EQ(GameData::shootCount, 1);
  EXPECT_EQ(Sent("shoot_coin_position"), 1);

  StepSeconds(0.3f);
  GameData::SetCoin(price - 1);
  Tap("shoot");
  Step(2);
  EXPECT_EQ(Flying(), 1) << "too few coins: no throw";
  EXPECT_EQ(GameData::GetCoin(), price - 1);
  EXPECT_EQ(level().shootCoinsSpent, price);

  GameData::SetCoin(price + 1);  // two shots' worth
  Tap("shoot");
  Step(1);
  Tap("shoot");
  Step(2);
  EXPECT_EQ(Flying(), 2);
  EXPECT_EQ(GameData::GetCoin(), price) << "the press during the cool-down is not charged";
}

TEST_F(HeroThrowTest, SwitchingTheShootButtonOffMidThrowKeepsTheHeroAbleToThrow) {
  GameData::playerHasMush = true;
  GameData::playerCanShoot = true;
  LoadLevel();
  Tap("shoot");
  Step(2);
  ASSERT_FALSE(hero()->isShootAgain);
  // A cool-down that depended on the button staying active would stop here and leave isShootAgain
  // false for good.
  ShootButton().gameObject()->SetActive(false);
  StepSeconds(0.3f);
  EXPECT_TRUE(hero()->isShootAgain);
}

// ----------------------------------------------------------------------------- death

class DeathCounter final : public engine::Component {
 public:
  int deaths = 0;
  void OnDie() { ++deaths; }
};

// Takes the helpers of the throw tests, Sent above all, under a suite name of its own. The throw
// tests themselves are not run again, since TEST_F binds each test to the fixture it names.
class HeroDeathTest : public HeroThrowTest {};

TEST_F(HeroDeathTest, DiesOnceWithGameOverCountersAndAnalytics) {
  GameData::playerHasMush = true;
  GameData::playerHasSheild = true;
  // Gives the per-level death counter read below a known level number.
  GameData::level = 4;
  LoadLevel();
  auto* counter = Add<DeathCounter>(MakeObject("listener"));
  EventDispatcherExtension::RegisterListener(counter, EventID::DiePlayer, EventCallback::Bind(counter, &DeathCounter::OnDie));
  GameDataController* data = GameDataController::Instance.Get();
  ASSERT_NE(data, nullptr);
  // A sum for the death to report as spent; afterwards it must be back at 0, so that it is not
  // reported twice.
  level().shootCoinsSpent = 60;

  On(hero()->playerDie).Die();
  // No frame lies between the two calls, so the first must mark the hero dead at once. Otherwise
  // the counters, the listener and the analytics would all show 2.
  On(hero()->playerDie).Die();  // a second enemy in the same frame
  EXPECT_EQ(counter->deaths, 1);
  EXPECT_FALSE(hero()->isAlive());
  EXPECT_EQ(level().gameState, GameController::GAME_STATE::GAMEOVER);
  EXPECT_FALSE(GameData::playerHasMush);
  EXPECT_FALSE(GameData::playerHasSheild);
  EXPECT_EQ(hero()->gameObject()->tag, "Untagged");
  EXPECT_EQ(data->GetCountDieShowStarerPack(), 1);
  EXPECT_EQ(data->GetCountDieShowHidden(4), 1);
  EXPECT_EQ(level().shootCoinsSpent, 0);
  EXPECT_TRUE(level().logEndLevel);
  EXPECT_EQ(Sent("player_death"), 1);
  EXPECT_EQ(Sent("spend_virtual_currency"), 1);
  EXPECT_EQ(Sent("earn_virtual_currency"), 1);
}

TEST_F(HeroDeathTest, ADeathAfterARevivalIsReportedAsTheSecond) {
  for (const bool revived : {false, true}) {
    SCOPED_TRACE(revived ? "after a revival" : "first death");
    BrumoPlayerController::Instance = nullptr;
    GameData::ResetStatics();
    LoadLevel();
    // A revive used earlier in this attempt (the scene was reloaded for it).
    GameData::hasUseRevival = revived;
    // Loading may have sent events of its own. Remembering the count makes events[before] the
    // first one caused by the death.
    const std::size_t before = Events().size();
    On(hero()->playerDie).Die();
    std::vector<nlohmann::json> events = Events();
    ASSERT_GT(events.size(), before);
    const nlohmann::json& death = events[before];
    ASSERT_EQ(death.at("name"), "player_death");
    const auto params = Params(death);
    ASSERT_GE(params.size(), 2u);
    // The parameter is checked by position as well as by name, so adding one in front of it breaks
    // this test.
    EXPECT_EQ(params[1].first, "current_death");
    EXPECT_EQ(params[1].second, revived ? 2 : 1);
  }
}

TEST_F(HeroDeathTest, TheHopGoesUpAndLeftAfterHalfASecondWithTheCollidersOff) {
  LoadLevel();
  const float x0 = X();
  const float y0 = Y();
  On(hero()->playerDie).Die();
  StepSeconds(0.4f);
  EXPECT_TRUE(On(On(hero()->playerDie).boxBody).enabled()) << "colliders stay on for 0.5 s";
  float peak = Y();
  // Forty frames take the time from 0.4 s to about 1.07 s after the death. The highest point is
  // kept because he may already be on his way down when the loop ends.
  for (int i = 0; i < 40; ++i) {
    Step();
    peak = std::max(peak, Y());
  }
  EXPECT_FALSE(On(On(hero()->playerDie).boxBody).enabled());
  EXPECT_FALSE(On(On(hero()->playerDie).boxFoot).enabled());
  EXPECT_GT(peak, y0 + 1.0f);
  EXPECT_NEAR(X(), x0 - 2.2f, 0.05f);
  EXPECT_FALSE(body()->isKinematic()) << "then he falls";
  StepSeconds(1.0f);
  EXPECT_LT(Y(), y0) << "through the ground, his colliders being off";
}

TEST_F(HeroDeathTest, NoDeathDuringTheCastleWalk) {
  LoadLevel();
  hero()->isMoveToCastle = true;
  On(hero()->playerDie).Die();
  EXPECT_TRUE(hero()->isAlive());
  EXPECT_FALSE(On(hero()->playerDie).die);
}

TEST_F(HeroDeathTest, TheTestLevelsSpikesShrinkABigHeroAndKillASmallOne) {
  GameData::playerHasMush = true;
  LoadLevel();
  StepSeconds(0.6f);
  Press("right");
  // Walks for at most 240 frames, about 4 s, and stops at the first frame in which he is hurt.
  for (int i = 0; i < 240 && !hero()->immotal; ++i) Step();
  ASSERT_TRUE(hero()->immotal) << "the spikes right of the start hurt him";
  EXPECT_FALSE(GameData::playerHasMush);
  Release("right");
  // Moves him off the spikes while he is still invulnerable, so that he is not touching them when
  // it ends.
  Press("left");
  StepSeconds(0.4f);
  Release("left");
  StepSeconds(2.5f);  // the invulnerability wears off
  ASSERT_FALSE(hero()->immotal);
  Press("right");
  for (int i = 0; i < 240 && hero()->isAlive(); ++i) Step();
  EXPECT_FALSE(hero()->isAlive());
}

}  // namespace
