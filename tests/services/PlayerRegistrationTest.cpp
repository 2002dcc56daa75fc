// Registering the install at start-up against the fake web service: what is stored, what is
// asked for and traced on each kind of reply, the request itself, and the guards against a
// second report.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "platform/device/DeviceInfo.h"
#include "platform/sdk/Attribution.h"
#include "platform/store/PlayerPrefs.h"
#include "services/GameServices.h"
#include "services/ServerAnalytics.h"
#include "services/ServicesInit.h"
#include "tests/services/WebServicesTestSupport.h"

namespace {

using engine::PlayerPrefs;
using support::FakeWebService;
using support::Reply;
using TarvexSDK::Core::ZelvorPlayerPrefs;
using TarvexSDK::SocialPlatforms::GameServices;

// Starts GameServices against the fake web service and checks the preferences, the trace and the
// recorded requests it leaves. Start calls Initialize and runs frames until the report is over; a
// complete answer is stored and followed by a request for the audience rules, while any other
// leaves the install unregistered with player id -1. NextStart plays a new process by destroying
// the service and clearing the statics, and the stored preferences carry over. Whether the next
// Initialize reports again depends on the stored player id.
class PlayerRegistrationTest : public support::WebServicesTest {
 protected:
  // Initialize, then frames until the report is over (or at once when none was sent).
  GameServices& Start() {
    GameServices* services = GameServices::Instance();
    EXPECT_NE(services, nullptr);
    services->Initialize();
    EXPECT_TRUE(FramesUntil([services] { return !services->IsInitializing(); }));
    // Two more frames let work that follows the reply show itself before a test counts requests.
    Frames(2);
    // The reference is to the single instance, which NextStart destroys; it must not be used after
    // that call.
    return *services;
  }
  static bool Stored(std::string_view key) { return PlayerPrefs::HasKey(key); }
  // The next start of the game: a new process with the same store.
  void NextStart() {
    // The object goes at once and not at the end of a frame, so the following Instance call can't
    // find the old service. Instance may return null, hence the check.
    if (GameServices* services = GameServices::Instance()) engine::Component::DestroyImmediate(services->gameObject());
    GameServices::ResetStatics();
    ZelvorPlayerPrefs::ResetStatics();
  }
};

// One answer of the register route and its outcome. `tracedStatus` is the status expected in the
// failure trace: 0 for a dropped connection, and 200 when the exchange went well but the body was
// refused.
struct ReplyCase {
  std::string name;
  std::optional<Reply> reply;  // none: the normal answer
  bool registered;
  std::int64_t tracedStatus;
};

// Google Test finds this by argument lookup, so it must stay in the namespace of ReplyCase;
// without it a failing case is printed as raw bytes.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the fixture for TEST_P only; the TEST_F tests below use the plain fixture.
class RegistrationReplyTest : public PlayerRegistrationTest, public ::testing::WithParamInterface<ReplyCase> {};

// The names become test names, so they must be unique and use only letters, digits and
// underscores. The answer is taken whole or not at all: one missing or null member refuses it, and
// so does an id that is text, a fraction or too large. 4294967296 is two to the power of 32, which
// cut to 32 bits would pass as 0.
const std::vector<ReplyCase> kReplies{
    {"ok", std::nullopt, true, 200},
    {"busy", Reply{503, R"({"error":"busy"})"}, false, 503},
    {"server_error", Reply{500, ""}, false, 500},
    {"unauthorised", Reply{401, ""}, false, 401},
    {"dropped_connection", Reply{200, "", "text/plain", false, true}, false, 0},
    {"ok_but_an_array", Reply{200, R"([{"playerId":1234,"deviceId":"d-1","name":"Player1234"}])"}, false, 200},
    {"ok_but_not_json", Reply{200, "<html>ok</html>"}, false, 200},
    {"ok_but_empty", Reply{200, ""}, false, 200},
    {"ok_but_null", Reply{200, "null"}, false, 200},
    {"ok_without_playerId", Reply{200, R"({"deviceId":"d-1","name":"Player1234"})"}, false, 200},
    {"ok_with_playerId_as_text", Reply{200, R"({"playerId":"1234","deviceId":"d-1","name":"Player1234"})"}, false, 200},
    {"ok_with_fractional_playerId", Reply{200, R"({"playerId":12.5,"deviceId":"d-1","name":"Player1234"})"}, false, 200},
    {"ok_with_playerId_beyond_int", Reply{200, R"({"playerId":4294967296,"deviceId":"d-1","name":"Player1234"})"}, false,
     200},
    {"ok_without_deviceId", Reply{200, R"({"playerId":1234,"name":"Player1234"})"}, false, 200},
    {"ok_with_null_name", Reply{200, R"({"playerId":1234,"deviceId":"d-1","name":null})"}, false, 200},
};

TEST_P(RegistrationReplyTest, AFreshInstallStoresTheAnswerOnlyWhenItIsACompleteObject) {
  const ReplyCase& c = GetParam();
  if (c.reply) web.Override(FakeWebService::kRegister, *c.reply);

  GameServices& services = Start();

  // One request on failure too: a refused report is not repeated within the same run.
  EXPECT_EQ(web.Requests(FakeWebService::kRegister).size(), 1u);
  EXPECT_FALSE(services.IsInitializing());
  EXPECT_FALSE(services.IsReportingPlayer());
  EXPECT_EQ(services.IsInitialized(), c.registered);
  EXPECT_EQ(ServerAnalytics::Instance().isGameServicesInitialized, c.registered);
  if (c.registered) {
    EXPECT_EQ(ZelvorPlayerPrefs::PlayerId(), 1234);
    // Reads the store directly beside the getter above, so a value held only in memory would not
    // pass.
    EXPECT_EQ(PlayerPrefs::GetInt("zelvor_player_id", -1), 1234);
    EXPECT_EQ(ZelvorPlayerPrefs::DeviceId(), "d-1");
    EXPECT_EQ(ZelvorPlayerPrefs::PlayerName(), "Player1234");
    EXPECT_EQ(audienceRequests, 1) << "by the id setter only";
    EXPECT_EQ(sdk::Attribution::CustomerUserId(), "1234");
    ASSERT_EQ(Traced("player_registered").size(), 1u);
    EXPECT_EQ(Traced("player_registered")[0]["playerId"], 1234);
    EXPECT_TRUE(Traced("player_registration_failed").empty());
  } else {
    EXPECT_EQ(ZelvorPlayerPrefs::PlayerId(), -1);
    // The keys must be absent altogether. A body with a good id but no device id would otherwise
    // leave a half-stored player behind.
    EXPECT_FALSE(Stored("zelvor_player_id"));
    EXPECT_FALSE(Stored("zelvor_device_id"));
    EXPECT_FALSE(Stored("zelvor_player_name"));
    EXPECT_EQ(audienceRequests, 0) << "no audience rules without a player";
    EXPECT_EQ(sdk::Attribution::CustomerUserId(), "");
    EXPECT_TRUE(Traced("player_registered").empty());
    ASSERT_EQ(Traced("player_registration_failed").size(), 1u);
    // The status tells a server that refused from one that answered 200 with an unusable body.
    EXPECT_EQ(Traced("player_registration_failed")[0]["status"], c.tracedStatus);
  }
  // Holds for both outcomes: the device id may not reach the log when it is stored, nor when the
  // reply around it is refused.
  ExpectNotLogged("d-1");
}

INSTANTIATE_TEST_SUITE_P(Replies, RegistrationReplyTest, ::testing::ValuesIn(kReplies),
                         [](const ::testing::TestParamInfo<ReplyCase>& p) { return p.param.name; });

TEST_F(PlayerRegistrationTest, AFailedReportIsSentAgainAtTheNextStartWithAFreshAdvertisingId) {
  // Set before Start, because the report takes the advertising id while it is being built.
  UseStandIns({{"advertisingId", {{"id", "ad-first"}}}});
  web.Status(FakeWebService::kRegister, 503);
  Start();
  // The second half makes sense only if the first report failed; a registered player would send no
  // second one.
  ASSERT_EQ(ZelvorPlayerPrefs::PlayerId(), -1);

  NextStart();
  UseStandIns({{"advertisingId", {{"id", "ad-second"}}}});
  // The fake service keeps its state over NextStart, so the 503 has to be lifted by hand. The
  // record is kept as well, which is why both requests are found below.
  web.Normal(FakeWebService::kRegister);
  GameServices& services = Start();

  const auto requests = web.Requests(FakeWebService::kRegister);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Json()["advertisingId"], "ad-first");
  // The id is read anew at each start, not reused from the report that failed.
  EXPECT_EQ(requests[1].Json()["advertisingId"], "ad-second");
  EXPECT_TRUE(services.IsInitialized());
  EXPECT_EQ(ZelvorPlayerPrefs::PlayerId(), 1234);
  EXPECT_EQ(ZelvorPlayerPrefs::AdvertisingId(), "ad-second");
  ExpectNotLogged("ad-first");
  ExpectNotLogged("ad-second");
}

