// Castle level 50 played by its input script in the built game: the fire boss meets the hero at the
// arena, spits its opening shot 3.5 s later, dives, comes up at a spot inside its pool, loses a hit
// to each fire bomb with a blink between, dies once, and 2 s later the level is rated and its stars
// are in the run's store.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/KeyValueStore.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace bosstest {
namespace {

TEST(FireBossRunTest, ScriptBombsTheFireBossToDeathAndTheStarsAreStored) {
  support::TempDir dir;
  const std::string trace = (dir / "fireboss.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  const std::filesystem::path data = dir / "data";
  support::ProcessResult r = support::RunHeadless(
      data, {"--level", "50", "--input", assets + "/Scripts/level50_fireboss.txt", "--seconds", "22", "--seed", "7",
             "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::vector<std::string> order;
  std::vector<float> fills, surfaceXs;
  std::vector<std::string> shotNames;
  std::vector<int> hurtFrames;
  int died = 0, metFrame = -1, firstShotFrame = -1, diedFrame = -1, completeFrame = -1;
  nlohmann::json rated;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    const int frame = line.value("frame", -1);
    if (event == "boss_arena" || event == "boss_met" || event == "fireboss_shot" || event == "fireboss_dive" ||
        event == "fireboss_surface" || event == "boss_hurt" || event == "boss_died" || event == "level_rated" ||
        event == "level_complete" || event == "hero_died") {
      if (std::find(order.begin(), order.end(), event) == order.end()) order.push_back(event);
    }
    if (event == "boss_met") metFrame = frame;
    if (event == "fireboss_shot") {
      if (firstShotFrame < 0) firstShotFrame = frame;
      shotNames.push_back(line.value("name", ""));
    }
    if (event == "fireboss_surface") surfaceXs.push_back(line.value("x", 0.0f));
    if (event == "boss_hurt") {
      fills.push_back(line.value("fill", -1.0f));
      hurtFrames.push_back(frame);
    }
    if (event == "boss_died") {
      ++died;
      diedFrame = frame;
    }
    if (event == "level_rated") rated = line;
    if (event == "level_complete") completeFrame = frame;
  }

  const auto at = [&order](const std::string& e) { return std::find(order.begin(), order.end(), e) - order.begin(); };
  EXPECT_LT(at("boss_arena"), at("boss_met"));
  EXPECT_LT(at("boss_met"), at("fireboss_shot"));
  EXPECT_LT(at("fireboss_shot"), at("fireboss_dive"));
  EXPECT_LT(at("fireboss_dive"), at("fireboss_surface"));
  EXPECT_LT(at("fireboss_surface"), at("boss_died"));
  EXPECT_LT(at("boss_died"), at("level_rated"));
  EXPECT_LT(at("level_rated"), at("level_complete"));
  EXPECT_EQ(at("hero_died"), static_cast<long>(order.size())) << "the hero lives through it";

  EXPECT_NEAR((firstShotFrame - metFrame) / 60.0f, 3.5f, 0.05f) << "the opening shot";
  for (std::size_t i = 0; i < shotNames.size(); ++i) EXPECT_EQ(shotNames[i], std::to_string(i + 1));
  ASSERT_FALSE(surfaceXs.empty());
  for (float x : surfaceXs) {
    EXPECT_GE(x, 25.0f);
    EXPECT_LE(x, 29.0f);
  }

  // Four hits, each at least one blink after the one before, the last one after it came up again.
  ASSERT_EQ(fills, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
  for (std::size_t i = 1; i < hurtFrames.size(); ++i) EXPECT_GE(hurtFrames[i] - hurtFrames[i - 1], 118) << i;
  EXPECT_EQ(died, 1);
  EXPECT_EQ(diedFrame, hurtFrames.back());
  EXPECT_NEAR((completeFrame - diedFrame) / 60.0f, 2.0f, 0.05f);

  ASSERT_TRUE(rated.is_object());
  EXPECT_EQ(rated.value("level", 0), 50);
  EXPECT_GE(rated.value("stars", 0), 1);
  EXPECT_TRUE(rated.value("stored", false));
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(data / "brumo.db");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("50", -1), rated.value("stars", 0));
}

}  // namespace
}  // namespace bosstest
