// The audience rules come from the web service for the stored player each time a player id is
// stored; a missing, failing or garbled reply leaves the rules in force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AudienceAdsManager.h"
#include "ads/AudienceManager.h"
#include "platform/device/Settings.h"
#include "services/ZelvorPlayerPrefs.h"
#include "tests/platform/net/LoopbackServer.h"
#include "tests/platform/sdk/SdkTestSupport.h"

namespace adstest {
namespace {

// Points the web service address at a loopback server and checks which request goes out and which
// rules hold afterwards. The installed hook ties storing a player id to the load; one test goes
// through it, the other two call the load directly. The reply arrives some frames later, so a test
// first waits for the "audience_rules" trace event, which is written after failures too, and only
// then reads AudienceAdsManager.
class AudienceManagerTest : public support::SdkTest {
 protected:
  AudienceManagerTest() {
    // The server is a member and so already exists when this body runs, which is why its address
    // can be used here.
    engine::Settings::SetCurrent(engine::Settings(nlohmann::json{{"webServiceUrl", server.BaseUrl()}}));
    AudienceManager::InstallPlayerIdHook();
  }
  ~AudienceManagerTest() override { engine::Settings::SetCurrent(engine::Settings{}); }

  // Status and body are captured by value, because the handler runs after this call has returned.
  void Serve(int status, std::string body) {
    server.AnswerAll([status, body](const support::RecordedRequest&, support::Reply& reply) {
      reply.status = status;
      reply.body = body;
      reply.contentType = "application/json";
    });
  }
  // Looks for an event among those captured so far, so a test that loads twice has to clear them
  // in between.
  bool Answered() {
    return FramesUntil([this] { return !TraceEvents("audience_rules").empty(); });
  }

  support::LoopbackServer server;
};

TEST_F(AudienceManagerTest, StoringAPlayerIdAsksForItsRulesAndTheReplyLoadsThem) {
  // The answer is set up before the id is stored, as storing it is what sends the request.
  Serve(200, R"({"interstitials": [{"positionId": 3, "interval": 30, "firstDelay": 5, "rewardVideoInterval": 7,
                                    "mediations": {"mopub": 10}}]})");
  TarvexSDK::Core::ZelvorPlayerPrefs::PlayerId(4711);
  ASSERT_TRUE(Answered());
  const std::vector<support::RecordedRequest> requests = server.Recorded();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].target, "/v4/games/players/audiencewelfare?playerId=4711");
  const AudienceAdsManager& rules = AudienceAdsManager::Instance();
  EXPECT_TRUE(rules.loadInterstialDataDone);
  EXPECT_EQ(rules.timeInterval, 30);
  EXPECT_EQ(rules.firstDelay, 5);
  // "mopub" holds the only weight, so the lowest draw already falls to it.
  EXPECT_EQ(rules.MediationForDraw(0), "mopub");
}

TEST_F(AudienceManagerTest, AFailingOrGarbledReplyLeavesTheRulesInForce) {
  struct Case {
    int status;
    const char* body;
  };
  // The 500 reply carries well-formed rules, so the status alone must keep them out. The third
  // body is valid JSON but an array instead of an object.
  const std::vector<Case> cases{
      {500, R"({"interstitials": [{"positionId": 3, "interval": 1}]})"},
      {200, "not json"},
      {200, R"(["interstitials"])"},
      {404, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // Without this the event of the previous case would satisfy the wait at once, and the rules
    // would be read too early.
    ClearCaptured();
    Serve(c.status, c.body);
    AudienceManager::Instance().LoadAudienceDataFromServer();
    ASSERT_TRUE(Answered());
    EXPECT_FALSE(AudienceAdsManager::Instance().loadInterstialDataDone);
    // 25 is the default; the interval of 1 from the 500 reply would show here if it had been
    // taken.
    EXPECT_EQ(AudienceAdsManager::Instance().timeInterval, 25);
  }
}

TEST_F(AudienceManagerTest, NoServerLeavesTheRulesInForce) {
  // Nothing is expected to listen on this port, so the load ends without any reply.
  engine::Settings::SetCurrent(engine::Settings(nlohmann::json{{"webServiceUrl", "http://127.0.0.1:1"}}));
  AudienceManager::Instance().LoadAudienceDataFromServer();
  ASSERT_TRUE(Answered());
  EXPECT_FALSE(AudienceAdsManager::Instance().loadInterstialDataDone);
  EXPECT_TRUE(AudienceAdsManager::Instance().cacheInterstitialPositons.empty());
}

}  // namespace
}  // namespace adstest
