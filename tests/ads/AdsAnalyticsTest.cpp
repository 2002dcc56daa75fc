// The ad analytics: every step as "ads_info", every paid impression as "ads_impression", and the
// milestones of the counted impressions, as the analytics stand-in records them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/AdsController.h"
#include "platform/device/Connectivity.h"
#include "services/GameAnalytics.h"
#include "tests/services/ServicesTestSupport.h"

namespace adstest {
namespace {

class AdsAnalyticsTest : public support::ServicesTest {
 protected:
  AdsAnalyticsTest() { GameAnalytics::isFirebaseInitialized(true); }

  // Keeps one entry per recorded event, in order: an event without a name gives an empty string
  // instead of being dropped.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const nlohmann::json& e : Events()) names.push_back(e.value("name", ""));
    return names;
  }
  // Filters by prefix, so the "ads_impression" events sent in between do not show while the order
  // of the milestones is still compared.
  static std::vector<std::string> Milestones() {
    std::vector<std::string> names;
    for (const std::string& n : Names()) {
      if (n.starts_with("count_ads_")) names.push_back(n);
    }
    return names;
  }
  // Only the type varies. The other values are fixed because the parameter test below compares
  // them literally.
  static void Impression(AdType type) {
    AdsController::LogAdRevenue("7", "ironsource", "stand-in", type, AdRequestType::impression, 0.02, "Default", "US", "USD");
  }
  // Works on its own copy, so the caller's list stays whole. The remaining pairs keep their order,
  // which the comparisons rely on.
  static std::vector<std::pair<std::string, nlohmann::json>> Without(std::vector<std::pair<std::string, nlohmann::json>> p) {
    std::erase_if(p, [](const auto& kv) { return kv.first == GameAnalytics::SEQUENCE_ID; });
    return p;
  }
};

// 31 interstitials bring the counter from -1 to 30, reaching 10, 15, 20, 25 and 30 with the 11th,
// 16th, 21st, 26th and 31st. 26 rewarded videos bring theirs to 25 in the same way.
TEST_F(AdsAnalyticsTest, MilestonesComeWithTheImpressionThatBringsTheCounterToThem) {
  // The counters start at -1, so the milestone "10" goes with the 11th impression.
  for (int i = 1; i <= 31; ++i) {
    Impression(AdType::inter);
    // After ten impressions the counter stands at 9, one short of the first milestone.
    if (i == 10) {
      EXPECT_TRUE(Milestones().empty()) << "not with the tenth";
    }
  }
  for (int i = 1; i <= 26; ++i) Impression(AdType::videorewarded);
  // A counter moved by forty banners would go from -1 to 39, past the milestones above, so a
  // counted banner would show up as extra names.
  for (int i = 1; i <= 40; ++i) Impression(AdType::banner);
  // The two kinds start differently: rewarded videos already report at 5, while the interstitial
  // counter passes 5 without an event.
  EXPECT_EQ(Milestones(), (std::vector<std::string>{"count_ads_inter_10", "count_ads_inter_15", "count_ads_inter_20",
                                                    "count_ads_inter_25", "count_ads_inter_30", "count_ads_reward_5",
                                                    "count_ads_reward_10", "count_ads_reward_15", "count_ads_reward_20",
                                                    "count_ads_reward_25"}));
  EXPECT_EQ(AdsController::InterCount(), 30);
  EXPECT_EQ(AdsController::RewardedCount(), 25);
}

TEST_F(AdsAnalyticsTest, AnImpressionCarriesItsNineParametersAndABannerIsNotCounted) {
  // Set to a real placement on purpose: the banner must still report "others" and not the place of
  // the current interstitial.
  AdsController::currentInterPosition = InterstitialPositionType::InterInGame;
  Impression(AdType::banner);
  const std::vector<nlohmann::json> events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].value("name", ""), "ads_impression");
  EXPECT_EQ(Without(Params(events[0])), (std::vector<std::pair<std::string, nlohmann::json>>{
                                            {"ad_id", "7"},
                                            {"mediation", "ironsource"},
                                            {"ad_network", "stand-in"},
                                            {"ad_type", "banner"},
                                            {"ad_revenue", 0.02},
                                            {"placement", "Default"},
                                            {"country", "US"},
                                            {"currency", "USD"},
                                            {"position", "others"}}));
  // -1 is the starting value, so the banner has not moved the interstitial counter.
  EXPECT_EQ(AdsController::InterCount(), -1);
}

TEST_F(AdsAnalyticsTest, AStepNamesItsKindItsPlacementAndTheConnection) {
  struct Case {
    AdType type;
    AdRequestType request;
    bool online;
    const char* requestText;
    const char* position;
    const char* internet;
  };
  // Two different placements, so a step that took the position of the wrong kind would be noticed.
  AdsController::currentInterPosition = InterstitialPositionType::LoadNextLevel;
  AdsController::currentRewardPosition = RewardedPositionType::Revive;
  const std::vector<Case> cases{
      {AdType::videorewarded, AdRequestType::request, false, "videorewarded_request", "Revive", "False"},
      {AdType::inter, AdRequestType::load, true, "inter_load", "LoadNextLevel", "True"},
      {AdType::banner, AdRequestType::show, true, "banner_show", "others", "True"},
      {AdType::videorewarded, AdRequestType::canreachreward, true, "videorewarded_canreachreward", "Revive", "True"},
  };
  for (const Case& c : cases) {
    // Changed before each step, so "internet_enable" has to follow the connection at the moment of
    // logging.
    engine::Connectivity::SetReachable(c.online);
    AdsController::LogAdEvent(c.type, c.request, "test");
  }
  const std::vector<nlohmann::json> events = Events();
  // Stops the test on a wrong count, since the loop below indexes the events by the cases.
  ASSERT_EQ(events.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].requestText);
    EXPECT_EQ(events[i].value("name", ""), "ads_info");
    EXPECT_EQ(Without(Params(events[i])), (std::vector<std::pair<std::string, nlohmann::json>>{
                                              {"ad_request_type", cases[i].requestText},
                                              {"position", cases[i].position},
                                              {"internet_enable", cases[i].internet}}));
  }
}

}  // namespace
}  // namespace adstest
