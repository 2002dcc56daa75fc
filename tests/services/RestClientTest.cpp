// The web-service client against a loopback server: the address and query, the headers, which
// requests carry a body, the outcomes handed to the callback, requests in flight side by side,
// and the refusal of a base address that is not https off the loopback host.
#include "services/RestClient.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/MainThread.h"
#include "platform/device/Settings.h"
#include "tests/platform/net/LoopbackServer.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using TarvexSDK::Network::RestClient;

// Records what one request's callback received. The callback holds a pointer to this object, so
// the object must stay where it is, neither moved nor destroyed, until the request has finished.
struct Outcome {
  int calls = 0;
  // Neither an HTTP status nor the 0 of a request that got no answer, so a callback that never ran
  // cannot pass for either.
  std::int64_t status = -1;
  std::string message;
  std::string data;
  bool onMain = false;
  RestClient::OnRequestFinished Callback() {
    return [this](std::int64_t s, const std::string& m, const std::string& d) {
      ++calls;
      status = s;
      message = m;
      data = d;
      onMain = engine::MainThread::IsCurrent();
    };
  }
};

class RestClientTest : public support::ServicesTest {
 protected:
  // Replaces the process-wide settings, so it has to run before the request that should use the
  // base. The package id set here is what the "pn" header is checked against.
  void UseBase(const std::string& base) {
    engine::Settings::SetCurrent(engine::Settings(nlohmann::json{{"webServiceUrl", base}, {"packageId", "com.example.brumo"}}));
  }
  // Runs frames until the callback has come, then three more so that a second call would be
  // noticed. The assert leaves only this helper on a timeout; the caller goes on and its own
  // checks fail on the untouched outcome.
  void Wait(const Outcome& outcome) {
    ASSERT_TRUE(FramesUntil([&] { return outcome.calls > 0; }));
    Frames(3);
    EXPECT_EQ(outcome.calls, 1) << "exactly once";
    EXPECT_TRUE(outcome.onMain);
  }

  // A fixture is built anew for each test, so every test starts with an empty record of requests.
  support::LoopbackServer server;
};

TEST_F(RestClientTest, AddressHeadersAndBodyFollowTheMethodAndTheArguments) {
  UseBase(server.BaseUrl() + "/");  // a trailing "/" in the setting does not double up
  server.AnswerAll([](const support::RecordedRequest&, support::Reply& reply) { reply.body = "{}"; });
  struct Case {
    std::string name;
    std::string method;
    std::string path;
    std::optional<RestClient::QueryParams> query;
    std::optional<std::string> body;
    std::string target;
    std::optional<std::string> sentBody;  // none: no body and no Content-Type
  };
  // In the escaped row the space, "&" and "=" inside a value become %20, %26 and %3D, so they
  // cannot be taken for separators, and the two UTF-8 bytes become %C3%A9. The pairs keep the
  // order given: sorting would put "n" before "name". An empty query adds no "?", just like a
  // missing one.
  const std::vector<Case> cases{
      {"audience rules", "GET", "/v4/games/players/audiencewelfare", RestClient::QueryParams{{"playerId", "57"}}, std::nullopt,
       "/v4/games/players/audiencewelfare?playerId=57", std::nullopt},
      {"empty query", "GET", "/v3/x", RestClient::QueryParams{}, std::nullopt, "/v3/x", std::nullopt},
      {"no query", "GET", "/v3/x", std::nullopt, std::nullopt, "/v3/x", std::nullopt},
      {"escaped query", "GET", "/v3/x", RestClient::QueryParams{{"name", "a b&c=d"}, {"n", "\xC3\xA9"}}, std::nullopt,
       "/v3/x?name=a%20b%26c%3Dd&n=%C3%A9", std::nullopt},
      {"GET drops a body", "GET", "/v3/x", std::nullopt, std::string(R"({"a":1})"), "/v3/x", std::nullopt},
      {"POST without body", "POST", "/v3/games/players", std::nullopt, std::nullopt, "/v3/games/players", std::nullopt},
      {"POST with empty body", "POST", "/v3/games/players", std::nullopt, std::string(), "/v3/games/players", std::nullopt},
      {"POST with body", "POST", "/v3/games/players", std::nullopt, std::string(R"({"a":1})"), "/v3/games/players",
       std::string(R"({"a":1})")},
      {"PUT with body", "PUT", "/v3/y", std::nullopt, std::string(R"({"b":2})"), "/v3/y", std::string(R"({"b":2})")},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    Outcome outcome;
    RestClient::SendRequest(c.method, c.path, c.query, c.body, outcome.Callback());
    Wait(outcome);
    EXPECT_EQ(outcome.status, 200);
    const std::vector<support::RecordedRequest> recorded = server.Recorded();
    // The server's record grows over the whole loop, so row i must leave i + 1 requests. A retry
    // or a lost request shows up here, and back() is certain to have an element.
    ASSERT_EQ(recorded.size(), i + 1);
    const support::RecordedRequest& r = recorded.back();
    EXPECT_EQ(r.method, c.method);
    EXPECT_EQ(r.target, c.target);
    EXPECT_EQ(r.Header("pn"), "com.example.brumo");
    EXPECT_EQ(r.Header("p"), "1");
    // Content-Type goes out only together with a body. A GET loses the body it was given, and a
    // POST with an empty one counts as a POST without.
    if (c.sentBody) {
      EXPECT_EQ(r.Header("Content-Type"), "application/json");
      EXPECT_EQ(r.body, *c.sentBody);
    } else {
      EXPECT_FALSE(r.HasHeader("Content-Type"));
      EXPECT_TRUE(r.body.empty());
    }
  }
}

