/*
 * Sends requests from an HttpClient to a server on the loopback interface and checks both what the
 * server received and what the completion was given. Transfers go on outside the frame loop, but a
 * completion runs on the main thread during a frame, so the tests must keep stepping to receive
 * one. A reply with a status, even an error status, carries no error text; a failure without a
 * usable reply has status 0 and an error text. The server's handlers drop, hold or inflate replies
 * to bring each of these about.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/MainThread.h"
#include "platform/device/Settings.h"
#include "tests/platform/net/LoopbackServer.h"
#include "tests/support/TestGame.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using support::LoopbackServer;
using support::StepUntil;

// A completion that records what it got, where it ran and how often.
struct Outcome {
  std::optional<HttpResponse> response;
  // Counted and not just flagged, so that a completion delivered twice is noticed.
  int calls = 0;
  bool onMainThread = false;
  HttpClient::Completion Completion() {
    // Captures this, so the Outcome must stay in place until the completion has run.
    return [this](const HttpResponse& r) {
      response = r;
      ++calls;
      onMainThread = engine::MainThread::IsCurrent();
    };
  }
};

class HttpClientTest : public support::GameTest {
 protected:
  HttpResponse SendAndWait(HttpClient& via, HttpRequest request) {
    Outcome outcome;
    via.Send(std::move(request), outcome.Completion());
    // Frames have to be stepped here; blocking the main thread would keep the completion from ever
    // being delivered.
    EXPECT_TRUE(StepUntil(*this, [&] { return outcome.calls > 0; }));
    // A few more frames, so that a second call of the same completion would show up in the count.
    Step(3);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.onMainThread);
    // If the wait ran out there is no response. An empty one is returned then, so the caller's
    // checks fail without reading an empty optional.
    return outcome.response.value_or(HttpResponse{});
  }

  // Declared before the client, so it is destroyed after it and the client never outlives its
  // server.
  LoopbackServer server;
  // Connect and total time-outs of 2 s each, and a body limit of 65536 bytes.
  HttpClient client{engine::HttpLimits{2.0, 2.0, 64 * 1024}};
};

TEST(HttpUrl, QueryIsEncodedAndJoinedAndLeftOutWhenEmpty) {
  struct Case {
    std::string base, path;
    engine::HttpFields query;
    std::string expected;
  };
  // In the last case the slash ending the base and the one starting the path become a single one.
  // Names and values are both escaped, so "&" and "=" inside a value can't split the query, and a
  // two-byte UTF-8 letter turns into two escapes.
  const std::vector<Case> cases{
      {"https://a.example", "/v4/games/players/audiencewelfare", {{"playerId", "57"}},
       "https://a.example/v4/games/players/audiencewelfare?playerId=57"},
      {"https://a.example", "/x", {}, "https://a.example/x"},
      {"https://a.example/", "/x", {{"a b", "c&d=e"}, {"n", "\xC3\xA9"}}, "https://a.example/x?a%20b=c%26d%3De&n=%C3%A9"},
  };
  for (const Case& c : cases) EXPECT_EQ(HttpClient::BuildUrl(c.base, c.path, c.query), c.expected) << c.expected;
}

TEST_F(HttpClientTest, RequestsCarryTheirMethodQueryHeadersAndBodyAsAsked) {
  server.AnswerAll([](const support::RecordedRequest&, support::Reply& reply) { reply.body = "ok"; });
  struct Case {
    std::string method;
    engine::HttpFields query;
    std::optional<std::string> body;
    std::string target;
    bool hasBody;
  };
  // A body goes out only for POST or PUT, and only when it isn't empty. GET drops the one it is
  // given, and for POST an empty string counts the same as none: no Content-Type header and no
  // body.
  const std::vector<Case> cases{
      {"GET", {{"playerId", "57"}}, std::nullopt, "/p?playerId=57", false},
      {"GET", {}, std::string("{\"ignored\":1}"), "/p", false},
      {"POST", {}, std::string("{\"a\":1}"), "/p", true},
      {"POST", {}, std::string(), "/p", false},
      {"POST", {}, std::nullopt, "/p", false},
      {"PUT", {}, std::string("{\"b\":2}"), "/p", true},
  };
  for (const Case& c : cases) {
    HttpRequest request;
    request.method = c.method;
    request.baseUrl = server.BaseUrl();
    request.path = "/p";
    request.query = c.query;
    request.headers = {{"pn", "com.example.brumo"}, {"p", "1"}};
    request.jsonBody = c.body;
    const HttpResponse response = SendAndWait(client, request);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "ok");
    // The requests go out one at a time, so the last one recorded belongs to this case.
    const support::RecordedRequest sent = server.Recorded().back();
    SCOPED_TRACE(c.method + " " + c.target);
    EXPECT_EQ(sent.method, c.method);
    EXPECT_EQ(sent.target, c.target);
    EXPECT_EQ(sent.Header("pn"), "com.example.brumo");
    EXPECT_EQ(sent.Header("p"), "1");
    if (c.hasBody) {
      EXPECT_EQ(sent.Header("Content-Type"), "application/json");
      EXPECT_EQ(sent.body, *c.body);
    } else {
      EXPECT_FALSE(sent.HasHeader("Content-Type"));
      EXPECT_EQ(sent.body, "");
    }
  }
}

TEST_F(HttpClientTest, ErrorStatusesComeWithTheirBodyAndNoErrorText) {
  server.AnswerAll([](const support::RecordedRequest& req, support::Reply& reply) {
    // The path tells the server what to answer: "/503" gives status 503 and the body "reason 503".
    reply.status = std::stoi(req.path.substr(1));
    reply.body = "reason " + req.path.substr(1);
  });
  for (int status : {500, 503, 401}) {
    HttpRequest request{"GET", server.BaseUrl(), "/" + std::to_string(status), {}, {}, std::nullopt};
    const HttpResponse response = SendAndWait(client, request);
    EXPECT_EQ(response.statusCode, status);
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "reason " + std::to_string(status));
  }
}

TEST_F(HttpClientTest, NoUsableReplyGivesStatusZeroAndAnErrorText) {
  const int closedPort = [] {
    // The server is destroyed when the lambda returns, which leaves a port number nobody listens
    // on any more.
    LoopbackServer gone;
    return gone.port();
  }();
  server.AnswerAll([this](const support::RecordedRequest& req, support::Reply& reply) {
    if (req.path == "/drop") reply.drop = true;
    if (req.path == "/slow") server.HoldUntilReleased();
    // 128 KiB, twice the client's limit.
    if (req.path == "/big" || req.path == "/bigchunked") reply.body = std::string(128 * 1024, 'x');
    // A chunked reply doesn't announce its length, so the limit can only be noticed while the body
    // is coming in. The plain "/big" reply covers the case of an announced length.
    reply.chunked = req.path == "/bigchunked";
  });
  // The total time of 0.3 s keeps the held "/slow" request short.
  HttpClient quick{engine::HttpLimits{1.0, 0.3, 64 * 1024}};
  struct Case {
    std::string name;
    std::string base;
    std::string path;
    std::string errorPart;
  };
  const std::vector<Case> cases{
      {"dropped connection", server.BaseUrl(), "/drop", ""},
      {"refused connection", "http://127.0.0.1:" + std::to_string(closedPort), "/", ""},
      {"slow reply past the total time-out", server.BaseUrl(), "/slow", "timed out"},
      {"body over the limit, length announced", server.BaseUrl(), "/big", "larger than the limit"},
      {"body over the limit, chunked", server.BaseUrl(), "/bigchunked", "larger than the limit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HttpResponse response = SendAndWait(quick, HttpRequest{"GET", c.base, c.path, {}, {}, std::nullopt});
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_NE(response.error, "");
    // An empty errorPart is found in any text, so for the dropped and the refused connection only
    // the check above says something about the message.
    EXPECT_NE(response.error.find(c.errorPart), std::string::npos) << response.error;
    // Whatever part of an oversized body had arrived is not handed on.
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(HttpClientTest, CompletionNeverRunsInsideSendAndSurvivesASceneChange) {
  server.AnswerAll([](const support::RecordedRequest&, support::Reply& reply) { reply.body = "later"; });
  engine.RegisterScene("A", [] {});
  engine.RegisterScene("B", [] {});
  ASSERT_TRUE(LoadScene("A"));
  Outcome outcome;
  client.Send(HttpRequest{"GET", server.BaseUrl(), "/x", {}, {}, std::nullopt}, outcome.Completion());
  // The reply may already be back, but only a frame delivers it.
  while (client.InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(outcome.calls, 0);
  // The completion belongs to the client and not to a scene, so replacing the scene must neither
  // lose it nor repeat it.
  ASSERT_TRUE(LoadScene("B"));
  ASSERT_TRUE(StepUntil(*this, [&] { return outcome.calls > 0; }));
  Step(5);
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_EQ(outcome.response->body, "later");
}

TEST_F(HttpClientTest, ConcurrentRequestsCompleteEachToItsOwnCallbackInTheOrderTheyFinish) {
  server.AnswerAll([this](const support::RecordedRequest& req, support::Reply& reply) {
    if (req.path == "/first") server.HoldUntilReleased();
    reply.body = req.path;
  });
  // Needs no lock: it is filled by completions, which run on the main thread, while the server's
  // handler touches only its own reply.
  std::vector<std::string> order;
  client.Send(HttpRequest{"GET", server.BaseUrl(), "/first", {}, {}, std::nullopt},
              [&](const HttpResponse& r) { order.push_back(r.body); });
  client.Send(HttpRequest{"GET", server.BaseUrl(), "/second", {}, {}, std::nullopt},
              [&](const HttpResponse& r) { order.push_back(r.body); });
  ASSERT_TRUE(StepUntil(*this, [&] { return order.size() == 1; }));
  // Released only after the second reply has been delivered, so the order of finishing is fixed
  // and doesn't hang on timing.
  server.Release();
  ASSERT_TRUE(StepUntil(*this, [&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<std::string>{"/second", "/first"}));
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreSpokenAndBadMethodsAreRefused) {
  // Base and path together form a file URL. It must fail like any other request, with status 0 and
  // an error text, and not return the file's content.
  const HttpResponse file = SendAndWait(client, HttpRequest{"GET", "file:///etc", "/hostname", {}, {}, std::nullopt});
  EXPECT_EQ(file.statusCode, 0);
  EXPECT_NE(file.error, "");
  const HttpResponse del = SendAndWait(client, HttpRequest{"DELETE", server.BaseUrl(), "/x", {}, {}, std::nullopt});
  EXPECT_EQ(del.statusCode, 0);
  EXPECT_NE(del.error.find("unsupported method"), std::string::npos);
}

TEST_F(HttpClientTest, LogLinesNameThePathButNeverTheQueryOrBody) {
  // The dropped connection makes the request fail, so the lines logged about a failure are
  // searched as well.
  server.AnswerAll([](const support::RecordedRequest&, support::Reply& reply) { reply.drop = true; });
  // The query and the body each hold a token with the same marker word, so a single search finds a
  // leak from either.
  HttpRequest request{"POST", server.BaseUrl(), "/v3/games/players", {{"token", "tok-SECRET-1"}}, {}, std::string("{\"loginToken\":\"tok-SECRET-2\"}")};
  SendAndWait(client, request);
  bool namedPath = false;
  for (auto level : {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error}) {
    for (const std::string& line : Logged(level)) {
      EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
      // One line at any of the three levels is enough to show that the path was named.
      namedPath = namedPath || line.find("/v3/games/players") != std::string::npos;
    }
  }
  EXPECT_TRUE(namedPath);
}

TEST_F(HttpClientTest, AClientThatGoesWithRequestsInFlightCompletesThemAsCancelled) {
  server.AnswerAll([this](const support::RecordedRequest&, support::Reply&) { server.HoldUntilReleased(); });
  // Lives outside the inner block, because the completion arrives only after the client is gone.
  Outcome outcome;
  {
    // Destroyed at the end of this block while the server still holds the reply, so its request is
    // surely unfinished.
    HttpClient shortLived;
    shortLived.Send(HttpRequest{"GET", server.BaseUrl(), "/x", {}, {}, std::nullopt}, outcome.Completion());
  }
  // Lets the server's waiting handler go on; the cancelled request no longer needs its answer.
  server.Release();
  ASSERT_TRUE(StepUntil(*this, [&] { return outcome.calls > 0; }));
  Step(2);
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_EQ(outcome.response->statusCode, 0);
  EXPECT_EQ(outcome.response->error, "cancelled");
}

TEST(HttpLimits, SettingsCanTightenTheLimitsButNeverRemoveThem) {
  // Zero stands for "no limit" in many libraries. Here the zeros for the connect time and the body
  // size must be replaced by real limits, while the 5 s total is taken as given.
  engine::Settings::SetCurrent(engine::Settings(nlohmann::json{
      {"net", {{"connectTimeoutSeconds", 0.0}, {"totalTimeoutSeconds", 5.0}, {"maxBodyBytes", 0}}}}));
  const engine::HttpLimits limits = HttpClient::LimitsFromSettings();
  // The settings are shared by the whole process, so the defaults go back in before the checks.
  // The limits above were already read.
  engine::Settings::SetCurrent(engine::Settings{});
  EXPECT_GT(limits.connectTimeoutSeconds, 0.0);
  EXPECT_DOUBLE_EQ(limits.totalTimeoutSeconds, 5.0);
  EXPECT_GE(limits.maxBodyBytes, 1024u);
  const engine::HttpLimits defaults = HttpClient::LimitsFromSettings();
  EXPECT_GT(defaults.totalTimeoutSeconds, 0.0);
  EXPECT_GT(defaults.maxBodyBytes, 0u);
}

}  // namespace
