// The secret areas played by their input scripts in the built game: level 1's pipe down into the
// underground room and its exit pipe back to the spawn pipe, with the camera on the hero; level 3's
// balloon up into the sky area, its exit, and the flag pole after.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace worldtest {
namespace {

// The `order` list holds just the watched event names, for comparing the sequence, while `lines`
// keeps the whole trace so that the fields of any event can be looked up afterwards.
struct ScriptRun {
  std::vector<std::string> order;
  std::vector<nlohmann::json> lines;
  // Returns the first line with that event, or a null value when there is none. Calling value() on
  // a null throws in this JSON library, so the tests check is_object() before they read fields.
  nlohmann::json Find(const std::string& event) const {
    for (const auto& l : lines) {
      if (l.value("event", "") == event) return l;
    }
    return nlohmann::json();
  }
};

// The script's run, with the events named in `watched` in the order they came.
ScriptRun Play(int level, const std::string& script, int seconds, const std::vector<std::string>& watched) {
  // Holds both the run's data and its trace. The trace is read into the result before this
  // directory object goes out of scope.
  support::TempDir dir;
  const std::string trace = (dir / "run.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  support::ProcessResult r =
      support::RunHeadless(dir / "data", {"--level", std::to_string(level), "--input", assets + "/Scripts/" + script,
                                          "--seconds", std::to_string(seconds), "--seed", "7", "--trace", trace});
  // A failed exit is recorded but does not stop the function, so the trace is still read and the
  // test can also show how far the run got.
  EXPECT_EQ(r.exitCode, 0) << r.err;
  ScriptRun run;
  for (const auto& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    // Repeated events are kept, one entry for each time they came; the balloon test depends on
    // seeing its event twice.
    for (const std::string& w : watched) {
      if (event == w) run.order.push_back(event);
    }
    run.lines.push_back(line);
  }
  return run;
}

TEST(SecretAreasRunTest, Level1PipeLeadsIntoTheRoomAndItsExitBackToTheSpawnPipe) {
  const ScriptRun run = Play(1, "level1_secret.txt", 32,
                       {"pipe_enter", "pipe_arrived", "pipe_exit", "pipe_exit_done", "hero_died", "level_rated"});
  // The whole sequence is compared, and hero_died is watched without being expected, so a death
  // anywhere in the run fails the test.
  EXPECT_EQ(run.order, (std::vector<std::string>{"pipe_enter", "pipe_arrived", "pipe_exit", "pipe_exit_done",
                                                 "level_rated"}));
  const nlohmann::json enter = run.Find("pipe_enter");
  const nlohmann::json arrived = run.Find("pipe_arrived");
  const nlohmann::json exit = run.Find("pipe_exit");
  const nlohmann::json done = run.Find("pipe_exit_done");
  ASSERT_TRUE(enter.is_object() && arrived.is_object() && exit.is_object() && done.is_object());
  // The default given for each missing field here is one its check rejects, such as -1 for a
  // height of 0 or true for a flag expected to be false. A field that is absent from the trace
  // therefore fails and cannot pass by accident.
  EXPECT_NEAR(enter.value("x", 0.0f), 45.0f, 0.1f) << "on the entry pipe";
  EXPECT_NEAR(arrived.value("x", 0.0f), 110.0f, 0.01f) << "dropped into the room";
  EXPECT_FLOAT_EQ(arrived.value("y", -1.0f), 0.0f);
  EXPECT_TRUE(arrived.value("inSecretMap", false));
  EXPECT_TRUE(arrived.value("backdrop", false)) << "the room's backdrop shows";
  EXPECT_NEAR(exit.value("x", 0.0f), 129.0f, 0.1f) << "on the room's exit pipe";
  EXPECT_NEAR(done.value("x", 0.0f), 83.0f, 0.01f) << "out of the spawn pipe";
  EXPECT_FALSE(done.value("inSecretMap", true));
  EXPECT_LT(std::fabs(done.value("cameraX", 0.0f) - 83.0f), 1.0f) << "the camera came back with the hero";
}

TEST(SecretAreasRunTest, Level3BalloonRideUpToTheSkyAreaAndBackToThePole) {
  const ScriptRun run = Play(3, "level3_sky.txt", 22,
                       {"balloon", "sky_arrived", "sky_exit", "hero_died", "pole_bonus", "level_rated",
                        "castle_finish"});
  EXPECT_EQ(run.order, (std::vector<std::string>{"balloon", "balloon", "sky_arrived", "sky_exit", "pole_bonus",
                                                 "level_rated", "castle_finish"}));
  // Find() would return just the first balloon event, so the steps are gathered from all lines to
  // check that the launch comes before the grab.
  std::vector<std::string> steps;
  for (const auto& l : run.lines) {
    if (l.value("event", "") == "balloon") steps.push_back(l.value("step", ""));
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"launched", "grabbed"}));
  const nlohmann::json loaded = run.Find("level_loaded");
  ASSERT_TRUE(loaded.is_object());
  EXPECT_EQ(loaded.value("typeUnderMap", 0), 4);
  const nlohmann::json arrived = run.Find("sky_arrived");
  ASSERT_TRUE(arrived.is_object());
  EXPECT_GT(arrived.value("x", 0.0f), 60.0f) << "the sky area lies beyond the finish";
}

}  // namespace
}  // namespace worldtest
