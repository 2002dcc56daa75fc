// The adapter of the ad-mediation SDK: failed interstitial loads are retried after a wait that
// doubles up to a minute, the banner retry does only what the screen asked for last, and the
// adapters answer to their network names in any letter case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/MaxInstances.h"
#include "ads/MopubInstances.h"
#include "tests/ads/AdsTestSupport.h"

namespace adstest {
namespace {

class AdMediationAdapterTest : public AdsTest {
 protected:
  // The game time of each interstitial load the adapter asks for, over `seconds`.
  std::vector<double> LoadTimes(double seconds) {
    std::vector<double> times;
    int seen = sdk::AdMediation::LoadRequests(sdk::AdUnit::Interstitial);
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      Frames(1);
      const int now = sdk::AdMediation::LoadRequests(sdk::AdUnit::Interstitial);
      if (now != seen) times.push_back(engine::Time::timeAsDouble());
      seen = now;
    }
    return times;
  }
};

TEST_F(AdMediationAdapterTest, RetryWaitsDoubleFromTwoSecondsToAMinute) {
  const std::vector<std::pair<int, float>> cases{{1, 2.0f}, {2, 4.0f}, {3, 8.0f}, {5, 32.0f}, {6, 64.0f}, {9, 64.0f}};
  for (const auto& [attempt, wait] : cases) EXPECT_EQ(IronSourceIntances::RetryDelaySeconds(attempt), wait) << attempt;
}

TEST_F(AdMediationAdapterTest, ThreeFailedLoadsAreRetriedAfterTwoFourAndEightSecondsAndASuccessStartsOver) {
  behaviour.interstitial.loadFailures = 3;
  behaviour.interstitial.showFailures = 1;
  MakeFrontEnd();
  ads->baseadsList.emplace_back(adapter);
  ads->InitAllAdsNetwork();
  const std::vector<double> times = LoadTimes(18.0);
  ASSERT_EQ(times.size(), 4u);
  const double latency = behaviour.interstitial.loadLatencySeconds;
  for (std::size_t i = 1; i < times.size(); ++i) {
    EXPECT_NEAR(times[i] - times[i - 1] - latency, 2.0 * static_cast<double>(1 << (i - 1)), 0.05) << i;
  }
  ASSERT_TRUE(ads->IsInterstitialAvailable());
  EXPECT_EQ(adapter->retryInterAttempt, 0);

  // A show failure after the success waits 2 s again.
  ads->ShowInterstitial([] {}, InterstitialPositionType::NewLevel);
  const double failedAt = engine::Time::timeAsDouble();
  const std::vector<double> after = LoadTimes(4.0);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_NEAR(after[0] - failedAt, 2.0, 0.1);
}

TEST_F(AdMediationAdapterTest, TheBannerRetryDoesWhatTheScreenAskedForLast) {
  struct Case {
    bool hiddenMeanwhile;
    int loads;
    bool visible;
  };
  for (const Case& c : {Case{false, 2, true}, Case{true, 1, false}}) {
    SCOPED_TRACE(c.hiddenMeanwhile ? "hidden meanwhile" : "still wanted");
    sdk::AdMediation::Reset();
    AdsController::ResetStatics();
    behaviour.banner.loadFailures = 1;
    MakeFrontEnd();
    Init({adapter});
    ads->ShowBanner(true);
    Seconds(1.0);  // the load failed; the retry waits 2 s
    if (c.hiddenMeanwhile) ads->ShowBanner(false);
    Seconds(3.0);
    EXPECT_EQ(sdk::AdMediation::LoadRequests(sdk::AdUnit::Banner), c.loads);
    EXPECT_EQ(sdk::AdMediation::IsBannerVisible(), c.visible);
    if (c.hiddenMeanwhile) {
      ads->ShowBanner(true);
      Seconds(1.0);
      EXPECT_TRUE(sdk::AdMediation::IsBannerVisible()) << "the next show loads it";
    }
    engine::Component::Destroy(root);
    Step();
  }
}

TEST_F(AdMediationAdapterTest, AdaptersAnswerToTheirNamesInAnyLetterCase) {
  MakeFrontEnd();
  auto* max = Add<MaxInstances>(root);
  auto* mopub = Add<MopubInstances>(root);
  struct Case {
    const char* name;
    bool ironsource, max, mopub;
  };
  const std::vector<Case> cases{{"ironsource", true, false, false}, {"IronSource", true, false, false},
                                {"MAXAPPLOVIN", false, true, false}, {"MoPub", false, false, true},
                                {"iron source", false, false, false}, {"", false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(adapter->ValidateNetwork(c.name), c.ironsource);
    EXPECT_EQ(max->ValidateNetwork(c.name), c.max);
    EXPECT_EQ(mopub->ValidateNetwork(c.name), c.mopub);
  }
}

}  // namespace
}  // namespace adstest
