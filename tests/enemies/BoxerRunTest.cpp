// Level 5 played by its input script in the built game: four boxers are met, stomped and bombed
// in the order they stand, each dies once and fades out for its 100 points, the fourth turns
// crazy before it falls, the third stands at the pit's ledge, and the hero reaches the castle
// without being hurt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace enemytest {
namespace {

TEST(BoxerRunTest, ScriptStompsAndBombsEveryBoxerAndWinsTheLevel) {
  support::TempDir dir;
  const std::string trace = (dir / "level5.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  support::ProcessResult r = support::RunHeadless(
      dir / "data", {"--level", "5", "--input", assets + "/Scripts/level5_boxer.txt", "--seconds", "46", "--seed", "7",
                     "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  // Per boxer, told apart by the x of its death: the hits it took, in order.
  std::vector<std::string> hits;
  std::vector<float> diedXs, goneXs;
  std::vector<int> diedFrames, goneFrames;
  std::vector<std::string> order;
  int touches = 0, crazy = 0, stomps = 0, bombs = 0;
  float crazyX = -1.0f;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    const int frame = line.value("frame", -1);
    if (event == "boxer_stomp") {
      ++stomps;
      hits.push_back("s");
    }
    if (event == "boxer_bomb" && line.value("hits", 0.0) >= 0.0) {
      ++bombs;
      hits.push_back("b");
    }
    if (event == "boxer_died") {
      diedXs.push_back(line.value("x", 0.0f));
      diedFrames.push_back(frame);
      hits.push_back("|");
    }
    if (event == "boxer_gone") {
      goneXs.push_back(line.value("x", 0.0f));
      goneFrames.push_back(frame);
      EXPECT_EQ(line.value("score", 0.0), 100.0);
    }
    if (event == "boxer_crazy") {
      ++crazy;
      crazyX = line.value("x", 0.0f);
    }
    if (event == "boxer_touch" || event == "hero_died") ++touches;
    if (event == "flower" || event == "boxer_died" || event == "pole_bonus" || event == "level_rated" ||
        event == "castle_finish") {
      order.push_back(event);
    }
  }
  std::string seq;
  for (const auto& h : hits) seq += h;
  EXPECT_EQ(seq, "bbb|sbb|sbb|bbb|") << "three hits each, stomps first where there are any";
  EXPECT_EQ(stomps, 2);
  EXPECT_EQ(bombs, 10);
  EXPECT_EQ(order, (std::vector<std::string>{"flower", "boxer_died", "boxer_died", "boxer_died", "boxer_died",
                                             "pole_bonus", "level_rated", "castle_finish"}));
  EXPECT_EQ(touches, 0) << "the hero is never hurt";

  ASSERT_EQ(diedXs.size(), 4u);
  ASSERT_EQ(goneXs, diedXs) << "a dead boxer stands where it fell while it fades";
  // About 1.1 s of fading; longer for the stomped two, whose blink still sets the alpha.
  for (std::size_t i = 0; i < diedFrames.size(); ++i) {
    const float fade = (goneFrames[i] - diedFrames[i]) / 60.0f;
    const bool blinking = i == 1 || i == 2;
    EXPECT_GE(fade, 1.0f) << i;
    EXPECT_LE(fade, blinking ? 1.6f : 1.2f) << i;
  }
  // The third boxer waited at the far ledge of the pit (x 58 to 61).
  EXPECT_NEAR(diedXs[2], 62.0f, 0.5f);
  EXPECT_EQ(crazy, 1) << "only the fourth boxer walks long enough";
  EXPECT_GT(crazyX, 80.0f);
}

}  // namespace
}  // namespace enemytest
