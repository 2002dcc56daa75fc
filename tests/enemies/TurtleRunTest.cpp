// Level 8 played by its input script in the built game: the flying turtles wake as the hero comes
// near and chase him, drop worms that land and walk, and the hero wins at the flag pole alive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace enemytest {
namespace {

TEST(TurtleRunTest, ScriptMeetsTheFlyingTurtlesAndWinsLevel8) {
  support::TempDir dir;
  const std::string trace = (dir / "level8.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  support::ProcessResult r = support::RunHeadless(
      dir / "data", {"--level", "8", "--input", assets + "/Scripts/level8_turtle.txt", "--seconds", "40", "--seed", "7",
                     "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  int woke = 0, drops = 0, landed = 0;
  std::vector<std::string> order;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    if (event == "fly_turtle_wake") ++woke;
    if (event == "fly_turtle_drop") ++drops;
    if (event == "worm_land") ++landed;
    if (event == "pole_bonus" || event == "level_won" || event == "hero_died") {
      if (order.empty() || order.back() != event) order.push_back(event);
    }
  }
  EXPECT_EQ(woke, 1) << "the first turtle to notice him wakes them all";
  EXPECT_GE(drops, 1);
  EXPECT_GE(landed, 1) << "a dropped worm lands";
  EXPECT_EQ(order, (std::vector<std::string>{"pole_bonus", "level_won"}));
}

}  // namespace
}  // namespace enemytest
