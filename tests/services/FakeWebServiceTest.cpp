// The fake web service itself, through the game's client: each route answers what the game
// reads, trouble comes when asked for, and requests are recorded with their decoded query.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "services/RestClient.h"
#include "tests/services/WebServicesTestSupport.h"

namespace {

using support::FakeWebService;
using TarvexSDK::Network::RestClient;

// Calls the fake service through RestClient and checks its replies, the trouble it can be told to
// make and the requests it keeps. The tests all go through Send, which turns the client's callback
// into a returned status and body by running frames until the reply is in. The `web` object of the
// base fixture holds both the trouble set per route and the recorded requests.
class FakeWebServiceTest : public support::WebServicesTest {
 protected:
  struct Answer {
    // Stays -1 when no reply came, so it can't be mistaken for the 0 that a dropped connection
    // reports.
    std::int64_t status = -1;
    std::string body;
  };
  Answer Send(const std::string& method, const std::string& path, std::optional<RestClient::QueryParams> query = std::nullopt) {
    Answer answer;
    bool done = false;
    // A POST carries an empty JSON object and any other method no body at all; the recording test
    // relies on this when it expects an empty body for its GET.
    RestClient::SendRequest(method, path, query, method == "POST" ? std::optional<std::string>("{}") : std::nullopt,
                            [&](std::int64_t s, const std::string&, const std::string& d) {
                              answer = {s, d};
                              done = true;
                            });
    EXPECT_TRUE(FramesUntil([&] { return done; }));
    return answer;
  }
};

TEST_F(FakeWebServiceTest, EachRouteAnswersTheMembersTheGameReads) {
  struct Case {
    std::string method;
    std::string path;
    std::int64_t status;
    std::vector<std::string> members;
  };
  // Routes match on method as well as path: the register path answers 200 to a POST and 404 to a
  // GET. An empty member list still requires the body to be an object.
  const std::vector<Case> cases{
      {"POST", FakeWebService::kRegister, 200, {"playerId", "deviceId", "name"}},
      {"POST", FakeWebService::kBind, 200, {"playerId", "deviceId", "avatarUrl", "name", "loginToken"}},
      {"GET", FakeWebService::kAudience, 200, {"interstitials"}},
      {"POST", FakeWebService::kServicesLogout, 200, {}},
      {"POST", FakeWebService::kSocialLogout, 200, {}},
      {"GET", FakeWebService::kRegister, 404, {"error"}},
      {"GET", "/v9/unknown", 404, {"error"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method + " " + c.path);
    const Answer answer = Send(c.method, c.path);
    EXPECT_EQ(answer.status, c.status);
    // With exceptions turned off, unreadable text gives a discarded value, so the object check
    // below fails and prints the body instead of the parser throwing.
    const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
    ASSERT_TRUE(body.is_object()) << answer.body;
    for (const std::string& member : c.members) EXPECT_TRUE(body.contains(member)) << member;
  }
}

TEST_F(FakeWebServiceTest, TroubleComesOnDemandAndGoesAgain) {
  struct Case {
    std::string name;
    std::function<void()> ask;
    std::int64_t status;
    std::string body;
  };
  const std::vector<Case> cases{
      {"401", [this] { web.Status(FakeWebService::kAudience, 401); }, 401, R"({"error":"refused"})"},
      {"503", [this] { web.Status(FakeWebService::kAudience, 503); }, 503, R"({"error":"refused"})"},
      {"dropped", [this] { web.Drop(FakeWebService::kAudience); }, 0, ""},
      {"not an object", [this] { web.Body(FakeWebService::kAudience, "[1]"); }, 200, "[1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.ask();
    const Answer troubled = Send("GET", FakeWebService::kAudience);
    EXPECT_EQ(troubled.status, c.status);
    EXPECT_EQ(troubled.body, c.body);
    // Trouble lasts until it is taken back, so each case ends by restoring the route and proving
    // with a 200 that the next one starts from a working service.
    web.Normal(FakeWebService::kAudience);
    EXPECT_EQ(Send("GET", FakeWebService::kAudience).status, 200);
  }
}

TEST_F(FakeWebServiceTest, RequestsAreRecordedWithTheirQueryDecoded) {
  // The space and the ampersand in the second value must be escaped on the way out; a raw "&"
  // would split it, and the record would hold a third pair named "c".
  Send("GET", FakeWebService::kAudience, RestClient::QueryParams{{"playerId", "57"}, {"note", "a b&c"}});
  const auto recorded = web.Requests(FakeWebService::kAudience);
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].method, "GET");
  EXPECT_EQ(recorded[0].query, (std::vector<std::pair<std::string, std::string>>{{"playerId", "57"}, {"note", "a b&c"}}));
  EXPECT_EQ(recorded[0].Header("p"), "1");
  EXPECT_TRUE(recorded[0].body.empty());
}

}  // namespace
