// Social login and account binding against the fake web service: the request, what a good reply
// stores and reports, the failures (a closed login screen, a service that cannot start, error
// statuses, a dropped connection, replies that are not what was asked for), and the logouts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/sdk/SocialLogin.h"
#include "platform/store/PlayerPrefs.h"
#include "services/BindAccountHelper.h"
#include "services/FacebookHelper.h"
#include "tests/services/WebServicesTestSupport.h"

namespace {

using engine::PlayerPrefs;
using sdk::SocialLogin;
using support::FakeWebService;
using support::Reply;
using TarvexSDK::Core::ZelvorPlayerPrefs;
using TarvexSDK::SocialPlatforms::BindAccountHelper;
using TarvexSDK::SocialPlatforms::FacebookHelper;

// Scripts the social login, lets the binding request reach the fake web service, and checks what
// is then stored, traced and reported. Social decides how the login ends, Registered which player
// is stored, and web what the service replies; these must be set before Login, which runs frames
// until a callback is heard. The callbacks collect in failures and successes, which a test clears
// before it logs in again. Later tests call BindAccountHelper directly and compare the two
// logouts. This token is a distinctive text, so the log checks can search for it.
constexpr const char* kToken = "social-access-token-secret";

// Starts with a login that succeeds; a test that needs another outcome calls Social again before
// logging in.
class AccountBindingTest : public support::WebServicesTest {
 protected:
  AccountBindingTest() { Social(sdk::LoginOutcome::Success); }

  // loggedIn stands for a user who already holds a social login, and initSucceeds = false for a
  // service that cannot start. The latency makes the outcome arrive after some time, so a caller
  // has to run frames to hear it.
  static void Social(sdk::LoginOutcome outcome, bool loggedIn = false, bool initSucceeds = true) {
    sdk::SocialLoginBehaviour b;
    b.outcome = outcome;
    b.loggedIn = loggedIn;
    b.initSucceeds = initSucceeds;
    b.userId = "fb-user-77";
    b.token = kToken;
    b.latencySeconds = 0.05;
    SocialLogin::Configure(b);
  }
  // Writes the preference directly and then resets the statics, since a cached id from the case
  // before would otherwise hide the new one. -1 means not registered and gets no device id; 57
  // gets "d-57".
  static void Registered(int playerId) {
    PlayerPrefs::SetInt("zelvor_player_id", playerId);
    ZelvorPlayerPrefs::ResetStatics();
    if (playerId != -1) ZelvorPlayerPrefs::DeviceId("d-" + std::to_string(playerId));
  }

  // Login, then frames until one of the callbacks ran.
  void Login() {
    // Both callbacks append instead of overwriting, so an outcome reported twice shows up as two
    // entries.
    FacebookHelper::Instance().Login([this](const std::string& m) { failures.push_back(m); },
                                     [this](bool reload) { successes.push_back(reload); });
    // Entries left from an earlier login would satisfy this at once, before the new login has
    // finished.
    ASSERT_TRUE(FramesUntil([this] { return failures.size() + successes.size() > 0; }));
    // A few more frames give a wrong second callback the chance to show.
    Frames(3);
  }

