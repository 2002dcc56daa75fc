// The interstitial rules: the server's placements, intervals, first delay and network weights as
// the web service sends them, and the remote-configuration rules of the first open and the
// intervals, each measured on the clock that resists device changes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AudienceAdsManager.h"
#include "core/StringConstants.h"
#include "services/SDKPlayerPrefs.h"
#include "tests/ads/AdsTestSupport.h"
#include "tests/core/CoreTestClock.h"

namespace adstest {
namespace {

using nlohmann::json;
using std::chrono::seconds;

// Tests two separate gates for interstitials. The first fixture feeds server JSON to
// AudienceAdsManager and reads the resulting fields and network draws or asks
// CheckShowInterstitial; the second builds a front end and asks AdsController for its first-open
// and interval checks. Both move time through Advance, which shifts a stored time point and hands
// it to the test clock, so minutes pass without frames. The gates differ at the limit: the server
// interval passes when exactly reached, the remote one has to be exceeded.
class InterstitialRulesTest : public support::GameTest {
 protected:
  // Takes fractions of a second. The clock is set to an absolute time, so the sum is kept in "now"
  // from call to call.
  void Advance(double s) {
    now += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(s));
    clock.Trusted(now);
  }
  // Fetches the instance anew at each use, which suits the tests that reset the statics between
  // cases.
  AudienceAdsManager& Rules() { return AudienceAdsManager::Instance(); }

