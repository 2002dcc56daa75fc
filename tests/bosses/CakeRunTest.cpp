// Castle level 40 played by its input script in the built game: both catapults are stomped (one
// after its cake bursts behind the hero), the cake boss meets him in the arena, lets out its
// turtles, drops a cake from the ceiling where he stood, takes three stomps without moving, dies
// once, and 2 s later the level is rated and its stars are in the run's store.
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

// Plays the level in a separate process and judges it only by what that leaves behind: the exit
// code, the trace and the store. One pass over the trace gathers the order of events, the counts,
// the positions and the times, and the checks follow once it is complete. The store is opened
// last, after the game has ended, from the same data folder the run was given.
TEST(CakeRunTest, ScriptBeatsTheCatapultsAndStompsTheCakeBossToDeath) {
  support::TempDir dir;
  const std::string trace = (dir / "cake.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  const std::filesystem::path data = dir / "data";
  support::ProcessResult r = support::RunHeadless(
      data, {"--level", "40", "--input", assets + "/Scripts/level40_cake.txt", "--seconds", "35", "--seed", "7",
             "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::vector<std::string> order;
  std::vector<float> fills;
  std::vector<std::string> spawned;
  int catapultsDied = 0, died = 0, splats = 0;
  float diedAt = -1.0f, completedAt = -1.0f, fallX = 0.0f, splatX = -1.0f;
  nlohmann::json rated;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    if (event == "catapult_throw" || event == "cake_launch" || event == "boss_arena" || event == "boss_met" ||
        event == "cake_boss_spawn" || event == "cake_boss_fall" || event == "boss_hurt" || event == "boss_died" ||
        event == "level_rated" || event == "level_complete" || event == "hero_died") {
      // Only neighbouring repeats are merged, so an event may come up again later in the list; the
      // checks below look at its first place.
      if (order.empty() || order.back() != event) order.push_back(event);
    }
    if (event == "enemy_died" && line.value("enemy", "") == "CatapultCake") ++catapultsDied;
    if (event == "cake_splat") ++splats;
    // Only the first splat named "fall" counts, which keeps the catapult's cake out of the
    // comparison with the boss's first drop.
    if (event == "cake_splat" && line.value("name", "") == "fall" && splatX < 0.0f) splatX = line.value("x", 0.0f);
    if (event == "cake_boss_spawn") spawned.push_back(line.value("enemy", ""));
    if (event == "cake_boss_fall" && fallX == 0.0f) fallX = line.value("x", 0.0f);
    // A missing fill is stored as -1, which matches none of the expected values.
    if (event == "boss_hurt") fills.push_back(line.value("fill", -1.0f));
    if (event == "boss_died") {
      ++died;
      diedAt = line.value("t", -1.0f);
    }
    if (event == "level_rated") rated = line;
    if (event == "level_complete") completedAt = line.value("t", -1.0f);
  }

  // An event that never came gets order.size() as its place, so it fails wherever it should be the
  // earlier one. A missing level_complete is caught by the 2 s check instead, where completedAt
  // would still be -1.
  const auto at = [&order](const std::string& e) { return std::find(order.begin(), order.end(), e) - order.begin(); };
  EXPECT_LT(at("catapult_throw"), at("cake_launch"));
  EXPECT_LT(at("cake_launch"), at("boss_arena"));
  EXPECT_LT(at("boss_arena"), at("boss_met"));
  EXPECT_LT(at("boss_met"), at("cake_boss_spawn"));
  EXPECT_LT(at("cake_boss_spawn"), at("cake_boss_fall"));
  EXPECT_LT(at("cake_boss_fall"), at("boss_hurt"));
  EXPECT_LT(at("boss_hurt"), at("boss_died"));
  EXPECT_LT(at("boss_died"), at("level_rated"));
  EXPECT_LT(at("level_rated"), at("level_complete"));
  EXPECT_EQ(at("hero_died"), static_cast<long>(order.size())) << "the hero lives through it";

  EXPECT_EQ(catapultsDied, 2);
  EXPECT_GE(splats, 2) << "the catapult's cake and the boss's both burst on the map";
  // Fatal, because the next check reads three elements from the start.
  ASSERT_GE(spawned.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(spawned.begin(), spawned.begin() + 3),
            (std::vector<std::string>{"Turtle", "Turtle", "Turtle"}));
  EXPECT_NEAR(splatX, fallX, 0.01f) << "the boss's cake drops straight down where the hero stood";
  // Three hits empty the bar in thirds. The floats are compared exactly, with no tolerance.
  EXPECT_EQ(fills, (std::vector<float>{2.0f / 3.0f, 1.0f / 3.0f, 0.0f}));
  EXPECT_EQ(died, 1);
  EXPECT_NEAR(completedAt - diedAt, 2.0f, 0.1f);
  // rated stays null if the level was never rated, and value() on a null json throws, so the test
  // stops here first.
  ASSERT_TRUE(rated.is_object());
  EXPECT_EQ(rated.value("level", 0), 40);
  EXPECT_GE(rated.value("stars", 0), 1);
  EXPECT_TRUE(rated.value("stored", false));
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(data / "brumo.db");
  ASSERT_NE(store, nullptr);
  // Stars are kept under the level number as text. The default of -1 can't pass for a rating,
  // which is at least 1.
  EXPECT_EQ(store->GetInt("40", -1), rated.value("stars", 0));
}

}  // namespace
}  // namespace bosstest
