// The stand-alone starters a scene may carry instead of, or beside, the start-up: the second
// remote-values starter with its 5 s push window and deep links, the attribution starter that
// reports conversion data once per install, and the local-notification bridge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/AppPlatform.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Messaging.h"
#include "platform/sdk/NativeClasses.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AppsFlyersInitializer.h"
#include "services/GameAnalytics.h"
#include "services/LocalPushManager.h"
#include "services/PushNotication.h"
#include "services/RemoteConfigManager.h"
#include "services/TVXRemoteConfig.h"
#include "services/ZelvorPlayerPrefs.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using nlohmann::json;

// Puts each starter on a scene object, runs frames and checks what it did to the platforms. The
// starters leave their state in statics shared by the whole process, so a test that runs one a
// second time resets them in between. Events are counted by name in the analytics record, which
// they reach only while the gateway is ready; the tests that count them therefore set that flag
// first.
class OtherStartersTest : public support::ServicesTest {
 protected:
  int EventCount(const std::string& name) {
    int n = 0;
    for (const json& e : Events()) n += e.at("name") == name ? 1 : 0;
    return n;
  }
};

TEST_F(OtherStartersTest, PushMessagingIsSubscribedOnlyIfThePlatformIsReadyWithinFiveSeconds) {
  struct Case {
    double readyAfter;
    bool subscribed;
  };
  // Two seconds fall inside the five-second window and six fall outside it.
  for (const Case c : {Case{2.0, true}, Case{6.0, false}}) {
    // Without these resets the second case would find the platform still ready from the first, and
    // the wait for readiness below would end at once.
    TVXRemoteConfig::ResetStatics();
    GameAnalytics::ResetStatics();
    sdk::AppPlatform::Reset();
    sdk::AppPlatform::Configure({sdk::DependencyStatus::Available, sdk::DependencyStatus::Available, c.readyAfter});
    engine::GameObject* go = MakeObject("TVXRemoteConfig");
    Add<TVXRemoteConfig>(go);
    // The defaults are there as soon as the component is added, before a single frame has run.
    ASSERT_TRUE(TVXRemoteConfig::defaults.has_value());
    ASSERT_EQ(TVXRemoteConfig::defaults->size(), 1u);
    EXPECT_EQ(TVXRemoteConfig::defaults->front().first, "ads_config");
    // Readiness comes in both cases. Missing the window costs only the push subscription; the
    // platform start and the fetch still go through.
    ASSERT_TRUE(FramesUntil([] { return TVXRemoteConfig::isFirebaseInitialized(); }));
    // Leaves the starter one frame to act on the ready flag, so that the negative case is not
    // passed merely by looking too early.
    Frames(1);
    EXPECT_EQ(TVXRemoteConfig::messagingSubscribed, c.subscribed) << "ready after " << c.readyAfter;
    EXPECT_TRUE(GameAnalytics::isFirebaseInitialized());
    EXPECT_TRUE(FramesUntil([] { return TVXRemoteConfig::firebaseFectchComplete.load(); })) << "fetched either way";
    EXPECT_FALSE(RemoteConfigManager::isFirebaseInitialized.load()) << "the other table is left alone";
    // The old starter is removed, and a frame run, before the next case adds another.
    engine::Component::Destroy(go);
    Frames(1);
  }
}

TEST_F(OtherStartersTest, ADeepLinkWithASourceIsReportedUntilACampaignIsStored) {
  GameAnalytics::isFirebaseInitialized(true);
  const std::string link = "https://brumo.example/open?utm_source=friend";
  // This link has a query but no source, so it is not reported.
  TVXRemoteConfig::OnDeepLinkReceived("https://brumo.example/open?level=3");
  EXPECT_EQ(EventCount("dynamicLinkReceived"), 0);
  TVXRemoteConfig::OnDeepLinkReceived(link);
  ASSERT_EQ(EventCount("dynamicLinkReceived"), 1);
  EXPECT_EQ(Params(Events().back()).front(), (std::pair<std::string, json>{"Url", link}));
  // Once a campaign source is stored, the link that was reported a moment ago no longer is, and
  // the count stays at 1.
  TarvexSDK::Core::ZelvorPlayerPrefs::CampaignSource("c-7");
  TVXRemoteConfig::OnDeepLinkReceived(link);
  EXPECT_EQ(EventCount("dynamicLinkReceived"), 1);
}

