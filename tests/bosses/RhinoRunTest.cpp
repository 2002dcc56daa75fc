// The castle rhino fights played by their input scripts in the built game: the rhino wakes when the
// hero enters the arena, charges from wall to wall, loses a hit to each stomp on its head with a
// 1.4 s blink on the dead layer, dies once, and 2 s later the level is rated and its stars are in
// the run's store.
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

struct RhinoRun {
  int level;
  const char* script;
  const char* seconds;
  const char* kind;
  int stomps;
};

TEST(RhinoRunTest, ScriptStompsTheRhinoToDeathAndTheStarsAreStored) {
  for (const RhinoRun& c : {RhinoRun{10, "level10_rhino.txt", "26", "RHINO", 3},
                            RhinoRun{30, "level30_rhino.txt", "28", "RHINO_ANGRI", 4}}) {
    SCOPED_TRACE(c.level);
    support::TempDir dir;
    const std::string trace = (dir / "rhino.jsonl").string();
    const std::string assets = BRUMO_ASSETS_DIR;
    const std::filesystem::path data = dir / "data";
    support::ProcessResult r =
        support::RunHeadless(data, {"--level", std::to_string(c.level), "--input", assets + "/Scripts/" + c.script,
                                    "--seconds", c.seconds, "--seed", "7", "--trace", trace});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    std::vector<std::string> order;
    std::vector<float> fills, turnXs;
    std::vector<std::string> facings;
    std::vector<int> hurtFrames, blinkFrames, blinkEndFrames;
    int died = 0;
    bool bar = false;
    std::string kind;
    float diedAt = -1.0f, completedAt = -1.0f;
    nlohmann::json rated;
    for (const auto& line : support::ReadTrace(trace)) {
      const std::string event = line.value("event", "");
      const int frame = line.value("frame", -1);
      if (event == "boss_arena" || event == "boss_met" || event == "rhino_charge" || event == "rhino_turn" ||
          event == "boss_hurt" || event == "boss_died" || event == "level_rated" || event == "level_complete" ||
          event == "hero_died") {
        if (order.empty() || order.back() != event) order.push_back(event);
      }
      if (event == "boss_met") {
        bar = line.value("bar", false);
        kind = line.value("kind", "");
      }
      if (event == "rhino_turn") {
        turnXs.push_back(line.value("x", 0.0f));
        facings.push_back(line.value("facing", ""));
      }
      if (event == "boss_hurt") {
        fills.push_back(line.value("fill", -1.0f));
        hurtFrames.push_back(frame);
      }
      if (event == "rhino_blink" && line.value("layer", 0) == 23 && line.value("zone", "") == "head") {
        blinkFrames.push_back(frame);
      }
      if (event == "rhino_blink_end") blinkEndFrames.push_back(frame);
      if (event == "boss_died") {
        ++died;
        diedAt = line.value("t", -1.0f);
      }
      if (event == "level_rated") rated = line;
      if (event == "level_complete") completedAt = line.value("t", -1.0f);
    }

    const auto at = [&order](const std::string& e) { return std::find(order.begin(), order.end(), e) - order.begin(); };
    EXPECT_LT(at("boss_arena"), at("boss_met"));
    EXPECT_LT(at("boss_met"), at("rhino_charge"));
    EXPECT_LT(at("rhino_charge"), at("rhino_turn"));
    EXPECT_LT(at("rhino_turn"), at("boss_hurt"));
    EXPECT_LT(at("boss_hurt"), at("boss_died"));
    EXPECT_LT(at("boss_died"), at("level_rated"));
    EXPECT_LT(at("level_rated"), at("level_complete"));
    EXPECT_EQ(at("hero_died"), static_cast<long>(order.size())) << "the hero lives through it";
    EXPECT_TRUE(bar) << "the health bar is shown at the meeting";
    EXPECT_EQ(kind, c.kind);

    // Wall to wall: the turns alternate, at the arena wall's foot and at the right wall.
    ASSERT_GE(turnXs.size(), 3u);
    for (std::size_t i = 0; i < turnXs.size(); ++i) {
      const bool atLeftWall = i % 2 == 0;
      EXPECT_EQ(facings[i], atLeftWall ? "right" : "left") << i;
      EXPECT_NEAR(turnXs[i], atLeftWall ? 21.0f : 30.0f, 0.25f) << i;
    }

    // One blink for each stomp, starting with it and ending 1.4 s later.
    ASSERT_EQ(fills.size(), static_cast<std::size_t>(c.stomps));
    for (int i = 0; i < c.stomps; ++i) {
      EXPECT_NEAR(fills[i], static_cast<float>(c.stomps - 1 - i) / static_cast<float>(c.stomps), 1e-5f) << i;
    }
    ASSERT_EQ(blinkFrames, hurtFrames);
    ASSERT_EQ(blinkEndFrames.size(), blinkFrames.size());
    for (std::size_t i = 0; i < blinkFrames.size(); ++i) {
      EXPECT_NEAR((blinkEndFrames[i] - blinkFrames[i]) / 60.0f, 1.4f, 0.05f) << i;
    }

    EXPECT_EQ(died, 1);
    EXPECT_NEAR(completedAt - diedAt, 2.0f, 0.1f);
    ASSERT_TRUE(rated.is_object());
    EXPECT_EQ(rated.value("level", 0), c.level);
    EXPECT_GE(rated.value("stars", 0), 1);
    EXPECT_TRUE(rated.value("stored", false));
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(data / "brumo.db");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt(std::to_string(c.level), -1), rated.value("stars", 0));
  }
}

}  // namespace
}  // namespace bosstest
