// The ad-mediation stand-in: fill, latency and injected failures per unit, the order of the
// rewarded video's last events, the overlay and headless closing, the banner, connectivity and
// pause, all events on the main thread.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Connectivity.h"
#include "platform/device/Device.h"
#include "platform/sdk/AdMediation.h"
#include "tests/platform/sdk/SdkTestSupport.h"

namespace {

using sdk::AdMediation;
using sdk::AdUnit;

constexpr const char* kKey = "KEY-SECRET-9f3";

// The tests share one static AdMediation. A test changes the behaviour member first and then calls
// Start, which passes it on before the unit begins.
class AdMediationTest : public support::SdkTest {
 protected:
  // These numbers set the clock for the tests below: waiting 0.6 seconds covers a 0.5 second load,
  // and 2.1 seconds covers a 2 second ad.
  AdMediationTest() {
    behaviour.interstitial.loadLatencySeconds = 0.5;
    behaviour.rewarded.loadLatencySeconds = 0.5;
    behaviour.banner.loadLatencySeconds = 0.5;
    behaviour.adSeconds = 2.0;
    Listen();
  }

  void Start(AdUnit unit) {
    AdMediation::Configure(behaviour);
    AdMediation::Init(kKey, unit);
  }

  // Reset drops the listeners, so a test that resets has to call this again. The exact event lists
  // would show a doubled entry if the old ones survived. Events of different kinds go into one
  // log, which makes their relative order checkable.
  void Listen() {
    sdk::AdMediationEvents& e = AdMediation::Events();
    e.interstitialReady.Add(calls.Recorder("inter ready"));
    e.interstitialLoadFailed.Add([this](const sdk::AdError& err) { calls.Add("inter load failed " + std::to_string(err.code)); });
    e.interstitialShowSucceeded.Add(calls.Recorder("inter shown"));
    e.interstitialShowFailed.Add([this](const sdk::AdError& err) { calls.Add("inter show failed " + std::to_string(err.code)); });
    e.interstitialClosed.Add(calls.Recorder("inter closed"));
    e.interstitialClicked.Add(calls.Recorder("inter clicked"));
    e.rewardedAvailabilityChanged.Add([this](bool a) { calls.Add(a ? "rewarded available" : "rewarded unavailable"); });
    e.rewardedOpened.Add(calls.Recorder("rewarded opened"));
    e.rewardedEnded.Add(calls.Recorder("rewarded ended"));
    e.rewardedRewarded.Add([this](const sdk::AdPlacement& p) { calls.Add("rewarded " + p.name); });
    e.rewardedClosed.Add(calls.Recorder("rewarded closed"));
    e.rewardedShowFailed.Add([this](const sdk::AdError& err) { calls.Add("rewarded show failed " + std::to_string(err.code)); });
    e.bannerLoaded.Add(calls.Recorder("banner loaded"));
    e.bannerLoadFailed.Add([this](const sdk::AdError& err) { calls.Add("banner load failed " + std::to_string(err.code)); });
    e.impressionDataReady.Add([this](const sdk::ImpressionData& d) {
      impressions.push_back(d);
      calls.Add("impression " + d.adUnit);
    });
  }

  // Returns the events since the last call and empties the log, so each check covers one step. The
  // thread check has to come before the clearing, while the entries are still there. The
  // impressions list is not emptied.
  std::vector<std::string> Take() {
    std::vector<std::string> got = calls.Entries();
    EXPECT_TRUE(calls.AllOnMain());
    calls.Clear();
    return got;
  }

