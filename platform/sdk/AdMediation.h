#pragma once
// Stand-in for the ad-mediation SDK: interstitials (load, ready, show), rewarded videos (loaded
// by the SDK itself once their unit starts, shown when available) and a banner (load, display,
// hide), each unit started with the application key. Per unit the behaviour sets the fill rate,
// the load latency, and how many of the next loads or shows fail; a rewarded video pays before
// or after it reports closed, as configured. Behaviour from "standIns.ads" in the settings or
// from Configure.
//
// Threads: call on the main thread; every event is raised on the main thread, in a later frame
// than the call that caused it, as the real SDK's engine plug-in delivers them.
//
// A full-screen ad does not stop the game loop: frames keep coming while it shows, as on the
// phones (the game itself pauses its sound and countdown around it). In the window build the
// overlay set with SetOverlay draws it, with a countdown and a close button, and reports how it
// ended; closing a rewarded video early pays nothing. Headless, or without an overlay, the ad
// closes by itself after `adSeconds` of real time, watched to the end.
//
// While the application is paused the SDK holds its events and delivers them on resume.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/SdkEvent.h"
#include "platform/sdk/ServiceSettings.h"

namespace sdk {

enum class AdUnit { RewardedVideo, Interstitial, Banner };
enum class BannerSize { Banner, Large, Rectangle, Smart };

// Codes of the stand-in: 508 unit not started, 509 no fill or nothing to show, 510 injected
// failure, 520 no internet connection.
struct AdError {
  int code = 0;
  std::string description;
};

struct AdPlacement {
  std::string name;
  std::string rewardName = "reward";
  int rewardAmount = 1;
};

struct ImpressionData {
  std::string instanceId;
  std::string instanceName;
  std::string adUnit;  // "interstitial", "rewarded_video", "banner"
  std::string adNetwork;
  std::string country;
  std::string placement;
  std::optional<double> revenue;
};

struct AdUnitBehaviour {
  double fill = 1.0;  // chance that a load fills, 0 to 1
  double loadLatencySeconds = 0.5;
  int loadFailures = 0;  // the next loads that fail whatever the fill
  int showFailures = 0;  // the next shows that fail
  std::optional<double> revenue;  // per impression; none: absent from the impression
};

struct AdBehaviour {
  AdUnitBehaviour interstitial;
  AdUnitBehaviour rewarded;
  AdUnitBehaviour banner;
  double adSeconds = 2.0;            // length of a full-screen ad
  bool rewardBeforeClose = true;     // order of "rewarded" and "closed"
  double rewardedRetrySeconds = 5.0;  // after a rewarded load that did not fill
  std::string adNetwork = "stand-in";
  std::string country = "US";
  std::uint32_t seed = 1;  // of the fill draws

  static AdBehaviour FromSettings();
};

struct FullScreenAd {
  AdUnit unit = AdUnit::Interstitial;
  std::string placement;
  double seconds = 0.0;  // how long it runs; the overlay counts it down
};
// Called on the main thread when a full-screen ad starts. `close` must be called once, on the
// main thread, with true when the ad ran to its end.
using AdOverlay = std::function<void(const FullScreenAd& ad, std::function<void(bool watchedToEnd)> close)>;

struct AdMediationEvents {
  SdkEvent<const ImpressionData&> impressionDataReady;

  SdkEvent<> interstitialReady;
  SdkEvent<const AdError&> interstitialLoadFailed;
  SdkEvent<> interstitialOpened;
  SdkEvent<> interstitialShowSucceeded;
  SdkEvent<const AdError&> interstitialShowFailed;
  SdkEvent<> interstitialClicked;
  SdkEvent<> interstitialClosed;

  SdkEvent<bool> rewardedAvailabilityChanged;
  SdkEvent<> rewardedOpened;
  SdkEvent<> rewardedStarted;
  SdkEvent<> rewardedEnded;
  SdkEvent<const AdPlacement&> rewardedRewarded;
  SdkEvent<const AdError&> rewardedShowFailed;
  SdkEvent<const AdPlacement&> rewardedClicked;
  SdkEvent<> rewardedClosed;

  SdkEvent<> bannerLoaded;
  SdkEvent<const AdError&> bannerLoadFailed;
  SdkEvent<> bannerClicked;
  SdkEvent<> bannerScreenPresented;
  SdkEvent<> bannerScreenDismissed;
  SdkEvent<> bannerLeftApplication;
};

class AdMediation final {
 public:
  AdMediation() = delete;

  static void Init(std::string_view appKey, AdUnit unit);
  static bool IsUnitStarted(AdUnit unit);
  static void ShouldTrackNetworkState(bool track);
  static void ValidateIntegration();
  static void OnApplicationPause(bool paused);

  static bool IsInterstitialReady();
  static void LoadInterstitial();
  static void ShowInterstitial(std::string_view placement = "");

  static bool IsRewardedVideoAvailable();
  static void ShowRewardedVideo(std::string_view placement = "");

  static void LoadBanner(BannerSize size, BannerPosition position);
  static void DisplayBanner();
  static void HideBanner();
  static void DestroyBanner();

  static AdMediationEvents& Events();

  // For the window's interface and for tests.
  static void SetOverlay(AdOverlay overlay);
  static bool IsShowingFullScreen();
  static bool IsBannerVisible();
  static BannerPosition BannerPositionShown();
  static void SimulateClick(AdUnit unit);
  static int LoadRequests(AdUnit unit);

  // Test hooks. Reset stops every unit, forgets the behaviour (back to the settings), the
  // overlay and every listener, and drops events on their way.
  static void Configure(AdBehaviour behaviour);
  static void Reset();
};

}  // namespace sdk
