// The front end as the scenes carry it: its adapters, its please-wait overlay and, in the window
// build, the ad screen whose close button ends a full-screen ad; a video closed before its end
// pays nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdOverlayView.h"
#include "app/GameSetup.h"
#include "platform/device/Device.h"
#include "tests/ads/AdsTestSupport.h"

namespace adstest {
namespace {

class AdsTemplateTest : public AdsTest {
 protected:
  AdsTemplateTest() {
    app::RegisterGameComponents();
    sdk::AdMediation::Configure(behaviour);
    engine::Device::SetHeadless(false);
    front = Instantiate("Prefabs/Ads/AdsController")->GetComponent<AdsController>();
  }
  AdsController* front = nullptr;
};

TEST_F(AdsTemplateTest, TheTemplateCarriesTheAdaptersTheOverlayAndTheAdScreen) {
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(AdsController::Instances.Get(), front);
  EXPECT_EQ(front->loadConfigMode, GettingConfigMethod::SERVER_ZELVOR);
  std::vector<std::string> sources;
  for (const auto& b : front->baseadsList) sources.push_back(b ? b->GetSource() : "missing");
  EXPECT_EQ(sources, (std::vector<std::string>{"ironsource", "mopub", "maxapplovin"}));
  ASSERT_TRUE(front->loadingUIManager);
  ASSERT_TRUE(front->adOverlay);
  ASSERT_TRUE(front->admobManager);
  Step();
  EXPECT_FALSE(front->loadingUIManager->IsShown());
  EXPECT_FALSE(front->adOverlay->panel->activeSelf());
}

TEST_F(AdsTemplateTest, TheCloseButtonEndsTheVideoAndOnlyAWatchedOnePays) {
  front->InitAllAdsNetwork();
  Seconds(1.0);
  AdOverlayView* screen = front->adOverlay.Get();
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    calls.Clear();
    front->ShowRewardedVideo(Mark("failed"), MarkRewarded("video"), RewardedPositionType::Revive);
    Frames(2);
    EXPECT_TRUE(front->loadingUIManager->IsShown());
    ASSERT_TRUE(screen->panel->activeSelf()) << "the ad screen is up";
    Seconds(watched ? behaviour.adSeconds + 0.1 : 0.5);
    EXPECT_TRUE(Calls().empty()) << "the ad stays until it is closed";
    screen->CloseAd();
    EXPECT_FALSE(screen->panel->activeSelf());
    Seconds(1.0);
    EXPECT_EQ(Calls(), std::vector<std::string>{watched ? "video rewarded" : "video not rewarded"});
    EXPECT_FALSE(front->loadingUIManager->IsShown());
    Seconds(1.0);  // the next video loads
  }
}

}  // namespace
}  // namespace adstest