  std::vector<std::string> failures;
  std::vector<bool> successes;
};

TEST_F(AccountBindingTest, AGoodReplyStoresTheAccountAndSaysWhetherThePlayerChanged) {
  struct Case {
    std::string name;
    int storedId;
    int answeredId;
    bool needReloadData;
  };
  // needReloadData follows from comparing the stored id with the answered one: 57 and 57 give
  // false, 57 and 90 give true, and -1 and 90 give true as well.
  const std::vector<Case> cases{
      {"same player", 57, 57, false},
      {"account bound on another install", 57, 90, true},
      {"not yet registered: registers through the binding", -1, 90, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    Registered(c.storedId);
    audienceRequests = 0;
    failures.clear();
    successes.clear();
    // The trace is not cleared between cases, so the new event is checked against this count.
    const std::size_t boundBefore = TraceEvents("account_bound").size();
    FakeWebService::Answers answers;
    // Only the id varies. The other members keep their defaults, which is why the device id and
    // name of player 57 are expected even when the answer is 90.
    answers.binding["playerId"] = c.answeredId;
    web.SetAnswers(answers);

    Login();

    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(successes, std::vector<bool>{c.needReloadData});
    // The server keeps the requests of earlier cases too, so the last one belongs to this login.
    const support::WebRequest request = web.Requests(FakeWebService::kBind).back();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("pn"), "com.example.brumo");
    // An unregistered player still sends both members, as -1 and an empty text.
    const std::string deviceId = c.storedId == -1 ? "" : "d-" + std::to_string(c.storedId);
    // Compares the whole text, so the order of the members and their exact spelling count as well.
    EXPECT_EQ(request.body, R"({"authSource":"","authId":"fb-user-77","authToken":")" + std::string(kToken) +
                                R"(","name":"","playerId":)" + std::to_string(c.storedId) + R"(,"deviceId":")" + deviceId +
                                R"(","advertisingId":""})");
    EXPECT_EQ(ZelvorPlayerPrefs::PlayerId(), c.answeredId);
    // Reads past the cached value into the store; the default -7 cannot be mistaken for an id used
    // here, not even for -1.
    EXPECT_EQ(PlayerPrefs::GetInt("zelvor_player_id", -7), c.answeredId);
    EXPECT_EQ(ZelvorPlayerPrefs::DeviceId(), "d-57");
    EXPECT_EQ(ZelvorPlayerPrefs::AvatarUrl(), "https://example.com/avatar/57.png");
    EXPECT_EQ(ZelvorPlayerPrefs::PlayerName(), "Bound57");
    EXPECT_EQ(ZelvorPlayerPrefs::LoginToken(), "server-login-token");
    EXPECT_EQ(PlayerPrefs::GetInt("zelvor_fb_logged_in", 0), 1);
    // A successful binding fetches the audience rules once, also when the player stays the same.
    EXPECT_EQ(audienceRequests, 1);
    const auto bound = TraceEvents("account_bound");
    ASSERT_EQ(bound.size(), boundBefore + 1);
    EXPECT_EQ(bound.back()["needReloadData"], c.needReloadData);
  }
  ExpectNotLogged(kToken);
  ExpectNotLogged("server-login-token");
  // Stricter than the log checks above: the trace may not even contain the word "token", whatever
  // its value.
  for (const std::string& line : TraceLines()) EXPECT_EQ(line.find("token"), std::string::npos) << line;
}

