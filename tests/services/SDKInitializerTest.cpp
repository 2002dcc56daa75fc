// The first scene's start-up: the order and timing of the services, a service that throws, the
// platform's repair path, the visit counters across runs and days, the attribution data, deep
// links and the push token.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "platform/device/TrustedClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AppPlatform.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Messaging.h"
#include "platform/store/PlayerPrefs.h"
#include "services/GameAnalytics.h"
#include "services/RemoteConfigManager.h"
#include "services/SDKInitializer.h"
#include "services/SDKLogsPrefs.h"
#include "services/ZelvorPlayerPrefs.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using nlohmann::json;
using TarvexSDK::Core::SDKLogsPrefs;
using TarvexSDK::Core::ZelvorPlayerPrefs;

class SDKInitializerTest : public support::ServicesTest {
 protected:
  // The platform is available at once and the attribution answers without delay, so the start-up's
  // own waits are the only timing left in the tests. Tests that need another platform configure it
  // again before StartRun.
  SDKInitializerTest() {
    sdk::AppPlatform::Configure({sdk::DependencyStatus::Available, sdk::DependencyStatus::Available, 0.0});
    sdk::Attribution::Configure(NoConversion());
  }

  static sdk::AttributionBehaviour NoConversion() {
    sdk::AttributionBehaviour b;
    b.latencySeconds = 0.0;
    return b;
  }

  // The first scene of a run: the ad front end, then the start-up.
  SDKInitializer* StartRun() {
    // The ad front end must exist before the start-up object, which reaches it through
    // AdsController::Instances when the ads service has its turn.
    objects.push_back(MakeObject("AdsController"));
    Add<AdsController>(objects.back());
    objects.push_back(MakeObject("SDKInitializer"));
    startup = Add<SDKInitializer>(objects.back());
    return startup;
  }

  // What a new process on the same store starts from.
  void NextProcess() {
    // The scene objects go first and get a frame to disappear, then the statics are put back, so
    // nothing from the old run is left to write into the new one's state. PlayerPrefs is left
    // alone, which is what makes it the same install. The startup pointer is stale from here until
    // the next StartRun.
    for (engine::GameObject* go : objects) engine::Component::Destroy(go);
    objects.clear();
    Frames(1);
    GameAnalytics::ResetStatics();
    RemoteConfigManager::ResetStatics();
    ZelvorPlayerPrefs::ResetStatics();
    SDKInitializer::ResetStatics();
    AdsController::Instances = nullptr;
    Frames(1);
  }

  // The frames at which each service was started, from the trace.
  std::vector<std::pair<std::string, int>> Started() const {
    std::vector<std::pair<std::string, int>> out;
    for (const json& e : TraceEvents("sdk_started")) out.emplace_back(e.at("sdk"), e.at("frame"));
    // The counters are appended after the services whatever their frame, so their last place in
    // the list proves nothing by itself; the frame numbers have to be compared.
    for (const json& e : TraceEvents("session_counted")) out.emplace_back("counters", e.at("frame"));
    return out;
  }

  static std::vector<json> UserProperties(const std::string& name) {
    std::vector<json> out;
    for (const json& line : sdk::Analytics::Recorded()) {
      // The lookups with a default let recorded lines without a type or name pass by instead of
      // throwing.
      if (line.value("type", "") == "userProperty" && line.value("name", "") == name) out.push_back(line);
    }
    return out;
  }

  SDKInitializer* startup = nullptr;
  std::vector<engine::GameObject*> objects;
};

