// The checkpoint interstitial in the built game, Level1 played headless to the castle: with a
// filling network it shows over a held game and everything comes back when it closes; with the
// default settings its "failed" outcome comes 88 ms later and nothing stays held.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace adstest {
namespace {

// Runs the built game as a process of its own, with a scripted input, and judges it by the JSON
// lines of its trace. PlayLevel1 builds the command line, waits for the exit and folds the trace
// into an AdRun; Events then gives the order of the ad lines and Find the details of one of them.
// The two tests differ in settings and script: one has a network that fills, the other uses the
// defaults.
struct AdRun {
  std::vector<nlohmann::json> ads;  // the ad road's lines, in order
  bool castle = false;
  bool died = false;
};

// The fixed seed and the input script make runs comparable. A bad exit code is recorded as a
// failure but does not stop the reading of the trace.
AdRun PlayLevel1(const std::string& settings, const std::string& script) {
  // Holds both the game's data and the trace, so a run does not see the saves of another. The
  // lines are copied into the result before the directory goes out of scope.
  support::TempDir dir;
  const std::string trace = (dir / "level1.jsonl").string();
  const std::string assets = BRUMO_ASSETS_DIR;
  support::ProcessResult r = support::RunProcess(
      BRUMO_EXE, {"--headless", "--data-dir", (dir / "data").string(), "--settings", assets + "/settings/" + settings,
                  "--level", "1", "--input", assets + "/Scripts/" + script, "--seconds", "40", "--seed", "7", "--trace",
                  trace});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  AdRun run;
  for (const nlohmann::json& line : support::ReadTrace(trace)) {
    const std::string event = line.value("event", "");
    if (event.starts_with("ad_") || event == "please_wait") run.ads.push_back(line);
    // Once seen, the flag stays set whatever lines follow.
    run.castle = run.castle || event == "castle_finish";
    run.died = run.died || event == "hero_died";
  }
  return run;
}

std::vector<std::string> Events(const AdRun& run) {
  std::vector<std::string> names;
  for (const nlohmann::json& line : run.ads) names.push_back(line.value("event", ""));
  return names;
}

// Returns the first match, as a reference into the run, which must therefore outlive it. Without a
// match it gives a null value, static so that the reference stays valid; reading a field from it
// with value() throws, so a missing event fails the test.
const nlohmann::json& Find(const AdRun& run, const std::string& event) {
  static const nlohmann::json none;
  for (const nlohmann::json& line : run.ads) {
    if (line.value("event", "") == event) return line;
  }
  return none;
}

TEST(AdsLevelRunTest, WithAFillingNetworkTheCheckpointShowsAnInterstitialAndTheLevelGoesOn) {
  const AdRun run = PlayLevel1("ads-fill.json", "level1_finish_ads.txt");
  EXPECT_EQ(Events(run), (std::vector<std::string>{"please_wait", "ad_requested", "ad_pause", "ad_shown", "ad_result",
                                                   "ad_resume", "please_wait"}));
  EXPECT_EQ(Find(run, "ad_requested").value("placement", ""), "InterInGame");
  // The fallbacks in these checks are chosen to fail: a line without its "timeScale",
  // "musicResumed" or "countDownHeld" field does not pass by accident.
  EXPECT_EQ(Find(run, "ad_shown").value("timeScale", -1.0), 0.0);
  EXPECT_TRUE(Find(run, "ad_resume").value("musicResumed", false));
  EXPECT_FALSE(Find(run, "ad_resume").value("countDownHeld", true));
  const nlohmann::json& result = Find(run, "ad_result");
  EXPECT_EQ(result.value("result", ""), "closed");
  EXPECT_EQ(result.value("network", ""), "ironsource");
  EXPECT_EQ(result.value("timeScale", 0.0), 1.0);
  // 2 s at 60 frames a second are 120 frames.
  EXPECT_GE(result.value("frame", 0) - Find(run, "ad_shown").value("frame", 0), 120) << "the 2 s ad ran its time";
  EXPECT_TRUE(run.castle);
  EXPECT_FALSE(run.died);
}

TEST(AdsLevelRunTest, WithTheDefaultSettingsTheCheckpointFailsLaterAndNothingStaysHeld) {
  const AdRun run = PlayLevel1("default.json", "level1_finish.txt");
  // No pause, show or resume line: without an ad the overlay goes up and comes down around the
  // request and its result.
  EXPECT_EQ(Events(run), (std::vector<std::string>{"please_wait", "ad_requested", "ad_result", "please_wait"}));
  const nlohmann::json& result = Find(run, "ad_result");
  EXPECT_EQ(result.value("result", ""), "failed");
  EXPECT_EQ(result.value("timeScale", 0.0), 1.0);
  const double waited = result.value("t", 0.0) - Find(run, "ad_requested").value("t", 0.0);
  // Only a lower bound, since the outcome is delivered on a frame and so may come a little after
  // 88 ms.
  EXPECT_GE(waited, 0.088);
  EXPECT_TRUE(run.castle);
}

}  // namespace
}  // namespace adstest
