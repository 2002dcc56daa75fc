// The shipped play scene and level maps: Level1 and the castle arena load into "MainPlay" with
// their blocks, markers and placeholders in place, and `brumo --level 1` starts there.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameSetup.h"
#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"
#include "core/GameData.h"
#include "hero/LoadRevivalPos.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneData.h"
#include "platform/ui/Text.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"
#include "tests/world/PlaySceneFixture.h"
#include "world/DestroyableBlock.h"
#include "world/GameController.h"
#include "world/LoadTiledEnemy.h"
#include "world/MapLevel.h"

namespace worldtest {
namespace {

class ShippedLevelTest : public support::GameTest {
 protected:
  ShippedLevelTest() {
    app::RegisterGameComponents();
    engine::RegisterSceneFile("MainPlay");
  }
  void PlayLevel(int level) {
    GameData::level = level;
    ASSERT_TRUE(LoadScene("MainPlay"));
    Step(2);
  }
};

TEST_F(ShippedLevelTest, Level1BuildsWithItsBlocksMarkersAndPlaceholders) {
  PlayLevel(1);
  ASSERT_TRUE(GameController::Instance);
  EXPECT_EQ(Ref(GameController::Instance).curLevel, 1);
  EXPECT_EQ(GameData::typeMap, 6);
  EXPECT_EQ(GameData::typeUnderMap, 3);
  ASSERT_TRUE(MapLevel::instance);
  EXPECT_GT(Ref(MapLevel::instance).totalScore, 0);

  // The pipe, the way back and the drop into the secret room, and the level bounds.
  EXPECT_NEAR(GameData::enterPos.x, 45.02f, 1e-3f);
  EXPECT_NEAR(GameData::spawnPos.x, 62.0f, 1e-3f);
  EXPECT_NEAR(GameData::fallDownPos.x, 110.0f, 1e-3f);
  EXPECT_NEAR(GameData::maxX, 100.0f, 1e-3f);
  EXPECT_NEAR(GameData::minX, 0.5f, 1e-3f);
  ASSERT_NE(engine.FindWithTag("finish"), nullptr);
  EXPECT_NE(engine.Find("castle_finish"), nullptr);

  int releasing = 0;
  for (DestroyableBlock* brick : engine.FindObjectsOfType<DestroyableBlock>()) {
    if (brick->bonusType.empty()) {
      EXPECT_TRUE(brick->isCanDestroy);
    } else {
      ++releasing;
      EXPECT_GE(brick->totalHit, 3);
      EXPECT_LE(brick->totalHit, 5);
    }
  }
  EXPECT_EQ(releasing, 2);
  auto* enemies = engine.FindObjectOfType<LoadTiledEnemy>(true);
  ASSERT_NE(enemies, nullptr);
  for (engine::Transform* placeholder : enemies->transform()->Children()) {
    EXPECT_FALSE(placeholder->gameObject()->activeSelf());
  }

  engine::Transform& panel = Ref(Ref(Ref(GameController::Instance).gPrepareStart).transform());
  EXPECT_EQ(Ref(Ref(panel.GetChild(1)).gameObject()->GetComponent<engine::Text>()).text, "GET READY! \nLevel 1");

  // A death on the main map past the pipe comes back at the marker at 66, not in the room.
  ASSERT_TRUE(LoadRevivalPos::Instance);
  const std::optional<RevivePoint> p = GameData::GetClosestPos({70.0f, 2.6f, 0.0f});
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->X, 66.0f);
  EXPECT_FALSE(p->isHidden);
  GameData::lstRevival.clear();
  const std::optional<RevivePoint> inRoom = GameData::GetClosestPos({125.0f, 2.6f, 0.0f});
  ASSERT_TRUE(inRoom);
  EXPECT_FLOAT_EQ(inRoom->X, 116.0f);
  EXPECT_TRUE(inRoom->isHidden);
}

TEST_F(ShippedLevelTest, CastleArenaHasNoFinishAndEndsAtItsRightBound) {
  PlayLevel(10);
  EXPECT_EQ(GameData::typeMap, 7);
  EXPECT_EQ(engine.FindWithTag("finish"), nullptr);
  ASSERT_TRUE(LoadRevivalPos::Instance);
  EXPECT_EQ(Ref(LoadRevivalPos::Instance).finish.Get(), GameData::trMaxX.Get());
  EXPECT_NEAR(GameData::maxX, 30.5f, 1e-3f);
}

TEST(BrumoLevelOption, StartsTheAskedLevelInThePlayScene) {
  support::TempDir dir;
  app::RunOptions options;
  options.headless = true;
  options.level = 1;
  options.frames = 150;
  options.dataDir = (dir / "data").string();
  options.traceFile = (dir / "trace.jsonl").string();
  options.settingsFile = std::string(BRUMO_ASSETS_DIR) + "/settings/default.json";
  const app::RunResult r = app::HeadlessRunner::Run(options);
  ASSERT_EQ(r.exitCode, 0) << r.error;

  std::ifstream trace(dir / "trace.jsonl");
  std::string line;
  std::optional<nlohmann::json> started, loaded, level;
  while (std::getline(trace, line)) {
    const nlohmann::json j = nlohmann::json::parse(line);
    if (j["event"] == "run_started") started = j;
    if (j["event"] == "level_loaded") loaded = j;
    if (j["event"] == "level_started") level = j;
  }
  ASSERT_TRUE(started && loaded && level);
  EXPECT_EQ((*started)["scene"], "MainPlay");
  EXPECT_EQ((*loaded)["path"], "LevelObject/Level1");
  EXPECT_EQ((*loaded)["found"], true);
  EXPECT_EQ((*level)["level"], 1);
  GameData::ResetStatics();
}

}  // namespace
}  // namespace worldtest
