// The event vocabulary: names, parameter names, kinds and order of every event the game sends,
// the once-only level and scene events, the level-end attribution event and the level user
// property.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PlayerPrefs.h"
#include "services/GameAnalytics.h"
#include "services/LogEventFireBase.h"
#include "services/UserProperties.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using nlohmann::json;
using L = LogEventFireBase;
using ParamList = std::vector<std::pair<std::string, json>>;

// Calls the event helpers and compares the recorded names and ordered parameters with the expected
// ones. The constructor marks the gateway ready, so events are recorded at once instead of waiting
// in its queue. Sent keeps a position in the growing record and returns only what came after the
// previous call. Besides their arguments, the helpers take values from the GameData statics and
// from PlayerPrefs, which a test must fill before it sends; the once-only events keep their flags
// in PlayerPrefs too.
class LogEventFireBaseTest : public support::ServicesTest {
 protected:
  LogEventFireBaseTest() { GameAnalytics::isFirebaseInitialized(true); }

  // The events sent since the last call, without their sequence numbers (checked apart).
  std::vector<std::pair<std::string, ParamList>> Sent() {
    std::vector<std::pair<std::string, ParamList>> sent;
    const std::vector<json> events = Events();
    for (std::size_t i = seen_; i < events.size(); ++i) {
      ParamList params = Params(events[i]);
      EXPECT_FALSE(params.empty());
      // The expectation above reports the failure but does not stop the test, so an empty list has
      // to be skipped here before back and pop_back touch it.
      if (params.empty()) continue;
      EXPECT_EQ(params.back().first, "sequence_id") << events[i].dump();
      // Dropping the number lets the cases compare the remaining parameters exactly, whatever was
      // sent before them.
      params.pop_back();
      sent.emplace_back(events[i].at("name"), std::move(params));
    }
    // Moves the position to the end of the record, so an immediate second call returns an empty
    // list.
    seen_ = events.size();
    return sent;
  }
  // Reads through Sent and so uses up the events: a test that needs both names and parameters must
  // call Sent once and take them from that result.
  std::vector<std::string> SentNames() {
    std::vector<std::string> names;
    for (const auto& [name, params] : Sent()) names.push_back(name);
    return names;
  }

 private:
  std::size_t seen_ = 0;
};