TEST_F(AccountBindingTest, AFailedLoginOrBindingStoresNothingAndPassesItsText) {
  struct Case {
    std::string name;
    sdk::LoginOutcome outcome;
    bool initSucceeds;
    std::optional<Reply> reply;
    std::optional<std::string> text;  // none: any non-empty text
    bool sent;
  };
  // Without a reply the login fails before the binding, so no request goes out. Error statuses
  // report an empty text, while a dropped connection or an unusable 200 body must report some
  // text, whose wording is left open. The last member of Reply drops the connection.
  const std::vector<Case> cases{
      {"login screen closed", sdk::LoginOutcome::Cancel, true, std::nullopt, "User cancelled login", false},
      {"login refused", sdk::LoginOutcome::Error, true, std::nullopt, "User cancelled login", false},
      {"service cannot start", sdk::LoginOutcome::Success, false, std::nullopt, "Failed to initialize the Facebook SDK", false},
      {"401", sdk::LoginOutcome::Success, true, Reply{401, R"({"error":"bad token"})"}, "", true},
      {"500", sdk::LoginOutcome::Success, true, Reply{500, ""}, "", true},
      {"dropped connection", sdk::LoginOutcome::Success, true, Reply{200, "", "text/plain", false, true}, std::nullopt, true},
      {"200, not an object", sdk::LoginOutcome::Success, true, Reply{200, R"(["playerId",90])"}, std::nullopt, true},
      {"200, not JSON", sdk::LoginOutcome::Success, true, Reply{200, "ok"}, std::nullopt, true},
      {"200, no loginToken", sdk::LoginOutcome::Success, true,
       Reply{200, R"({"playerId":90,"deviceId":"d-90","avatarUrl":"","name":"N"})"}, std::nullopt, true},
      {"200, playerId as text", sdk::LoginOutcome::Success, true,
       Reply{200, R"({"playerId":"90","deviceId":"d-90","avatarUrl":"","name":"N","loginToken":"t"})"}, std::nullopt, true},
      {"200, null avatar", sdk::LoginOutcome::Success, true,
       Reply{200, R"({"playerId":90,"deviceId":"d-90","avatarUrl":null,"name":"N","loginToken":"t"})"}, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A failed binding leaves the user logged in, so without the reset a later case would skip the
    // login screen.
    SocialLogin::Reset();
    Social(c.outcome, false, c.initSucceeds);
    PlayerPrefs::DeleteAll();
    Registered(57);
    audienceRequests = 0;
    failures.clear();
    successes.clear();
    const std::size_t failedBefore = TraceEvents("account_bind_failed").size();
    const std::size_t sentBefore = web.Requests(FakeWebService::kBind).size();
    if (c.reply) {
      web.Override(FakeWebService::kBind, *c.reply);
    } else {
      // An override lasts until it is erased, so one from an earlier case is removed here.
      web.Normal(FakeWebService::kBind);
    }

    Login();

    EXPECT_TRUE(successes.empty());
    ASSERT_EQ(failures.size(), 1u);
    if (c.text) {
      EXPECT_EQ(failures[0], *c.text);
    } else {
      EXPECT_FALSE(failures[0].empty());
    }
    EXPECT_EQ(web.Requests(FakeWebService::kBind).size() - sentBefore, c.sent ? 1u : 0u);
    EXPECT_EQ(ZelvorPlayerPrefs::PlayerId(), 57);
    EXPECT_EQ(ZelvorPlayerPrefs::DeviceId(), "d-57");
    // Registered wrote only the player and device ids after DeleteAll, so any of these keys could
    // only come from the failed binding.
    for (const char* key : {"zelvor_fb_logged_in", "zelvor_avatar_url", "zelvor_player_name", "login_token"}) {
      EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
    // The audience rules are fetched after a success only.
    EXPECT_EQ(audienceRequests, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the game shows again after the login screen";
    if (c.sent) {
      EXPECT_TRUE(SocialLogin::IsLoggedIn()) << "the social login stays";
      ASSERT_EQ(TraceEvents("account_bind_failed").size(), failedBefore + 1);
      // A dropped connection brings no HTTP status and is traced as 0, although its Reply holds
      // 200. An unusable body is traced with the 200 it came with.
      EXPECT_EQ(TraceEvents("account_bind_failed").back()["status"], c.reply->drop ? 0 : c.reply->status);
    } else {
      EXPECT_EQ(TraceEvents("account_bind_failed").size(), failedBefore) << "no request, nothing to trace";
    }
    // Not one case here binds, so this can be checked against zero without a count from before.
    EXPECT_TRUE(TraceEvents("account_bound").empty());
  }
  ExpectNotLogged(kToken);
}

TEST_F(AccountBindingTest, AfterACancelALaterLoginStartsAgainAndALoggedInUserSeesNoLoginScreen) {
  Registered(57);
  Social(sdk::LoginOutcome::Cancel);
  Login();
  ASSERT_EQ(failures, std::vector<std::string>{"User cancelled login"});
  EXPECT_EQ(SocialLogin::LoginScreenCount(), 1);

  Social(sdk::LoginOutcome::Success);
  failures.clear();
  Login();
  // The count runs on from the cancelled login: 1 + 1 = 2.
  EXPECT_EQ(SocialLogin::LoginScreenCount(), 2);
  EXPECT_EQ(successes, std::vector<bool>{false});

  // Logged in now: the next login goes straight to the binding.
  successes.clear();
  Login();
  EXPECT_EQ(SocialLogin::LoginScreenCount(), 2);
  EXPECT_EQ(successes, std::vector<bool>{false});
  // Three logins but two requests, since the cancelled one ended before the binding.
  EXPECT_EQ(web.Requests(FakeWebService::kBind).size(), 2u);
}

TEST_F(AccountBindingTest, AUserLoggedInFromAnEarlierRunIsBoundWithoutALoginScreen) {
  Registered(57);
  // The scripted outcome is Cancel, so a login screen would have ended in a failure; the success
  // below shows that none was opened.
  Social(sdk::LoginOutcome::Cancel, /*loggedIn=*/true);
  Login();
  EXPECT_EQ(SocialLogin::LoginScreenCount(), 0);
  EXPECT_EQ(successes, std::vector<bool>{false});
  EXPECT_EQ(web.Requests(FakeWebService::kBind).size(), 1u);
}

TEST_F(AccountBindingTest, OnlyTheLatestCallerHearsTheOutcome) {
  Registered(57);
  std::vector<std::string> heard;
  BindAccountHelper::Instance().RequestBindAccount(R"({"playerId":57})", [&](const std::string&) { heard.push_back("first failed"); },
                                                   [&](bool) { heard.push_back("first ok"); });
  // Sent before any frame has run, so the first request is still open when its callbacks are
  // replaced.
  BindAccountHelper::Instance().RequestBindAccount(R"({"playerId":57})", [&](const std::string&) { heard.push_back("second failed"); },
                                                   [&](bool) { heard.push_back("second ok"); });
  ASSERT_TRUE(FramesUntil([&] { return web.Requests(FakeWebService::kBind).size() == 2u && !heard.empty(); }));
  // Waits on after the first answer is heard, so that a late call to the replaced callbacks would
  // still be caught.
  Frames(30);
  EXPECT_EQ(heard, std::vector<std::string>{"second ok"});
}

TEST_F(AccountBindingTest, BothLogoutsForgetTheSocialLoginOnlyWhenTheServiceAgrees) {
  struct Case {
    std::string name;
    // Gives both helpers' Logout one signature, so that the same loop can drive them.
    std::function<void(std::function<void(bool)>)> logout;
    std::string path;
    std::vector<std::string> members;
  };
  const std::vector<Case> cases{
      {"services logout", [](auto done) { BindAccountHelper::Instance().Logout(done); }, FakeWebService::kServicesLogout,
       {"playerId", "deviceId", "loginToken"}},
      {"social logout", [](auto done) { FacebookHelper::Instance().Logout(done); }, FakeWebService::kSocialLogout,
       {"playerId", "deviceId"}},
  };
  for (const Case& c : cases) {
    for (int status : {200, 500}) {
      SCOPED_TRACE(c.name + " " + std::to_string(status));
      Registered(57);
      ZelvorPlayerPrefs::FacebookLoggedIn(true);
      ZelvorPlayerPrefs::AvatarUrl("https://example.com/a.png");
      // The token is stored for both logouts, but only the services logout sends it, as the member
      // lists show.
      ZelvorPlayerPrefs::LoginToken("lt-1");
      if (status == 200) {
        // Removes an error status set on this path, so the 200 run gets the normal answer.
        web.Normal(c.path);
      } else {
        web.Status(c.path, status);
      }
      std::vector<bool> results;
      c.logout([&results](bool ok) { results.push_back(ok); });
      ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }));
      EXPECT_EQ(results, std::vector<bool>{status == 200});
      // A refused logout must leave the player as before: after a 500 the logged-in flag and the
      // avatar are still there, after a 200 both are gone.
      EXPECT_EQ(ZelvorPlayerPrefs::FacebookLoggedIn(), status != 200);
      EXPECT_EQ(ZelvorPlayerPrefs::AvatarUrl().empty(), status == 200);
      // The ordered JSON type keeps the members as they were sent, so comparing the key lists
      // checks their order too.
      const nlohmann::ordered_json body = web.Requests(c.path).back().Json();
      std::vector<std::string> members;
      for (const auto& item : body.items()) members.push_back(item.key());
      EXPECT_EQ(members, c.members);
      EXPECT_EQ(body["playerId"], 57);
      EXPECT_EQ(body["deviceId"], "d-57");
    }
  }
  // The token goes out in a request body but must not reach the log, whether the logout succeeds
  // or fails.
  ExpectNotLogged("lt-1");
}

}  // namespace
