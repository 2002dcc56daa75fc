// Remote tuning values: the built-in defaults table, both getter families before and after the
// service is ready, the one fetch, the thread the ready flags flip on, and the Christmas switch.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

#include "platform/device/DeviceClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/MainThread.h"
#include "platform/device/TrustedClock.h"
#include "platform/sdk/AppPlatform.h"
#include "platform/sdk/TaskWorker.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using RC = RemoteConfigManager;
using Value = RC::DefaultValue;
using std::int32_t;
using std::int64_t;
using std::string;

constexpr const char* kAdsConfigJson =
    R"({"indexType":1,"delayToFirstInter":60,"interInterval":25,"interDelayAfterRewarded":20,)"
    R"("adNetworks":["ironsource","mopub"],"adsNetworksShowRate":[0.5,0.5],"logNetwork":["firebase"]})";

// The game's outside interface: every key, its kind (the variant's alternative) and its default,
// in the order the table is filled.
RC::DefaultsTable ExpectedTable() {
  // The braces and the string(...) wrappers fix the variant's alternative: int32_t{360} and
  // int64_t{43200} are different kinds although both read as whole numbers. A bare literal could
  // pick another alternative, and the kind check on each row would then fail.
  return {
      {"ads_config", string(kAdsConfigJson)},
      {"check_level_internet_connect", true},
      {"enable_server_analytics", false},
      {"enable_splash_ads", true},
      {"level_duration", int32_t{360}},
      {"latest_version", engine::DeviceInfo::Version()},
      {"selected_character", string("Brumo")},
      {"timer_free_gift", int32_t{6}},
      {"event_xmas", true},
      {"timer_starter_pack", int32_t{6}},
      {"popup_starterpack_lose_die_number", int32_t{30}},
      {"popup_starterpack_win_level_number", int32_t{20}},
      {"popup_starterpack_win_appear", true},
      {"popup_starterpack_lose_appear", true},
      {"popup_vip_first_level", int32_t{20}},
      {"popup_vip_appear", true},
      {"first_interstitial_level", int32_t{1}},
      {"interstitial_frequency_seconds", int32_t{30}},
      {"shoot_price", int32_t{30}},
      {"popup_vip_appear_startup", true},
      {"popup_rate_first_level", int32_t{10}},
      {"popup_rate_frequency", int32_t{10}},
      {"event_xmas_end_timestamp", int32_t{1577923200}},
      {"free_lucky_spin_interval_seconds", int64_t{43200}},
      {"end_event", string("2021-01-11 23:55:05")},
      {"enable_event", true},
      {"total_reward_buy_event_pack", int32_t{7}},
      {"total_reward_buy_event_pack_after", int32_t{8}},
      {"start_event", string("2020-12-10 23:55:05")},
      {"enable_inter_testing", true},
      {"timer_start_show_inter", int32_t{15}},
      {"star_collected_unlock_map", string("30,60,150,210,270,330,390")},
      {"control_inter_in_game", string("true, odd")},
      {"enable_get_conversion_data", true},
      {"kpi_threshold", 0.01},
      {"tracking_level", int32_t{10}},
  };
}

// Each row read by key alone through the getter of its kind.
void ExpectEveryRowReads(const RC::DefaultsTable& table, const string& when) {
  // The value's own type picks the getter, so a row added to the expected table is covered here
  // without further code. The key and the stage go into the message, because one call checks
  // dozens of rows.
  for (const auto& [key, value] : table) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // Both integer widths share GetLong, so the expected value is widened to 64 bits before
          // the comparison.
          if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
            EXPECT_EQ(RC::GetLong(key), static_cast<int64_t>(v)) << key << " " << when;
          } else if constexpr (std::is_same_v<T, bool>) {
            EXPECT_EQ(RC::GetBool(key), v) << key << " " << when;
          } else if constexpr (std::is_same_v<T, double>) {
            EXPECT_DOUBLE_EQ(RC::GetDouble(key), v) << key << " " << when;
          } else {
            // The last branch takes what is left, which for the expected table is the string rows.
            // A new kind in the variant would land here too and needs a branch of its own.
            EXPECT_EQ(RC::GetString(key), v) << key << " " << when;
          }
        },
        value);
  }
}

