// The analytics and remote-configuration platform stand-in: dependency check and repair,
// remote values, analytics lines, messaging and deep links, each on the thread it belongs to.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <thread>

#include "platform/device/Settings.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/AppPlatform.h"
#include "platform/sdk/Messaging.h"
#include "platform/sdk/RemoteConfig.h"
#include "tests/platform/net/LoopbackServer.h"
#include "tests/platform/sdk/SdkTestSupport.h"

namespace {

using sdk::DependencyStatus;
using sdk::FetchStatus;
using sdk::RemoteConfig;
using sdk::ValueSource;

// Adds to SdkTest a file of remote values in the data directory and a record of how and where a
// fetch ended. gtest builds a new fixture object for each test, so `fetched` starts empty every
// time; a test that fetches more than once has to reset it itself.
class AnalyticsPlatformTest : public support::SdkTest {
 protected:
  // The stream is a temporary that closes at the end of its statement, so the text is on disk
  // before Configure names the file. A second call replaces the earlier contents.
  void WriteServerFile(const std::string& text, double latency) {
    std::ofstream(DataDir() / "remote.json") << text;
    RemoteConfig::Configure(sdk::RemoteConfigBehaviour{(DataDir() / "remote.json").string(), "", latency, false});
  }
  // Stays empty until the callback has run, which keeps "no answer yet" apart from a reported
  // failure.
  std::optional<FetchStatus> fetched;
  // Starts at the value the tests reject, so a callback that never ran cannot pass for one that
  // ran off the main thread.
  bool fetchedOnMain = true;
  // The returned function keeps `this` and writes both fields without a lock. The tests read them
  // after Frames, which waits for the worker to go idle first.
  std::function<void(FetchStatus)> FetchRecorder() {
    return [this](FetchStatus status) {
      fetchedOnMain = engine::MainThread::IsCurrent();
      fetched = status;
    };
  }
};

TEST_F(AnalyticsPlatformTest, DependencyCheckAnswersOnTheMainThreadInALaterFrame) {
  std::optional<DependencyStatus> answer;
  bool onMain = false;
  sdk::AppPlatform::CheckDependenciesAsync([&](DependencyStatus s) {
    answer = s;
    onMain = engine::MainThread::IsCurrent();
  });
  // Even a status known in advance is not delivered inside the call: the answer needs one stepped
  // frame.
  EXPECT_FALSE(answer.has_value());
  Frames(1);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, DependencyStatus::Available);
  EXPECT_TRUE(onMain);
  EXPECT_EQ(sdk::AppPlatform::DefaultInstance().name, "[DEFAULT]");
}

TEST_F(AnalyticsPlatformTest, RepairRunsItsContinuationAndTheSecondCheckOnTheWorker) {
  struct Case {
    DependencyStatus afterRepair;
  };
  for (DependencyStatus after : {DependencyStatus::Available, DependencyStatus::UnavailableOther}) {
    // The repair count starts again here, which is why both passes expect exactly 1 below.
    sdk::AppPlatform::Reset();
    sdk::AppPlatform::Configure({DependencyStatus::UnavailableUpdateRequired, after, 0.0});
    std::optional<DependencyStatus> first;
    std::optional<DependencyStatus> second;
    bool secondOnMain = true;
    // Both callbacks hold references to locals of this pass, so they have to finish within the two
    // frames stepped below.
    sdk::AppPlatform::CheckDependenciesAsync([&](DependencyStatus s) {
      first = s;
      sdk::AppPlatform::FixDependenciesAsync([&] {
        secondOnMain = engine::MainThread::IsCurrent();
        // The direct check is called from inside the repair's continuation. It must already see
        // the status after the repair, whether the repair helped or not.
        second = sdk::AppPlatform::CheckDependencies();
      });
    });
    Frames(2);
    // An empty optional compares unequal to every status, so a callback that never ran fails here
    // without being dereferenced.
    EXPECT_EQ(first, DependencyStatus::UnavailableUpdateRequired);
    EXPECT_EQ(second, after);
    EXPECT_FALSE(secondOnMain);
    EXPECT_EQ(sdk::AppPlatform::RepairCount(), 1);
  }
}

