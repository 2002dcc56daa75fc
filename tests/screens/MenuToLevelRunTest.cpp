// The built game from a plain start, played by an input script: the splash, the menu's Play,
// a locked level of world 2 on the map (the stars still needed for 2 s), then level 1 behind an
// interstitial; and the back key on the map returning to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace {

// Screen points (origin bottom left) on the 1280 x 720 headless screen.
constexpr const char* kCloseFreeGift = "920 530";  // the gift the menu suggests once per run
constexpr const char* kPlay = "640 300";
constexpr const char* kNextPage = "1230 360";
constexpr const char* kPreviousPage = "50 360";
constexpr const char* kFifthButton = "1040 510";  // level 5 on page 1, level 25 on page 2
constexpr const char* kFirstButton = "240 510";

// The trace of a finished run, one JSON object per line in the order written. The game runs in a
// process of its own, so tests cannot look at its objects; they compare the frames and fields of
// traced events instead.
struct ScriptRun {
  std::vector<nlohmann::json> trace;
  std::vector<nlohmann::json> Events(const std::string& event) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : trace) {
      if (line.value("event", "") == event) found.push_back(line);
    }
    return found;
  }
  // Without a key this is the first event of that name, with one the first whose field equals the
  // value. A result of -1 means no match: asking for level_started with level 25 gives -1 when
  // only level 1 was started.
  int FirstFrame(const std::string& event, const std::string& key = "", const nlohmann::json& value = nullptr) const {
    for (const auto& e : Events(event)) {
      if (key.empty() || e.value(key, nlohmann::json()) == value) return e.value("frame", -1);
    }
    return -1;
  }
};

ScriptRun PlayScript(const support::TempDir& dir, const std::string& script, int seconds) {
  const std::filesystem::path file = dir / "script.txt";
  // The unnamed stream closes at the end of this statement, so the whole script is on disk before
  // the game starts.
  std::ofstream(file) << script;
  const std::string trace = (dir / "trace.jsonl").string();
  support::ProcessResult r = support::RunHeadless(
      dir / "data", {"--input", file.string(), "--seconds", std::to_string(seconds), "--seed", "7", "--trace", trace});
  // A fatal ASSERT needs a function returning void, so a failed run is only noted here and the
  // trace is still read.
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return ScriptRun{support::ReadTrace(trace)};
}

TEST(MenuToLevelRunTest, PlayThenALockedLevelThenLevel1) {
  support::TempDir dir;
  // Each line starts with the frame it acts on. The 160 frames between the locked level and the
  // page back outlast the 120 of the stars notice, and the last click, at frame 800 or 13.3 s,
  // falls well inside the 16 s run.
  const std::string script = std::string("400 click ") + kCloseFreeGift + "\n430 click " + kPlay + "\n560 click " +
                             kNextPage + "\n600 click " + kFifthButton + "\n760 click " + kPreviousPage +
                             "\n800 click " + kFirstButton + "\n";
  const ScriptRun run = PlayScript(dir, script, 16);

  const int menu = run.FirstFrame("scene_loaded", "scene", "mainMenu");
  const int map = run.FirstFrame("map_opened");
  ASSERT_GT(menu, 0) << "a plain start runs the splash into the menu";
  ASSERT_GT(map, menu);

  const auto pressed = run.Events("level_button");
  ASSERT_EQ(pressed.size(), 2u);
  EXPECT_EQ(pressed[0].value("level", 0), 25);
  EXPECT_TRUE(pressed[0].value("locked", false));
  EXPECT_EQ(pressed[1].value("level", 0), 1);
  // Each fallback is the opposite of the expected value, so a missing field cannot pass.
  EXPECT_FALSE(pressed[1].value("locked", true));

  const auto needed = run.Events("stars_needed");
  ASSERT_EQ(needed.size(), 1u);
  EXPECT_EQ(needed[0].value("missing", 0), 30) << "no stars yet, the first gate is 30";
  const int hidden = run.FirstFrame("notice_hidden", "name", "StarCollect");
  EXPECT_EQ(hidden - needed[0].value("frame", 0), 120) << "2 s at 60 frames a second";

  const int asked = run.FirstFrame("ad_requested", "placement", "LoadNextMapMenu");
  const int started = run.FirstFrame("level_started", "level", 1);
  // Needed for the comparison below, which a request that never came, at -1, would otherwise
  // satisfy.
  ASSERT_GT(asked, 0);
  EXPECT_GT(started, asked) << "the level starts once the interstitial is done";
  EXPECT_EQ(run.FirstFrame("level_started", "level", 25), -1);
}

TEST(MenuToLevelRunTest, BackKeyOnTheMapReturnsToTheMenu) {
  support::TempDir dir;
  const std::string script =
      std::string("400 click ") + kCloseFreeGift + "\n430 click " + kPlay + "\n520 tap back\n";
  // Ten seconds are 600 frames, which leaves 80 after the back key for the menu to load.
  const ScriptRun run = PlayScript(dir, script, 10);
  const int map = run.FirstFrame("map_opened");
  ASSERT_GT(map, 0);
  int menuAgain = -1;
  for (const auto& e : run.Events("scene_loaded")) {
    // The menu's first load comes before the map, so only a later one counts as the return.
    if (e.value("scene", "") == "mainMenu" && e.value("frame", 0) > map) menuAgain = e.value("frame", 0);
  }
  EXPECT_GT(menuAgain, map);
  EXPECT_EQ(run.Events("menu_popup").size(), 2u) << "the free gift is suggested once per run, not again";
}

}  // namespace
