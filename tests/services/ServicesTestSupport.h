#pragma once
// What the services' tests share: a headless game with its own record directory, and ways to
// bring the remote configuration up against a server file and read back what the analytics and
// attribution stand-ins recorded.
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/SdkOutput.h"
#include "services/RemoteConfigManager.h"
#include "tests/platform/sdk/SdkTestSupport.h"

namespace support {

class ServicesTest : public SdkTest {
 protected:
  // The server answers with this JSON object, after `latency` seconds of the game's real time.
  void ServeRemote(const std::string& json, double latency = 0.0) {
    const std::filesystem::path file = DataDir() / "remote.json";
    std::ofstream(file) << json;
    sdk::RemoteConfig::Configure(sdk::RemoteConfigBehaviour{file.string(), "", latency, false});
  }
  // The start-up's order: table, ready flag, hand-over and fetch; then frames until the fetch
  // completed and its activation went through.
  void StartRemoteConfig() {
    RemoteConfigManager::InitDefaultsDicAwake();
    RemoteConfigManager::isFirebaseInitialized = true;
    RemoteConfigManager::InitializeRemoteConfig();
    ASSERT_TRUE(FramesUntil([] { return RemoteConfigManager::firebaseFectchComplete.load(); }));
    Frames(1);
  }

  // The analytics events recorded so far.
  static std::vector<nlohmann::json> Events() {
    std::vector<nlohmann::json> events;
    for (const nlohmann::json& line : sdk::Analytics::Recorded()) {
      if (line.value("type", "") == "event") events.push_back(line);
    }
    return events;
  }
  // An event's parameters as (name, value) pairs, in order.
  static std::vector<std::pair<std::string, nlohmann::json>> Params(const nlohmann::json& event) {
    std::vector<std::pair<std::string, nlohmann::json>> params;
    for (const nlohmann::json& p : event.at("parameters")) params.emplace_back(p.at("name"), p.at("value"));
    return params;
  }
  static std::vector<nlohmann::json> AttributionEvents() { return sdk::SdkOutput::Read(sdk::Attribution::kFile); }
};

}  // namespace support
