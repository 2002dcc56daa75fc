// The trap level played from the start to the castle by its input script in the built game. The
// hero meets every trap and the trace names each hurt and what it did (a shrink or the star's
// cover); every gun and cannon fires at him, a fire bomb knocks the first bone down and a
// snowball meets him under the star's shield; he rides the train over the pit and reaches the
// pole and the castle alive.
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

const std::set<std::string> kTraps = {"spikes", "fire", "thorn", "laser", "icicle", "rectangle", "saw"};

// One run serves every check: it is the longest run of the suite.
class Level4RunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new support::TempDir;
    const std::string trace = (*dir_ / "level4.jsonl").string();
    const std::string assets = BRUMO_ASSETS_DIR;
    support::ProcessResult r = support::RunHeadless(
        *dir_ / "data", {"--level", "4", "--input", assets + "/Scripts/level4_traps.txt", "--seconds", "85", "--seed",
                         "7", "--trace", trace});
    exitCode_ = r.exitCode;
    err_ = r.err;
    if (exitCode_ == 0) lines_ = support::ReadTrace(trace);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
    lines_.clear();
  }
  void SetUp() override { ASSERT_EQ(exitCode_, 0) << err_; }

  // The run's milestones in order, a repeat of the same one kept once.
  static std::vector<std::string> Order(const std::set<std::string>& events) {
    std::vector<std::string> order;
    for (const auto& line : lines_) {
      const std::string event = line.value("event", "");
      if (events.count(event) && (order.empty() || order.back() != event)) order.push_back(event);
    }
    return order;
  }

  static inline support::TempDir* dir_ = nullptr;
  static inline int exitCode_ = -1;
  static inline std::string err_;
  static inline std::vector<nlohmann::json> lines_;
};

TEST_F(Level4RunTest, MeetsEveryTrapRidesTheTrainAndWinsTheLevel) {
  // Each trap's first hurt, in the order he meets them; the two fire jets apart by their place.
  std::vector<std::string> met;
  std::map<std::string, std::string> outcome;
  std::set<int> fireJets;
  std::set<int> cars;
  bool rodeTrain = false;
  for (const auto& line : lines_) {
    const std::string event = line.value("event", "");
    if (event == "hazard_hurt") {
      const std::string hazard = line.value("hazard", "");
      if (!kTraps.count(hazard)) continue;
      if (hazard == "fire") fireJets.insert(static_cast<int>(line.value("x", 0.0) + 0.5));
      if (!outcome.count(hazard)) {
        met.push_back(hazard);
        outcome[hazard] = line.value("outcome", "");
      }
    }
    if (event == "train_moving") cars.insert(line.value("car", 0));
    if (event == "platform_ride" && line.value("kind", "") == "train") rodeTrain = true;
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
  EXPECT_EQ(Order({"train_moving", "pole_bonus", "castle_finish", "hero_died"}),
            (std::vector<std::string>{"train_moving", "pole_bonus", "castle_finish"}));
}

TEST_F(Level4RunTest, EveryShooterFiresABoneIsKnockedDownAndOnlyASnowballMeetsHimShielded) {
  std::set<std::string> fired;
  std::vector<std::string> hurts;
  for (const auto& line : lines_) {
    const std::string event = line.value("event", "");
    if (event == "cannon_fired") fired.insert(line.value("cannon", ""));
    if (event == "hazard_hurt" && !kTraps.count(line.value("hazard", ""))) {
      hurts.push_back(line.value("hazard", "") + ":" + line.value("outcome", ""));
    }
  }
  EXPECT_EQ(fired, (std::set<std::string>{"bone cannon", "snowball cannon", "cannon", "aiming cannon", "turret",
                                          "launcher", "egg nest"}));
  EXPECT_EQ(hurts, (std::vector<std::string>{"snowball:shield"}));
  EXPECT_EQ(Order({"bullet_knocked", "star", "pole_bonus", "castle_finish", "hero_died"}),
            (std::vector<std::string>{"star", "bullet_knocked", "star", "pole_bonus", "castle_finish"}))
      << "the traps' star, the bone knocked down, the shooters' star, the win";
}

}  // namespace
}  // namespace worldtest