TEST_F(PlayerRegistrationTest, ARegisteredPlayerSendsNoReportAndAsksForTheAudienceRulesOnce) {
  // A stored id marks the player as registered. 57 differs from the 1234 that the service hands
  // out, so the last check would reveal an unwanted registration.
  PlayerPrefs::SetInt("zelvor_player_id", 57);
  GameServices& services = Start();
  services.Initialize();  // done for this run: nothing more
  // Gives a wrongly sent report or a second audience request time to appear before the counts are
  // read.
  Frames(5);
  EXPECT_TRUE(web.Requests(FakeWebService::kRegister).empty());
  EXPECT_EQ(audienceRequests, 1);
  EXPECT_TRUE(services.IsInitialized());
  EXPECT_FALSE(services.IsInitializing());
  EXPECT_TRUE(ServerAnalytics::Instance().isGameServicesInitialized);
  EXPECT_EQ(ZelvorPlayerPrefs::PlayerId(), 57);
}

TEST_F(PlayerRegistrationTest, InitializeTwiceBeforeTheReplySendsOneReport) {
  web.Override(FakeWebService::kRegister,
               Reply{200, R"({"playerId":1234,"deviceId":"d-1","name":"Player1234"})", "application/json"});
  // The start-up's call and a scene's ServicesInit at its first frame.
  GameServices* services = GameServices::Instance();
  services->Initialize();
  Add<TarvexSDK::SocialPlatforms::ServicesInit>(MakeObject("ServicesInit"));
  Frames(1);
  // The third call, after the one above and the one from ServicesInit. The reply may or may not
  // have arrived by now, so both a running and a finished start must turn it away.
  services->Initialize();
  ASSERT_TRUE(FramesUntil([services] { return services->IsInitialized(); }));
  Frames(5);
  EXPECT_EQ(web.Requests(FakeWebService::kRegister).size(), 1u);
  EXPECT_EQ(audienceRequests, 1);
}

