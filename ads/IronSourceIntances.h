#pragma once
// The adapter of the ad-mediation SDK: it starts the SDK's units, asks it to load and show, and
// turns its events into the front end's listener calls and into ad analytics.
#include <string>
#include <string_view>
#include <vector>

#include "ads/BaseAds.h"
#include "platform/engine/Fields.h"

class IronSourceIntances final : public BaseAds {
 public:
  static constexpr std::string_view SOURCE = "ironsource";
  // How long a close without its reward waits for a "rewarded" event that comes after it, in real time.
  static constexpr double kLateRewardSeconds = 0.5;

  int retryInterAttempt = 0;
  int retryBannerAttemp = 0;
  int retryRewardedAttemp = 0;

  // The wait before the next load after `attempt` failures in a row: 2, 4, 8, ... 64 s.
  static float RetryDelaySeconds(int attempt);

  bool IsInterstitialAvailable() override;
  bool IsRewardedVideoAvailable() override;
  void InitAdsNetWork(IAdsListener* listener) override;
  void InitBanner(bool forceShow) override;
  void InitInterstitial() override;
  void InitRewadedVideo() override;
  void LoadInterstitial() override;
  bool ShowRewadedVideo() override;
  bool ShowInterstitial() override;
  void ShowBanner(bool visible) override;
  std::string GetSource() const override { return std::string(SOURCE); }
  bool ValidateNetwork(std::string_view sourceCode) const override { return SameNetwork(sourceCode, SOURCE); }

  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  template <class Event, class Fn>
  void Listen(Event& event, Fn fn);
  void ListenInterstitial();
  void ListenRewarded();
  void ListenBanner();
  void LoadBannerInternal();
  void RetryInterstitial();
  void ReportRewardedClose();

  std::vector<std::function<void()>> unsubscribe_;
  bool bannerListening_ = false;
  bool closeReportPending_ = false;
  int closeReportGeneration_ = 0;
};