TEST_F(SDKInitializerTest, ServicesStartHalfASecondApartAndTheCountersLast) {
  StartRun();
  Seconds(2.0);
  const auto started = Started();
  ASSERT_EQ(started.size(), 4u);
  EXPECT_EQ(started[0].first, "APPSFLYER");
  EXPECT_EQ(started[1].first, "TVX_SERVICES");
  EXPECT_EQ(started[2].first, "ZELVOR_ADS_SERVICES");
  EXPECT_EQ(started[3].first, "counters");
  // Frames are compared relative to the first service, so the frame in which the scene began does
  // not matter. Half a second is 30 frames at 60 a second, which puts the others at 30, 60 and 90.
  const int first = started[0].second;
  EXPECT_EQ(started[1].second - first, 30);
  EXPECT_EQ(started[2].second - first, 60);
  EXPECT_EQ(started[3].second - first, 90);
  EXPECT_TRUE(sdk::Attribution::IsStarted());
  EXPECT_TRUE(AdsController::Instances->hasCallsdkInitialized);
  EXPECT_TRUE(GameAnalytics::isFirebaseInitialized());
  EXPECT_TRUE(RemoteConfigManager::isFirebaseInitialized.load());
  EXPECT_FALSE(RemoteConfigManager::defaults().empty()) << "filled at creation, before any first frame";
}

TEST_F(SDKInitializerTest, AServiceThatThrowsLeavesTheOthersRunning) {
  StartRun();
  // One frame is enough for the start-up to fill its list and start the first service, while the
  // second is still half a second away. The entry can therefore be replaced before its turn.
  Frames(1);
  startup->sdkInitDic.at(1).second = [] { throw std::runtime_error("web services down"); };
  Seconds(2.0);
  ASSERT_EQ(TraceEvents("sdk_start_failed").size(), 1u);
  // The failure is traced under the name of the entry that threw, and the chain goes on to the
  // next one after it.
  EXPECT_EQ(TraceEvents("sdk_start_failed")[0].at("sdk"), "TVX_SERVICES");
  EXPECT_TRUE(AdsController::Instances->hasCallsdkInitialized) << "the ad networks still start";
  EXPECT_EQ(TraceEvents("session_counted").size(), 1u) << "and the counters still advance";
}

TEST_F(SDKInitializerTest, WithTheGameHiddenFromTheFirstFrameOnlyTheAttributionHasStarted) {
  StartRun();
  Frames(1);
  // The argument tells whether the game is shown: false hides it, true brings it back.
  SDKInitializer::OnHideUnity(false);
  // Twice as long as the whole start-up takes, so a chain that ran on while hidden would have
  // finished by now.
  Seconds(3.0);
  EXPECT_TRUE(sdk::Attribution::IsStarted());
  EXPECT_EQ(Started().size(), 1u);
  SDKInitializer::OnHideUnity(true);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // The chain picks up where it stopped and does not begin again: four entries in all, with the
  // attribution started only once.
  Seconds(2.0);
  EXPECT_EQ(Started().size(), 4u);
}

TEST_F(SDKInitializerTest, ThePlatformRepairHandsBackToTheMainThreadOrGivesUp) {
  struct Case {
    sdk::DependencyStatus afterRepair;
    bool ready;
  };
  for (const Case c : {Case{sdk::DependencyStatus::Available, true}, Case{sdk::DependencyStatus::UnavailableMissing, false}}) {
    NextProcess();
    // Puts the platform back to its initial state for each case, so the repair count of 1 below is
    // this round's own.
    sdk::AppPlatform::Reset();
    sdk::AppPlatform::Configure({sdk::DependencyStatus::UnavailableUpdateRequired, c.afterRepair, 0.0});
    // Logged before the start-up exists, so it has to wait in the queue. Whether it leaves or
    // stays is what tells the two cases apart.
    GameAnalytics::LogEventFirebase("queued_before", GameAnalytics::emptyParams);
    StartRun();
    Seconds(1.0);
    // The two services and the start-up object each keep a ready flag of their own, and the three
    // must agree after the repair.
    EXPECT_EQ(GameAnalytics::isFirebaseInitialized(), c.ready);
    EXPECT_EQ(RemoteConfigManager::isFirebaseInitialized.load(), c.ready);
    EXPECT_EQ(startup->isFirebaseInitialized, c.ready);
    EXPECT_EQ(sdk::AppPlatform::RepairCount(), 1);
    if (c.ready) {
      const std::vector<json> events = Events();
      ASSERT_FALSE(events.empty());
      // The repair may end on another thread, so the events show that the hand-over to the main
      // thread happened before the queue was sent.
      for (const json& e : events) EXPECT_TRUE(e.at("mainThread").get<bool>()) << "the queue leaves on the main thread";
    } else {
      EXPECT_EQ(GameAnalytics::PendingCount(), 1u) << "the queue stays queued";
      EXPECT_FALSE(TraceEvents("platform_unavailable").empty());
    }
  }
}

