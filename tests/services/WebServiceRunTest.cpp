// The built game, run headless against the fake web service: the main menu's services start
// registers the install once; a refused registration is sent again at the next start, and a
// registered install sends none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/services/FakeWebService.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace {

using support::FakeWebService;

// Keeps the trace's order. A line without an "event" field reads as an empty name, so it matches
// none of the names asked for here.
std::vector<nlohmann::json> Events(const std::vector<nlohmann::json>& trace, const std::string& name) {
  std::vector<nlohmann::json> out;
  for (const nlohmann::json& line : trace) {
    if (line.value("event", "") == name) out.push_back(line);
  }
  return out;
}

TEST(WebServiceRun, TheGameRegistersOnceAndTriesAgainAtTheNextStartAfterAFailure) {
  FakeWebService web;
  support::TempDir dir;
  const std::filesystem::path settings = dir / "settings.json";
  web.WriteSettingsFile(settings);
  struct Run {
    std::string name;
    int status;  // what the service answers the registration
    int registrationsSent;
    bool registered;
  };
  // Order matters, since the runs share one data directory and each starts from what the one
  // before left there: the refused install must ask again, and the registered one must stay quiet
  // although the service would answer 200.
  const std::vector<Run> runs{
      {"first start, service busy", 503, 1, false},
      {"next start", 200, 1, true},
      {"registered install", 200, 0, false},
  };
  // The fake service lives through the three runs and its request list keeps growing, so a run's
  // own count is the difference: totals of 1, 2 and 2 give 1, 1 and 0.
  std::size_t sentBefore = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Run& run = runs[i];
    SCOPED_TRACE(run.name);
    if (run.status == 200) {
      web.Normal(FakeWebService::kRegister);
    } else {
      web.Status(FakeWebService::kRegister, run.status);
    }
    // A trace file per run keeps the events of an earlier run out of the counts below.
    const std::string trace = (dir / ("trace" + std::to_string(i) + ".jsonl")).string();
    const support::ProcessResult r =
        support::RunProcess(BRUMO_EXE, {"--headless", "--data-dir", (dir / "data").string(), "--settings", settings.string(),
                                        "--scene", "mainMenu", "--seconds", "10", "--trace", trace});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = support::ReadTrace(trace);
    const auto sent = web.Requests(FakeWebService::kRegister);
    EXPECT_EQ(sent.size() - sentBefore, static_cast<std::size_t>(run.registrationsSent));
    sentBefore = sent.size();
    // `registered` tells whether this run reports a registration, not whether the install has one,
    // hence false for the third run.
    EXPECT_EQ(Events(lines, "player_registered").size(), run.registered ? 1u : 0u);
    EXPECT_EQ(Events(lines, "player_registration_failed").size(), run.status == 200 ? 0u : 1u);
    if (run.registered) {
      EXPECT_EQ(Events(lines, "player_registered")[0]["playerId"], 1234);
    }
    // In the third run the last request is still the second run's.
    if (!sent.empty()) {
      EXPECT_EQ(sent.back().Header("pn"), "com.example.brumo");
      EXPECT_TRUE(sent.back().Json().is_object());
    }
  }
}

}  // namespace
