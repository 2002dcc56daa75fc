// The snow castle played by its input script in the built game: bombs clear the two patrolling
// penguins, the yeti wakes when the hero enters the arena and leaps in its rhythm, three bombs end
// it with its rider, and 2 s later the level is rated and its stars are in the run's store.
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

TEST(YetiRunTest, ScriptBombsTheYetiToDeathWithItsPenguinsAndTheStarsAreStored) {
  support::TempDir dir;
  const std::string trace = (dir / "yeti.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  const std::filesystem::path data = dir / "data";
  support::ProcessResult r = support::RunHeadless(
      data, {"--level", "70", "--input", assets + "/Scripts/level70_yeti.txt", "--seconds", "22", "--seed", "7",
             "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::vector<std::string> order;
  std::vector<float> leaps, fills;
  std::vector<std::string> penguinDeaths;
  float metAt = -1.0f, diedAt = -1.0f, completedAt = -1.0f, riderDiedAt = -1.0f;
  int died = 0;
  bool bar = false;
  nlohmann::json rated;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    const float t = line.value("t", -1.0f);
    if (event == "boss_arena" || event == "boss_met" || event == "yeti_leap" || event == "boss_hurt" ||
        event == "boss_died" || event == "level_rated" || event == "level_complete" || event == "hero_died") {
      if (order.empty() || order.back() != event) order.push_back(event);
    }
    if (event == "boss_met") {
      metAt = t;
      bar = line.value("bar", false);
    }
    if (event == "yeti_leap") leaps.push_back(t);
    if (event == "boss_hurt") fills.push_back(line.value("fill", -1.0f));
    if (event == "penguin_died") {
      const bool rider = line.value("rider", false);
      penguinDeaths.push_back(rider ? "rider" : line.value("by", ""));
      if (rider) riderDiedAt = t;
    }
    if (event == "boss_died") {
      ++died;
      diedAt = t;
    }
    if (event == "level_rated") rated = line;
    if (event == "level_complete") completedAt = t;
  }

  const auto at = [&order](const std::string& e) { return std::find(order.begin(), order.end(), e) - order.begin(); };
  EXPECT_LT(at("boss_arena"), at("boss_met"));
  EXPECT_LT(at("boss_met"), at("yeti_leap"));
  EXPECT_LT(at("yeti_leap"), at("boss_hurt"));
  EXPECT_LT(at("boss_hurt"), at("boss_died"));
  EXPECT_LT(at("boss_died"), at("level_rated"));
  EXPECT_LT(at("level_rated"), at("level_complete"));
  EXPECT_EQ(at("hero_died"), static_cast<long>(order.size())) << "the hero lives through it";
  EXPECT_TRUE(bar) << "the health bar is shown at the meeting";

  // The approach's penguins fall to bombs; the rider goes with the yeti.
  EXPECT_EQ(penguinDeaths, (std::vector<std::string>{"bomb", "bomb", "rider"}));
  EXPECT_FLOAT_EQ(riderDiedAt, diedAt);

  // The leap rhythm: 2 s after the meeting, then every 2.5 s until the death.
  ASSERT_GE(leaps.size(), 3u);
  EXPECT_NEAR(leaps[0] - metAt, 2.0f, 0.05f);
  for (std::size_t i = 1; i < leaps.size(); ++i) EXPECT_NEAR(leaps[i] - leaps[i - 1], 2.5f, 0.05f) << i;
  EXPECT_LT(leaps.back(), diedAt);

  EXPECT_EQ(fills, (std::vector<float>{2.0f / 3.0f, 1.0f / 3.0f, 0.0f}));
  EXPECT_EQ(died, 1);
  EXPECT_NEAR(completedAt - diedAt, 2.0f, 0.1f);
  ASSERT_TRUE(rated.is_object());
  EXPECT_EQ(rated.value("level", 0), 70);
  EXPECT_GE(rated.value("stars", 0), 1);
  EXPECT_TRUE(rated.value("stored", false));
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(data / "brumo.db");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("70", -1), rated.value("stars", 0));
}

}  // namespace
}  // namespace bosstest
