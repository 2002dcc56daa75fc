// The add-ons beside a classic enemy: the crab that hurts the hero it touches, and the bird's
// patrol with its egg.
#include <cmath>

#include "enemies/Bird.h"
#include "enemies/Crab.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemytest {
namespace {

struct CrabCase {
  const char* name;
  bool shield;
  bool big;
  bool immotal;
  bool heroDies;
  bool heroShrinks;
};
class CrabTouchTest : public EnemyTest, public testing::WithParamInterface<CrabCase> {};

TEST_P(CrabTouchTest, CrabHurtsTheHeroItTouches) {
  const CrabCase& c = GetParam();
  GameData::playerHasSheild = c.shield;
  GameData::playerHasMush = c.big;
  Floor();
  BrumoPlayerController* hero = Hero({-1.5f, 0.0f}, false);  // in the air: the front check stays out
  hero->immotal = c.immotal;
  Spawn("crab", {0.0f, 0.23f});
  // The hero's own timer ends an invulnerability after 2 s; this one is held for the whole touch.
  for (int frame = 0; frame < 180; ++frame) {
    if (c.immotal) hero->immotal = true;
    Step();
  }
  EXPECT_EQ(HeroDied(hero), c.heroDies);
  EXPECT_EQ(hero->immotal, c.heroShrinks || c.immotal);
}
INSTANTIATE_TEST_SUITE_P(Rule, CrabTouchTest,
                         testing::Values(CrabCase{"SmallHeroDies", false, false, false, true, false},
                                         CrabCase{"BigHeroShrinks", false, true, false, false, true},
                                         CrabCase{"ShieldDoesNotHelp", true, false, false, true, false},
                                         CrabCase{"InvulnerableHeroUntouched", false, false, true, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(EnemyTest, CrabsMeetingTurnAway) {
  Floor();
  Hero({-8.0f, 0.0f}, false);
  Enemy* left = Spawn("crab", {-1.0f, 0.23f});
  Need<Crab>(left->gameObject()).Flip(-1.0f, 1.0f);
  Enemy* right = Spawn("crab", {1.0f, 0.23f});
  StepSeconds(3.0f);
  EXPECT_GT(Need<Crab>(left->gameObject()).flip, 0.0f);
  EXPECT_LT(Need<Crab>(right->gameObject()).flip, 0.0f);
  const float apart = X(right) - X(left);
  StepSeconds(1.0f);
  EXPECT_GT(X(right) - X(left), apart + 0.8f) << "walking away from each other";
}

TEST_F(EnemyTest, BirdDropsOneEggPerPassToTheRight) {
  Hero({-6.0f, -5.0f}, false);
  Enemy* bird = Spawn("bird", {-7.3f, 2.0f});  // its egg spot is x -9 (-9.8 truncated)
  auto eggs = [] {
    int n = 0;
    for (GameObject* go : engine::GameObject::FindGameObjectsWithTag("Untagged")) n += go->name == "egg" ? 1 : 0;
    return n;
  };
  // Left to -11.3 and back past -9 takes about 2.3 + 4 s at 1 unit/s.
  StepSeconds(3.0f);
  EXPECT_EQ(eggs(), 0) << "nothing on the way left";
  StepSeconds(2.0f);
  EXPECT_EQ(eggs(), 1);
  StepSeconds(1.0f);
  EXPECT_EQ(eggs(), 1);
  EXPECT_EQ(Need<Bird>(bird->gameObject()).posEggFallDown, -9);
}

}  // namespace
}  // namespace enemytest
