// The boss test level played by its input script in the built game: the hero passes the mimic (it
// wakes, bites when faced, hops) and stomps it, enters the arena, the walker meets him with its
// health bar shown, three stomps take the bar down in thirds with the walker in view, it dies once
// and 2 s later the level is rated and completed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace bosstest {
namespace {

TEST(BossTestRunTest, ScriptBeatsTheMimicAndTheWalker) {
  support::TempDir dir;
  const std::string trace = (dir / "boss.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  support::ProcessResult r = support::RunHeadless(
      dir / "data", {"--level", "99", "--input", assets + "/Scripts/bosstest_finish.txt", "--seconds", "26", "--seed",
                     "7", "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::vector<std::string> order;
  std::vector<float> fills;
  std::vector<bool> inView;
  int died = 0;
  bool bar = false;
  float diedAt = -1.0f;
  float completedAt = -1.0f;
  nlohmann::json rated;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    if (event == "mimic_woke" || event == "mimic_bite" || event == "mimic_hop" || event == "boss_arena" ||
        event == "boss_met" || event == "boss_died" || event == "level_rated" || event == "level_complete" ||
        event == "hero_died") {
      // Repeats of a bite or a hop show once in the order.
      if (order.empty() || order.back() != event) order.push_back(event);
    }
    if (event == "enemy_died") order.push_back("enemy_died " + line.value("enemy", ""));
    if (event == "boss_met") bar = line.value("bar", false);
    if (event == "boss_hurt") {
      fills.push_back(line.value("fill", -1.0f));
      inView.push_back(line.value("inView", false));
    }
    if (event == "boss_died") {
      ++died;
      diedAt = line.value("t", -1.0f);
    }
    if (event == "level_rated") rated = line;
    if (event == "level_complete") completedAt = line.value("t", -1.0f);
  }
  // The mimic's own order of waking, biting and hopping comes before its death; the rest in turn.
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(order.front(), "mimic_woke");
  const auto at = [&order](const std::string& e) {
    return std::find(order.begin(), order.end(), e) - order.begin();
  };
  EXPECT_LT(at("mimic_bite"), at("enemy_died mimic"));
  EXPECT_LT(at("mimic_hop"), at("enemy_died mimic"));
  EXPECT_LT(at("enemy_died mimic"), at("boss_arena"));
  EXPECT_LT(at("boss_arena"), at("boss_met"));
  EXPECT_LT(at("boss_met"), at("boss_died"));
  EXPECT_LT(at("boss_died"), at("level_rated"));
  EXPECT_LT(at("level_rated"), at("level_complete"));
  EXPECT_EQ(at("hero_died"), static_cast<long>(order.size())) << "the hero lives through it";
  EXPECT_TRUE(bar) << "the health bar is shown at the meeting";
  EXPECT_EQ(fills, (std::vector<float>{2.0f / 3.0f, 1.0f / 3.0f, 0.0f}));
  EXPECT_EQ(inView, (std::vector<bool>{true, true, true})) << "the camera frames the arena";
  EXPECT_EQ(died, 1);
  EXPECT_NEAR(completedAt - diedAt, 2.0f, 0.1f);
  ASSERT_TRUE(rated.is_object());
  EXPECT_EQ(rated.value("level", 0), 99);
  EXPECT_GE(rated.value("stars", 0), 1);
}

}  // namespace
}  // namespace bosstest
