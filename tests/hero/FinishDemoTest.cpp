// The finish demo scene played by its input script in the built game: the trace shows the stomps,
// the pick-ups, the pole bonus, the stored rating and the castle, and no death.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace {

TEST(FinishDemoTest, ScriptPlaysTheDemoToTheCastle) {
  support::TempDir dir;
  const std::string trace = (dir / "finish.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  support::ProcessResult r = support::RunHeadless(
      dir / "data", {"--scene", "FinishTest", "--input", assets + "/Scripts/finish_demo.txt", "--seconds", "14",
                  "--seed", "7", "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::vector<std::string> order;
  int stomps = 0;
  int bonus = -1;
  int stars = -1;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    if (event == "stomp") ++stomps;
    if (event == "pole_bonus") bonus = line.value("bonus", -1);
    if (event == "level_rated") stars = line.value("stars", -1);
    if (event == "flower" || event == "star" || event == "pole_bonus" || event == "walk_to_castle" ||
        event == "castle_finish" || event == "hero_died") {
      order.push_back(event);
    }
  }
  EXPECT_GE(stomps, 3) << "the walker and the shelled walker twice";
  EXPECT_EQ(order, (std::vector<std::string>{"flower", "star", "pole_bonus", "walk_to_castle", "castle_finish"}));
  EXPECT_EQ(bonus, 5000) << "the top segment";
  EXPECT_EQ(stars, 3);
}

}  // namespace
