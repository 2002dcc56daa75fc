// The blocks of Level1 played by their input script in the built game: the small hero bumps a
// plain brick, empties the coin brick, takes a bonus coin, reveals the hidden block and takes a
// level star and the diamond, eats the walking mushroom and, big, breaks a brick.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/KeyValueStore.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace worldtest {
namespace {

TEST(Level1BlocksRunTest, ScriptPlaysTheBlocksOfLevel1) {
  support::TempDir dir;
  const std::string trace = (dir / "blocks.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  const std::filesystem::path data = dir / "data";
  support::ProcessResult r = support::RunHeadless(
      data, {"--level", "1", "--input", assets + "/Scripts/level1_blocks.txt", "--seconds", "24", "--seed", "3",
             "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::vector<std::string> order;
  std::vector<int> brickCoinsLeft;
  int hitsOnEmptyCoinBrick = 0;
  bool small = true;
  bool bumped = false;
  float gained = -1.0f;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    if (event == "hero_died") order.push_back(event);
    if (event == "hidden_block_revealed" || event == "level_star_taken" || event == "diamond_taken" ||
        event == "mushroom_walks" || event == "mushroom_taken") {
      order.push_back(event);
    }
    if (event == "mushroom_taken") small = false;
    if (event == "block_bump" && line.value("block", "") == "brick" && small && !bumped) {
      bumped = true;
      order.push_back("bump");
    }
    if (event == "block_coin" && line.value("block", "") == "brick") brickCoinsLeft.push_back(line.value("left", -9));
    if (event == "block_coin" && line.value("block", "") == "bonus") order.push_back("bonus coin");
    if (event == "brick_hit" && line.value("kind", "") == "coin" && !brickCoinsLeft.empty() && brickCoinsLeft.back() == 0) {
      ++hitsOnEmptyCoinBrick;
    }
    if (event == "brick_broken") {
      order.push_back(event);
      gained = line.value("gained", 0.0f);
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"hidden_block_revealed", "diamond_taken", "level_star_taken", "bump",
                                             "bonus coin", "mushroom_walks", "mushroom_taken", "brick_broken"}));
  EXPECT_EQ(brickCoinsLeft, (std::vector<int>{2, 1, 0}));
  EXPECT_GE(hitsOnEmptyCoinBrick, 1) << "the emptied coin brick is hit again and only sounds";
  EXPECT_FLOAT_EQ(gained, 10.0f) << "breaking a brick pays 10";

  // The star taken in the attempt is in the store.
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(data / "brumo.db");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("star_collected_ingame0", -1), 1);
}

}  // namespace
}  // namespace worldtest