TEST_F(LogEventFireBaseTest, EachOperationSendsItsNameAndParametersInOrder) {
  struct Case {
    std::string what;
    std::function<void()> setUp;
    std::function<void()> send;
    std::string name;
    ParamList params;
  };
  auto none = [] {};
  // Names, keys and value kinds must match exactly. The coin shot sends its price and position as
  // the texts "30" and "12" but its level as the number 4, and `fnish_quest` and `cout_time` are
  // expected just as spelled. Most level values are passed in or copied from GameData, but
  // LogEventLevelUp sends the next level: 4 in GameData gives 5.
  const std::vector<Case> cases{
      {"earn coins, Christmas series", none, [] { L::LogEarnVirtualCurrency(100, "level_reward", "first_reward", 3, "xmas_"); },
       "xmas_earn_virtual_currency", {{"value", 100}, {"source", "level_reward"}, {"source_item", "first_reward"}, {"level", 3}}},
      {"earn coins, normal series", none, [] { L::LogEarnVirtualCurrency(20, "in_game", "in_game", 4, ""); },
       "earn_virtual_currency", {{"value", 20}, {"source", "in_game"}, {"source_item", "in_game"}, {"level", 4}}},
      {"earn item", none, [] { L::LogEarnItem(1, "bombs", "in_game", 4); },
       "earn_item_currency", {{"value", 1}, {"item", "bombs"}, {"source", "in_game"}, {"level", 4}}},
      {"spend coins", none, [] { L::LogSpendVirtualCurrency("revive", 300, 5, "in_game", "xmas_"); },
       "xmas_spend_virtual_currency", {{"item_name", "revive"}, {"coins", 300}, {"categorize", "in_game"}, {"level", 5}}},
      {"purchase",
       [] {
         // The purchase call passes only the type and the price; the money and the level of the
         // event come from these two preferences.
         engine::PlayerPrefs::SetInt("Coins", 250);
         engine::PlayerPrefs::SetInt("GameLevel", 6);
         // First run 49 hours ago on the local clock: two whole days.
         const engine::LocalTime t = engine::DeviceClock::ToLocal(engine::DeviceClock::UtcNow() - std::chrono::hours(49));
         // The first run is stored as six numbers joined by "@", in the order year to second. 49
         // hours are two days and one hour, so the count is 2 with an hour to spare.
         engine::PlayerPrefs::SetString("pelto.land.voyage2_KEY_FIRST_TIME_INSTALL_APP",
                                        fmt::format("{}@{}@{}@{}@{}@{}", t.year, t.month, t.day, t.hour, t.minute, t.second));
       },
       [] { L::LogBuyEvent("Buy Bomb Item", 0.99f); },
       "purchase_success", {{"type", "Buy Bomb Item"}, {"level", 6}, {"money", 250}, {"cout_time", 2}}},
      {"button", none, [] { L::LogEventButton("mainMenu", "btn_play"); },
       "tab_button", {{"screen", "mainMenu"}, {"name", "btn_play"}}},
      {"gateway button twin", none, [] { GameAnalytics::LogEventButton("map", "back"); },
       "tab_button", {{"screen", "map"}, {"name", "back"}}},
      {"shot paid with coins", none, [] { L::LogShootCoinPosition(30, 12, 4); },
       "shoot_coin_position", {{"coins_price", "30"}, {"position", "12"}, {"level", 4}}},
      {"revive, normal series", none, [] { L::LogRevive("coins", 57, 12); },
       "revive", {{"revive_by", "coins"}, {"position", "57"}, {"level", 12}, {"mode", "normal"}}},
      {"revive, Christmas series",
       [] {
         // The revive helper has no series argument. It takes the mode from these statics, and
         // after a reset, as in the case before, it sends "normal".
         GameData::isNoel = true;
         GameData::eventXMas = "xmas_";
       },
       [] { L::LogRevive("reward", 8, 2); },
       "revive", {{"revive_by", "reward"}, {"position", "8"}, {"level", 2}, {"mode", "xmas_"}}},
      {"level up", [] { GameData::level = 4; }, [] { L::LogEventLevelUp(); }, "level_up", {{"level", 5}}},
      {"gateway level up twin", none, [] { GameAnalytics::LogLevelUp(3); }, "level_up", {{"level", 3}}},
      {"level skipped", [] { GameData::level = 7; }, [] { L::LogEventLevelSkip(40, 60); },
       "stage_skip", {{"level", 7}, {"duration_second", 40}, {"coins_shoot", 60}}},
      {"quest", [] { GameData::level = 2; }, [] { L::LogEventFinishQuest("q1"); },
       "fnish_quest", {{"level", 2}, {"name", "q1"}}},
      {"death, Christmas series", none, [] { L::LogEventDeath(5, 1, 40, "xmas_"); },
       "xmas_player_death", {{"level", 5}, {"current_death", 1}, {"position", 40}}},
      {"death after a revive", none, [] { L::LogEventDeath(9, 2, -3, ""); },
       "player_death", {{"level", 9}, {"current_death", 2}, {"position", -3}}},
      {"bombs only", [] { GameData::itemBombUse = 2; }, [] { L::EventUseItem("win"); },
       "use_item1", {{"status", "win"}, {"count", 2}}},
      {"mushrooms only", [] { GameData::itemMushUse = 3; }, [] { L::EventUseItem("lose"); },
       "use_item2", {{"status", "lose"}, {"count", 3}}},
      {"both items",
       [] {
         // With both counters above zero one joint event carries both counts. One counter alone
         // gives `use_item1` or `use_item2` with a single "count", and none gives no event, as the
         // next test checks.
         GameData::itemBombUse = 1;
         GameData::itemMushUse = 2;
       },
       [] { L::EventUseItem("win"); },
       "use_item12", {{"status", "win"}, {"count_item1", 1}, {"count_item2", 2}}},
  };
  for (const Case& c : cases) {
    // Clears what the previous case set. Without it the 2 bombs of the bombs-only case would still
    // count in the mushrooms-only case, which would then send `use_item12`. It has to come before
    // setUp, or it would wipe the state of the case itself.
    GameData::ResetStatics();
    c.setUp();
    c.send();
    const auto sent = Sent();
    // Stops the test on a wrong count, because the lines below index the first event.
    ASSERT_EQ(sent.size(), 1u) << c.what;
    EXPECT_EQ(sent[0].first, c.name) << c.what;
    EXPECT_EQ(sent[0].second, c.params) << c.what;
  }
}

TEST_F(LogEventFireBaseTest, TheSilentOperationsSendNothing) {
  L::EventUseItem("win");  // no item used
  L::LogPassLevel(3);
  L::LogEventCheckInter("InterInGame");
  L::StartShowInter(true);
  // One look after all four calls is enough, since the list holds everything sent since the test
  // began.
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(L::CheckInternet());
}

TEST_F(LogEventFireBaseTest, FirstStartsAreReportedOncePerLevelUpToTheTrackingLimit) {
  // Four starts give six events: level 3 sends two, its repeat one, level 10 two and level 11 one.
  // Level 10 is the last to get a first-start event.
  L::LogEventLevelStart(3);
  L::LogEventLevelStart(3);
  L::LogEventLevelStart(10);
  L::LogEventLevelStart(11);
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"stage_start", "stage_3_first_start", "stage_start", "stage_start",
                                                   "stage_10_first_start", "stage_start"}));
  // Each level has its own flag, its key ending in the level number; the stored 1 is what silences
  // the second start of level 3.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("log_start_first_level3", 0), 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("log_start_first_level11")) << "levels above the limit are never flagged";
}

