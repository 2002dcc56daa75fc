// Level 7 played by its input script in the built game: the first dragon notices the hero and the
// other two join the chase in the same step, they spit fireballs down at him, and he runs out of
// reach to the pole and the castle without being hurt; the level's stars are stored.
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

namespace enemytest {
namespace {

TEST(DragonRunTest, ScriptOutrunsTheDragonsAndWinsLevel7) {
  support::TempDir dir;
  const std::string trace = (dir / "level7.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  const std::filesystem::path data = dir / "data";
  support::ProcessResult r =
      support::RunHeadless(data, {"--level", "7", "--input", assets + "/Scripts/level7_dragon.txt", "--seconds",
                                  "60", "--seed", "7", "--trace", trace});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  std::vector<std::string> order;
  std::vector<nlohmann::json> wakes, shots;
  int touches = 0;
  nlohmann::json rated;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    if (event == "dragon_wake") wakes.push_back(line);
    if (event == "dragon_shot") shots.push_back(line);
    if (event == "dragon_touch") ++touches;
    if (event == "level_rated") rated = line;
    if (event == "dragon_wake" || event == "dragon_shot" || event == "pole_bonus" || event == "level_rated" ||
        event == "castle_finish" || event == "hero_died") {
      if (order.empty() || order.back() != event) order.push_back(event);
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"dragon_wake", "dragon_shot", "pole_bonus", "level_rated",
                                             "castle_finish"}));

  // One dragon notices him; the others, far along the level, start with it.
  ASSERT_EQ(wakes.size(), 3u);
  EXPECT_TRUE(wakes[0].value("first", false));
  for (std::size_t i = 1; i < wakes.size(); ++i) {
    EXPECT_FALSE(wakes[i].value("first", true));
    EXPECT_LE(wakes[i].value("frame", 0) - wakes[0].value("frame", 0), 1) << i;
    EXPECT_GT(wakes[i].value("x", 0.0f) - wakes[i].value("heroX", 0.0f), 6.0f) << "out of its own range";
  }
  EXPECT_LT(wakes[0].value("x", 0.0f) - wakes[0].value("heroX", 0.0f), 6.0f);

  // The fireballs come down at him from above, every one aimed at where he was.
  ASSERT_GE(shots.size(), 1u);
  for (const auto& s : shots) EXPECT_LT(s.value("dy", 0.0f), 0.0f);
  EXPECT_EQ(touches, 0) << "he never runs into a dragon";

  ASSERT_TRUE(rated.is_object());
  EXPECT_EQ(rated.value("level", 0), 7);
  EXPECT_TRUE(rated.value("stored", false));
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(data / "brumo.db");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("7", -1), rated.value("stars", 0));
}

}  // namespace
}  // namespace enemytest