class RemoteConfigManagerTest : public support::ServicesTest {
 protected:
  // Counts the manager's own warnings among the captured lines; warnings from other classes do not
  // contain its name and are passed over. The count runs from the last ClearCaptured, so a test
  // with two counts must clear in between.
  std::size_t Warnings() const {
    std::size_t n = 0;
    for (const string& line : Logged(engine::LogLevel::Warning)) n += line.find("RemoteConfigManager") != string::npos;
    return n;
  }
};

TEST_F(RemoteConfigManagerTest, TheDefaultsTableHoldsThe36KeysWithTheirKindsAndValuesInOrder) {
  // Has to come before InitDefaultsDicAwake and before any read, since either one fills the table.
  EXPECT_TRUE(RC::defaults().empty()) << "a fresh process has an empty table";
  RC::InitDefaultsDicAwake();
  const RC::DefaultsTable table = RC::defaults();
  const RC::DefaultsTable expected = ExpectedTable();
  // An assert and not an expect: the loop indexes the table by the expected rows, and a shorter
  // table would be read past its end.
  ASSERT_EQ(table.size(), 36u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(table[i].first, expected[i].first) << "row " << i + 1;
    // Comparing the variants would already fail on a kind mismatch, but the separate index check
    // says so in the message: 30 as int32_t and 30 as int64_t print alike.
    EXPECT_EQ(table[i].second.index(), expected[i].second.index()) << expected[i].first << ": kind";
    EXPECT_EQ(table[i].second, expected[i].second) << expected[i].first;
  }
}

TEST_F(RemoteConfigManagerTest, EveryRowReadsAsItsDefaultBeforeAndAfterTheServiceIsReady) {
  const RC::DefaultsTable expected = ExpectedTable();
  // No fill yet: the first read fills the table, whatever the creation order in the first scene.
  EXPECT_EQ(RC::GetLong("popup_starterpack_lose_die_number"), 30);
  ExpectEveryRowReads(expected, "before ready");
  // The server offers no values, so what the second pass reads can only come from the defaults
  // handed to the service at start-up.
  ServeRemote("{}");
  StartRemoteConfig();
  ExpectEveryRowReads(expected, "from the service's in-app defaults");
}

// Covers the getters that take a caller's default. Before the service is ready that default wins
// even over the table: "level_duration" gives 300 although its row says 360. Afterwards the order
// is server value, then table row, then caller's default.
TEST_F(RemoteConfigManagerTest, CallerDefaultsAnswerUntilReadyThenTheServiceAnswers) {
  struct Case {
    string key;
    int64_t callerDefault;
    int64_t beforeReady;
    int64_t afterReady;
  };
  const std::vector<Case> cases{
      {"level_duration", 300, 300, 200},             // server value
      {"interstitial_frequency_seconds", 45, 45, 30},  // table default, no server value
      {"shoot_price", 5, 5, 5},                      // server value that is not a number
      {"no_such_key", 7, 7, 7},                      // nowhere
  };
  // "shoot_price" is deliberately text, to see what a numeric read does with a value it cannot
  // convert.
  ServeRemote(R"({"level_duration": 200, "shoot_price": "abc", "latest_version": "9.9.9"})");
  for (const Case& c : cases) EXPECT_EQ(RC::GetLong(c.key, c.callerDefault), c.beforeReady) << c.key;
  EXPECT_EQ(RC::GetString("latest_version", "v"), "v");
  EXPECT_TRUE(RC::GetBool("no_such_key", true));

  StartRemoteConfig();
  // The same calls with the same arguments as before the start, so a changed answer is due to the
  // service alone. "interstitial_frequency_seconds" moves from the caller's 45 to the row's 30
  // without any server value.
  for (const Case& c : cases) EXPECT_EQ(RC::GetLong(c.key, c.callerDefault), c.afterReady) << c.key;
  EXPECT_EQ(RC::GetString("latest_version", "v"), "9.9.9");
  EXPECT_EQ(RC::GetLong("level_duration"), 200);
  // With the same unusable "abc" the two forms differ: the read with a caller's default gave 5
  // above, the read by key alone gives the row's 30.
  EXPECT_EQ(RC::GetLong("shoot_price"), 30) << "a bad server value falls back to the table";
  EXPECT_TRUE(RC::GetBool("no_such_key", true));
}

