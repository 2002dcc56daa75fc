// The trap level played from the start to the castle by its input script in the built game: the
// hero gets past the level's hazards and reaches the pole and the castle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace worldtest {
namespace {

TEST(Level4TrapsRunTest, ScriptMeetsTheHazardsAndWinsTheLevel) {
  support::TempDir dir;
  const std::string trace = (dir / "level4.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  support::ProcessResult r = support::RunHeadless(
      dir / "data", {"--level", "4", "--input", assets + "/Scripts/level4_traps.txt", "--seconds", "75", "--seed", "7",
                     "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::vector<std::string> order;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    if (event == "pole_bonus" || event == "castle_finish" || event == "hero_died") {
      if (order.empty() || order.back() != event) order.push_back(event);
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"pole_bonus", "castle_finish"}));
}

}  // namespace
}  // namespace worldtest
