// The cake catapult: asleep far from the hero, rolling over its stretch, the throw test (distance
// band, height, left end, facing), the 2 s reload, the cake's launch toward the hero and its end
// (the hero, the ground, a boss's death), and its one death with the score paid once.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/EventDispatcherExtension.h"
#include "core/GameData.h"
#include "enemies/BulletCake.h"
#include "enemies/CatapultCake.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemytest {
namespace {

class CatapultCakeTest : public EnemyTest {
 protected:
  // The level's catapult standing on a long floor at `x`; `still` keeps it from rolling.
  CatapultCake* SpawnCatapult(float x = 0.0f, bool still = false) {
    Floor();
    GameObject* go = Instantiate("Prefabs/Enemies/CatapultCake");
    if (!go) throw std::logic_error("no catapult template");
    go->transform()->SetPosition({x, 0.0f, 0.0f});
    CatapultCake* c = &Need<CatapultCake>(go);
    if (still) c->moveSpeed = 0.0f;
    return c;
  }
  // A hero whose position is `dx`, `dy` from the catapult's.
  BrumoPlayerController* HeroAt(CatapultCake* c, float dx, float dy) {
    const Vector3 p = c->transform()->position();
    BrumoPlayerController* hero = Hero({p.x + dx, p.y + dy - 0.4f});
    return hero;
  }
  int Traced(const char* event) { return static_cast<int>(TraceEvents(event).size()); }
  static float X(CatapultCake* c) { return c->transform()->position().x; }
  std::vector<GameObject*> Cakes() {
    std::vector<GameObject*> out;
    for (BulletCake* c : engine.FindObjectsOfType<BulletCake>(true)) out.push_back(c->gameObject());
    return out;
  }
};

struct ThrowCase {
  const char* name;
  float dx, dy;
  bool throws;
};
class CatapultThrowTest : public CatapultCakeTest, public testing::WithParamInterface<ThrowCase> {};

// The catapult faces left (its art's own way): the hero must be on its left, 2 to 6.5 away, and
// less than 1 above or below it.
TEST_P(CatapultThrowTest, ThrowsOnlyAtAHeroInFrontInTheBandAndAtItsHeight) {
  const ThrowCase& c = GetParam();
  CatapultCake* cat = SpawnCatapult(0.0f, true);
  HeroAt(cat, c.dx, c.dy);
  StepSeconds(2.1f);
  EXPECT_EQ(Traced("catapult_throw"), c.throws ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(Positions, CatapultThrowTest,
                         testing::Values(ThrowCase{"InFrontMidBand", -4.0f, 0.4f, true},
                                         ThrowCase{"InFrontLevel", -3.0f, 0.0f, true},
                                         ThrowCase{"NineTenthsAbove", -4.0f, 0.9f, true},
                                         ThrowCase{"OnePointTwoAbove", -4.0f, 1.2f, false},
                                         ThrowCase{"OnePointTwoBelow", -4.0f, -1.2f, false},
                                         ThrowCase{"TooClose", -1.5f, 0.4f, false},
                                         ThrowCase{"TooFar", -7.0f, 0.4f, false},
                                         ThrowCase{"BehindIt", 4.0f, 0.4f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CatapultCakeTest, ReloadsForTwoSecondsAndAWaitingCatapultThrowsTheFirstFrameItSeesTheHero) {
  CatapultCake* cat = SpawnCatapult(0.0f, true);
  BrumoPlayerController* hero = HeroAt(cat, -4.0f, 0.4f);
  int firstFrame = -1;
  for (int f = 0; f < 200 && firstFrame < 0; ++f) {
    Step();
    if (Traced("catapult_throw") == 1) firstFrame = static_cast<int>(Frame());
  }
  ASSERT_GE(firstFrame, 0);
  EXPECT_TRUE(cat->attackPlayer);
  EXPECT_EQ(Ref(cat->sAnim).AnimationName(), "attack");
  // The cake leaves the arm 0.5 s in; the arm is back after 1 s.
  StepSeconds(0.45f);
  EXPECT_EQ(Traced("cake_thrown"), 0);
  StepSeconds(0.1f);
  ASSERT_EQ(Traced("cake_thrown"), 1);
  StepSeconds(0.5f);
  EXPECT_FALSE(cat->attackPlayer);

  // Hidden from it (too high), the timer runs on; the first frame he is back in line it throws.
  hero->transform()->SetPosition({-4.0f, 3.0f, 0.0f});
  StepSeconds(3.0f);
  EXPECT_EQ(Traced("catapult_throw"), 1);
  EXPECT_GE(cat->timer, 2.0f);
  hero->transform()->SetPosition({-4.0f, 0.4f, 0.0f});
  Step();
  EXPECT_EQ(Traced("catapult_throw"), 2);
  const std::vector<nlohmann::json> throws = TraceEvents("catapult_throw");
  EXPECT_GE(throws[1]["frame"].get<int>() - firstFrame, 120) << "no sooner than 2 s after the last";
}

TEST_F(CatapultCakeTest, NeverThrowsWithinOneUnitOfItsLeftEnd) {
  CatapultCake* cat = SpawnCatapult(0.0f, true);
  HeroAt(cat, -4.0f, 0.4f);
  Step();
  ASSERT_FLOAT_EQ(cat->posMin, -cat->distance);
  cat->transform()->SetPosition({cat->posMin + 0.9f, 0.0f, 0.0f});
  StepSeconds(3.0f);
  EXPECT_EQ(Traced("catapult_throw"), 0);
  cat->transform()->SetPosition({cat->posMin + 1.2f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(Traced("catapult_throw"), 1);
}

TEST_F(CatapultCakeTest, SleepsFarFromTheHeroAndRollsBetweenItsEndsWhenNear) {
  CatapultCake* cat = SpawnCatapult(0.0f);
  BrumoPlayerController* hero = HeroAt(cat, 10.5f, 0.4f);
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(X(cat), 0.0f) << "asleep beyond 10 units";
  EXPECT_EQ(Traced("catapult_throw"), 0);
  // Behind it, near enough: it rolls left first, turns at the left end and at the right end.
  hero->transform()->SetPosition({6.0f, 0.4f, 0.0f});
  const float wheel0 = Ref(cat->posFeet).localEulerAngles().z;
  StepSeconds(0.5f);
  EXPECT_LT(X(cat), -0.2f);
  EXPECT_NE(Ref(cat->posFeet).localEulerAngles().z, wheel0) << "the wheel turns";
  float lo = 0.0f, hi = 0.0f;
  for (int f = 0; f < 60 * 16; ++f) {
    Step();
    lo = std::min(lo, X(cat));
    hi = std::max(hi, X(cat));
  }
  EXPECT_NEAR(lo, cat->posMin + 0.5f, 0.05f);
  EXPECT_NEAR(hi, cat->posMax - 0.5f, 0.05f);
  const std::vector<nlohmann::json> turns = TraceEvents("catapult_turn");
  ASSERT_GE(turns.size(), 2u);
  EXPECT_FLOAT_EQ(turns[0]["flip"].get<float>(), -1.0f);
  EXPECT_FLOAT_EQ(turns[1]["flip"].get<float>(), 1.0f);
  // Rolling right it faces right (mirrored art), which is how it sees a hero on its right.
  EXPECT_GE(Traced("catapult_throw"), 1);
  for (const auto& t : TraceEvents("catapult_throw")) EXPECT_GT(t["heroX"].get<float>(), t["x"].get<float>());
}

TEST_F(CatapultCakeTest, TheCakeFliesTowardTheHeroAndEndsOnHimOnTheGroundOrAtABossDeath) {
  CatapultCake* cat = SpawnCatapult(0.0f, true);
  BrumoPlayerController* hero = HeroAt(cat, -4.0f, 0.4f);
  StepSeconds(2.6f);
  ASSERT_EQ(Cakes().size(), 1u);
  GameObject* cake = Cakes()[0];
  Step();
  const BulletCake& bc = Need<BulletCake>(cake);
  const engine::Rigidbody2D& body = Need<engine::Rigidbody2D>(cake);
  EXPECT_LT(body.velocity.x, 0.0f) << "toward the hero on the left";
  EXPECT_GT(body.velocity.y, 0.0f) << "and up";
  const std::vector<nlohmann::json> launch = TraceEvents("cake_launch");
  ASSERT_EQ(launch.size(), 1u);
  EXPECT_FLOAT_EQ(launch[0]["iy"].get<float>(), bc.high);
  EXPECT_NEAR(launch[0]["ix"].get<float>(),
              -std::fabs(launch[0]["x"].get<float>() - launch[0]["heroX"].get<float>()) * bc.speed, 1e-4f);
  // The small hero standing where it was aimed is hit by it.
  for (int f = 0; f < 120 && cake->activeSelf() && !HeroDied(hero); ++f) Step();
  EXPECT_TRUE(HeroDied(hero)) << "the cake lands on him";
  // It falls on through him and bursts on the ground.
  StepSeconds(1.5f);
  EXPECT_EQ(Traced("cake_splat"), 1);
  EXPECT_FALSE(cake->activeSelf());
  // A boss's death ends the cakes still in the air.
  GameObject* flying = nullptr;
  for (int f = 0; f < 240 && !flying; ++f) {
    Step();
    for (GameObject* go : Cakes()) {
      if (go->activeSelf() && go != cake) flying = go;
    }
  }
  ASSERT_NE(flying, nullptr);
  Step();
  EventDispatcherExtension::PostEvent(cat, EventID::YetiDie);
  EXPECT_FALSE(flying->activeSelf());
}

TEST_F(CatapultCakeTest, OneHitKillsItOnceAndADeadCatapultNeitherRollsNorThrows) {
  CatapultCake* cat = SpawnCatapult(0.0f);
  HeroAt(cat, -4.0f, 0.4f);
  Step();
  cat->Hurt();
  EXPECT_TRUE(cat->dieEnemy);
  EXPECT_EQ(Ref(cat->sAnim).AnimationName(), "die");
  EXPECT_EQ(cat->gameObject()->layer, 0);
  EXPECT_FALSE(Need<engine::BoxCollider2D>(cat->gameObject()).enabled());
  EXPECT_FALSE(Need<engine::CircleCollider2D>(Ref(cat->posFeet).gameObject()).enabled());
  EXPECT_FLOAT_EQ(Ref(cat->rb).gravityScale, 2.0f);
  EXPECT_FALSE(Ref(cat->rb).isKinematic()) << "it falls";
  EXPECT_FLOAT_EQ(GameData::scores, 300.0f);
  cat->Die();
  cat->Hurt();
  EXPECT_FLOAT_EQ(GameData::scores, 300.0f) << "paid once";
  EXPECT_EQ(Traced("enemy_died"), 1);
  StepSeconds(3.0f);
  EXPECT_EQ(Traced("catapult_throw"), 0);
}

TEST_F(CatapultCakeTest, LosingTheGroundUnderItKillsIt) {
  CatapultCake* cat = SpawnCatapult(0.0f, true);
  HeroAt(cat, -4.0f, 0.4f);
  Step();
  ASSERT_FALSE(cat->dieEnemy);
  cat->transform()->SetPosition({0.0f, 2.0f, 0.0f});
  Step();
  EXPECT_TRUE(cat->dieEnemy);
  EXPECT_FLOAT_EQ(GameData::scores, 300.0f);
}

}  // namespace
}  // namespace enemytest
