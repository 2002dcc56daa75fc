// The three old-boss levels played by their input scripts in the built game: the hero crosses the
// approach, meets the boss, hits it until it dies once, and the level ends with its dialog 3 s
// later; level 60 stores its stars in the run's save, the event levels store none.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/KeyValueStore.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace bosstest {
namespace {

struct RunCase {
  const char* script;
  const char* levelFlag;
  int level;
  const char* kind;
  const char* seconds;
  int hits;
  bool rated;
};

TEST(OldBossRunTest, EachScriptBeatsItsBossAndEndsTheLevel) {
  const std::vector<RunCase> cases = {
      {"level60_bee.txt", "--level", 60, "bee", "26", 2, true},
      {"eventlevel5_spider.txt", "--event-level", 5, "spider", "20", 3, false},
      {"eventlevel25_snowman.txt", "--event-level", 25, "snowman", "18", 3, false},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.script);
    support::TempDir dir;
    const std::string trace = (dir / "run.jsonl").string();
    const std::string assets = BRUMO_ASSETS_DIR;
    const std::filesystem::path data = dir / "data";
    support::ProcessResult r = support::RunHeadless(
        data, {c.levelFlag, std::to_string(c.level), "--input", assets + "/Scripts/" + c.script, "--seconds", c.seconds,
               "--seed", "7", "--trace", trace});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    std::vector<std::string> order;
    std::vector<int> hitsLeft;
    float diedAt = -1.0f;
    float winAt = -1.0f;
    int died = 0;
    nlohmann::json rated;
    for (const auto& line : support::ReadTrace(trace)) {
      const std::string event = line.value("event", "");
      if (event == "boss_met" || event == "boss_died" || event == "boss_win" || event == "level_complete" ||
          event == "hero_died") {
        order.push_back(event);
      }
      if (event == "boss_met") {
        EXPECT_EQ(line.value("kind", ""), c.kind);
      }
      if (event == "boss_hurt") hitsLeft.push_back(line.value("hits", -1));
      if (event == "boss_died") {
        ++died;
        diedAt = line.value("t", -1.0f);
      }
      if (event == "boss_win") {
        winAt = line.value("t", -1.0f);
        EXPECT_EQ(line.value("level", 0), c.level) << "booked against the boss level";
      }
      if (event == "level_rated") rated = line;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"boss_met", "boss_died", "boss_win", "level_complete"}));
    std::vector<int> expected;
    for (int h = c.hits - 1; h >= 0; --h) expected.push_back(h);
    EXPECT_EQ(hitsLeft, expected);
    EXPECT_EQ(died, 1);
    EXPECT_NEAR(winAt - diedAt, 3.0f, 0.1f);
    if (!c.rated) {
      EXPECT_TRUE(rated.is_null()) << "event levels keep no stars";
      continue;
    }
    ASSERT_TRUE(rated.is_object());
    EXPECT_EQ(rated.value("level", 0), c.level);
    EXPECT_GE(rated.value("stars", 0), 1);
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(data / "brumo.db");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt(std::to_string(c.level), -1), rated.value("stars", 0));
  }
}

}  // namespace
}  // namespace bosstest
