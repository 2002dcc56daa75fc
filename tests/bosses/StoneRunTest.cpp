// Castle level 80 played by its input script in the built game: the hero enters the arena, the
// stone boss meets him and rolls its boulder, he jumps it and climbs onto the boss, the spikes drop
// beside him, three stomps kill the boss once, and 2 s later the level is rated and stored.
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

TEST(StoneRunTest, ScriptJumpsTheBoulderAndStompsTheStoneBossToDeath) {
  support::TempDir dir;
  const std::string trace = (dir / "stone.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  const std::filesystem::path data = dir / "data";
  support::ProcessResult r = support::RunHeadless(
      data, {"--level", "80", "--input", assets + "/Scripts/level80_stone.txt", "--seconds", "30", "--seed", "7",
             "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::vector<std::string> order;
  std::vector<float> fills;
  int died = 0;
  float diedAt = -1.0f, completedAt = -1.0f;
  nlohmann::json rated;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    if (event == "boss_arena" || event == "boss_met" || event == "stone_roll" || event == "stone_boss_spikes" ||
        event == "boss_hurt" || event == "boss_died" || event == "level_rated" || event == "level_complete" ||
        event == "hero_died") {
      if (order.empty() || order.back() != event) order.push_back(event);
    }
    if (event == "boss_hurt") fills.push_back(line.value("fill", -1.0f));
    if (event == "boss_died") {
      ++died;
      diedAt = line.value("t", -1.0f);
    }
    if (event == "level_rated") rated = line;
    if (event == "level_complete") completedAt = line.value("t", -1.0f);
  }

  const auto at = [&order](const std::string& e) { return std::find(order.begin(), order.end(), e) - order.begin(); };
  EXPECT_LT(at("boss_arena"), at("boss_met"));
  EXPECT_LT(at("boss_met"), at("stone_roll"));
  EXPECT_LT(at("stone_roll"), at("boss_died"));
  EXPECT_LT(at("stone_boss_spikes"), at("boss_died")) << "the spikes fell while the fight was on";
  EXPECT_LT(at("boss_died"), at("level_rated"));
  EXPECT_LT(at("level_rated"), at("level_complete"));
  EXPECT_EQ(at("hero_died"), static_cast<long>(order.size())) << "the hero lives through it";
  EXPECT_EQ(fills, (std::vector<float>{2.0f / 3.0f, 1.0f / 3.0f, 0.0f}));
  EXPECT_EQ(died, 1);
  EXPECT_NEAR(completedAt - diedAt, 2.0f, 0.1f);
  ASSERT_TRUE(rated.is_object());
  EXPECT_EQ(rated.value("level", 0), 80);
  EXPECT_GE(rated.value("stars", 0), 1);
  EXPECT_TRUE(rated.value("stored", false));
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(data / "brumo.db");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("80", -1), rated.value("stars", 0));
}

}  // namespace
}  // namespace bosstest
