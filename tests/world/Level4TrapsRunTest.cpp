// The trap level played from the start to the castle by its input script in the built game: the
// hero meets every hazard of the level and the trace names each hurt and what it did (a shrink or
// the star's cover), he rides the train over the pit, and reaches the pole and the castle alive.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace worldtest {
namespace {

TEST(Level4TrapsRunTest, ScriptMeetsEveryHazardRidesTheTrainAndWinsTheLevel) {
  support::TempDir dir;
  const std::string trace = (dir / "level4.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  support::ProcessResult r = support::RunHeadless(
      dir / "data", {"--level", "4", "--input", assets + "/Scripts/level4_traps.txt", "--seconds", "80", "--seed", "7",
                     "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  // Each hazard's first hurt, in the order he meets them; the two fire jets apart by their place.
  std::vector<std::string> met;
  std::map<std::string, std::string> outcome;
  std::set<int> fireJets;
  std::set<int> cars;
  bool rodeTrain = false;
  std::vector<std::string> order;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    if (event == "hazard_hurt") {
      const std::string hazard = line.value("hazard", "");
      if (hazard == "fire") fireJets.insert(static_cast<int>(line.value("x", 0.0) + 0.5));
      if (!outcome.count(hazard)) {
        met.push_back(hazard);
        outcome[hazard] = line.value("outcome", "");
      }
    }
    if (event == "train_moving") cars.insert(line.value("car", 0));
    if (event == "platform_ride" && line.value("kind", "") == "train") rodeTrain = true;
    if (event == "train_moving" || event == "pole_bonus" || event == "castle_finish" || event == "hero_died") {
      if (order.empty() || order.back() != event) order.push_back(event);
    }
  }
  EXPECT_EQ(met, (std::vector<std::string>{"spikes", "fire", "thorn", "laser", "icicle", "rectangle", "saw"}));
  EXPECT_EQ(fireJets.size(), 2u) << "both fire jets burn him";
  EXPECT_EQ(outcome["spikes"], "shrink") << "big from the flower";
  EXPECT_EQ(outcome["fire"], "shield") << "the star covers him through the fire jets and the thorns";
  EXPECT_EQ(outcome["thorn"], "shield");
  EXPECT_EQ(outcome["laser"], "shrink") << "the star would not help against the beam: he is big instead";
  EXPECT_EQ(outcome["icicle"], "shrink");
  EXPECT_EQ(outcome["rectangle"], "shield");
  EXPECT_EQ(outcome["saw"], "shield");
  EXPECT_EQ(cars, (std::set<int>{1, 2, 3}));
  EXPECT_TRUE(rodeTrain);
  EXPECT_EQ(order, (std::vector<std::string>{"train_moving", "pole_bonus", "castle_finish"}));
}

}  // namespace
}  // namespace worldtest
