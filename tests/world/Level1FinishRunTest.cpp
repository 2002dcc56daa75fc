// Level1 played from the start to the castle by its input script in the built game: the trace shows
// the stomps, the kicked shell, the pick-ups, the pole bonus and the castle in that order, and the
// level's stars are in the data directory's store afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/KeyValueStore.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace worldtest {
namespace {

TEST(Level1FinishRunTest, ScriptWinsLevel1AndTheStarsAreStored) {
  support::TempDir dir;
  const std::string trace = (dir / "level1.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  const std::filesystem::path data = dir / "data";
  support::ProcessResult r = support::RunHeadless(
      data, {"--level", "1", "--input", assets + "/Scripts/level1_finish.txt", "--seconds", "38", "--seed", "7",
                  "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  // The milestones in the order a player meets them; coins are counted apart.
  std::vector<std::string> order;
  int coins = 0;
  int bonus = -1;
  nlohmann::json rated;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    const std::string enemy = line.value("enemy", "");
    if (event == "coin") ++coins;
    if (event == "stomp") order.push_back("stomp " + enemy);
    if (event == "kick") order.push_back("kick " + enemy);
    if (event == "pole_bonus") bonus = line.value("bonus", -1);
    if (event == "level_rated") rated = line;
    if (event == "flower" || event == "star" || event == "pole_bonus" || event == "level_rated" ||
        event == "walk_to_castle" || event == "castle_finish" || event == "level_complete" || event == "hero_died") {
      order.push_back(event);
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"stomp walker", "flower", "stomp Turtle", "kick Turtle", "star",
                                             "pole_bonus", "level_rated", "walk_to_castle", "level_complete",
                                             "castle_finish"}));
  EXPECT_GE(coins, 3);
  EXPECT_EQ(bonus, 5000) << "the jump from the stairs meets the top segment";
  ASSERT_TRUE(rated.is_object());
  EXPECT_EQ(rated.value("level", 0), 1);
  EXPECT_GE(rated.value("stars", 0), 1);
  EXPECT_TRUE(rated.value("stored", false));

  // The rating survives the run: it is in the store file the next start opens.
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(data / "brumo.db");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("1", -1), rated.value("stars", 0));
}

}  // namespace
}  // namespace worldtest