TEST_F(AnalyticsPlatformTest, ValuesComeFromTheServerElseTheInAppDefaultElseThePlatform) {
  // One default for each accepted type. The 32-bit 360 and the 64-bit 43200 are both read back
  // through LongValue.
  RemoteConfig::SetDefaultsAsync({{"level_duration", std::int32_t{360}},
                                  {"free_lucky_spin_interval_seconds", std::int64_t{43200}},
                                  {"enable_event", true},
                                  {"kpi_threshold", 0.01},
                                  {"latest_version", std::string("1.0.0")}});
  EXPECT_EQ(RemoteConfig::GetValue("level_duration").LongValue(), 360);
  EXPECT_EQ(RemoteConfig::GetValue("free_lucky_spin_interval_seconds").LongValue(), 43200);
  EXPECT_TRUE(RemoteConfig::GetValue("enable_event").BooleanValue());
  EXPECT_DOUBLE_EQ(RemoteConfig::GetValue("kpi_threshold").DoubleValue(), 0.01);
  EXPECT_EQ(RemoteConfig::GetValue("latest_version").StringValue(), "1.0.0");
  EXPECT_EQ(RemoteConfig::GetValue("latest_version").source, ValueSource::Default);
  // A key with neither a server value nor a default still gives a usable value: source Static,
  // read as 0, false or empty text.
  const sdk::ConfigValue none = RemoteConfig::GetValue("no_such_key");
  EXPECT_EQ(none.source, ValueSource::Static);
  EXPECT_EQ(none.LongValue(), 0);
  EXPECT_FALSE(none.BooleanValue());
  EXPECT_EQ(none.StringValue(), "");

  // Each entry covers one case: a number replaces a default, a flag flips from true to false, a
  // nested object comes back as JSON text, and null counts as no value at all.
  WriteServerFile(R"({"level_duration": 200, "enable_event": false, "ads_config": {"interInterval": 25}, "gone": null})", 0.5);
  RemoteConfig::FetchAsync(std::chrono::seconds(0), FetchRecorder());
  // 0.4 s is 24 frames, short of the 0.5 s latency. The 12 frames stepped next bring the total to
  // 0.6 s, past it.
  Seconds(0.4);
  EXPECT_FALSE(fetched.has_value()) << "answered before its latency";
  Seconds(0.2);
  ASSERT_EQ(fetched, FetchStatus::Success);
  // Unlike the dependency check, a fetch completes off the main thread, so a caller that touches
  // main-thread state has to hand the result over.
  EXPECT_FALSE(fetchedOnMain);
  EXPECT_EQ(RemoteConfig::GetValue("level_duration").LongValue(), 360) << "fetched values wait for activation";
  std::optional<bool> activated;
  RemoteConfig::ActivateAsync([&](bool a) { activated = a; });
  Frames(1);
  EXPECT_EQ(activated, true);
  EXPECT_EQ(RemoteConfig::GetValue("level_duration").LongValue(), 200);
  EXPECT_EQ(RemoteConfig::GetValue("level_duration").source, ValueSource::Remote);
  EXPECT_FALSE(RemoteConfig::GetValue("enable_event").BooleanValue());
  // Parsed before comparing, so the spacing of the stored JSON text does not matter.
  EXPECT_EQ(nlohmann::json::parse(RemoteConfig::GetValue("ads_config").StringValue())["interInterval"], 25);
  EXPECT_EQ(RemoteConfig::GetValue("latest_version").StringValue(), "1.0.0");  // no server value
  EXPECT_EQ(RemoteConfig::GetValue("gone").source, ValueSource::Static);
}

