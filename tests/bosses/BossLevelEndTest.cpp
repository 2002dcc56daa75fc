// The old boss's end of a level in the play scene: the castle level is rated and booked as won
// before its dialog opens (3 s after the death, or at once for a shielded touch), so the first-clear
// reward is the boss level's; event levels store no stars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/Boss.h"
#include "core/GameData.h"
#include "hero/BrumoAction.h"
#include "hero/ScoreObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/world/PlaySceneFixture.h"
#include "world/MapLevel.h"

namespace worldtest {
namespace {

class BossLevelEndTest : public PlaySceneTest {
 protected:
  // The play scene on `level` after `previous` was won and paid, with a boss next to the hero.
  Boss* PlayBossLevel(int level, int previous, bool noel) {
    GameData::isNoel = noel;
    GameData::level = level;
    Play();
    gc().curLevel = level;
    GameData::typeMap = 7;
    GameData::levelComplete = previous;
    GameData::SetSaveReward(1, previous, noel ? "isNoel" : "");
    engine::GameObject* map = MakeObject("Map");
    map->AddComponent<MapLevel>()->totalScore = 1000;
    engine::GameObject* heroObject = hero().gameObject();
    heroObject->name = "BrumoPlayer";
    heroObject->layer = 8;
    auto* body = heroObject->AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::RigidbodyType2D::Kinematic;
    heroObject->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.8f};
    hero().rig2d = body;
    BrumoAction::instance = heroObject->AddComponent<BrumoAction>();

    engine::GameObject* go = MakeObject("Boss");
    go->layer = 12;
    go->tag = "BOSS";
    go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
    go->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 1.0f};
    go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<ScoreObject>()->score = 2000;
    Boss* boss = go->AddComponent<Boss>();
    boss->bossType = Boss::BOSS_TYPE::BOSS0;
    // Out of reach until the case moves it onto the hero.
    go->transform()->SetPosition({options.heroX + 20.0f, kGroundY, 0.0f});
    Step();
    return boss;
  }
  bool DialogOpen() const { return Ref(gc().panelComplete).activeSelf(); }
};

struct EndCase {
  const char* what;
  bool shielded;
  float dialogAfter;  // seconds from the killing hit or touch
};

TEST_F(BossLevelEndTest, TheWinIsRatedAndBookedAgainstTheBossLevelBeforeItsDialog) {
  const std::vector<EndCase> cases = {
      {"last stomp", false, 1.0f + 3.0f},
      {"shielded touch", true, 0.0f},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    ClearCaptured();
    Boss* boss = PlayBossLevel(60, 59, false);
    GameData::scores = 800.0f;
    if (c.shielded) {
      GameData::playerHasSheild = true;
      boss->transform()->SetPosition({options.heroX + 0.7f, kGroundY, 0.0f});
      Step(2);
    } else {
      boss->BossHurt();
      StepSeconds(c.dialogAfter - 0.1f);
      EXPECT_FALSE(DialogOpen()) << "the dialog waits 3 s after the death";
      StepSeconds(0.15f);
    }
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(boss->totalHit, 0);
    EXPECT_EQ(boss->gameObject()->layer, 23);
    EXPECT_TRUE(hero().isMoveToCastle);
    EXPECT_EQ(GameData::levelComplete, 60);
    EXPECT_GT(GameData::levelCompleteBonus, 0) << "the first clear of level 60 pays, not the paid level 59";
    EXPECT_FLOAT_EQ(GameData::scores, 2800.0f);
    const std::vector<nlohmann::json> rated = TraceEvents("level_rated");
    ASSERT_EQ(rated.size(), 1u);
    EXPECT_EQ(rated[0].value("level", 0), 60);
    EXPECT_EQ(GameData::LevelStars(60), 3) << "the castle's stars are stored";
    EXPECT_EQ(TraceEvents("boss_died").size(), 1u);
    GameData::playerHasSheild = false;
    GameData::levelCompleteBonus = 0;
    GameData::SetLevelStars(60, 0);
  }
}

TEST_F(BossLevelEndTest, AnEventLevelBossWinStoresNoStars) {
  Boss* boss = PlayBossLevel(25, 24, true);
  const int before = GameData::LevelStars(25);
  boss->BossHurt();
  StepSeconds(1.1f);
  EXPECT_TRUE(hero().isMoveToCastle);
  EXPECT_EQ(GameData::levelComplete, 25);
  EXPECT_TRUE(TraceEvents("level_rated").empty());
  EXPECT_EQ(GameData::LevelStars(25), before);
}

}  // namespace
}  // namespace worldtest