TEST_F(SDKInitializerTest, TheCountersAdvanceOncePerRunAndCountDaysOfPlay) {
  struct Run {
    int hoursLater;
    std::string attributionEvent;
    std::string property;
  };
  // In the property, "ss" counts earlier runs, "dfi" the days since the first run and "d" the
  // further days on which the game was played. At 48 hours two days have passed but only one more
  // was played, hence dfi2 and d1; at 52 hours it is still the same day, so only the run count
  // moves.
  const std::vector<Run> runs{
      {0, "af_complete_registration", "ss0:dfi0:d0"},
      {1, "af_login", "ss1:dfi0:d0"},
      {48, "af_login", "ss2:dfi2:d1"},
      {52, "af_login", "ss3:dfi2:d1"},
  };
  for (const Run& run : runs) {
    NextProcess();
    // The offset counts from the start of the test, not from the previous run: 52 lies four hours
    // after 48.
    engine::TrustedClock::SetOffset(std::chrono::hours(run.hoursLater));
    StartRun();
    Seconds(2.0);
    const std::vector<json> sent = AttributionEvents();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().at("name"), run.attributionEvent) << run.property;
    const std::vector<json> props = UserProperties("session_id");
    ASSERT_FALSE(props.empty());
    EXPECT_EQ(props.back().at("value"), run.property);
  }
  // The record of sent events survives NextProcess, so front() is the very first run's
  // registration and at(1) the second run's login. Its session_id is sent as text, not as a
  // number.
  const std::vector<json> sent = AttributionEvents();
  EXPECT_TRUE(sent.front().at("parameters").empty()) << "the first run's event has no parameters";
  EXPECT_EQ(sent.at(1).at("parameters"), json::parse(R"([{"name":"session_id","value":"1"}])"));
}

TEST_F(SDKInitializerTest, ConversionDataTakesACampaignOncePerInstall) {
  struct Case {
    std::string data;
    std::string campaign, network;  // stored afterwards
  };
  // A null media source is treated like a missing one: the campaign is taken and the network stays
  // "Default". Organic data without a campaign stores nothing.
  const std::vector<Case> cases{
      {R"({"campaign_id":"c-7","media_source":"net-a","af_status":"Non-organic"})", "c-7", "net-a"},
      {R"({"campaign_id":"c-8","af_status":"Non-organic","media_source":null})", "c-8", "Default"},
      {R"({"af_status":"Organic"})", "Default", "Default"},
  };
  for (const Case& c : cases) {
    // Clearing the store makes each row a fresh install; otherwise the first row's campaign would
    // block the second's.
    engine::PlayerPrefs::DeleteAll();
    GameAnalytics::ResetStatics();
    // Marked ready by hand, since no start-up runs here; the events would stay in the queue
    // otherwise.
    GameAnalytics::isFirebaseInitialized(true);
    const std::size_t before = Events().size();
    SDKInitializer::onConversionDataSuccess(c.data);
    const std::vector<json> events = Events();
    // Events pile up over the rows, so the count is compared with the one taken just before.
    // Organic data is reported too, although it stores nothing.
    ASSERT_EQ(events.size(), before + 1) << c.data;
    EXPECT_EQ(events.back().at("name"), "appsflyer_conversion_data");
    EXPECT_EQ(ZelvorPlayerPrefs::CampaignSource(), c.campaign);
    EXPECT_EQ(ZelvorPlayerPrefs::NetworkSource(), c.network);
    // The flag has to follow the stored campaign in both directions: true after the first two rows
    // and false again after the organic one.
    EXPECT_EQ(SDKInitializer::isObtainedDeeplinkAF(), c.campaign != "Default");
  }
  // The first case again, on an install that has its campaign: the event goes out, nothing else.
  engine::PlayerPrefs::DeleteAll();
  SDKInitializer::onConversionDataSuccess(cases[0].data);
  const auto params = Params(Events().back());
  ASSERT_EQ(params.size(), 4u) << "three text values and the sequence number";
  EXPECT_EQ(params[0], (std::pair<std::string, json>{"campaign_id", "c-7"}));
  // New data on an install that already has its campaign is still reported, but neither stored
  // value changes.
  SDKInitializer::onConversionDataSuccess(R"({"campaign_id":"other","media_source":"net-b"})");
  EXPECT_EQ(Events().back().at("name"), "appsflyer_conversion_data");
  EXPECT_EQ(ZelvorPlayerPrefs::CampaignSource(), "c-7");
  EXPECT_EQ(ZelvorPlayerPrefs::NetworkSource(), "net-a");
}

