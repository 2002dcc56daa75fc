// The platform level played from the start to the castle by its input script in the built game:
// the trace names every carrier in the order the level puts them, the trampoline throws the hero,
// the bridge crumbles under him but holds until he is across, the fire chain shrinks him by the
// shared rule, and he reaches the pole and the castle without dying.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace worldtest {
namespace {

TEST(Level2FinishRunTest, ScriptRidesEveryCarrierAndWinsTheLevel) {
  support::TempDir dir;
  const std::string trace = (dir / "level2.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  support::ProcessResult r = support::RunHeadless(
      dir / "data", {"--level", "2", "--input", assets + "/Scripts/level2_finish.txt", "--seconds", "75", "--seed", "7",
                     "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  // Carriers in the order of their first ride; the other milestones in the order they happen.
  std::vector<std::string> carriers;
  std::vector<std::string> order;
  std::vector<std::string> hurts;
  int crumbled = 0;
  double lastCrumbleFrame = -1;
  double firstFellFrame = -1;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    if (event == "platform_ride") {
      const std::string kind = line.value("kind", "");
      if (std::find(carriers.begin(), carriers.end(), kind) == carriers.end()) carriers.push_back(kind);
    }
    if (event == "fire_chain_hurt") hurts.push_back(line.value("outcome", ""));
    if (event == "bridge_crumbling") {
      ++crumbled;
      lastCrumbleFrame = line.value("frame", 0.0);
    }
    if (event == "bridge_fell" && firstFellFrame < 0) firstFellFrame = line.value("frame", 0.0);
    if (event == "flower" || event == "fire_chain_hurt" || event == "trampoline_bounce" || event == "pole_bonus" ||
        event == "castle_finish" || event == "hero_died") {
      if (order.empty() || order.back() != event) order.push_back(event);
    }
  }
  EXPECT_EQ(carriers, (std::vector<std::string>{"vertical", "horizontal", "falling", "swing_still", "swing_left",
                                                "swing_right", "lift_up", "lift_down", "zigzag", "box", "wheel",
                                                "seesaw", "pendulum", "turning_bar"}));
  EXPECT_EQ(order, (std::vector<std::string>{"flower", "fire_chain_hurt", "trampoline_bounce", "pole_bonus",
                                             "castle_finish"}));
  EXPECT_EQ(hurts, (std::vector<std::string>{"shrunk"})) << "the three-armed chain is passed while he blinks";
  EXPECT_EQ(crumbled, 6) << "every block of the bridge feels his weight";
  EXPECT_TRUE(firstFellFrame < 0 || firstFellFrame > lastCrumbleFrame) << "no block gives way under him";
}

}  // namespace
}  // namespace worldtest
