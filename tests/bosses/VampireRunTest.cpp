// The castle vampire fought by its input script in the built game: he wakes when the hero enters
// his hall, vanishes, flies unseen, reappears and calls two bats each pass; he is stomped only
// while seen, dies once, his bats go with him, and 2 s later the level is rated and its stars are
// in the run's store.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST(VampireRunTest, ScriptStompsTheVampireWhileSeenAndTheStarsAreStored) {
  support::TempDir dir;
  const std::string trace = (dir / "vampire.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  const std::filesystem::path data = dir / "data";
  support::ProcessResult r =
      support::RunHeadless(data, {"--level", "20", "--input", assets + "/Scripts/level20_vampire.txt", "--seconds",
                                  "39", "--seed", "7", "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::vector<std::string> order;
  std::vector<float> fills;
  std::vector<int> appearFrames, vanishFrames, hurtFrames;
  int summons = 0, bossBats = 0, died = 0, heroDied = 0, goneAfterDeath = 0;
  bool bar = false;
  float diedAt = -1.0f, completedAt = -1.0f;
  int diedFrame = -1;
  nlohmann::json rated;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    const int frame = line.value("frame", -1);
    if (event == "boss_arena" || event == "boss_met" || event == "vampire_vanish" || event == "vampire_appear" ||
        event == "vampire_summon" || event == "boss_hurt" || event == "boss_died" || event == "level_rated" ||
        event == "level_complete") {
      if (std::find(order.begin(), order.end(), event) == order.end()) order.push_back(event);
    }
    if (event == "boss_met") bar = line.value("bar", false);
    if (event == "vampire_appear") appearFrames.push_back(frame);
    if (event == "vampire_vanish") vanishFrames.push_back(frame);
    if (event == "vampire_summon") {
      ++summons;
      EXPECT_EQ(line.value("bats", 0), 2);
    }
    if (event == "bat_swoop" && line.value("boss", false)) ++bossBats;
    if (event == "boss_hurt") {
      fills.push_back(line.value("fill", -1.0f));
      hurtFrames.push_back(frame);
    }
    if (event == "boss_died") {
      ++died;
      diedAt = line.value("t", -1.0f);
      diedFrame = frame;
    }
    if (event == "bat_gone" && line.value("why", "") == "boss") {
      EXPECT_EQ(frame, diedFrame) << "the bats go at the vampire's death";
    }
    if (event == "bat_swoop" && diedFrame >= 0) ++goneAfterDeath;
    if (event == "hero_died") ++heroDied;
    if (event == "level_rated") rated = line;
    if (event == "level_complete") completedAt = line.value("t", -1.0f);
  }

  // He is stomped as he comes back, before he calls the bats of that pass.
  const std::vector<std::string> expected{"boss_arena", "boss_met",       "vampire_vanish", "vampire_appear",
                                          "boss_hurt",  "vampire_summon", "boss_died",      "level_rated",
                                          "level_complete"};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(heroDied, 0) << "the hero lives through it";
  EXPECT_TRUE(bar) << "the health bar is shown at the meeting";
  EXPECT_GE(summons, 1);
  EXPECT_EQ(bossBats, 2 * summons) << "two bats a summons";
  EXPECT_EQ(goneAfterDeath, 0) << "no bats after the death";

  // Every stomp lands while he is seen: after a reappearance and before the next vanishing (or
  // in the first 2 s, before he first vanishes).
  ASSERT_EQ(fills, (std::vector<float>{2.0f / 3.0f, 1.0f / 3.0f, 0.0f}));
  for (const int f : hurtFrames) {
    int lastAppear = -1, lastVanish = -1;
    for (const int a : appearFrames) if (a <= f) lastAppear = a;
    for (const int v : vanishFrames) if (v <= f) lastVanish = v;
    EXPECT_TRUE(lastVanish < 0 || lastAppear > lastVanish) << "hit at frame " << f << " while unseen";
  }

  EXPECT_EQ(died, 1);
  EXPECT_NEAR(completedAt - diedAt, 2.0f, 0.1f);
  ASSERT_TRUE(rated.is_object());
  EXPECT_EQ(rated.value("level", 0), 20);
  EXPECT_GE(rated.value("stars", 0), 1);
  EXPECT_TRUE(rated.value("stored", false));
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(data / "brumo.db");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("20", -1), rated.value("stars", 0));
}

}  // namespace
}  // namespace bosstest
