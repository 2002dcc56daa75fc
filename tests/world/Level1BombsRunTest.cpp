// Level1's fire bombs played by their input script in the built game: after the flower, one throw
// kills the walker, one falls into the first pit and its catcher returns it to the pool, one kills
// the frog; more throws than the pool holds follow, so bombs really come back.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace worldtest {
namespace {

TEST(Level1BombsRunTest, ThrowsKillTheWalkerAndTheFrogAndThePitGivesItsBombBack) {
  support::TempDir dir;
  const std::string trace = (dir / "bombs.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  support::ProcessResult r = support::RunHeadless(
      dir / "data", {"--level", "1", "--input", assets + "/Scripts/level1_bombs.txt", "--seconds", "14", "--seed",
                     "7", "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::vector<std::string> order;
  int thrown = 0;
  int returned = 0;
  int flowerAt = -1;
  int caughtAt = -1;
  int thrownAfterCatch = 0;
  std::set<std::string> returnedBy;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    const int frame = line.value("frame", -1);
    if (event == "flower") {
      flowerAt = frame;
      order.push_back(event);
    }
    if (event == "bomb_thrown") {
      ++thrown;
      if (caughtAt >= 0) ++thrownAfterCatch;
    }
    if (event == "bomb_kill") order.push_back("kill " + line.value("enemy", ""));
    if (event == "bomb_returned") {
      ++returned;
      const std::string by = line.value("by", "");
      returnedBy.insert(by);
      if (by.rfind("caught:", 0) == 0 && caughtAt < 0) {
        caughtAt = frame;
        order.push_back("caught");
      }
    }
    if (event == "stomp" || event == "hero_died") order.push_back(event);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"flower", "kill walker", "caught", "kill frog"}));
  EXPECT_GE(flowerAt, 0);
  EXPECT_GE(thrown, 5) << "more throws than the pool of three holds";
  EXPECT_GE(thrownAfterCatch, 3);
  EXPECT_EQ(returned, thrown) << "every bomb came back to the pool";
  EXPECT_TRUE(returnedBy.count("caught:BombCatcher")) << "the pit's catcher took one";
}

}  // namespace
}  // namespace worldtest