TEST_F(OtherStartersTest, TheAttributionStarterReportsConversionDataOncePerInstall) {
  GameAnalytics::isFirebaseInitialized(true);
  sdk::AttributionBehaviour behaviour;
  behaviour.conversionData = R"({"campaign_id":"c-1","media_source":null,"af_status":"Non-organic"})";
  // No delay in the answer, so the few frames run below are enough to receive it.
  behaviour.latencySeconds = 0.0;
  sdk::Attribution::Configure(behaviour);

  engine::GameObject* deaf = MakeObject("deaf");
  // The switch is turned off after the component is added but before its first frame, which is
  // early enough to keep it from asking for the data.
  Add<AppsFlyersInitializer>(deaf)->getConversionData = false;
  Frames(3);
  EXPECT_TRUE(sdk::Attribution::IsStarted());
  EXPECT_EQ(EventCount("appsflyer_conversion_data"), 0) << "no receiver, no data";
  engine::Component::Destroy(deaf);

  // The first starter has already started the platform. After the reset the same data is
  // configured again, so the two runs differ only in whether somebody listens.
  sdk::Attribution::Reset();
  sdk::Attribution::Configure(behaviour);
  Add<AppsFlyersInitializer>(MakeObject("listening"));
  Frames(3);
  ASSERT_EQ(EventCount("appsflyer_conversion_data"), 1);
  const auto params = Params(Events().back());
  // Two of the three pairs have a value, and the sequence number makes the third parameter.
  ASSERT_EQ(params.size(), 3u) << "the pair without a value is left out";
  EXPECT_EQ(params[0], (std::pair<std::string, json>{"campaign_id", "c-1"}));
  EXPECT_EQ(params[1], (std::pair<std::string, json>{"af_status", "Non-organic"}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("has_sent_conversionData", 0), 1);
  // "Default" is what the getter returns with nothing stored; the campaign id in the data is
  // reported but not kept as the source.
  EXPECT_EQ(TarvexSDK::Core::ZelvorPlayerPrefs::CampaignSource(), "Default") << "no source is stored";

  // Hands over the same data directly; the flag stored by the first report keeps it from being
  // sent again.
  AppsFlyersInitializer::onConversionDataSuccess(*behaviour.conversionData);
  EXPECT_EQ(EventCount("appsflyer_conversion_data"), 1) << "later data only logs";
  AppsFlyersInitializer::onAppOpenAttribution(R"({"af_dp":"brumo://map"})");
  // Attribution on opening the app has no such flag, so two equal calls give two events.
  AppsFlyersInitializer::onAppOpenAttribution(R"({"af_dp":"brumo://map"})");
  EXPECT_EQ(EventCount("appsflyer_attribution_data"), 2);
}

TEST_F(OtherStartersTest, TheDeveloperKeyComesFromTheSettingsAndIsNeverLogged) {
  engine::Settings::SetCurrent(engine::Settings(json{{"sdk", {{"attributionDevKey", "KEY-SECRET-0123456789"}}}}));
  Add<AppsFlyersInitializer>(MakeObject("starter"));
  Frames(2);
  EXPECT_TRUE(sdk::Attribution::IsStarted());
  // Looks for the beginning of the key only, so a log line that cut the key short would be found
  // as well.
  ExpectNotLogged("KEY-SECRET");
}

TEST_F(OtherStartersTest, NotificationsAreConfiguredWithFixedTimes) {
  Add<PushNotication>(MakeObject("push"))->PushNoticationGame();
  LocalPushManager::updateLastOpen();
  const std::vector<sdk::NativeCall> made = sdk::NativeClasses::Calls();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0].className, "com.tarvex.notification.local.LocalPushManager");
  EXPECT_EQ(made[0].method, "updateConfig");
  EXPECT_EQ(made[0].arguments, (std::vector<sdk::NativeValue>{std::int64_t{28800000}, std::string(), std::int64_t{28800000},
                                                              std::int64_t{86400000}}));
  EXPECT_EQ(made[1].method, "updateLastOpened");
  EXPECT_TRUE(made[1].arguments.empty());
}

}  // namespace