  sdk::AdBehaviour behaviour;
  std::vector<sdk::ImpressionData> impressions;
};

using Events = std::vector<std::string>;

TEST_F(AdMediationTest, AnInterstitialLoadsAfterItsLatencyShowsAndClosesByItselfHeadless) {
  behaviour.interstitial.revenue = 0.02;
  Start(AdUnit::Interstitial);
  AdMediation::LoadInterstitial();
  // The load takes 0.5 seconds: nothing at 0.45, ready by 0.55. The ad then lasts 2 seconds: still
  // open after 1.9, closed after 2.1.
  Seconds(0.45);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(AdMediation::IsInterstitialReady());
  Seconds(0.1);
  EXPECT_EQ(Take(), (Events{"inter ready"}));
  ASSERT_TRUE(AdMediation::IsInterstitialReady());

  AdMediation::ShowInterstitial("level_complete");
  EXPECT_TRUE(Take().empty()) << "events never come inside the call";
  Frames(1);
  EXPECT_EQ(Take(), (Events{"inter shown", "impression interstitial"}));
  EXPECT_TRUE(AdMediation::IsShowingFullScreen());
  EXPECT_FALSE(AdMediation::IsInterstitialReady()) << "a shown ad has to be loaded again";
  Seconds(1.9);
  EXPECT_TRUE(Take().empty()) << "the game loop runs on under the ad";
  Seconds(0.2);
  EXPECT_EQ(Take(), (Events{"inter closed"}));
  EXPECT_FALSE(AdMediation::IsShowingFullScreen());
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(impressions[0].placement, "level_complete");
  EXPECT_EQ(impressions[0].revenue, 0.02);
}

TEST_F(AdMediationTest, LoadOutcomesFollowFillInjectedFailuresAndTheConnection) {
  struct Case {
    std::string name;
    double fill;
    int loadFailures;
    bool online;
    Events expected;
  };
  // The codes tell the causes apart: 509 for no fill, 510 for an injected failure, 520 for no
  // connection. Injected failures are used up one per load, so with two of them the third load
  // succeeds.
  const std::vector<Case> cases{
      {"full fill", 1.0, 0, true, {"inter ready"}},
      {"no fill", 0.0, 0, true, {"inter load failed 509"}},
      {"two injected failures, then fill", 1.0, 2, true,
       {"inter load failed 510", "inter load failed 510", "inter ready"}},
      {"offline", 1.0, 0, false, {"inter load failed 520"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdMediation::Reset();
    Listen();
    engine::Connectivity::SetReachable(c.online);
    behaviour.interstitial.fill = c.fill;
    behaviour.interstitial.loadFailures = c.loadFailures;
    Start(AdUnit::Interstitial);
    // Each load gives exactly one answer, so there are as many loads as expected events. Waiting
    // 0.6 seconds lets one finish before the next begins.
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      AdMediation::LoadInterstitial();
      Seconds(0.6);
    }
    EXPECT_EQ(Take(), c.expected);
  }
}

// Reset and Start begin the random sequence again, so two runs of 40 loads must give the same
// pattern. Both letters have to occur, since a pattern of all fills or all failures would also
// repeat.
TEST_F(AdMediationTest, APartialFillRateIsRepeatableForItsSeed) {
  behaviour.interstitial.fill = 0.5;
  behaviour.interstitial.loadLatencySeconds = 0.0;
  auto run = [this] {
    AdMediation::Reset();
    Listen();
    Start(AdUnit::Interstitial);
    std::string pattern;
    for (int i = 0; i < 40; ++i) {
      AdMediation::LoadInterstitial();
      Frames(1);
      pattern += AdMediation::IsInterstitialReady() ? 'F' : '-';
      // A ready ad is shown and left to close, so the next load starts with none in stock and its
      // mark reflects that load alone.
      if (AdMediation::IsInterstitialReady()) {
        AdMediation::ShowInterstitial();
        Seconds(2.1);
      }
    }
    calls.Clear();
    return pattern;
  };
  const std::string first = run();
  EXPECT_EQ(run(), first);
  EXPECT_NE(first.find('F'), std::string::npos);
  EXPECT_NE(first.find('-'), std::string::npos);
}

// Showing with nothing loaded fails with 509 and does not use up the injected failure: that one
// still strikes the first loaded ad, with 510. After another load the third attempt runs to its
// end.
TEST_F(AdMediationTest, ShowingWithoutAReadyAdOrWithAnInjectedFailureFails) {
  behaviour.interstitial.showFailures = 1;
  Start(AdUnit::Interstitial);
  AdMediation::ShowInterstitial();
  Frames(1);
  EXPECT_EQ(Take(), (Events{"inter show failed 509"}));
  AdMediation::LoadInterstitial();
  Seconds(0.6);
  AdMediation::ShowInterstitial();
  Frames(1);
  EXPECT_EQ(Take(), (Events{"inter ready", "inter show failed 510"}));
  AdMediation::LoadInterstitial();
  Seconds(0.6);
  AdMediation::ShowInterstitial();
  Seconds(2.1);
  EXPECT_EQ(Take(), (Events{"inter ready", "inter shown", "impression interstitial", "inter closed"}));
}

// Nothing here calls for a load: starting the unit fetches the first video, and a finished one is
// replaced. The replacement does not begin at the opening, or "rewarded available" would turn up
// 0.5 seconds into the 2 second ad. Code that grants rewards must cope with the reward arriving on
// either side of the close.
TEST_F(AdMediationTest, RewardedVideosLoadByThemselvesAndPayInTheConfiguredOrder) {
  struct Case {
    bool rewardBeforeClose;
    Events ending;
  };
  const std::vector<Case> cases{
      {true, {"rewarded ended", "rewarded Revive", "rewarded closed"}},
      {false, {"rewarded ended", "rewarded closed", "rewarded Revive"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewardBeforeClose ? "reward first" : "close first");
    AdMediation::Reset();
    Listen();
    behaviour.rewardBeforeClose = c.rewardBeforeClose;
    Start(AdUnit::RewardedVideo);
    Seconds(0.6);
    EXPECT_EQ(Take(), (Events{"rewarded available"}));
    ASSERT_TRUE(AdMediation::IsRewardedVideoAvailable());
    AdMediation::ShowRewardedVideo("Revive");
    Frames(1);
    EXPECT_EQ(Take(), (Events{"rewarded unavailable", "rewarded opened", "impression rewarded_video"}));
    Seconds(2.1);
    EXPECT_EQ(Take(), c.ending);
    Seconds(0.6);
    EXPECT_EQ(Take(), (Events{"rewarded available"})) << "the next one loads by itself";
  }
}

TEST_F(AdMediationTest, TheWindowOverlayDecidesWhenTheAdEndsAndAnEarlyCloseGivesNoReward) {
  std::vector<sdk::FullScreenAd> shown;
  std::function<void(bool)> close;
  // The overlay receives a closer and calls it when the ad is over; true means watched to the end,
  // false closed early. The test keeps the closer so that it can choose the moment itself.
  AdMediation::SetOverlay([&](const sdk::FullScreenAd& ad, std::function<void(bool)> closer) {
    EXPECT_TRUE(engine::MainThread::IsCurrent());
    shown.push_back(ad);
    close = std::move(closer);
  });
  engine::Device::SetHeadless(false);
  Start(AdUnit::RewardedVideo);
  Seconds(0.6);
  AdMediation::ShowRewardedVideo("Winx2Coin");
  // Five seconds is well past the ad's 2, so an ad still on screen shows that the timer does not
  // close it.
  Seconds(5.0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].unit, AdUnit::RewardedVideo);
  EXPECT_EQ(shown[0].placement, "Winx2Coin");
  EXPECT_DOUBLE_EQ(shown[0].seconds, 2.0);
  EXPECT_TRUE(AdMediation::IsShowingFullScreen()) << "no time limit while the overlay is up";
  calls.Clear();
  // An early close reports neither the end nor a reward, just the closing. If the second call
  // counted, a reward or another close would appear in the list.
  close(false);
  close(true);  // a second close is ignored
  Frames(1);
  EXPECT_EQ(Take(), (Events{"rewarded closed"}));
  engine::Device::SetHeadless(true);
  // The next video needs its 0.5 seconds to load before it can be shown. The overlay is still set,
  // so only the headless switch makes this ad close by its timer.
  Seconds(0.6);
  AdMediation::ShowRewardedVideo("Revive");
  Seconds(2.1);
  EXPECT_EQ(shown.size(), 1u) << "headless, the overlay is not asked";
  EXPECT_TRUE(calls.Has("rewarded Revive"));
}

TEST_F(AdMediationTest, TheBannerLoadsAtItsPositionAndIsShownOrHidden) {
  Start(AdUnit::Banner);
  AdMediation::LoadBanner(sdk::BannerSize::Banner, sdk::BannerPosition::Bottom);
  EXPECT_FALSE(AdMediation::IsBannerVisible());
  Seconds(0.6);
  EXPECT_EQ(Take(), (Events{"banner loaded", "impression banner"}));
  // A loaded banner is visible without a call to DisplayBanner, which is needed only after
  // HideBanner.
  EXPECT_TRUE(AdMediation::IsBannerVisible());
  EXPECT_EQ(AdMediation::BannerPositionShown(), sdk::BannerPosition::Bottom);
  AdMediation::HideBanner();
  EXPECT_FALSE(AdMediation::IsBannerVisible());
  AdMediation::DisplayBanner();
  EXPECT_TRUE(AdMediation::IsBannerVisible());
  // Revenue that was not configured stays absent rather than becoming 0, so it cannot be mistaken
  // for a free impression.
  EXPECT_EQ(impressions.at(0).revenue, std::nullopt);
}

// Configuring does not start a unit. Loads on one that was not started fail with 508, while
// showing a video fails with 509, the same code as having none ready. The failures arrive as
// events like the others.
TEST_F(AdMediationTest, UnitsThatWereNotStartedAnswerWithFailures) {
  AdMediation::Configure(behaviour);
  AdMediation::LoadInterstitial();
  AdMediation::LoadBanner(sdk::BannerSize::Banner, sdk::BannerPosition::Bottom);
  AdMediation::ShowRewardedVideo();
  AdMediation::Init("", AdUnit::RewardedVideo);
  Seconds(1.0);
  EXPECT_EQ(Take(), (Events{"inter load failed 508", "banner load failed 508", "rewarded show failed 509"}));
  EXPECT_FALSE(AdMediation::IsUnitStarted(AdUnit::RewardedVideo));
}

// Losing the connection withdraws a loaded video within a frame. Coming back online does not
// restore it: a new load runs for its full 0.5 seconds, hence the longer wait.
TEST_F(AdMediationTest, TrackingTheNetworkWithdrawsAndReloadsRewardedVideos) {
  Start(AdUnit::RewardedVideo);
  AdMediation::ShouldTrackNetworkState(true);
  Seconds(0.6);
  EXPECT_EQ(Take(), (Events{"rewarded available"}));
  engine::Connectivity::SetReachable(false);
  Frames(1);
  EXPECT_EQ(Take(), (Events{"rewarded unavailable"}));
  EXPECT_FALSE(AdMediation::IsRewardedVideoAvailable());
  engine::Connectivity::SetReachable(true);
  Seconds(0.6);
  EXPECT_EQ(Take(), (Events{"rewarded available"}));
}

TEST_F(AdMediationTest, EventsWaitWhileTheApplicationIsPaused) {
  Start(AdUnit::Interstitial);
  AdMediation::LoadInterstitial();
  AdMediation::OnApplicationPause(true);
  Seconds(1.0);
  EXPECT_TRUE(Take().empty());
  AdMediation::OnApplicationPause(false);
  // One frame is enough after resuming because the 0.5 second load ran out during the pause; only
  // the delivery was held back.
  Frames(1);
  EXPECT_EQ(Take(), (Events{"inter ready"}));
}

TEST_F(AdMediationTest, ClicksReachTheAdOnScreen) {
  Start(AdUnit::Interstitial);
  AdMediation::LoadInterstitial();
  Seconds(0.6);
  AdMediation::SimulateClick(AdUnit::Interstitial);  // nothing on screen yet
  AdMediation::ShowInterstitial();
  // The ad is on screen only after the next frame, so a click sent right after ShowInterstitial
  // would come too early.
  Frames(1);
  AdMediation::SimulateClick(AdUnit::Interstitial);
  Seconds(2.1);
  EXPECT_EQ(Take(), (Events{"inter ready", "inter shown", "impression interstitial", "inter clicked", "inter closed"}));
}

// Covers starting two units, a rewarded load and the integration check, the calls here that work
// with the key or report on the setup.
TEST_F(AdMediationTest, TheApplicationKeyNeverReachesTheLog) {
  Start(AdUnit::RewardedVideo);
  AdMediation::Init(kKey, AdUnit::Interstitial);
  AdMediation::ValidateIntegration();
  Seconds(1.0);
  ExpectNotLogged(kKey);
}

TEST_F(AdMediationTest, ResetDropsEventsOnTheirWay) {
  Start(AdUnit::Interstitial);
  AdMediation::LoadInterstitial();
  AdMediation::Reset();
  // Listening again matters: with no listeners after Reset the log would stay empty even if the
  // old load still arrived.
  Listen();
  Seconds(1.0);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(AdMediation::IsInterstitialReady());
}

}  // namespace
