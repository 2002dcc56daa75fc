// The built game's plain start against a web service on the loopback host: a fresh install is
// registered once, half a second into the first scene, and counted as a new install; a second
// start with the same data registers nothing and is counted as a return.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdk/SdkOutput.h"
#include "platform/store/KeyValueStore.h"
#include "tests/services/FakeWebService.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

class StartUpRunTest : public ::testing::Test {
 protected:
  StartUpRunTest() { web.WriteSettingsFile(settingsFile, {{"packageId", "com.example.brumo.test"}}); }

  support::ProcessResult Start(const std::string& trace) {
    return support::RunProcess(BRUMO_EXE, {"--headless", "--data-dir", data.string(), "--settings", settingsFile.string(),
                                           "--seconds", "3", "--seed", "5", "--trace", trace});
  }

  std::vector<json> Lines(const std::string& file) const {
    std::vector<json> lines;
    std::ifstream in(data / file);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
  }

  std::vector<support::WebRequest> Registrations() const { return web.Requests(support::FakeWebService::kRegister); }

  support::FakeWebService web;
  support::TempDir dir;
  std::filesystem::path data = dir / "data";
  std::filesystem::path settingsFile = dir / "settings.json";
};

TEST_F(StartUpRunTest, AFreshInstallRegistersOnceAndASecondStartOnlyLogsIn) {
  const std::string first = (dir / "first.jsonl").string();
  support::ProcessResult run = Start(first);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const std::vector<support::WebRequest> posts = Registrations();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].method, "POST");
  EXPECT_EQ(posts[0].Header("pn"), "com.example.brumo.test");
  EXPECT_EQ(posts[0].Header("p"), "1");
  EXPECT_EQ(posts[0].Header("content-type"), "application/json");
  const nlohmann::ordered_json body = posts[0].Json();
  std::vector<std::string> members;
  for (auto it = body.begin(); it != body.end(); ++it) members.push_back(it.key());
  EXPECT_EQ(members, (std::vector<std::string>{"advertisingId", "name", "dModel", "dName", "dIdentifier", "dOs", "dCpuCount",
                                               "dMemory", "dLanguage", "afid"}));

  // The web services start half a second after the first frame of the first scene.
  int servicesFrame = -1, firstFrame = -1;
  for (const json& line : support::ReadTrace(first)) {
    if (line.value("event", "") != "sdk_started") continue;
    if (line.at("sdk") == "APPSFLYER") firstFrame = line.at("frame");
    if (line.at("sdk") == "TVX_SERVICES") servicesFrame = line.at("frame");
  }
  EXPECT_EQ(servicesFrame - firstFrame, 30);

  {
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(data / "brumo.db");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("zelvor_player_id", -1), 1234);
  }
  std::vector<json> attribution = Lines("attribution.jsonl");
  ASSERT_FALSE(attribution.empty());
  EXPECT_EQ(attribution.back().at("name"), "af_complete_registration");
  bool sessionProperty = false;
  for (const json& line : Lines("analytics.jsonl")) {
    if (line.value("type", "") == "userProperty" && line.value("name", "") == "session_id") {
      sessionProperty = line.at("value") == "ss0:dfi0:d0";
    }
  }
  EXPECT_TRUE(sessionProperty);

  ASSERT_EQ(Start((dir / "second.jsonl").string()).exitCode, 0);
  EXPECT_EQ(Registrations().size(), 1u) << "a registered install is not registered again";
  attribution = Lines("attribution.jsonl");
  EXPECT_EQ(attribution.back().at("name"), "af_login");
}

}  // namespace
