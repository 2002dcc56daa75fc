// The analytics gateway: "sequence_id" on every numbered event, also across restarts of the
// gateway; one queue in call order until the platform is ready; a flush from the platform's
// worker that nothing sent later can overtake; the attribution and social-login sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/SocialLogin.h"
#include "platform/sdk/TaskWorker.h"
#include "platform/store/PlayerPrefs.h"
#include "services/GameAnalytics.h"
#include "services/ZelvorPlayerPrefs.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using nlohmann::json;

// Drives the static analytics gateway and reads back what the platform recorded. Until the ready
// flag is set, events, user properties and the user id collect in one queue; setting the flag
// sends them from the thread that set it, and later sends go out at once. A number is taken when
// the event is logged, not when it is sent, and is kept in the preferences, so it outlives
// ResetStatics. Attribution and social sends pass this queue by.
class GameAnalyticsTest : public support::ServicesTest {
 protected:
  static std::vector<int> SequenceIds() {
    std::vector<int> ids;
    for (const json& event : Events()) {
      const auto params = Params(event);
      // An event whose last parameter is not the number counts as -100, a value no real number
      // takes, so a direct send keeps its place in the list instead of shifting the others.
      ids.push_back(params.empty() || params.back().first != "sequence_id" ? -100 : params.back().second.get<int>());
    }
    return ids;
  }
  static void FlipReadyOnWorker() {
    // The flag is set on the worker some time after this call returns, so the tests call WaitIdle
    // before they read what was sent.
    sdk::TaskWorker::Shared().Post([] { GameAnalytics::isFirebaseInitialized(true); });
  }
};

TEST_F(GameAnalyticsTest, SequenceIdsStartAtZeroAndContinueAcrossRestartsOfTheGateway) {
  // Before the first event the counter reads -1, which makes the first number 0.
  EXPECT_EQ(GameAnalytics::EventSequenceID(), -1);
  GameAnalytics::isFirebaseInitialized(true);
  GameAnalytics::LogEventFirebase("first", {{"level", 3}});
  GameAnalytics::LogEventFirebase("second", GameAnalytics::emptyParams);
  EXPECT_EQ(SequenceIds(), (std::vector<int>{0, 1}));
  EXPECT_EQ(Params(Events().at(0)), (std::vector<std::pair<std::string, json>>{{"level", 3}, {"sequence_id", 0}}))
      << "the number goes last, after the caller's parameters";

  // A restart: the process state goes, the store stays. An event still queued when the process
  // ends is lost, but its number was used.
  GameAnalytics::ResetStatics();
  // The reset also cleared the ready flag, so this event is queued and takes number 2. The next
  // reset throws the queue away, which is why the recorded numbers run 0, 1, 3.
  GameAnalytics::LogEventFirebase("lost", GameAnalytics::emptyParams);
  GameAnalytics::ResetStatics();
  GameAnalytics::isFirebaseInitialized(true);
  GameAnalytics::LogEventFirebase("third", GameAnalytics::emptyParams);
  EXPECT_EQ(sdk::Analytics::EventNames(), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(SequenceIds(), (std::vector<int>{0, 1, 3}));
  // The store holds the last number given out, not the next one to give.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("sequence_id", -1), 3);
}

TEST_F(GameAnalyticsTest, EventsPropertiesAndTheUserIdWaitInCallOrderUntilReady) {
  TarvexSDK::Core::ZelvorPlayerPrefs::PlayerId(1234);
  GameAnalytics::LogEventFirebase("stage_start", {{"level", 1}});
  GameAnalytics::LogFirebaseUserProperty("session_id", "ss0:dfi0:d0");
  GameAnalytics::SetUserID("1234");
  GameAnalytics::LogFirebaseDirectly("direct");
  GameAnalytics::LogFirebaseUserProperty("level", 4);
  GameAnalytics::LogEventFirebase("stage_end", {{"level", 1}});
  EXPECT_TRUE(sdk::Analytics::Recorded().empty());
  // Three events, two properties and one user id make six entries in the same queue.
  EXPECT_EQ(GameAnalytics::PendingCount(), 6u);
  // The player id is stored and SetUserID has been called, but the attribution side learns the id
  // only when the queued entry is sent.
  EXPECT_EQ(sdk::Attribution::CustomerUserId(), "");

  GameAnalytics::isFirebaseInitialized(true);
  const std::vector<json> lines = sdk::Analytics::Recorded();
  ASSERT_EQ(lines.size(), 6u);
  // The second text is the expected name. It is empty for the user id line, whose name is then not
  // checked.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"event", "stage_start"}, {"userProperty", "session_id"}, {"userId", ""},
      {"event", "direct"},      {"userProperty", "level"},      {"event", "stage_end"}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines[i].at("type"), expected[i].first) << i;
    if (!expected[i].second.empty()) {
      EXPECT_EQ(lines[i].at("name"), expected[i].second) << i;
    }
  }
  EXPECT_EQ(lines[1].at("value"), "ss0:dfi0:d0");
  EXPECT_EQ(lines[2].at("value"), "1234");
  EXPECT_EQ(sdk::Attribution::CustomerUserId(), "1234");
  EXPECT_TRUE(lines[3].at("parameters").empty()) << "sent directly: no number";
  // The number 4 was passed in, and the platform receives it as text.
  EXPECT_EQ(lines[4].at("value"), "4");
  // The direct event shows as -100 and uses up no number, so "stage_end" gets 1 and not 2.
  EXPECT_EQ(SequenceIds(), (std::vector<int>{0, -100, 1}));
  EXPECT_EQ(GameAnalytics::PendingCount(), 0u);

  GameAnalytics::LogEventFirebase("after", GameAnalytics::emptyParams);
  EXPECT_EQ(Events().back().at("name"), "after") << "once ready, sends go out at once";
  EXPECT_EQ(SequenceIds().back(), 2);

  GameAnalytics::isFirebaseInitialized(false);
  GameAnalytics::LogEventFirebase("held", GameAnalytics::emptyParams);
  EXPECT_EQ(GameAnalytics::PendingCount(), 1u) << "setting false only stores the flag";
}

