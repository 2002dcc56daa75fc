#pragma once
// The advertising front end. In this form no network is asked: an interstitial reports "closed",
// a rewarded video reports "failed", each 88 ms later on the main thread, as the real front end
// reports its immediate answers.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

enum class InterstitialPositionType {
  None = 0, OnSetting = 1, OnShop = 2, NewLevel = 3, LoadNextMapMenu = 4, InterInGame = 5,
  LoadNextLevel = 6, ShowMapMenu = 7, ShowDailyGift = 8, SplashAds = 9
};

enum class RewardedPositionType {
  None = 0, RewardDaily = 1, RewardCoinDie = 2, SpinRewardInMap = 3, Revive = 4, Winx2Coin = 5,
  ShopMush = 6, ShopBomb = 7, ShopHidden = 8, LuckyWheel = 9, Claimx2NoelGift = 10, FreeGift = 11,
  GetNoelPack = 12, GetMoreSpin = 13
};

class AdsController final : public engine::Component {
 public:
  static inline engine::Handle<AdsController> Instances;
  static inline InterstitialPositionType currentInterPosition = InterstitialPositionType::None;
  static inline RewardedPositionType currentRewardPosition = RewardedPositionType::None;
  static constexpr double kResultDelaySeconds = 0.088;

  bool hasCallsdkInitialized = false;
  bool bannerVisible = false;

  void InitAllAdsNetwork();
  bool IsInterstitialAvailable() const { return false; }
  void SetupBeforeAds();
  void SetupAfterAds();
  void ShowBanner(bool visible);
  void ShowInterstitial(std::function<void()> interstitialShowFailedAction,
                        std::function<void()> interstitialClosedAction, InterstitialPositionType positionType);
  void ShowInterstitial(std::function<void()> interstitialClosedAction, InterstitialPositionType positionType);
  void ShowRewardedVideo(std::function<void()> rewardedShowFailedAction,
                         std::function<void(bool)> rewardedClosedAction, RewardedPositionType rewardedPositionType);

  void Awake() override;
  void OnDestroy() override;
};
