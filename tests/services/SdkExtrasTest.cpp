// The SDK's smaller pieces: the JSON array reader, the native device id and boot clock, the
// identifier callback, the notch query, the type-keyed event registry, its component singleton,
// the periodic leaderboard request, the demo popup and the deployment settings.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/device/DeviceInfo.h"
#include "platform/device/Settings.h"
#include "platform/sdk/NativeClasses.h"
#include "services/EventManager.h"
#include "services/GameEvent.h"
#include "services/GameSDKSettings.h"
#include "services/JsonHelper.h"
#include "services/LeaderboardFetchPeriodicallyInfoTask.h"
#include "services/NotchUtil.h"
#include "services/OthersSingleton.h"
#include "services/PopupManager.h"
#include "services/TarvexIdentifierPluginCallback.h"
#include "services/TarvexSDK.h"
#include "tests/services/WebServicesTestSupport.h"

namespace {

using sdk::NativeClasses;
using TarvexSDK::Others::JsonHelper;

class SdkExtrasTest : public support::WebServicesTest {};

TEST(JsonHelperTest, ReadsATopLevelArrayAndNothingElse) {
  struct Case {
    std::string text;
    std::vector<int> expected;
  };
  const std::vector<Case> cases{
      {"[1,2,3]", {1, 2, 3}}, {" [ 7 ] ", {7}}, {"[]", {}},
      {R"({"items":[1]})", {}}, {"[1,\"a\"]", {}}, {"[1,2", {}}, {"", {}}, {"3", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonHelper::FromJson<int>(c.text), c.expected) << c.text;
  EXPECT_EQ(JsonHelper::FromJson<std::string>(R"(["a","b"])"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SdkExtrasTest, TheBootClockIsWholeSecondsOfTheNativeMilliseconds) {
  struct Case {
    std::optional<std::int64_t> millis;
    std::int64_t seconds;
  };
  const std::vector<Case> cases{{5999, 5}, {6000, 6}, {999, 0}, {std::nullopt, 0}};
  for (const Case& c : cases) {
    NativeClasses::Reset();
    if (c.millis) NativeClasses::SetAnswer("android.os.SystemClock", "elapsedRealtime", *c.millis);
    EXPECT_EQ(TarvexSDK::Core::TarvexSDK::Instance().UpTimeSeconds(), c.seconds) << c.millis.value_or(-1);
  }
}

TEST_F(SdkExtrasTest, TheNativeDeviceIdIsAskedForOnceOnAndroidOnly) {
  using TarvexSDK::Core::TarvexSDK;
  const auto deviceIdCalls = [] {
    int n = 0;
    for (const sdk::NativeCall& call : NativeClasses::Calls()) n += call.method == "getDeviceIdSync";
    return n;
  };
  engine::DeviceInfo::SetPlatform(engine::RuntimePlatform::Other);
  EXPECT_EQ(TarvexSDK::Instance().DeviceId(), std::nullopt);
  EXPECT_EQ(deviceIdCalls(), 0);

  engine::DeviceInfo::SetPlatform(engine::RuntimePlatform::Android);
  NativeClasses::SetAnswer(TarvexSDK::kIdentifierClass, "getInstance", true);
  NativeClasses::SetAnswer(TarvexSDK::kIdentifierClass, "getDeviceIdSync", std::string("native-dev-9"));
  EXPECT_EQ(TarvexSDK::Instance().DeviceId(), "native-dev-9");
  NativeClasses::SetAnswer(TarvexSDK::kIdentifierClass, "getDeviceIdSync", std::string("changed"));
  EXPECT_EQ(TarvexSDK::Instance().DeviceId(), "native-dev-9");
  EXPECT_EQ(deviceIdCalls(), 1);
  ExpectNotLogged("native-dev-9");
}

TEST_F(SdkExtrasTest, AMissingIdentifierClassGivesNoDeviceId) {
  using TarvexSDK::Core::TarvexSDK;
  engine::DeviceInfo::SetPlatform(engine::RuntimePlatform::Android);
  NativeClasses::SetMissing(TarvexSDK::kIdentifierClass);
  EXPECT_EQ(TarvexSDK::Instance().DeviceId(), std::nullopt);
}

TEST(TarvexIdentifierPluginCallbackTest, PassesTheIdToItsActionWhenOneIsSet) {
  std::vector<std::string> heard;
  TarvexSDK::Core::TarvexIdentifierPluginCallback([&heard](const std::string& id) { heard.push_back(id); })
      .onDeviceIdSuccess("id-1");
  TarvexSDK::Core::TarvexIdentifierPluginCallback().onDeviceIdSuccess("id-2");
  EXPECT_EQ(heard, std::vector<std::string>{"id-1"});
}

TEST_F(SdkExtrasTest, TheNotchAnswerIsPassedOnUnchanged) {
  for (int answer : {0, 1, 2}) {
    engine::Settings::SetCurrent(engine::Settings(nlohmann::json{{"standIns", {{"displayNotch", answer}}}}));
    EXPECT_EQ(TarvexSDK::Others::NotchUtil::hasDeviceNotch(), answer);
  }
  engine::Settings::SetCurrent(engine::Settings{});
  EXPECT_EQ(TarvexSDK::Others::NotchUtil::hasDeviceNotch(), 0);
}

struct Score {
  int points = 0;
};

// Hears both kinds; may stop listening while it hears a score.
struct Listener final : TarvexSDK::Others::EventListener<TarvexSDK::Others::GameEvent>,
                        TarvexSDK::Others::EventListener<Score> {
  std::vector<std::string> heard;
  bool stopOnScore = false;
  void OnEvent(const TarvexSDK::Others::GameEvent& e) override { heard.push_back(e.EventName); }
  void OnEvent(const Score& s) override {
    heard.push_back(std::to_string(s.points));
    if (stopOnScore) TarvexSDK::Others::EventRegister::EventStopListening<Score>(this);
  }
};

TEST(EventManagerTest, ListenersHearTheirTypeOnceUntilTheyStop) {
  using TarvexSDK::Others::EventManager;
  using TarvexSDK::Others::EventRegister;
  using TarvexSDK::Others::GameEvent;
  Listener a, b;
  b.stopOnScore = true;
  EventRegister::EventStartListening<GameEvent>(&a);
  EventRegister::EventStartListening<GameEvent>(&a);  // a second start changes nothing
  EventRegister::EventStartListening<Score>(&a);
  EventRegister::EventStartListening<Score>(&b);
  EXPECT_TRUE(EventManager::SubscriptionExists(typeid(Score), &b));
  EXPECT_FALSE(EventManager::SubscriptionExists(typeid(GameEvent), &b));

  EventManager::TriggerEvent(GameEvent("opened"));
  EventManager::TriggerEvent(Score{5});
  EventManager::TriggerEvent(Score{6});
  EXPECT_EQ(a.heard, (std::vector<std::string>{"opened", "5", "6"}));
  EXPECT_EQ(b.heard, (std::vector<std::string>{"5"}));
  EXPECT_FALSE(EventManager::SubscriptionExists(typeid(Score), &b));

  EventRegister::EventStopListening<GameEvent>(&a);
  EventRegister::EventStopListening<Score>(&a);
  EventManager::TriggerEvent(GameEvent("closed"));
  EXPECT_EQ(a.heard.size(), 3u);
  EXPECT_FALSE(EventManager::SubscriptionExists(typeid(Score), &a));
}

class Demo final : public TarvexSDK::Others::Singleton<Demo> {};

TEST_F(SdkExtrasTest, TheComponentSingletonTakesTheOneInTheSceneOrMakesOne) {
  Demo::ResetStatics();
  Demo* made = Demo::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Demo::Instance(), made);
  EXPECT_EQ(made->gameObject()->name, "");

  Demo::ResetStatics();
  engine::GameObject* placed = MakeObject("Placed");
  Demo* found = Add<Demo>(placed);
  EXPECT_EQ(Demo::Instance(), found) << "one made while the game runs takes the slot";
  Demo::ResetStatics();
}

TEST_F(SdkExtrasTest, ThePeriodicLeaderboardInfoCallsOneActionOnce) {
  using TarvexSDK::SocialPlatforms::LeaderboardFetchPeriodicallyInfoTask;
  using TarvexSDK::SocialPlatforms::PeriodicallyLeaderboardInfo;
  const std::string path = "/v3/games/leaderboards/12/scopes/periodically/info";
  struct Case {
    std::string name;
    support::Reply reply;
    std::optional<std::optional<int>> success;  // none: the failure action
  };
  const std::vector<Case> cases{
      {"time left", {200, R"({"remainSeconds":300})"}, std::optional<int>{300}},
      {"no time given", {200, R"({"other":1})"}, std::optional<int>{}},
      {"not found", {404, R"({"error":"no board"})"}, std::nullopt},
      {"time as text", {200, R"({"remainSeconds":"300"})"}, std::nullopt},
      {"not an object", {200, "[300]"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    web.Override(path, c.reply);
    std::vector<std::string> failures;
    std::vector<std::optional<int>> successes;
    LeaderboardFetchPeriodicallyInfoTask task(
        12, [&failures](const std::string& m) { failures.push_back(m); },
        [&successes](const PeriodicallyLeaderboardInfo& info) { successes.push_back(info.remainSeconds); });
    task.FetchInfo();
    ASSERT_TRUE(FramesUntil([&] { return failures.size() + successes.size() > 0; }));
    task.OnFetchInfoFinished(404, "", "");  // a second reply finds no action
    task.OnFetchInfoFinished(200, "", R"({"remainSeconds":1})");
    EXPECT_EQ(failures.size() + successes.size(), 1u);
    if (c.success) {
      EXPECT_EQ(successes, std::vector<std::optional<int>>{*c.success});
    } else {
      EXPECT_EQ(failures.size(), 1u);
    }
    const support::WebRequest sent = web.Requests(path).back();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_TRUE(sent.query.empty());
  }
}

TEST_F(SdkExtrasTest, ThePopupShowsAndCloses) {
  engine::GameObject* popup = MakeObject("Popup");
  popup->SetActive(false);
  auto* manager = Add<TarvexSDK::Demo::PopupManager>(MakeObject("Demo"));
  manager->popup = popup;
  manager->ShowPopUp();
  EXPECT_TRUE(popup->activeSelf());
  manager->ClosePopUp();
  EXPECT_FALSE(popup->activeSelf());
  manager->popup = nullptr;
  manager->ShowPopUp();  // no popup: nothing to do
}

TEST_F(SdkExtrasTest, TheDeploymentValuesComeFromTheSettingsAndTheKeysStayOutOfTheLog) {
  engine::Settings::SetCurrent(engine::Settings(nlohmann::json{
      {"links", {{"policy", "https://maker.example/policy.html"}, {"termsOfUse", "https://maker.example/term-of-use.html"}}},
      {"sdk",
       {{"attributionDevKey", "AttrKey0123456789abcdef"},
        {"storeAppId", "1234567890"},
        {"adsAppKey", "abc123def"},
        {"bannerPosition", "top"},
        {"openAdId", "ads"},
        {"mobileAdsAppId", "ca-app-pub-0000000000000000~0000000000"},
        {"openAdPortrait", false},
        {"secondMediationSdkKey", "second-key"},
        {"secondMediationRewardedUnit", "0123456789abcdef"},
        {"secondMediationInterstitialUnit", "1123456789abcdef"},
        {"secondMediationBannerUnit", "2123456789abcdef"},
        {"thirdNetworkRewardedUnit", ""}}}}));
  struct Case {
    std::string field;
    std::string value;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"policyUrl", GameSDKSettings::policyUrl(), "https://maker.example/policy.html"},
      {"termOfUseUrl", GameSDKSettings::termOfUseUrl(), "https://maker.example/term-of-use.html"},
      {"appsflyerKey", GameSDKSettings::appsflyerKey(), "AttrKey0123456789abcdef"},
      {"appleAppId", GameSDKSettings::appleAppId(), "1234567890"},
      {"ironSourceKey", GameSDKSettings::ironSourceKey(), "abc123def"},
      {"abmobOpenAdId", GameSDKSettings::abmobOpenAdId(), "ads"},
      {"admobAppId", GameSDKSettings::admobAppId(), "ca-app-pub-0000000000000000~0000000000"},
      {"MaxSdkKey", GameSDKSettings::MaxSdkKey(), "second-key"},
      {"MAXRewardedAdUnitId", GameSDKSettings::MAXRewardedAdUnitId(), "0123456789abcdef"},
      {"MAXInterstitialAdUnitId", GameSDKSettings::MAXInterstitialAdUnitId(), "1123456789abcdef"},
      {"MAXBannerAdUnitId", GameSDKSettings::MAXBannerAdUnitId(), "2123456789abcdef"},
      {"MopubRewardedID", GameSDKSettings::MopubRewardedID(), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.field;
  EXPECT_EQ(GameSDKSettings::bannerPosition(), sdk::BannerPosition::Top);
  EXPECT_FALSE(GameSDKSettings::admobOpenAdPortrait());
  ExpectNotLogged("AttrKey0123456789abcdef");
  ExpectNotLogged("abc123def");
}

}  // namespace
