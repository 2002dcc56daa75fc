// Install attribution, social login, native classes, the advertising identifier and the notch
// query: configured outcomes, on the thread each belongs to.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/device/Settings.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/NativeClasses.h"
#include "platform/sdk/SocialLogin.h"
#include "tests/platform/sdk/SdkTestSupport.h"

namespace {

using sdk::Attribution;
using sdk::SocialLogin;

class AccountServicesTest : public support::SdkTest {
 protected:
  // Each callback writes its own prefix into the shared call log, so one list shows which callback
  // ran, with what text and in what order. The lambdas hold this fixture's pointer and must not be
  // called after the test ends.
  sdk::ConversionReceiver Receiver() {
    return sdk::ConversionReceiver{
        [this](const std::string& data) { calls.Add("conversion " + data); },
        [this](const std::string& error) { calls.Add("conversion failed " + error); },
        [this](const std::string& data) { calls.Add("attribution " + data); },
        [this](const std::string& error) { calls.Add("attribution failed " + error); },
    };
  }
};

TEST_F(AccountServicesTest, AttributionAnswersItsReceiverAsConfiguredOnTheMainThread) {
  struct Case {
    std::string name;
    sdk::AttributionBehaviour behaviour;
    std::vector<std::string> expected;
  };
  // The behaviour's values are, in order, conversion data, conversion error, attribution data,
  // attribution error, install id and the delay in seconds. An outcome with neither data nor error
  // calls nobody, as the last case shows.
  const std::vector<Case> cases{
      {"data", {R"({"campaign_id":"c1"})", std::nullopt, R"({"link":"x"})", std::nullopt, "", 0.5},
       {R"(conversion {"campaign_id":"c1"})", R"(attribution {"link":"x"})"}},
      {"failures", {std::nullopt, "timeout", std::nullopt, "no data", "", 0.5},
       {"conversion failed timeout", "attribution failed no data"}},
      {"nothing configured", {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "", 0.5}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Attribution keeps static state, so each case resets it, and clears the call log, before
    // configuring the next behaviour.
    Attribution::Reset();
    calls.Clear();
    Attribution::Configure(c.behaviour);
    Attribution::SetIsDebug(false);
    Attribution::InitSDK("DEVKEY-SECRET", "1234567890", Receiver());
    Attribution::StartSDK();
    Attribution::StartSDK();  // launching twice changes nothing
    // The delay is 0.5 seconds: after 0.4 nothing may have arrived, and after 0.4 + 0.2 = 0.6 both
    // answers must have. Comparing the whole list also proves that the second StartSDK did not
    // deliver them again.
    Seconds(0.4);
    EXPECT_TRUE(calls.Entries().empty());
    Seconds(0.2);
    EXPECT_EQ(calls.Entries(), c.expected);
    EXPECT_TRUE(calls.AllOnMain());
  }
  ExpectNotLogged("DEVKEY-SECRET");
}

// Conversion data is configured with no delay, so an answer is due at once; with no receiver it is
// dropped, yet the SDK still counts as started.
TEST_F(AccountServicesTest, WithoutAReceiverAttributionCallsNobody) {
  Attribution::Configure({R"({"campaign_id":"c1"})", std::nullopt, std::nullopt, std::nullopt, "", 0.0});
  Attribution::InitSDK("k", "a", std::nullopt);
  Attribution::StartSDK();
  Seconds(0.5);
  EXPECT_TRUE(Attribution::IsStarted());
  EXPECT_TRUE(calls.Entries().empty());
}

TEST_F(AccountServicesTest, AttributionKeepsIdsTokensAndEvents) {
  EXPECT_EQ(Attribution::GetInstallId(), "default");
  Attribution::Configure({std::nullopt, std::nullopt, std::nullopt, std::nullopt, "1700000000000-123", 0.0});
  EXPECT_EQ(Attribution::GetInstallId(), "1700000000000-123");
  Attribution::SetCustomerUserId("1234");
  Attribution::UpdateServerUninstallToken("push-token-SECRET");
  EXPECT_EQ(Attribution::CustomerUserId(), "1234");
  EXPECT_EQ(Attribution::UninstallToken(), "push-token-SECRET");
  Attribution::SendEvent("af_level_achieved", {{"level", "7"}, {"pass", "True"}});
  // Events go to an output file, one JSON object per line. Parameters are an array of entries in
  // the order given, so index 1 is "pass".
  const std::vector<nlohmann::json> lines = sdk::SdkOutput::Read(Attribution::kFile);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "af_level_achieved");
  EXPECT_EQ(lines[0]["parameters"][1]["value"], "True");
  // Debug mode is switched on before a payload is passed to Log, so the check below also holds for
  // debug output: the payload's content must stay out of the log, like the token.
  Attribution::SetIsDebug(true);
  Attribution::Log("didReceiveConversionData", R"({"campaign_id":"c1"})");
  ExpectNotLogged("push-token-SECRET");
  ExpectNotLogged("campaign_id");
}

// Parsing needs no SDK state, hence no fixture. Source order is kept: a map sorted by key would
// put "agency" first. The boolean becomes the text "true", and null keeps its key with no value,
// so a reader can tell it from a missing key. Text that is not JSON, or JSON that is not an
// object, gives an empty list.
TEST(AttributionParser, ConversionDataBecomesOrderedPairsWithAbsentValues) {
  const sdk::ConversionPairs pairs =
      Attribution::ParseConversionData(R"({"media_source":"ads","campaign_id":"c1","is_first_launch":true,"agency":null})");
  const sdk::ConversionPairs expected{
      {"media_source", "ads"}, {"campaign_id", "c1"}, {"is_first_launch", "true"}, {"agency", std::nullopt}};
  EXPECT_EQ(pairs, expected);
  EXPECT_TRUE(Attribution::ParseConversionData("not json").empty());
  EXPECT_TRUE(Attribution::ParseConversionData("[1]").empty());
}

TEST_F(AccountServicesTest, SocialLoginAnswersSuccessCancelOrErrorAndHidesTheGameMeanwhile) {
  struct Case {
    sdk::LoginOutcome outcome;
    bool loggedIn;
    std::string summary;
  };
  const std::vector<Case> cases{
      {sdk::LoginOutcome::Success, true, "user 555"},
      {sdk::LoginOutcome::Cancel, false, "cancelled"},
      {sdk::LoginOutcome::Error, false, "error network down"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summary);
    SocialLogin::Reset();
    calls.Clear();
    sdk::SocialLoginBehaviour b;
    b.outcome = c.outcome;
    b.error = "network down";
    b.userId = "555";
    b.token = "TOKEN-SECRET";
    b.latencySeconds = 0.2;
    SocialLogin::Configure(b);
    SocialLogin::Init(calls.Recorder("init"), [this](bool shown) { calls.Add(shown ? "shown" : "hidden"); });
    // Init answers later: with 0.2 seconds of latency the login is not initialized right after the
    // call but is after 0.25. Initializing alone logs nobody in, even when the configured outcome
    // is Success.
    EXPECT_FALSE(SocialLogin::IsInitialized());
    Seconds(0.25);
    ASSERT_TRUE(SocialLogin::IsInitialized());
    EXPECT_FALSE(SocialLogin::IsLoggedIn());
    std::optional<sdk::LoginResult> result;
    SocialLogin::LogInWithReadPermissions({"public_profile", "email"}, [&](const sdk::LoginResult& r) {
      calls.Add("answer");
      result = r;
    });
    Seconds(0.25);
    ASSERT_TRUE(result.has_value());
    // The game is told it is shown again before the login answer arrives, so an answer handler
    // runs with the game already back in front.
    EXPECT_EQ(calls.Entries(), (std::vector<std::string>{"init", "hidden", "shown", "answer"}));
    EXPECT_TRUE(calls.AllOnMain());
    EXPECT_EQ(SocialLogin::IsLoggedIn(), c.loggedIn);
    // The result is folded into one text for the table. Cancelled is looked at before the error,
    // and a token replaces either, so a success reads "user 555".
    std::string summary = result->cancelled ? "cancelled" : !result->error.empty() ? "error " + result->error : "";
    if (result->accessToken) summary = "user " + result->accessToken->userId;
    EXPECT_EQ(summary, c.summary);
    // The token is dereferenced only after a successful login. It carries the permissions in the
    // order they were requested.
    if (c.loggedIn) {
      EXPECT_EQ(SocialLogin::CurrentAccessToken()->tokenString, "TOKEN-SECRET");
      EXPECT_EQ(SocialLogin::CurrentAccessToken()->permissions, (std::vector<std::string>{"public_profile", "email"}));
    }
  }
  ExpectNotLogged("TOKEN-SECRET");
}

// The init callback runs even when initialization fails, so callers must ask IsInitialized instead
// of relying on the callback. Later requests are still answered, with an error, so nobody waits
// for ever; activation is not counted.
TEST_F(AccountServicesTest, SocialLoginThatCannotStartRefusesEverything) {
  sdk::SocialLoginBehaviour b;
  b.initSucceeds = false;
  b.latencySeconds = 0.0;
  SocialLogin::Configure(b);
  SocialLogin::Init(calls.Recorder("init"), nullptr);
  // Zero latency still means the next frame, not inside the call.
  Frames(1);
  EXPECT_TRUE(calls.Has("init"));
  EXPECT_FALSE(SocialLogin::IsInitialized());
  std::optional<sdk::LoginResult> result;
  SocialLogin::LogInWithReadPermissions({"email"}, [&](const sdk::LoginResult& r) { result = r; });
  std::optional<sdk::AppLinkResult> link;
  SocialLogin::GetAppLink([&](const sdk::AppLinkResult& r) { link = r; });
  Frames(1);
  ASSERT_TRUE(result && link);
  EXPECT_FALSE(result->accessToken.has_value());
  EXPECT_NE(result->error, "");
  EXPECT_NE(link->error, "");
  SocialLogin::ActivateApp();
  EXPECT_EQ(SocialLogin::ActivationCount(), 0);
}

TEST_F(AccountServicesTest, AnEarlierLoginIsStillThereAndAppEventsAreRecorded) {
  // No Configure call here: the login behaviour is read from the settings under
  // standIns.socialLogin, so they must be in place before Init. A stored login is available once
  // initialization completes, without asking the user again.
  engine::Settings::SetCurrent(engine::Settings(nlohmann::json{
      {"standIns", {{"socialLogin", {{"loggedIn", true}, {"userId", "42"}, {"appLink", "https://l.example/x"}, {"latencySeconds", 0}}}}}}));
  SocialLogin::Init(nullptr, nullptr);
  Frames(1);
  EXPECT_TRUE(SocialLogin::IsLoggedIn());
  EXPECT_EQ(SocialLogin::CurrentAccessToken()->userId, "42");
  SocialLogin::ActivateApp();
  EXPECT_EQ(SocialLogin::ActivationCount(), 1);
  std::optional<std::string> url;
  SocialLogin::GetAppLink([&](const sdk::AppLinkResult& r) { url = r.url; });
  Frames(1);
  EXPECT_EQ(url, "https://l.example/x");
  SocialLogin::LogAppEvent("level_up", {{"level", "3"}});
  EXPECT_EQ(sdk::SdkOutput::Read(SocialLogin::kFile).at(0)["name"], "level_up");
  SocialLogin::LogOut();
  EXPECT_FALSE(SocialLogin::IsLoggedIn());
}

TEST_F(AccountServicesTest, NativeClassesRecordCallsAndCanBeMissing) {
  const std::string push = "com.tarvex.notification.local.LocalPushManager";
  EXPECT_TRUE(sdk::NativeClasses::CallStatic(push, "updateConfig",
                                             {std::int64_t{28800000}, std::string(), std::int64_t{28800000}, std::int64_t{86400000}}));
  EXPECT_TRUE(sdk::NativeClasses::CallStatic(push, "updateLastOpened"));
  ASSERT_EQ(sdk::NativeClasses::Calls().size(), 2u);
  EXPECT_EQ(sdk::NativeClasses::Calls()[0].arguments.size(), 4u);
  // std::get throws if the argument was stored as another type, so this checks the type as well as
  // the value.
  EXPECT_EQ(std::get<std::int64_t>(sdk::NativeClasses::Calls()[0].arguments[2]), 28800000);
  sdk::NativeClasses::SetMissing(push);
  // A call on a missing class returns false and logs an error, and it is not recorded: the count
  // stays at 2.
  EXPECT_FALSE(sdk::NativeClasses::CallStatic(push, "updateLastOpened"));
  EXPECT_EQ(sdk::NativeClasses::Calls().size(), 2u);
  EXPECT_FALSE(Logged(engine::LogLevel::Error).empty());
  // Reset comes first so that the missing class below is reported because of the settings, not
  // because of SetMissing above.
  sdk::NativeClasses::Reset();
  engine::Settings::SetCurrent(engine::Settings(nlohmann::json{{"standIns", {{"nativeClasses", {{"missing", {push}}}}}}}));
  EXPECT_FALSE(sdk::NativeClasses::Exists(push));
  EXPECT_TRUE(sdk::NativeClasses::Exists("other.Class"));
}

TEST_F(AccountServicesTest, TheAdvertisingIdIsRefusedUnlessConfiguredAndTheNotchIsZero) {
  bool called = false;
  // Without a configured id the request is refused by its return value alone and the callback is
  // never run. A caller that waits for the callback has to check the result first.
  EXPECT_FALSE(sdk::AdvertisingId::Request([&](const std::string&, bool, const std::string&) { called = true; }));
  Frames(1);
  EXPECT_FALSE(called);
  EXPECT_EQ(sdk::DisplayNotch::HasDeviceNotch(), 0);
  engine::Settings::SetCurrent(engine::Settings(
      nlohmann::json{{"standIns", {{"advertisingId", {{"id", "ad-id-1"}, {"trackingEnabled", false}}}, {"displayNotch", 1}}}}));
  std::string id;
  // It starts as true so that the false seen below can only have come from the callback. The id,
  // still unset right after the request, shows that an accepted request answers on a later frame.
  bool tracking = true;
  ASSERT_TRUE(sdk::AdvertisingId::Request([&](const std::string& i, bool t, const std::string&) {
    id = i;
    tracking = t;
    calls.Add("id");
  }));
  EXPECT_EQ(id, "");
  Frames(1);
  EXPECT_EQ(id, "ad-id-1");
  EXPECT_FALSE(tracking);
  EXPECT_TRUE(calls.AllOnMain());
  EXPECT_EQ(sdk::DisplayNotch::HasDeviceNotch(), 1);
}

}  // namespace