  coretest::TestClock clock;
  // Initialised from the clock, so it has to be declared after it.
  engine::TimePoint now = clock.UtcNow();
};

// Entries are applied in order, each overwriting the values it carries. The interval goes 30, 45,
// 45; the first delay goes 10, 12 and stays, as the third entry has none.
TEST_F(InterstitialRulesTest, EveryEntryAddsItsPlacementAndTheLastEntrysValuesWin) {
  Rules().LoadInterstitialData(json::parse(R"([
    {"positionId": 3, "interval": 30, "firstDelay": 10, "rewardVideoInterval": 5, "intervalInGame": 50,
     "mediations": {"ironsource": 1}},
    {"positionId": 6, "interval": 45, "firstDelay": 12, "rewardVideoInterval": 6, "mediations": {"mopub": 1}},
    {"positionId": 3, "interval": 45}
  ])"));
  AudienceAdsManager& r = Rules();
  // Placement 3 appears twice in the reply but once in the list, at its first position.
  EXPECT_EQ(r.cacheInterstitialPositons,
            (std::vector<InterstitialPositionType>{InterstitialPositionType::NewLevel, InterstitialPositionType::LoadNextLevel}));
  EXPECT_EQ(r.timeInterval, 45);
  EXPECT_EQ(r.firstDelay, 12) << "a key the last entry lacks keeps the value in force";
  EXPECT_EQ(r.timeReward, 6);
  // Unlike the other keys, this one does not keep its value: the first entry sets 50, and later
  // entries without the key put it back to the constant.
  EXPECT_EQ(r.timeIntervalInGame, AudienceAdsManager::kIntervalInGameWhenAbsent);
  EXPECT_TRUE(r.loadInterstialDataDone);
}

TEST_F(InterstitialRulesTest, MissingOrUnreadableKeysDoNotSwitchPacingOff) {
  struct Case {
    const char* entry;
    int interval, firstDelay, reward, inGame;
  };
  // The asset's defaults are 25, 60, 20 and 60.
  const std::vector<Case> cases{
      {R"({"positionId": 5})", 25, 60, 20, 120},
      {R"({"positionId": 5, "interval": "30", "firstDelay": 1.5, "rewardVideoInterval": null})", 25, 60, 20, 120},
      {R"({"positionId": 5, "interval": 0, "intervalInGame": 15})", 0, 60, 20, 15},
      {R"({"positionId": 5, "firstDelay": 99999999999})", 25, 60, 20, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Without the reset a value loaded by one case would remain in force for the next.
    AudienceAdsManager::ResetStatics();
    Rules().LoadInterstitialData(json::array({json::parse(c.entry)}));
    EXPECT_EQ(Rules().timeInterval, c.interval);
    EXPECT_EQ(Rules().firstDelay, c.firstDelay);
    EXPECT_EQ(Rules().timeReward, c.reward);
    EXPECT_EQ(Rules().timeIntervalInGame, c.inGame);
  }
}

// A skipped entry leaves no values behind either: the intervals 5 and 6 are ignored and only the 7
// of the known placement counts.
TEST_F(InterstitialRulesTest, EntriesWithoutAKnownPlacementAreSkippedAndEmptyRepliesChangeNothing) {
  Rules().LoadInterstitialData(json::parse(R"([{"interval": 5}, {"positionId": 42, "interval": 6}, "text",
                                               {"positionId": 7, "interval": 7}])"));
  EXPECT_EQ(Rules().cacheInterstitialPositons, std::vector<InterstitialPositionType>{InterstitialPositionType::ShowMapMenu});
  EXPECT_EQ(Rules().timeInterval, 7);

  AudienceAdsManager::ResetStatics();
  // A null, an empty array and an object instead of an array: none of them may mark the rules as
  // loaded.
  for (const json& reply : {json(), json::array(), json::object()}) Rules().LoadInterstitialData(reply);
  EXPECT_FALSE(Rules().loadInterstialDataDone);
  EXPECT_EQ(Rules().timeInterval, 25);
}

// A draw goes to the first network whose running sum exceeds it. With 70 and 30 the sums are 70
// and 100, so draws 0 to 69 give the first and 70 to 99 the second.
TEST_F(InterstitialRulesTest, WeightsPickTheNetworkByRunningSumsAndBadWeightsCountNothing) {
  struct Case {
    const char* mediations;
    std::int64_t total;
    std::vector<std::pair<std::int64_t, std::string>> draws;
  };
  // Zero, negative, non-integer and unknown entries add nothing, and a total of 0 falls back to
  // "ironsource". Huge weights are capped at 2147483647 each, so two of them and a 1 make
  // 4294967295 without overflowing the 64-bit sum.
  const std::vector<Case> cases{
      {R"({"ironsource": 70, "mopub": 30})", 100, {{0, "ironsource"}, {69, "ironsource"}, {70, "mopub"}, {99, "mopub"}}},
      {R"({"ironsource": 0, "mopub": 0})", 0, {{0, "ironsource"}}},
      {R"({"ironsource": -50, "mopub": 10, "maxapplovin": 5})", 15, {{0, "mopub"}, {9, "mopub"}, {10, "maxapplovin"}}},
      {R"({"ironsource": "90", "mopub": 2.5, "maxapplovin": 1})", 1, {{0, "maxapplovin"}}},
      {R"({"ironsource": 9223372036854775807, "mopub": 18446744073709551615, "maxapplovin": 1})", 4294967295,
       {{0, "ironsource"}, {2147483647, "mopub"}, {4294967294, "maxapplovin"}}},
      {R"({"unknown": 10})", 0, {{3, "ironsource"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mediations);
    AudienceAdsManager::ResetStatics();
    // The entry needs a known placement, or it would be skipped together with its weights.
    Rules().LoadInterstitialData(json::array({{{"positionId", 3}, {"mediations", json::parse(c.mediations)}}}));
    EXPECT_EQ(Rules().MediationTotal(), c.total);
    for (const auto& [draw, network] : c.draws) EXPECT_EQ(Rules().MediationForDraw(draw), network) << draw;
    std::vector<std::string> picked;
    Rules().InitMediation([&picked](std::vector<std::string> names) { picked = std::move(names); });
    // Only the number of names is checked, as the test does not control the draw made inside. The
    // callback has already run when InitMediation returns.
    ASSERT_EQ(picked.size(), 1u);
  }
}

TEST_F(InterstitialRulesTest, WithoutServerRulesTheDefaultMediationIsUsed) {
  std::vector<std::string> picked;
  Rules().InitMediation([&picked](std::vector<std::string> names) { picked = std::move(names); });
  EXPECT_EQ(picked, std::vector<std::string>{"ironsource"});
}

// Uses the defaults throughout: first delay 60 s, interval 25 s, in-game interval 60 s, block
// after a video 20 s, or 60 s in game.
TEST_F(InterstitialRulesTest, TheServerGateWaitsForTheFirstDelayAndTheIntervals) {
  AudienceAdsManager& r = Rules();
  r.defaultInterstitialPositons = {InterstitialPositionType::NewLevel, InterstitialPositionType::InterInGame};
  EXPECT_FALSE(r.CheckShowInterstitial(InterstitialPositionType::NewLevel)) << "the first check starts the clocks";
  Advance(60);
  EXPECT_FALSE(r.CheckShowInterstitial(InterstitialPositionType::NewLevel)) << "exactly the first delay is not enough";
  Advance(1);
  EXPECT_TRUE(r.CheckShowInterstitial(InterstitialPositionType::NewLevel));
  EXPECT_TRUE(r.CheckShowInterstitial(InterstitialPositionType::InterInGame));
  EXPECT_FALSE(r.CheckShowInterstitial(InterstitialPositionType::LoadNextLevel)) << "not an allowed placement";
  EXPECT_FALSE(r.CheckShowInterstitial(InterstitialPositionType::None));

  // Restarts the interval at the current time; the first delay has passed already and plays no
  // part from here on.
  r.lastTimeWatchInterstitial = AudienceAdsManager::NowMs();
  Advance(24);
  EXPECT_FALSE(r.CheckShowInterstitial(InterstitialPositionType::NewLevel));
  Advance(1);
  EXPECT_TRUE(r.CheckShowInterstitial(InterstitialPositionType::NewLevel)) << "exactly the interval passes";
  EXPECT_FALSE(r.CheckShowInterstitial(InterstitialPositionType::InterInGame)) << "the in-game interval is 60";

  // Puts the last interstitial an hour back, so that only the block after a rewarded video can
  // decide the next checks.
  r.lastTimeWatchInterstitial = AudienceAdsManager::NowMs() - 3'600'000;
  r.lastTimeWatchReward = AudienceAdsManager::NowMs();
  Advance(40);
  EXPECT_TRUE(r.CheckShowInterstitial(InterstitialPositionType::NewLevel)) << "40 s after a video, reward block 20 s";
  r.lastTimeWatchReward = AudienceAdsManager::NowMs() - 40'000;
  EXPECT_FALSE(r.CheckShowInterstitial(InterstitialPositionType::InterInGame)) << "in game the block is 60 s";
}

TEST_F(InterstitialRulesTest, ServerPlacementsReplaceTheDefaultsAndRulesRestartTheInterval) {
  AudienceAdsManager& r = Rules();
  r.defaultInterstitialPositons = {InterstitialPositionType::NewLevel};
  // A first delay of 0 leaves only the interval to hold the ad back. It counts from the loading of
  // the rules, hence refused after 9 s and allowed after 10 s.
  r.LoadInterstitialData(json::parse(R"([{"positionId": 6, "interval": 10, "firstDelay": 0}])"));
  Advance(9);
  EXPECT_FALSE(r.CheckShowInterstitial(InterstitialPositionType::LoadNextLevel));
  Advance(1);
  EXPECT_TRUE(r.CheckShowInterstitial(InterstitialPositionType::LoadNextLevel));
  // Allowed by the defaults set above, but no longer once the server has named placements of its
  // own.
  EXPECT_FALSE(r.CheckShowInterstitial(InterstitialPositionType::NewLevel));
}

// Builds on AdsTest because these checks belong to the front end, and adds the same hand-moved
// clock as the fixture above.
class RemoteRulesTest : public AdsTest {
 protected:
  void Advance(double s) {
    now += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(s));
    clock.Trusted(now);
  }
  coretest::TestClock clock;
  engine::TimePoint now = clock.UtcNow();
};

TEST_F(RemoteRulesTest, NoInterstitialUntilTheFirstOpenDelayHasPassedThenTheFlagHolds) {
  MakeFrontEnd();
  using TarvexSDK::Core::SDKPlayerPrefs;
  // Makes the present the first open, so the delay of 60 s is counted from here.
  SDKPlayerPrefs::SetDateTime("first_open_time", DateTime::TrustedNow());
  Advance(60);
  EXPECT_FALSE(ads->CanShowInterFromFirstOpen()) << "exactly the delay is not enough";
  Advance(1);
  EXPECT_TRUE(ads->CanShowInterFromFirstOpen());
  // Measured anew, this time would give no delay at all and a refusal. The answer stays true, so
  // it comes from the flag.
  SDKPlayerPrefs::SetDateTime("first_open_time", DateTime::TrustedNow());
  EXPECT_TRUE(ads->CanShowInterFromFirstOpen()) << "once passed, the stored flag answers";

  // With the flag cleared the time is measured again. The first open now lies an hour ahead, and
  // that lets the interstitial through instead of blocking it.
  SDKPlayerPrefs::SetBoolean(StringConstants::PREF_CAN_SHOW_INTER_FROM_FIST_OPEN, false);
  Advance(-3600);  // the clock went back
  EXPECT_TRUE(ads->CanShowInterFromFirstOpen());
}

TEST_F(RemoteRulesTest, TheIntervalsCountFromTheLastInterstitialOrOnceFromTheLastVideo) {
  MakeFrontEnd();
  EXPECT_TRUE(ads->ShouldShowInterstitial()) << "nothing shown yet counts as a day ago";
  ads->SetLastTimeWatchInters();
  Advance(25);
  EXPECT_FALSE(ads->ShouldShowInterstitial()) << "25 s exactly fails";
  Advance(1);
  EXPECT_TRUE(ads->ShouldShowInterstitial());

  ads->SetLastTimeWatchRewarded();
  // Set by hand, as no video is played here. It makes the next check measure from the video
  // instead of the interstitial.
  ads->lastAdsShowingWasRewarded = true;
  Advance(10);
  // The first check uses up the flag. The second one finds the last interstitial 25 + 1 + 10 = 36
  // s ago, past the 25 s limit, so two equal calls in a row give different answers.
  EXPECT_FALSE(ads->ShouldShowInterstitial()) << "10 s after a video";
  EXPECT_TRUE(ads->ShouldShowInterstitial()) << "the next check measures from the interstitial";

  ads->SetLastTimeWatchInters();
  // The last interstitial now lies 100 s in the future; refusing here would block ads until the
  // clock had caught up.
  Advance(-100);
  EXPECT_TRUE(ads->ShouldShowInterstitial()) << "a clock set back passes";
}

}  // namespace
}  // namespace adstest