TEST_F(GameAnalyticsTest, AFlushOnTheWorkerSendsTheQueueFromThereAndLaterSendsFollowIt) {
  for (const char* name : {"a", "b", "c"}) GameAnalytics::LogEventFirebase(name, GameAnalytics::emptyParams);
  FlipReadyOnWorker();
  // The flush must be over before "d" is logged. Otherwise "d" could still join the queue and
  // leave from the worker, and the main-thread check on it would depend on timing.
  sdk::TaskWorker::Shared().WaitIdle();
  EXPECT_TRUE(GameAnalytics::isFirebaseInitialized());
  GameAnalytics::LogEventFirebase("d", GameAnalytics::emptyParams);
  const std::vector<json> events = Events();
  ASSERT_EQ(events.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(events[i].at("mainThread").get<bool>()) << i;
  EXPECT_TRUE(events[3].at("mainThread").get<bool>());
  EXPECT_EQ(SequenceIds(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(GameAnalyticsTest, EventsLoggedWhileTheWorkerFlushesLeaveInCallOrder) {
  // Wherever the flip lands among these calls, the file must hold them in number order.
  constexpr int kEvents = 200;
  // These five are logged before the flip is posted, so the worker finds a queue that is not
  // empty.
  for (int i = 0; i < 5; ++i) GameAnalytics::LogEventFirebase("early", GameAnalytics::emptyParams);
  FlipReadyOnWorker();
  // The main thread logs the other 195 events while the worker may be flushing, so some can be
  // queued and others sent directly.
  for (int i = 5; i < kEvents; ++i) GameAnalytics::LogEventFirebase("during", {{"i", i}});
  sdk::TaskWorker::Shared().WaitIdle();
  const std::vector<int> ids = SequenceIds();
  ASSERT_EQ(ids.size(), static_cast<std::size_t>(kEvents));
  // The list is in recorded order, so an event that overtook another, or one lost or sent twice,
  // breaks the match between place and number.
  for (int i = 0; i < kEvents; ++i) EXPECT_EQ(ids[static_cast<std::size_t>(i)], i);
  EXPECT_EQ(GameAnalytics::PendingCount(), 0u);
}

TEST_F(GameAnalyticsTest, AttributionEventsGoOutAtOnceAndSocialEventsOnlyOnceThatServiceIsReady) {
  // The analytics ready flag is not set anywhere in this test, so an event that used the queue
  // would be stuck there and show up in the pending count.
  GameAnalytics::LogEventAppsFlyer("af_login", {{"session_id", "1"}});
  const std::vector<json> sent = AttributionEvents();
  ASSERT_EQ(sent.size(), 1u) << "no waiting for the analytics platform";
  EXPECT_EQ(sent[0].at("name"), "af_login");
  EXPECT_EQ(sent[0].at("parameters"), json::parse(R"([{"name":"session_id","value":"1"}])"));

  sdk::SocialLogin::Init([] {}, [](bool) {});
  Seconds(0.5);
  // Starting the social platform is not enough: the gateway goes by its own `isFBInitialized`
  // flag. Before that is set, an event is discarded and not held for later.
  GameAnalytics::LogEventFacebook("dropped", {});
  GameAnalytics::isFBInitialized = true;
  GameAnalytics::LogEventFacebook("kept", {{"k", "v"}});
  const std::vector<json> social = sdk::SdkOutput::Read(sdk::SocialLogin::kFile);
  ASSERT_EQ(social.size(), 1u);
  EXPECT_EQ(social[0].at("name"), "kept");
  EXPECT_TRUE(Events().empty()) << "neither goes through the analytics queue";
  EXPECT_EQ(GameAnalytics::PendingCount(), 0u);
}

}  // namespace