TEST_F(LogEventFireBaseTest, ALevelEndSendsTheStageEndTheAttributionEventAndTheFirstPassOnce) {
  // All six arguments differ, so two that were swapped on their way into the event would show in
  // the comparison.
  L::LogLevelEnd(true, 95, 3, 7, 120, 4);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].first, "stage_end");
  // The result travels as the text "True" while the other values stay numbers.
  EXPECT_EQ(sent[0].second, (ParamList{{"level", 7}, {"pass", "True"}, {"duration_seconds", 95}, {"star", 3},
                                    {"shoot_count", 4}, {"initial_coins", 120}}));
  EXPECT_EQ(sent[1], (std::pair<std::string, ParamList>{"stage_7_first_pass", {{"level", 7}}}));
  const std::vector<json> attribution = AttributionEvents();
  ASSERT_EQ(attribution.size(), 1u);
  EXPECT_EQ(attribution[0].at("name"), "af_level_achieved");
  // The attribution event has its own order, sends every value as text and leaves out the initial
  // coins.
  EXPECT_EQ(attribution[0].at("parameters"),
            json::parse(R"([{"name":"level","value":"7"},{"name":"shoot_count","value":"4"},)"
                        R"({"name":"pass","value":"True"},{"name":"duration_seconds","value":"95"},)"
                        R"({"name":"star","value":"3"}])"));

  L::LogLevelEnd(true, 80, 2, 7, 100, 0);
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"stage_end"})) << "the first pass goes once";
  L::LogLevelEnd(false, 30, 0, 8, 100, 1);
  // The previous Sent call used up the events of level 7, so only the lost level can be in here.
  const auto lost = Sent();
  ASSERT_EQ(lost.size(), 1u) << "a lost level never sends a first pass";
  EXPECT_EQ(lost[0].second.at(1), (std::pair<std::string, json>{"pass", "False"}));
  // A loss leaves the flag unset, so it does not use up the first pass: a later win on level 8 can
  // still report it.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("log_pass_first_level8", 0), 0);
}

TEST_F(LogEventFireBaseTest, EachSceneStartIsReportedOncePerInstall) {
  // LogStartScene takes no argument and reports the scene that is loaded, so the scene must be
  // registered and loaded first.
  engine.RegisterScene("mainMenu", [] {});
  ASSERT_TRUE(LoadScene("mainMenu"));
  L::LogStartScene();
  L::LogStartScene();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (std::pair<std::string, ParamList>{"start_scene", {{"name", "mainMenu"}}}));
  // The flag is kept under the bare scene name, without a prefix, in the same store as the other
  // preferences.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("mainMenu", 0), 1);
}

TEST_F(LogEventFireBaseTest, TheLevelPropertyIsSetFromTheUnlockedLevelOnWithoutWaitingForThePlatform) {
  struct Case {
    int unlocked;
    int level;
    std::string expected;  // empty: nothing set
  };
  // The player has unlocked level 6 in the first case, so starting level 4 sets nothing. From the
  // unlocked level on, equal or above, the level itself is set.
  const std::vector<Case> cases{{6, 4, ""}, {4, 4, "4"}, {4, 5, "5"}};
  for (const Case& c : cases) {
    // Takes back the ready flag that the constructor set. A property sent by way of the queue
    // would now be held and counted as pending, which is how the test tells the two ways apart.
    GameAnalytics::ResetStatics();
    engine::PlayerPrefs::SetInt("GameLevel", c.unlocked);
    // Recorded lines pile up over the cases, so each case is judged by the growth from here.
    const std::size_t before = sdk::Analytics::Recorded().size();
    UserProperties::SetLevelUnlock(c.level);
    EXPECT_EQ(GameAnalytics::PendingCount(), 0u) << "the level property never waits in the queue";
    const std::vector<json> lines = sdk::Analytics::Recorded();
    if (c.expected.empty()) {
      EXPECT_EQ(lines.size(), before) << c.unlocked << " " << c.level;
      // Nothing was added, so the last line, if there is one, belongs to an earlier case and must
      // not be checked.
      continue;
    }
    ASSERT_EQ(lines.size(), before + 1) << "sent while the platform is not yet ready";
    EXPECT_EQ(lines.back().at("type"), "userProperty");
    EXPECT_EQ(lines.back().at("name"), "level");
    EXPECT_EQ(lines.back().at("value"), c.expected);
  }
}

}  // namespace