TEST_F(AnalyticsPlatformTest, AFailedFetchLeavesTheActiveValuesAndStillCompletes) {
  // The value that has to stay in force after each failure below.
  RemoteConfig::SetDefaultsAsync({{"shoot_price", std::int32_t{30}}});
  // The behaviour fields are the file, the address, the latency and a forced failure. The last
  // address is not a loopback one and has to fail within two frames like the others.
  const std::vector<std::pair<std::string, sdk::RemoteConfigBehaviour>> cases{
      {"configured failure", {"", "", 0.0, true}},
      {"missing file", {(DataDir() / "none.json").string(), "", 0.0, false}},
      {"not an object", {"", "", 0.0, false}},
      {"not loopback", {"", "http://192.0.2.1/config", 0.0, false}},
  };
  for (const auto& [name, behaviour] : cases) {
    // Without this the previous case's Failure would satisfy the check for the current one.
    fetched.reset();
    // Valid JSON, but an array where an object is needed. WriteServerFile configures this case, so
    // the behaviour in its table row is not used.
    if (name == "not an object") {
      WriteServerFile("[1, 2]", 0.0);
    } else {
      RemoteConfig::Configure(behaviour);
    }
    RemoteConfig::FetchAsync(std::chrono::seconds(0), FetchRecorder());
    Frames(2);
    EXPECT_EQ(fetched, FetchStatus::Failure) << name;
    EXPECT_FALSE(fetchedOnMain) << name;
    // Activating after a failed fetch must not clear or replace what was active.
    RemoteConfig::ActivateAsync();
    EXPECT_EQ(RemoteConfig::GetValue("shoot_price").LongValue(), 30) << name;
  }
  // Failed fetches count too: one for each of the four cases.
  EXPECT_EQ(RemoteConfig::FetchCount(), 4);
}

TEST_F(AnalyticsPlatformTest, ValuesCanBeServedFromALoopbackAddress) {
  support::LoopbackServer server;
  // Here the values sit under "entries" and the number is written as text, while the file in the
  // earlier test had them at the top level. Both forms are read, and "12" converts to 12.
  server.AnswerAll([](const support::RecordedRequest&, support::Reply& reply) {
    reply.body = R"({"entries": {"timer_free_gift": "12"}})";
  });
  RemoteConfig::Configure(sdk::RemoteConfigBehaviour{"", server.BaseUrl() + "/config", 0.0, false});
  RemoteConfig::FetchAsync(std::chrono::seconds(0), FetchRecorder());
  // The answer comes over a real socket, so no fixed number of frames is sure to be enough; the
  // helper gives up after five seconds.
  ASSERT_TRUE(FramesUntil([&] { return fetched.has_value(); }));
  EXPECT_EQ(*fetched, FetchStatus::Success);
  EXPECT_FALSE(fetchedOnMain);
  RemoteConfig::ActivateAsync();
  EXPECT_EQ(RemoteConfig::GetValue("timer_free_gift").LongValue(), 12);
  EXPECT_EQ(server.Recorded().at(0).path, "/config");
}

TEST_F(AnalyticsPlatformTest, TextsConvertAsTheServiceConvertsThem) {
  struct Case {
    std::string text;
    std::int64_t asLong;
    bool asBool;
    double asDouble;
  };
  // "2.9" loses its fraction as a long but keeps it as a double, and "42" is not true although it
  // is non-zero. Text that is no number gives 0 instead of an error. The last row does not fit in
  // 32 bits.
  const std::vector<Case> cases{
      {"42", 42, false, 42.0},      {"-7", -7, false, -7.0},   {"2.9", 2, false, 2.9},
      {"true", 0, true, 0.0},       {"1", 1, true, 1.0},       {"YES", 0, true, 0.0},
      {"false", 0, false, 0.0},     {"abc", 0, false, 0.0},    {"", 0, false, 0.0},
      {"9999999999999", 9999999999999, false, 9999999999999.0},
  };
  for (const Case& c : cases) {
    const sdk::ConfigValue v{c.text, ValueSource::Remote};
    EXPECT_EQ(v.LongValue(), c.asLong) << c.text;
    EXPECT_EQ(v.BooleanValue(), c.asBool) << c.text;
    EXPECT_DOUBLE_EQ(v.DoubleValue(), c.asDouble) << c.text;
  }
}