TEST_F(RestClientTest, TheShortFormsAreGetWithoutBodyAndPostWithoutQuery) {
  UseBase(server.BaseUrl());
  Outcome get, post;
  RestClient::SendGetRequest("/g", RestClient::QueryParams{{"playerId", "3"}}, get.Callback());
  // Each request is finished before the next is sent, which fixes the order of the two records
  // compared below.
  Wait(get);
  RestClient::SendPostRequest("/p", std::string(R"({"x":1})"), post.Callback());
  Wait(post);
  const auto recorded = server.Recorded();
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(recorded[0].method + " " + recorded[0].target, "GET /g?playerId=3");
  EXPECT_EQ(recorded[1].method + " " + recorded[1].target + " " + recorded[1].body, R"(POST /p {"x":1})");
}

// The client does not judge the answer: a 500 arrives with its status and body and no message. A
// message comes only where no HTTP answer did, as with the dropped connection, whose status is 0.
TEST_F(RestClientTest, EveryOutcomeReachesTheCallbackRaw) {
  UseBase(server.BaseUrl());
  struct Case {
    std::string name;
    support::Reply reply;
    std::int64_t status;
    bool hasMessage;
    std::string data;
  };
  const std::vector<Case> cases{
      {"ok", {200, R"({"playerId":1})"}, 200, false, R"({"playerId":1})"},
      {"server error keeps its body", {500, R"({"error":"boom"})"}, 500, false, R"({"error":"boom"})"},
      {"unauthorised", {401, ""}, 401, false, ""},
      {"dropped connection", {200, "", "text/plain", false, true}, 0, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the handler for this row. The reply is copied into the closure, so the handler does
    // not depend on the loop's variables.
    server.AnswerAll([reply = c.reply](const support::RecordedRequest&, support::Reply& out) { out = reply; });
    Outcome outcome;
    RestClient::SendPostRequest("/v3/games/players", std::string("{}"), outcome.Callback());
    Wait(outcome);
    EXPECT_EQ(outcome.status, c.status);
    // Only the presence of a message is checked, since its wording belongs to the transport; the
    // text is printed if the check fails.
    EXPECT_EQ(!outcome.message.empty(), c.hasMessage) << outcome.message;
    EXPECT_EQ(outcome.data, c.data);
  }
}

TEST_F(RestClientTest, TwoRequestsInFlightEachCompleteToTheirOwnCallbackAsTheyFinish) {
  UseBase(server.BaseUrl());
  server.AnswerAll([this](const support::RecordedRequest& r, support::Reply& reply) {
    // Keeps the first answer back until the test releases it, so the order of completion does not
    // hang on timing.
    if (r.path == "/slow") server.HoldUntilReleased();
    reply.body = r.path;
  });
  std::vector<std::string> order;
  Outcome slow, fast;
  // Wraps an outcome's own callback so that the name is noted at the moment of completion. The
  // outcome and the order list are held by reference and must outlive both requests.
  auto record = [&order](Outcome& o, std::string name) {
    return [&o, &order, name, inner = o.Callback()](std::int64_t s, const std::string& m, const std::string& d) {
      order.push_back(name);
      inner(s, m, d);
    };
  };
  RestClient::SendGetRequest("/slow", std::nullopt, record(slow, "slow"));
  RestClient::SendGetRequest("/fast", std::nullopt, record(fast, "fast"));
  Wait(fast);
  // The fast request is done while the slow one is still held: a client that queued its requests
  // would never get past the wait above.
  EXPECT_EQ(slow.calls, 0);
  server.Release();
  Wait(slow);
  EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
  // Each answer repeats the path asked for, so crossed callbacks would show as swapped data even
  // with the order right.
  EXPECT_EQ(slow.data, "/slow");
  EXPECT_EQ(fast.data, "/fast");
}

TEST(RestClientBase, OnlyHttpsOrTheLoopbackHostIsAllowed) {
  struct Case {
    std::string base;
    bool allowed;
  };
  const std::vector<Case> cases{
      {"https://api.example.com", true},
      {"HTTPS://API.EXAMPLE.COM:8443", true},
      {"http://127.0.0.1:8080", true},
      {"http://127.12.0.1", true},
      {"http://localhost:9000", true},
      {"http://[::1]:9000", true},
      {"http://user@127.0.0.1:9", true},
      {"http://api.example.com", false},
      {"http://127.0.0.1.example.com", false},
      {"http://127.example.com", false},
      {"http://localhost.example.com", false},
      {"http://127.0.0.1@example.com", false},
      {"http://128.0.0.1", false},
      {"http://127.0.0.256", false},
      {"ftp://127.0.0.1", false},
      {"127.0.0.1:8080", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(RestClient::IsAllowedBase(c.base), c.allowed) << c.base;
}

TEST_F(RestClientTest, ARefusedBaseSendsNothingLogsNoAddressAndAnswersStatusZero) {
  const std::vector<std::string> bases{"http://refused-host.example.com:" + std::to_string(server.port()), ""};
  for (const std::string& base : bases) {
    SCOPED_TRACE(base);
    UseBase(base);
    Outcome outcome;
    RestClient::SendPostRequest("/v4/games/services/login", std::string(R"({"authToken":"tok-secret"})"), outcome.Callback());
    // Even a refusal known at once is delivered in a later frame, so callers can count on their
    // callback not running before SendRequest has returned.
    EXPECT_EQ(outcome.calls, 0) << "never inside the call";
    Wait(outcome);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.message, RestClient::kRefused);
    EXPECT_TRUE(outcome.data.empty());
  }
  // Checked after both bases, so it covers the two refusals together.
  EXPECT_TRUE(server.Recorded().empty());
  bool logged = false;
  // One matching error line is enough. The two checks after it make sure that neither the refused
  // host nor the request's body was written to the log.
  for (const std::string& line : Logged(engine::LogLevel::Error)) logged = logged || line.find("not https") != std::string::npos;
  EXPECT_TRUE(logged);
  ExpectNotLogged("refused-host");
  ExpectNotLogged("tok-secret");
}

}  // namespace