TEST_F(RemoteConfigManagerTest, ReadsStayLocalBetweenTheReadyFlagAndTheHandOver) {
  // The start-up sets the flag just before it hands the table over; a read in that gap must not
  // reach a service that has no defaults yet.
  ServeRemote(R"({"level_duration": 200})", 1.0);
  RC::InitDefaultsDicAwake();
  // Set by hand, without InitializeRemoteConfig, to hold open a gap that normally lasts only a
  // moment.
  RC::isFirebaseInitialized = true;
  // In the gap both families behave as before readiness: the caller's 300 for one, the row's 360
  // for the other. The server's 200 must not show in either.
  EXPECT_EQ(RC::GetLong("level_duration", 300), 300);
  EXPECT_EQ(RC::GetLong("level_duration"), 360);
  EXPECT_EQ(RC::GetString("star_collected_unlock_map"), "30,60,150,210,270,330,390");
  RC::InitializeRemoteConfig();
  EXPECT_EQ(RC::GetLong("level_duration", 300), 360) << "handed over, not yet fetched: the table row";
  EXPECT_FALSE(RC::firebaseFectchComplete);
  // Just past the 1.0 second given to ServeRemote. Only now does the server's 200 replace the
  // row's 360, so the same call has answered 300, 360 and 200 in turn.
  Seconds(1.1);
  EXPECT_TRUE(RC::firebaseFectchComplete);
  EXPECT_EQ(RC::GetLong("level_duration", 300), 200);
}

TEST_F(RemoteConfigManagerTest, AMissingKeyOrAnotherKindIsLoggedAndNeverReachesTheCaller) {
  RC::InitDefaultsDicAwake();
  EXPECT_EQ(RC::GetLong("no_such_key"), 0);
  EXPECT_FALSE(RC::GetBool("no_such_key"));
  EXPECT_DOUBLE_EQ(RC::GetDouble("no_such_key"), 0.0);
  EXPECT_EQ(RC::GetString("no_such_key"), "");
  // One warning for each of the four reads above. They are cleared next, so that the second count
  // of four belongs to the conversions alone.
  EXPECT_EQ(Warnings(), 4u);
  ClearCaptured();
  // Another kind converts as the service would convert the same row.
  EXPECT_EQ(RC::GetString("level_duration"), "360");
  EXPECT_DOUBLE_EQ(RC::GetDouble("level_duration"), 360.0);
  // The fraction is cut off: 0.01 becomes 0. The date text below is no truth value and reads as
  // false; each of these converted reads still logs its warning.
  EXPECT_EQ(RC::GetLong("kpi_threshold"), 0);
  EXPECT_FALSE(RC::GetBool("end_event"));
  EXPECT_EQ(Warnings(), 4u);
}

TEST_F(RemoteConfigManagerTest, OneFetchPerRunAndAFailedFetchStillCompletes) {
  // The behaviour is set directly because this fetch has to fail, and without delay, so the
  // complete flag can be checked right after the start.
  sdk::RemoteConfig::Configure(sdk::RemoteConfigBehaviour{"", "", 0.0, true});
  StartRemoteConfig();
  EXPECT_TRUE(RC::firebaseFectchComplete);
  // The failure loses only the server's values. The hand-over has taken place, so the table's 360
  // answers and not the caller's 300.
  EXPECT_EQ(RC::GetLong("level_duration", 300), 360);
  // A second call in the same run must not fetch again. The frames after it give a wrongly started
  // fetch time to be counted.
  RC::InitializeRemoteConfig();
  Frames(2);
  EXPECT_EQ(sdk::RemoteConfig::FetchCount(), 1);
}