TEST_F(PlayerRegistrationTest, TheFirstOpenDateIsWrittenOnceAndNeverRewritten) {
  GameServices& first = Start();
  EXPECT_TRUE(first.IsFirstOpen());
  // Without an argument this reads the date and with one it writes it; a default DateTime means
  // that none was stored.
  const DateTime written = ZelvorPlayerPrefs::FirstOpen();
  EXPECT_NE(written, DateTime{});

  // Three days back is far enough that a date written anew by the next start could not be taken
  // for this one.
  const DateTime earlier = written.Add(TimeSpan{-3 * TimeSpan::TicksPerDay});
  ZelvorPlayerPrefs::FirstOpen(earlier);
  NextStart();
  EXPECT_FALSE(Start().IsFirstOpen());
  EXPECT_EQ(ZelvorPlayerPrefs::FirstOpen(), earlier);
}

TEST_F(PlayerRegistrationTest, TheReportCarriesTheDeviceFactsInOrderWithThePackageHeaders) {
  // Fixed facts in place of those of the machine running the test, so the body can be compared
  // value by value.
  engine::DeviceInfo::Override(engine::DeviceFacts{"Desk 7", "Kim's desk", "dev-ident-42", "Linux 6.1", 8, 16000, "French"});
  struct Case {
    std::string name;
    nlohmann::json standIns;
    std::optional<std::string> storedName;
    nlohmann::json advertisingId;
    nlohmann::json playerName;
  };
  // Without an advertising id or an earlier name the two members are sent as null, not left out,
  // so the member list is the same in both cases.
  const std::vector<Case> cases{
      {"first registration, no advertising id", nlohmann::json::object(), std::nullopt, nullptr, nullptr},
      {"advertising id and an earlier name", {{"advertisingId", {{"id", "ad-123"}}}}, "Old Name", "ad-123", "Old Name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextStart();
    UseStandIns(c.standIns);
    // Belongs between NextStart, which resets the statics of the preferences, and Start, which
    // puts the name into the report.
    if (c.storedName) ZelvorPlayerPrefs::PlayerName(*c.storedName);
    web.Status(FakeWebService::kRegister, 503);  // stay unregistered for the next case
    Start();
    const auto requests = web.Requests(FakeWebService::kRegister);
    ASSERT_FALSE(requests.empty());
    // Requests add up over the cases, so the newest one is that of this case.
    const support::WebRequest& r = requests.back();
    EXPECT_EQ(r.method, "POST");
    EXPECT_TRUE(r.query.empty());
    EXPECT_EQ(r.Header("pn"), "com.example.brumo");
    EXPECT_EQ(r.Header("p"), "1");
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
    // The ordered kind keeps the members as they were sent. Plain json would sort them by name,
    // and the order check below could not work.
    const nlohmann::ordered_json body = r.Json();
    ASSERT_TRUE(body.is_object()) << r.body;
    std::vector<std::string> members;
    for (const auto& item : body.items()) members.push_back(item.key());
    EXPECT_EQ(members, (std::vector<std::string>{"advertisingId", "name", "dModel", "dName", "dIdentifier", "dOs", "dCpuCount",
                                                 "dMemory", "dLanguage", "afid"}));
    EXPECT_EQ(body["advertisingId"], c.advertisingId);
    EXPECT_EQ(body["name"], c.playerName);
    EXPECT_EQ(body["dModel"], "Desk 7");
    EXPECT_EQ(body["dName"], "Kim's desk");
    EXPECT_EQ(body["dIdentifier"], "dev-ident-42");
    EXPECT_EQ(body["dOs"], "Linux 6.1");
    EXPECT_EQ(body["dCpuCount"], 8);
    EXPECT_EQ(body["dMemory"], 16000);
    EXPECT_EQ(body["dLanguage"], "French");
    EXPECT_EQ(body["afid"], "default");
  }
  // Checked after the loop, so the log of both starts is covered, the one with the advertising id
  // included.
  ExpectNotLogged("dev-ident-42");
  ExpectNotLogged("ad-123");
}

}  // namespace
