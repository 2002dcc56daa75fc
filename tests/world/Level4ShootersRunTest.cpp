// The guns and cannons of the trap level in its scripted run: every shooter fires at the hero,
// a fire bomb knocks the first bone down, a snowball meets him under the star's shield, and he
// still reaches the pole and the castle.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace worldtest {
namespace {

TEST(Level4ShootersRunTest, EveryShooterFiresABoneIsKnockedDownAndTheLevelIsWon) {
  support::TempDir dir;
  const std::string trace = (dir / "level4.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  support::ProcessResult r = support::RunHeadless(
      dir / "data", {"--level", "4", "--input", assets + "/Scripts/level4_traps.txt", "--seconds", "75", "--seed", "7",
                     "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::set<std::string> fired;
  std::vector<std::string> hurts;
  std::vector<std::string> order;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    if (event == "cannon_fired") fired.insert(line.value("cannon", ""));
    if (event == "hazard_hurt") hurts.push_back(line.value("hazard", "") + ":" + line.value("outcome", ""));
    if (event == "bullet_knocked" || event == "star" || event == "pole_bonus" || event == "castle_finish" ||
        event == "hero_died") {
      if (order.empty() || order.back() != event) order.push_back(event);
    }
  }
  EXPECT_EQ(fired, (std::set<std::string>{"bone cannon", "snowball cannon", "cannon", "aiming cannon", "turret",
                                          "launcher", "egg nest"}));
  EXPECT_EQ(order, (std::vector<std::string>{"bullet_knocked", "star", "pole_bonus", "castle_finish"}));
  EXPECT_EQ(hurts, (std::vector<std::string>{"snowball:shield"}));
}

}  // namespace
}  // namespace worldtest