TEST_F(RemoteConfigManagerTest, TheFlagsFlipOnTheWorkerWhenThePlatformRepairsAndMainReadsFollow) {
  ServeRemote(R"({"shoot_price": 45})");
  // The first status forces the repair path, the second is what the platform reports once the
  // repair is done.
  sdk::AppPlatform::Configure({sdk::DependencyStatus::UnavailableUpdateRequired, sdk::DependencyStatus::Available, 0.0});
  RC::InitDefaultsDicAwake();
  // Both start as true, the opposite of what is expected, so a callback that never runs fails the
  // checks below. The callbacks write to them by reference, so the test must not end before they
  // have run.
  bool readyOnMain = true;
  bool fetchCompleteWhenReady = true;
  sdk::AppPlatform::CheckDependenciesAsync([&](sdk::DependencyStatus) {
    sdk::AppPlatform::FixDependenciesAsync([&] {
      // The repair's callback carries no status, so the platform is asked again before anything is
      // marked ready.
      if (sdk::AppPlatform::CheckDependencies() != sdk::DependencyStatus::Available) return;
      readyOnMain = engine::MainThread::IsCurrent();
      RC::isFirebaseInitialized = true;
      RC::InitializeRemoteConfig();
      // Read straight after the call that starts the fetch: false shows that
      // InitializeRemoteConfig returns without waiting for it.
      fetchCompleteWhenReady = RC::firebaseFectchComplete;
    });
  });
  EXPECT_EQ(RC::GetLong("shoot_price"), 30);
  ASSERT_TRUE(FramesUntil([] { return RC::firebaseFectchComplete.load(); }));
  Frames(1);
  EXPECT_FALSE(readyOnMain);
  EXPECT_FALSE(fetchCompleteWhenReady);
  EXPECT_TRUE(RC::isFirebaseInitialized);
  EXPECT_EQ(RC::GetLong("shoot_price"), 45);
}

// The event is on only with "enable_event" true and an end strictly later than now. An end equal
// to now, or a text that is no real date such as 30 February, counts as over.
TEST_F(RemoteConfigManagerTest, EnableEventNeedsTheSwitchAndAnEndStillAheadOfTheTrustedClock) {
  struct Case {
    string name;
    string server;  // remote values; empty: the table's
    std::chrono::seconds zone;
    bool expected;
  };
  // The trusted clock stands at 2030-06-01 12:00:00 UTC; "end_event" is on the local clock.
  const std::vector<Case> cases{
      {"table defaults, long past", "", std::chrono::seconds(0), false},
      {"one second ahead", R"({"end_event": "2030-06-01 12:00:01"})", std::chrono::seconds(0), true},
      {"exactly now", R"({"end_event": "2030-06-01 12:00:00"})", std::chrono::seconds(0), false},
      {"switched off", R"({"end_event": "2031-01-01 00:00:00", "enable_event": false})", std::chrono::seconds(0), false},
      {"local clock two hours ahead of UTC", R"({"end_event": "2030-06-01 14:00:01"})", std::chrono::hours(2), true},
      {"local clock, end already passed", R"({"end_event": "2030-06-01 13:59:59"})", std::chrono::hours(2), false},
      {"not a date", R"({"end_event": "soon"})", std::chrono::seconds(0), false},
      {"impossible date", R"({"end_event": "2030-02-30 10:00:00"})", std::chrono::seconds(0), false},
  };
  for (const Case& c : cases) {
    // Statics and service both start afresh for each row; otherwise the "end_event" fetched for
    // one row would answer for the next.
    RC::ResetStatics();
    sdk::RemoteConfig::Reset();
    engine::DeviceClock::SetFixedZone(c.zone);
    // A monotonic source that stands still keeps the trusted clock exactly on its anchor. The rows
    // lie one second apart, so a clock that ran on during the test would make them unreliable.
    engine::TrustedClock::SetMonotonicSource([] { return std::chrono::nanoseconds(0); });
    engine::TrustedClock::Anchor(engine::CivilCalendar::FromFields(2030, 6, 1, 12, 0, 0));
    // The first row never starts the service, so its answer comes from the table's end in January
    // 2021.
    if (!c.server.empty()) {
      ServeRemote(c.server);
      StartRemoteConfig();
    }
    // With the zone at two hours, 14:00:01 local is 12:00:01 UTC, one second ahead and so on;
    // 13:59:59 local is 11:59:59 UTC and already past. Reading the text as UTC would turn the
    // second one on.
    EXPECT_EQ(RC::EnableEvent(), c.expected) << c.name;
  }
}

}  // namespace
