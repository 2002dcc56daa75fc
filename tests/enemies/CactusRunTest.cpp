// Level 6 played by its input script in the built game: the cacti pace their ground (turning at
// the shelf's edges and at the pen's walls), the flowers rise and rest, the hero bombs the cacti
// and flowers in his way, passes under the rest, and wins at the flag pole without dying.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace enemytest {
namespace {

TEST(CactusRunTest, ScriptMeetsTheCactiAndFlowersAndWinsLevel6) {
  support::TempDir dir;
  const std::string trace = (dir / "level6.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  support::ProcessResult r = support::RunHeadless(
      dir / "data", {"--level", "6", "--input", assets + "/Scripts/level6_cactus.txt", "--seconds", "40", "--seed", "7",
                     "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::map<std::string, std::set<std::string>> turns;  // cactus -> why it turned
  std::vector<std::string> order;
  std::set<std::string> stops;
  int cactusDied = 0, cactusGone = 0, flowerDied = 0, flowerGone = 0;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    if (event == "cactus_turn") turns[line.value("name", "")].insert(line.value("why", ""));
    if (event == "cactus_die") ++cactusDied;
    if (event == "cactus_gone") ++cactusGone;
    if (event == "flying_flower_die") ++flowerDied;
    if (event == "flying_flower_gone") ++flowerGone;
    if (event == "flying_flower_stop") stops.insert(line.value("stop", ""));
    if (event == "flower" || event == "pole_bonus" || event == "castle_finish" || event == "hero_died") {
      if (order.empty() || order.back() != event) order.push_back(event);
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"flower", "pole_bonus", "castle_finish"}));
  EXPECT_TRUE(turns["cactus_walk shelf"].count("ledge")) << "the shelf cactus turns at its edges";
  EXPECT_TRUE(turns["cactus_walk pen"].count("wall")) << "the pen cactus turns at its walls";
  EXPECT_GE(cactusDied, 2);
  EXPECT_EQ(cactusGone, cactusDied) << "every dead cactus fades out for its points";
  EXPECT_GE(flowerDied, 1);
  EXPECT_EQ(flowerGone, flowerDied);
  EXPECT_EQ(stops, (std::set<std::string>{"home", "low", "high"})) << "a flower served every stop";
}

}  // namespace
}  // namespace enemytest
