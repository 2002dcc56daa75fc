// The built game run headless through a level's end: a won Level1 whose "Next" leads into Level2,
// and a run that dies twice, is revived for coins in between and then loses the level once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/KeyValueStore.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace {

// Starts the built game as a headless process with a scripted input file, then judges the run by
// its trace and by the save store it leaves behind. Each test has its own temporary directory for
// script, trace and data, and a fixed seed. This helper picks the events of one name in trace
// order and gives an empty list when there are none, so tests check the size before they index.
// The store is opened only before the process starts or after it ends.
std::vector<nlohmann::json> Events(const std::vector<nlohmann::json>& trace, const std::string& event) {
  std::vector<nlohmann::json> found;
  for (const auto& line : trace) {
    if (line.value("event", "") == event) found.push_back(line);
  }
  return found;
}

// Screen points of the panels' buttons on the 1280 x 720 headless screen.
constexpr const char* kNextButton = "470 160";
constexpr const char* kCoinReviveButton = "470 260";

TEST(LevelEndRunTest, WonLevel1RisesToThreeStarsPaysItsRewardOnceAndNextStartsLevel2) {
  support::TempDir dir;
  const std::string assets = BRUMO_ASSETS_DIR;
  // The finish script, then "Next" on the level-complete panel.
  const std::filesystem::path script = dir / "next.txt";
  {
    // The braces close both streams here, so the script is fully written before the game reads it.
    std::ifstream finish(assets + "/Scripts/level1_finish.txt");
    std::ofstream out(script);
    // The leading line break keeps the click on a line of its own even if the finish script
    // doesn't end with one.
    out << finish.rdbuf() << "\n2200 click " << kNextButton << "\n";
  }
  const std::string trace = (dir / "next.jsonl").string();
  support::ProcessResult r = support::RunHeadless(
      dir / "data", {"--level", "1", "--input", script.string(), "--seconds", "40", "--seed", "7", "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto lines = support::ReadTrace(trace);

  std::vector<int> stars;
  for (const auto& e : Events(lines, "stars_changed")) {
    // Level 2 starts within the same trace, and star changes of its own would break the rising
    // order checked below.
    if (e.value("level", 0) == 1) stars.push_back(e.value("stars", 0));
  }
  // How many steps the rise takes depends on the level's attainable score; it only ever rises.
  ASSERT_FALSE(stars.empty());
  EXPECT_EQ(stars.front(), 1);
  EXPECT_EQ(stars.back(), 3);
  EXPECT_TRUE(std::is_sorted(stars.begin(), stars.end())) << "the stars only rise";
  // Together with the sort check this means strictly rising: 1, 3 passes, but 1, 1, 3 does not.
  EXPECT_EQ(std::adjacent_find(stars.begin(), stars.end()), stars.end()) << "each change is traced once";
  const auto rated = Events(lines, "level_rated");
  ASSERT_EQ(rated.size(), 1u);
  EXPECT_EQ(rated[0].value("stars", 0), 3);
  const auto reward = Events(lines, "first_clear_reward");
  ASSERT_EQ(reward.size(), 1u);
  EXPECT_EQ(reward[0].value("level", 0), 1);
  EXPECT_GT(reward[0].value("coins", 0), 0);

  // In order: the interstitial of "Next", then Level2 starting.
  int interstitialFrame = -1;
  int level2Frame = -1;
  for (const auto& e : lines) {
    const std::string event = e.value("event", "");
    // Keeps the first interstitial but the last start of level 2. A missing event leaves its -1,
    // which fails the checks after the loop.
    if (event == "next_level_interstitial" && interstitialFrame < 0) interstitialFrame = e.value("frame", 0);
    if (event == "level_started" && e.value("level", 0) == 2) level2Frame = e.value("frame", 0);
  }
  ASSERT_GT(interstitialFrame, 0);
  EXPECT_GT(level2Frame, interstitialFrame);

  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(dir / "data" / "brumo.db");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("GameLevel", 0), 2) << "level 2 unlocked";
}

TEST(LevelEndRunTest, DiesTwiceWithACoinReviveBetweenAndLosesTheLevelOnce) {
  support::TempDir dir;
  const std::filesystem::path data = dir / "data";
  // The store is filled before the game has run, so its directory is made here.
  std::filesystem::create_directories(data);
  {
    // The braces release the store before the game opens the same file.
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(data / "brumo.db");
    ASSERT_NE(store, nullptr);
    // Enough for the revive, which costs 200.
    store->SetInt("Coins", 500);
  }
  // Running right without jumping meets the first walker, before and after the revive.
  const std::filesystem::path script = dir / "die.txt";
  // The unnamed stream closes at the end of the statement, so the file is complete before the run.
  // The script never releases the right key, so the hero runs on after the revive and dies a
  // second time.
  std::ofstream(script) << "10 press right\n480 click " << kCoinReviveButton << "\n";
  const std::string trace = (dir / "die.jsonl").string();
  support::ProcessResult r = support::RunHeadless(
      data, {"--level", "1", "--input", script.string(), "--seconds", "20", "--seed", "7", "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto lines = support::ReadTrace(trace);

  const auto deaths = Events(lines, "game_over");
  ASSERT_EQ(deaths.size(), 2u);
  const auto offers = Events(lines, "revive_offer");
  ASSERT_EQ(offers.size(), 1u) << "one offer per attempt";
  // The trace counts 60 frames to the second.
  EXPECT_EQ(offers[0].value("frame", 0) - deaths[0].value("frame", 0), 60) << "1 s after the game over";

  const auto revives = Events(lines, "revive");
  ASSERT_EQ(revives.size(), 1u);
  EXPECT_EQ(revives[0].value("how", ""), "coins");
  const auto revived = Events(lines, "hero_revived");
  ASSERT_EQ(revived.size(), 1u);
  // The two defaults differ, so events that both lack an x can't pass as equal.
  EXPECT_FLOAT_EQ(revived[0].value("x", 0.0f), revives[0].value("x", -1.0f)) << "at the revive point";
  EXPECT_GT(revived[0].value("gravity", 0.0f), 0.0f) << "the revived hero falls like before";

  const auto panels = Events(lines, "game_over_panel");
  ASSERT_EQ(panels.size(), 1u);
  // The first death led to the offer; only the second, with the offer used up, brings the panel
  // and the single loss.
  EXPECT_GT(panels[0].value("frame", 0), deaths[1].value("frame", 0));
  EXPECT_EQ(Events(lines, "level_lost").size(), 1u);

  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(data / "brumo.db");
  ASSERT_NE(store, nullptr);
  // Coins picked up on the way also reach the wallet, one for each event of either kind: with 3 of
  // them the store would hold 500 - 200 + 3 = 303. Counting them from the trace keeps the check
  // exact however many the hero meets.
  const int picked = static_cast<int>(Events(lines, "coin").size() + Events(lines, "coin_from_block").size());
  EXPECT_EQ(store->GetInt("Coins", 0), 500 - 200 + picked) << "the revive's price was paid once";
}

}  // namespace
