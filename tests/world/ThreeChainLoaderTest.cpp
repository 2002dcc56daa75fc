// The enemy loader gives every "chain3" enemy a turning three-armed chain: a plain placeholder
// keeps the chain's own direction, one with a boss id turns the other way, and other enemies get
// none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "platform/engine/GameObject.h"
#include "tests/support/TestGame.h"
#include "world/LoadTiledEnemy.h"
#include "world/MapObject.h"
#include "world/ThreeChain.h"

namespace worldtest {
namespace {

class ThreeChainLoaderTest : public support::GameTest {
 protected:
  ThreeChainLoaderTest() { app::RegisterGameComponents(); }

  void Placeholder(engine::Transform* holder, const std::string& type, const std::string& health) {
    engine::GameObject* go = MakeObject(type, holder);
    auto* data = go->AddComponent<MapObject>();
    data->mapObjType = type;
    data->mapObjHealth = health;
  }
};

TEST_F(ThreeChainLoaderTest, ChainEnemiesTurnByTheirOwnChain) {
  engine::GameObject* enemies = MakeObject("Enemies");
  Placeholder(enemies->transform(), " chain3 ", "");
  Placeholder(enemies->transform(), "chain3", "2");
  Placeholder(enemies->transform(), "walker", "");
  enemies->AddComponent<LoadTiledEnemy>();
  Step(2);

  struct Expect {
    std::string name;
    bool hasChain;
    float speed;
  };
  const std::vector<Expect> expected{{" chain3 ", true, 60.0f}, {"chain3", true, -60.0f}, {"walker", false, 0.0f}};
  for (const Expect& e : expected) {
    engine::GameObject* placed = nullptr;
    for (engine::GameObject* root : engine.RootObjects()) {
      if (root->name == e.name && root != enemies) placed = root;
    }
    ASSERT_NE(placed, nullptr) << e.name;
    auto* chain = placed->GetComponent<ThreeChain>();
    EXPECT_EQ(chain != nullptr, e.hasChain) << e.name;
    if (chain) {
      EXPECT_EQ(chain->speed, e.speed) << e.name;
      EXPECT_EQ(placed->GetComponents<ThreeChain>().size(), 1u) << e.name << " gets one chain only";
    }
  }
}

}  // namespace
}  // namespace worldtest