TEST_F(SDKInitializerTest, TheCampaignAndNetworkBecomeUserPropertiesWhenTaken) {
  GameAnalytics::isFirebaseInitialized(true);
  SDKInitializer::onConversionDataSuccess(R"({"campaign_id":"c-8"})");
  ASSERT_EQ(UserProperties("trafic_source").size(), 1u);
  EXPECT_EQ(UserProperties("trafic_source")[0].at("value"), "c-8");
  // The default is never sent as a property, so its absence here means that no network is known.
  EXPECT_TRUE(UserProperties("network_source").empty()) << "no media source: the network stays Default, unset";
  SDKInitializer::onAppOpenAttribution(R"({"af_dp":"brumo://level","is_retargeting":"true"})");
  SDKInitializer::onAppOpenAttribution(R"({"af_dp":"brumo://level"})");
  int opens = 0;
  // The conversion event sent at the start of the test is in the same list, so the app-open events
  // are counted by name.
  for (const json& e : Events()) opens += e.at("name") == "appsflyer_attribution_data" ? 1 : 0;
  EXPECT_EQ(opens, 2) << "app-open data is reported every time";
}

TEST_F(SDKInitializerTest, DeepLinksLogOnlyTheirSourceAndThePushTokenIsKept) {
  StartRun();
  Frames(2);
  ASSERT_TRUE(startup->isFirebaseInitialized);
  // Drops what the start-up logged, so the counts and the search for leaked text below cover only
  // the links and the token.
  ClearCaptured();
  // The first link names a source and the second does not, which is why two receipts but only one
  // source line are expected.
  sdk::DeepLinks::SimulateLink("https://brumo.example/open?token=SECRET-77&utm_source=newsletter");
  sdk::DeepLinks::SimulateLink("https://brumo.example/open?id=SECRET-78");
  sdk::Messaging::SimulateToken("push-token-SECRET-79");
  Frames(3);
  const std::vector<std::string> info = Logged(engine::LogLevel::Info);
  int received = 0, sources = 0;
  for (const std::string& line : info) {
    received += line.find("deep link received") != std::string::npos ? 1 : 0;
    // The whole line must match, not just a part, so a source line that carried anything more from
    // the link would not count.
    sources += line == "This user from source newsletter" ? 1 : 0;
  }
  EXPECT_EQ(received, 2);
  EXPECT_EQ(sources, 1);
  // One marker sits in the link's token, in the other link's id and in the push token, so a single
  // search covers all three.
  ExpectNotLogged("SECRET");
  EXPECT_EQ(ZelvorPlayerPrefs::FcmToken(), "push-token-SECRET-79");
  // The push token goes to two places: the store, and the attribution service as its uninstall
  // token.
  EXPECT_EQ(sdk::Attribution::UninstallToken(), "push-token-SECRET-79");
}

}  // namespace
