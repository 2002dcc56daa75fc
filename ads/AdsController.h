#pragma once
// The one place through which the game asks for ads. Callers name a placement and pass their
// steps; the front end judges the interstitial rules, picks a network among its adapters, stops
// game time while an interstitial is asked for, pauses the music and the level countdown while an
// ad is on screen, and hands every outcome back on the main thread 88 ms (real time) after it is
// known, never inside the request. Each outcome belongs to the request that caused it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdmobAdManager.h"
#include "ads/AdsEnums.h"
#include "ads/AdsNetworksConfig.h"
#include "ads/BaseAds.h"
#include "ads/IAdsListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class LoadingUIManager;
class AdOverlayView;

class AdsController final : public engine::Component, public IAdsListener {
 public:
  static constexpr std::string_view SOURCE = "AdsController";
  static constexpr double kResultDelaySeconds = 0.088;
  // A request whose network has neither shown nor reported by then fails, in real time.
  static constexpr double kRequestTimeoutSeconds = 10.0;
  static constexpr std::string_view kPlayScene = "MainPlay";
  // Settings key of interstitial rules in the web service's form, for a deployment without it.
  static constexpr std::string_view kRulesSetting = "adRules";

  static inline engine::Handle<AdsController> Instances;
  static inline InterstitialPositionType currentInterPosition = InterstitialPositionType::None;
  static inline RewardedPositionType currentRewardPosition = RewardedPositionType::None;

  // Editor settings.
  GettingConfigMethod loadConfigMode = GettingConfigMethod::SERVER_ZELVOR;
  std::vector<engine::Handle<BaseAds>> baseadsList;
  engine::Handle<AdmobAdManager> admobManager;
  engine::Handle<LoadingUIManager> loadingUIManager;
  engine::Handle<AdOverlayView> adOverlay;  // draws a full-screen ad in the window build
  bool ShowBannerAfterInit = false;
  // Starts the networks 1 s after the first frame, for a first scene without the start-up
  // component (a level played straight from the command line).
  bool initAtStart = false;

  std::vector<engine::Handle<BaseAds>> adsNetworkslList;
  AdsNetworksConfig networkConfig;
  bool lastAdsShowingWasRewarded = false;
  bool justShowAReward = false;
  bool hasCallsdkInitialized = false;

  int adsNetworkIndex() const { return adsNetIndex_; }
  void adsNetworkIndex(int value);

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void InitAllAdsNetwork();
  void ShowInterstitial(std::function<void()> interstitialShowFailedAction,
                        std::function<void()> interstitialClosedAction, InterstitialPositionType positionType);
  void ShowInterstitial(std::function<void()> interstitialClosedAction, InterstitialPositionType positionType);
  void ShowRewardedVideo(std::function<void()> rewardedShowFailedAction, std::function<void(bool)> rewardedClosedAction,
                         RewardedPositionType rewardedPositionType);
  void ShowRewardedVideo(std::function<void(bool)> rewardedClosedAction, RewardedPositionType rewardedPositionType);
  void ShowBanner(bool visible);

  bool CanShowInterstitial(InterstitialPositionType positionType);
  bool CanShowInterFromFirstOpen();
  bool ShouldShowInterstitial();
  bool IsInterstitialAvailable() const;
  bool IsRewardedVideoAvailable() const;
  bool IsShowBanner() const;
  bool CheckAllSdkInitalized() const;
  // A request is waiting for its network's report.
  bool HasPendingRequest() const { return requestOpen_; }

  void InitBanner();
  void CallBanner(std::string_view source);
  BaseAds* GetBaseAdsInstance(std::string_view source) const;
  void SetLastTimeWatchInters();
  void SetLastTimeWatchRewarded();
  void SetupBeforeAds();
  void SetupAfterAds();
  void InitOpenAds() {}
  void ShowOpenAds(std::function<void()> onOpen, std::function<void()> onClose);
  void GetNewAdsIndex();

  // IAdsListener
  void OnInterstitialLoadFail(std::string_view source) override;
  void OnInterstitialSuccess(std::string_view source) override;
  void OnInterstitialFail(std::string_view source) override;
  void OnRewardedAdsLoadFail(std::string_view source) override;
  void OnRewardedAdsClose(std::string_view source, bool gotRewarded) override;
  void OnRewardedAdsFail(std::string_view source) override;
  void OnBannerLoadFail(std::string_view source) override;
  void OnAllSdkInitalized(std::string_view source) override;

  // Ad analytics.
  static void LogAdEvent(AdType adType, AdRequestType adRequestType, std::string_view source);
  static void LogAdRevenue(const std::string& adId, const std::string& sourcrMediation, const std::string& adNetwork,
                           AdType adType, AdRequestType impression, double adRevenue, const std::string& placement,
                           const std::string& country, const std::string& currency);
  static std::string getLogPositon(AdType adType);
  static void SendCountAdsEvent(AdType adType);
  static void LogRoasAd(double ad_revenue, const std::string& currency);
  static int InterCount();
  static void InterCount(int value);
  static int RewardedCount();
  static void RewardedCount(int value);

  // A fresh process: no front end, placements back to None.
  static void ResetStatics();

 private:
  enum class Kind { Interstitial, Rewarded };

  void BuildNetworkList(const std::vector<std::string>& names);
  bool AdsRemoved() const;
  void OpenOverlay();
  std::function<void()> WithOverlayClosed(std::function<void()> step) const;
  void BeginRequest(Kind kind);
  void ArmTimeout(std::uint64_t request);
  void CheckTimeout(std::uint64_t request);
  void InvokeEventLater(std::function<void()> step);
  void Answer(std::string_view kind, std::string_view placement, std::string_view source, std::string_view result,
              std::function<void()> step);
  BaseAds* Network(int index) const;
  void LoadRulesFromSettings();
  void InstallOverlay();

  std::function<void()> onInterstitialClosed;
  std::function<void()> onInterstitialShowFailed;
  std::function<void(bool)> onRewardedClosed;
  std::function<void()> onRewaredShowFailed;

  int adsNetIndex_ = 0;
  bool requestOpen_ = false;
  Kind requestKind_ = Kind::Interstitial;
  std::uint64_t requestId_ = 0;
  // SetupBeforeAds ran and SetupAfterAds has not yet.
  static inline bool pausedForAd_ = false;
};
