// The ad front end: every outcome reaches its own caller on the main thread 88 ms after it is
// known and never inside the request; time, music and countdown are held while an ad is asked for
// or shown and given back whatever the outcome; the networks are asked in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AudienceAdsManager.h"
#include "core/BGSounds.h"
#include "core/SoundBase.h"
#include "core/StringConstants.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Connectivity.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/ads/AdsTestSupport.h"
#include "world/GameController.h"

namespace adstest {
namespace {

using Seen = std::vector<std::string>;

// Sends interstitial, rewarded and banner requests through AdsController and checks which callback
// arrives, when it arrives, and that time, overlay, music and countdown are given back.
// MakeFrontEnd has to come before AddFake, which puts its component on the root made there, and
// Init comes last because it hands over the list and lets the first loads fill. Callbacks record
// labels through Mark and MarkRewarded; the test then steps frames by hand and compares the labels
// in order. MakeLevelSound is added where music and countdown matter.
class AdsControllerTest : public AdsTest {
 protected:
  // A level controller, the effects player and a playing music source, as in the play scene.
  void MakeLevelSound() {
    engine::GameObject* level = MakeObject("GameController");
    level->SetActive(false);  // its own start-up is not under test
    // Assigned by hand, because the level object was made inactive before the component went on
    // it.
    GameController::Instance = Add<GameController>(level);
    engine::GameObject* effects = MakeObject("SoundBase");
    Add<engine::AudioSource>(effects);
    Add<SoundBase>(effects);
    engine::GameObject* bg = MakeObject("BGSounds");
    music = Add<engine::AudioSource>(bg);
    Add<BGSounds>(bg);
    Step();
    // The source has to be playing before an ad is requested, or the later checks that it is
    // paused and resumed would prove nothing.
    music->Play();
  }
  // Null until MakeLevelSound has run, so only tests that call it may read this.
  engine::AudioSource* music = nullptr;
};

TEST_F(AdsControllerTest, WithAdsRemovedAnInterstitialClosesLaterWithoutShowingAndTimeRunsAgain) {
  engine::PlayerPrefs::SetInt(StringConstants::REMOVE_ADS, 1);
  MakeFrontEnd();
  Init({adapter});
  ads->ShowInterstitial(Mark("failed"), Mark("closed"), InterstitialPositionType::NewLevel);
  EXPECT_TRUE(Calls().empty()) << "never inside the request";
  EXPECT_TRUE(OverlayShown());
  // At 60 frames a second four frames are 67 ms, still under the 88 ms delay. The two more below
  // make 100 ms and go past it.
  Frames(4);  // 67 ms
  EXPECT_TRUE(Calls().empty());
  Frames(2);
  EXPECT_EQ(Calls(), Seen{"closed"});
  EXPECT_TRUE(calls.AllOnMain());
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_FALSE(OverlayShown());
  // No full-screen ad is up, so "closed" here stands for an interstitial that was skipped.
  EXPECT_FALSE(sdk::AdMediation::IsShowingFullScreen());
  EXPECT_NE(engine::PlayerPrefs::GetString(StringConstants::PREF_INTERSTITIAL_LAST_SHOWN, ""), "")
      << "the skipped interstitial still counts for the interval";

  // Rewarded videos still play.
  ads->ShowRewardedVideo(Mark("video failed"), MarkRewarded("video"), RewardedPositionType::Revive);
  // Covers the 2 s ad and the 88 ms delivery after it.
  Seconds(3.0);
  EXPECT_EQ(Calls(), (Seen{"closed", "video rewarded"}));
}

// Init runs while the connection is still up, so the adapter has had time to load and the failures
// come from the lost connection, not from a missing ad.
TEST_F(AdsControllerTest, OfflineEveryRequestFailsLaterAndNothingStaysPaused) {
  MakeFrontEnd();
  Init({adapter});
  engine::Connectivity::SetReachable(false);
  // This overload takes a single callback for both outcomes: here it receives the failure, and in
  // the closed-ad test below it receives the close.
  ads->ShowInterstitial(Mark("inter"), InterstitialPositionType::LoadNextLevel);
  // 0.2 s is more than the 88 ms delay, so the first request has ended before the second one
  // starts.
  Seconds(0.2);
  ads->ShowRewardedVideo(Mark("video failed"), MarkRewarded("video"), RewardedPositionType::FreeGift);
  Seconds(0.2);
  EXPECT_EQ(Calls(), (Seen{"inter", "video failed"}));
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_FALSE(OverlayShown());
  int offline = 0;
  // The comparison adds 0 or 1, so this counts matching lines: one for each of the two requests.
  for (const std::string& line : Logged(engine::LogLevel::Error)) offline += line == "Check internet connection!";
  EXPECT_EQ(offline, 2);
  const std::vector<nlohmann::json> results = Results();
  ASSERT_EQ(results.size(), 2u);
  for (const nlohmann::json& r : results) EXPECT_EQ(r.value("result", ""), "failed") << r;
}

TEST_F(AdsControllerTest, TheSecondNetworkShowsWhenTheFirstIsNotReadyAndLoadsAgainAfterTheClose) {
  MakeFrontEnd();
  FakeNetwork* first = AddFake("mopub");
  Init({first, adapter});
  ASSERT_EQ(ads->adsNetworkslList.size(), 2u);
  EXPECT_EQ(ads->adsNetworkslList[0].Get(), first) << "the list's order, not the names'";
  // True through the adapter alone: its 0.5 s load fits into the second that Init waits, while the
  // fake stays not ready.
  ASSERT_TRUE(ads->IsInterstitialAvailable());
  // Taken before the show, so that the larger number at the end can only come from loads requested
  // after this point.
  const int loadsBefore = sdk::AdMediation::LoadRequests(sdk::AdUnit::Interstitial);

  ads->ShowInterstitial(Mark("failed"), Mark("closed"), InterstitialPositionType::ShowMapMenu);
  // Checked before a frame has passed: the skipped network is told to load within the request
  // itself, unlike the callbacks, which come later.
  EXPECT_EQ(first->interLoads, 1) << "the network that was not ready is told to load";
  // Index 0 is the fake and 1 the adapter, so the request has moved on to the second entry.
  EXPECT_EQ(ads->adsNetworkIndex(), 1);
  Frames(2);
  EXPECT_TRUE(sdk::AdMediation::IsShowingFullScreen());
  EXPECT_EQ(TimeScale(), 0.0f);
  // Longer than the 2 s ad plus the delivery delay.
  Seconds(2.5);
  EXPECT_EQ(Calls(), Seen{"closed"});
  EXPECT_EQ(TimeScale(), 1.0f);
  Seconds(1.0);  // the adapter waits 0.2 s of game time before its next load
  EXPECT_GT(sdk::AdMediation::LoadRequests(sdk::AdUnit::Interstitial), loadsBefore);
  // Two networks were tried, yet the request leaves a single result line, under the name of the
  // one that showed.
  ASSERT_EQ(Results().size(), 1u);
  EXPECT_EQ(Results()[0].value("network", ""), "ironsource");
}

TEST_F(AdsControllerTest, OneNetworkThatIsNotReadyLoadsOnceAndFailsWithItsReason) {
  MakeFrontEnd();
  // Named "ironsource" because the default remote rules pick networks by name; under a name they
  // do not list it would not be used.
  FakeNetwork* only = AddFake("ironsource");
  Init({only});
  ads->ShowInterstitial(Mark("failed"), Mark("closed"), InterstitialPositionType::NewLevel);
  Seconds(0.2);
  EXPECT_EQ(only->interLoads, 1);
  EXPECT_EQ(Calls(), Seen{"failed"});
  ASSERT_EQ(Results().size(), 1u);
  // With no network to name, the "network" field carries the reason for the failure.
  EXPECT_EQ(Results()[0].value("network", ""), "AdsControllerHas only one ads networks and it is not available");
}

TEST_F(AdsControllerTest, AShowFailureAfterTheAdStartedGivesBackTheMusicAndTheCountdown) {
  behaviour.interstitial.showFailures = 1;
  MakeLevelSound();
  MakeFrontEnd();
  Init({adapter});
  ads->ShowInterstitial(Mark("failed"), Mark("closed"), InterstitialPositionType::InterInGame);
  // Countdown and music are already held when the request returns, before a frame has run, so the
  // failure that follows has something to give back.
  EXPECT_TRUE(GameController::PauseCountDown);
  EXPECT_TRUE(music->isPaused());
  Seconds(0.3);
  EXPECT_EQ(Calls(), Seen{"failed"});
  EXPECT_FALSE(GameController::PauseCountDown) << "the level timer counts again";
  EXPECT_FALSE(music->isPaused());
  EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(AdsControllerTest, AClosedAdGivesBackTheMusicTheCountdownAndTime) {
  MakeLevelSound();
  MakeFrontEnd();
  Init({adapter});
  ads->ShowInterstitial(Mark("closed"), InterstitialPositionType::InterInGame);
  // Halfway through the 2 s ad; the 1.5 s further down bring the total to 2.5 s, past the close
  // and its delivery.
  Seconds(1.0);
  EXPECT_TRUE(music->isPaused());
  EXPECT_EQ(TimeScale(), 0.0f);
  Seconds(1.5);
  EXPECT_EQ(Calls(), Seen{"closed"});
  EXPECT_FALSE(music->isPaused());
  EXPECT_FALSE(GameController::PauseCountDown);
  EXPECT_EQ(TimeScale(), 1.0f);
}

// With ads removed the interstitial ends as "closed" without the network, and the fake has no
// video ready, so the second request fails. The two outcomes differ in kind and label, so a
// mixed-up callback would show.
TEST_F(AdsControllerTest, ARequestInsideTheDeliveryWindowGetsItsOwnOutcome) {
  engine::PlayerPrefs::SetInt(StringConstants::REMOVE_ADS, 1);
  MakeFrontEnd();
  FakeNetwork* only = AddFake("ironsource");
  Init({only});
  ads->ShowInterstitial(Mark("first failed"), Mark("first closed"), InterstitialPositionType::NewLevel);
  // Two frames are 33 ms, well inside the 88 ms window, so the second request arrives while the
  // first outcome is still waiting.
  Frames(2);  // the first outcome is known and on its way
  ads->ShowRewardedVideo(Mark("second failed"), MarkRewarded("second"), RewardedPositionType::Revive);
  Seconds(0.3);
  EXPECT_EQ(Calls(), (Seen{"first closed", "second failed"}));
}

TEST_F(AdsControllerTest, ANetworkThatNeverReportsTimesOutAndNothingStaysPaused) {
  MakeLevelSound();
  MakeFrontEnd();
  FakeNetwork* hanging = AddFake("ironsource");
  // Ready, so its show call reports success, but no outcome ever follows. Only the timeout can end
  // the request.
  hanging->interReady = true;
  Init({hanging});
  ads->ShowInterstitial(Mark("failed"), Mark("closed"), InterstitialPositionType::NewLevel);
  // Half a second before the limit the request is still open. The next second ends half a second
  // past it, which leaves room for the 88 ms delivery.
  Seconds(AdsController::kRequestTimeoutSeconds - 0.5);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(OverlayShown());
  Seconds(1.0);
  EXPECT_EQ(Calls(), Seen{"failed"});
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_FALSE(GameController::PauseCountDown);
  EXPECT_FALSE(music->isPaused());
}

TEST_F(AdsControllerTest, ARewardThatComesAfterTheCloseIsPaid) {
  for (const bool rewardBeforeClose : {true, false}) {
    SCOPED_TRACE(rewardBeforeClose ? "reward first" : "close first");
    // Each round starts from reset statics and an empty call list, so the second order of reward
    // and close cannot pass on what the first one left.
    sdk::AdMediation::Reset();
    AdsController::ResetStatics();
    calls.Clear();
    behaviour.rewardBeforeClose = rewardBeforeClose;
    MakeFrontEnd();
    Init({adapter});
    ads->ShowRewardedVideo(Mark("failed"), MarkRewarded("video"), RewardedPositionType::Winx2Coin);
    Seconds(3.0);
    EXPECT_EQ(Calls(), Seen{"video rewarded"});
    // Takes the front end of this round away, with a frame to settle, before the next round makes
    // its own.
    engine::Component::Destroy(root);
    Step();
  }
}

TEST_F(AdsControllerTest, TheBannerStaysHiddenInThePlayScene) {
  // The scenes are empty: only their names matter to this test.
  engine.RegisterScene("MainPlay", [] {});
  engine.RegisterScene("mainMenu", [] {});
  ASSERT_TRUE(LoadScene("MainPlay"));
  MakeFrontEnd();
  Init({adapter});
  ads->ShowBanner(true);
  // The banner load takes 0.5 s, so a banner that was going to appear would be up by now.
  Seconds(1.0);
  EXPECT_FALSE(adapter->isShownBanner);
  EXPECT_FALSE(sdk::AdMediation::IsBannerVisible());

  ASSERT_TRUE(LoadScene("mainMenu"));
  // The banner is asked for again after the scene change; the request made in the play scene is
  // not relied on.
  ads->ShowBanner(true);
  Seconds(1.0);
  EXPECT_TRUE(sdk::AdMediation::IsBannerVisible());
  // Hiding works at once, without a frame in between.
  ads->ShowBanner(false);
  EXPECT_FALSE(sdk::AdMediation::IsBannerVisible());
}

TEST_F(AdsControllerTest, InitialisingTwiceDoesNothingAndUnknownNamesLeaveTheFirstAdapter) {
  MakeFrontEnd();
  FakeNetwork* other = AddFake("somewhere");
  Init({other, adapter});
  // The default remote rules name "ironsource" and "mopub": only the adapter answers.
  ASSERT_EQ(ads->adsNetworkslList.size(), 1u);
  EXPECT_EQ(ads->adsNetworkslList[0].Get(), adapter);
  EXPECT_TRUE(adapter->isUniqueBaseAds);
  // Called directly, as Init would also append to the list of adapters. The selected list must
  // neither grow nor be rebuilt with duplicates.
  ads->InitAllAdsNetwork();
  EXPECT_EQ(ads->adsNetworkslList.size(), 1u);
}

// An empty list is filled with one plain BaseAds, so a request still has a network to ask and its
// caller still gets a "failed" outcome.
TEST_F(AdsControllerTest, AnEmptyListOfAdaptersGivesANetworkThatNeverHasAnAd) {
  MakeFrontEnd();
  Init({});
  ASSERT_EQ(ads->adsNetworkslList.size(), 1u);
  EXPECT_EQ(ads->adsNetworkslList[0]->GetSource(), "BaseAds");
  ads->ShowRewardedVideo(Mark("failed"), MarkRewarded("video"), RewardedPositionType::LuckyWheel);
  Seconds(0.2);
  EXPECT_EQ(Calls(), Seen{"failed"});
}

}  // namespace
}  // namespace adstest
