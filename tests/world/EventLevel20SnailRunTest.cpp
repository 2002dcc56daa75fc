// Event level 20 played by its input script in the built game: the shells of the pen are kicked one
// by one into the giant snail, the fifth kills it, the level is booked at its death and completed
// 2 s later with the win bonus, and the hero lives through it. Event levels earn no stars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace worldtest {
namespace {

TEST(EventLevel20SnailRunTest, FiveKickedShellsKillTheGiantSnail) {
  support::TempDir dir;
  const std::string trace = (dir / "snail.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  support::ProcessResult r = support::RunHeadless(
      dir / "data", {"--event-level", "20", "--input", assets + "/Scripts/eventlevel20_snail.txt", "--seconds", "30",
                     "--seed", "7", "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::vector<int> shellsLeft;
  std::vector<std::string> hurtBy;
  int died = 0, won = 0, completed = 0, rated = 0, heroDied = 0, arena = 0;
  int diedAt = -1, wonAt = -1, completedAt = -1;
  float winScore = -1.0f;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    const int frame = line.value("frame", -1);
    if (event == "snail_boss_hurt") {
      shellsLeft.push_back(line.value("shells", -1));
      hurtBy.push_back(line.value("by", ""));
    }
    if (event == "boss_arena") ++arena;
    if (event == "boss_died") {
      ++died;
      diedAt = frame;
    }
    if (event == "level_won") {
      ++won;
      wonAt = frame;
    }
    if (event == "boss_win") winScore = line.value("score", -1.0f);
    if (event == "level_complete") {
      ++completed;
      completedAt = frame;
    }
    if (event == "level_rated") ++rated;
    if (event == "hero_died") ++heroDied;
  }
  EXPECT_EQ(arena, 1);
  EXPECT_EQ(shellsLeft, (std::vector<int>{4, 3, 2, 1, 0}));
  EXPECT_EQ(hurtBy, (std::vector<std::string>(5, "shell")));
  EXPECT_EQ(died, 1);
  EXPECT_EQ(won, 1);
  EXPECT_EQ(wonAt, diedAt) << "the level is booked at the death";
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(completedAt - diedAt, 120, 2) << "the dialog 2 s later";
  EXPECT_GE(winScore, 5000.0f);
  EXPECT_EQ(rated, 0) << "an event level is not rated";
  EXPECT_EQ(heroDied, 0);
}

}  // namespace
}  // namespace worldtest
