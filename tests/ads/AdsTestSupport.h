#pragma once
// What the ad tests share: a headless game with a front end on its own object, its please-wait
// overlay, and the ad-mediation adapter (or stand-in networks of the test's own) in its list;
// the ad-mediation stand-in filling at once; and readers of the outcomes and the ad trace.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdsController.h"
#include "ads/BaseAds.h"
#include "ads/IronSourceIntances.h"
#include "platform/device/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AdMediation.h"
#include "screens/LoadingUIManager.h"
#include "tests/platform/sdk/SdkTestSupport.h"

namespace adstest {

// A network of the test's own: ready or not, and whether it ever reports.
class FakeNetwork final : public BaseAds {
 public:
  std::string name = "mopub";
  bool interReady = false;
  bool rewardedReady = false;
  int interLoads = 0;
  int rewardedLoads = 0;
  int interShows = 0;

  std::string GetSource() const override { return name; }
  bool ValidateNetwork(std::string_view source) const override { return SameNetwork(source, name); }
  void InitAdsNetWork(IAdsListener* listener) override {
    BaseAds::InitAdsNetWork(listener);
    sdkInitialized = true;
  }
  bool IsInterstitialAvailable() override { return interReady; }
  bool IsRewardedVideoAvailable() override { return rewardedReady; }
  void LoadInterstitial() override { ++interLoads; }
  void LoadRewadedVideo() override { ++rewardedLoads; }
  // Shows and then never reports, as a network that hangs.
  bool ShowInterstitial() override {
    ++interShows;
    return interReady;
  }
};

class AdsTest : public support::SdkTest {
 protected:
  AdsTest() {
    nlohmann::json settings = {{"sdk", {{"adsAppKey", "1a2b3c4d5"}, {"bannerPosition", "bottom"}}},
                               {"webServiceUrl", "https://127.0.0.1:0/"}};
    engine::Settings::SetCurrent(engine::Settings(settings));
    behaviour.interstitial.loadLatencySeconds = 0.5;
    behaviour.rewarded.loadLatencySeconds = 0.5;
    behaviour.banner.loadLatencySeconds = 0.5;
    behaviour.adSeconds = 2.0;
  }
  ~AdsTest() override { engine::Settings::SetCurrent(engine::Settings{}); }

  // The front end with its overlay; `networks` go into its list in order (none: the adapter of
  // the ad-mediation SDK). Not yet initialised.
  AdsController* MakeFrontEnd(GettingConfigMethod mode = GettingConfigMethod::REMOTE_CONFIG) {
    sdk::AdMediation::Configure(behaviour);
    root = MakeObject("AdsController");
    engine::GameObject* canvas = MakeObject("PleaseWait", root->transform());
    overlayPanel = MakeObject("Panel", canvas->transform());
    overlay = Add<LoadingUIManager>(canvas);
    overlay->LoadingCanvas = overlayPanel;
    overlayPanel->SetActive(false);
    adapter = Add<IronSourceIntances>(root);
    ads = Add<AdsController>(root);
    ads->loadConfigMode = mode;
    ads->loadingUIManager = overlay;
    return ads;
  }
  FakeNetwork* AddFake(std::string name) {
    auto* fake = Add<FakeNetwork>(root);
    fake->name = std::move(name);
    return fake;
  }
  // Initialises with this list and lets the adapter's units start and its first load fill.
  void Init(std::vector<BaseAds*> list) {
    for (BaseAds* b : list) ads->baseadsList.emplace_back(b);
    ads->InitAllAdsNetwork();
    Seconds(1.0);
  }

  bool OverlayShown() const { return overlayPanel->activeSelf(); }
  static float TimeScale() { return engine::Time::timeScale(); }
  std::vector<nlohmann::json> Results() const { return TraceEvents("ad_result"); }

  // Steps that record what reached the caller.
  std::function<void()> Mark(std::string what) { return calls.Recorder(std::move(what)); }
  std::function<void(bool)> MarkRewarded(std::string what) {
    return [this, what](bool got) { calls.Add(what + (got ? " rewarded" : " not rewarded")); };
  }
  std::vector<std::string> Calls() const { return calls.Entries(); }

  sdk::AdBehaviour behaviour;
  engine::GameObject* root = nullptr;
  engine::GameObject* overlayPanel = nullptr;
  LoadingUIManager* overlay = nullptr;
  IronSourceIntances* adapter = nullptr;
  AdsController* ads = nullptr;
};

}  // namespace adstest