TEST_F(AnalyticsPlatformTest, RemoteSettingsNameAFileBesideTheSettingsFile) {
  // The deployment file below names this one without a folder, so it is found only if the name is
  // resolved against the deployment file's own directory.
  std::ofstream(DataDir() / "server.json") << R"({"popup_vip_first_level": 5})";
  std::ofstream(DataDir() / "deploy.json")
      << R"({"standIns": {"remoteConfig": {"file": "server.json", "latencySeconds": 0}}})";
  std::optional<engine::Settings> deployment = engine::Settings::LoadFile(DataDir() / "deploy.json");
  ASSERT_TRUE(deployment.has_value());
  engine::Settings::SetCurrent(std::move(*deployment));
  // No Configure call comes first: the fetch takes its file and latency from the current settings.
  RemoteConfig::FetchAsync(std::chrono::seconds(0), FetchRecorder());
  Frames(2);
  ASSERT_EQ(fetched, FetchStatus::Success);
  RemoteConfig::ActivateAsync();
  EXPECT_EQ(RemoteConfig::GetValue("popup_vip_first_level").LongValue(), 5);
}

TEST_F(AnalyticsPlatformTest, AnalyticsLinesKeepOrderTypesAndTheCallingThread) {
  // "True" is text and has to stay text, not turn into a JSON boolean.
  sdk::Analytics::LogEvent("stage_end", {{"level", 7}, {"pass", "True"}, {"duration_seconds", std::int64_t{95}},
                                         {"ad_revenue", 0.25}});
  sdk::Analytics::SetUserProperty("session_id", "ss0:dfi0:d0");
  // Joined before the next event is logged, so the user id is certain to be the third line.
  std::thread([] { sdk::Analytics::SetUserId("1234"); }).join();
  sdk::Analytics::LogEvent("start_scene");
  const std::vector<nlohmann::json> lines = sdk::Analytics::Recorded();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["type"], "event");
  EXPECT_EQ(lines[0]["name"], "stage_end");
  const nlohmann::json expected = nlohmann::json::parse(
      R"([{"name":"level","value":7},{"name":"pass","value":"True"},{"name":"duration_seconds","value":95},{"name":"ad_revenue","value":0.25}])");
  // Parameters are a list of name and value pairs, and JSON arrays compare in order, so a
  // reordering would fail as well.
  EXPECT_EQ(lines[0]["parameters"], expected);
  EXPECT_TRUE(lines[0]["mainThread"]);
  EXPECT_TRUE(lines[0].contains("time"));
  EXPECT_EQ(lines[1]["type"], "userProperty");
  EXPECT_EQ(lines[1]["value"], "ss0:dfi0:d0");
  EXPECT_EQ(lines[2]["type"], "userId");
  EXPECT_FALSE(lines[2]["mainThread"]);
  EXPECT_EQ(lines[3]["parameters"], nlohmann::json::array());
  // Only events are named; the property and user id lines between them are left out.
  EXPECT_EQ(sdk::Analytics::EventNames(), (std::vector<std::string>{"stage_end", "start_scene"}));
}

TEST_F(AnalyticsPlatformTest, TokensMessagesAndLinksArriveOnTheMainThread) {
  // The link has no delay and the token waits 0.5 s. After 12 frames only the link has arrived;
  // after 24 more, 0.6 s in all, the token has too.
  engine::Settings::SetCurrent(engine::Settings(nlohmann::json{
      {"standIns", {{"messaging", {{"token", "push-1"}, {"latencySeconds", 0.5}}}, {"deepLink", {{"url", "https://l.example/?utm_source=x"}}}}}}));
  std::vector<std::string> got;
  sdk::Messaging::OnTokenReceived([&](const std::string& t) {
    got.push_back("token " + t);
    calls.Add("token");
  });
  sdk::Messaging::OnMessageReceived([&](const sdk::RemoteMessage& m) {
    got.push_back("message " + m.messageId);
    calls.Add("message");
  });
  sdk::DeepLinks::OnLinkReceived([&](const std::string& url) {
    got.push_back("link " + url);
    calls.Add("link");
  });
  Seconds(0.2);
  EXPECT_EQ(got, (std::vector<std::string>{"link https://l.example/?utm_source=x"}));
  Seconds(0.4);
  sdk::Messaging::SimulateMessage({"sender", "m-1", {}});
  // Raised on another thread, yet the handler must run on the main thread in the next frame, after
  // the message that was simulated before it.
  std::thread([] { sdk::DeepLinks::SimulateLink("https://l.example/two"); }).join();
  Frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"link https://l.example/?utm_source=x", "token push-1", "message m-1",
                                           "link https://l.example/two"}));
  EXPECT_TRUE(calls.AllOnMain());
}

}  // namespace
