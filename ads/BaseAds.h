#pragma once
// The base of every ad-network adapter the front end keeps in its list. On its own it is a
// network that never has an ad and never reports anything.
#include <functional>
#include <string>
#include <string_view>

#include "ads/IAdsListener.h"
#include "platform/engine/Component.h"

class BaseAds : public engine::Component {
 public:
  IAdsListener* adsListener = nullptr;
  bool sdkInitialized = false;
  bool validated = false;
  bool isShownBanner = false;
  bool isBannerLoaded = false;
  bool loadBannerCalled = false;
  bool isInterstitialInitialized = false;
  bool isRewardedVideoInitialized = false;
  bool isInterstitialLoading = false;
  bool isRewardedvideoLoading = false;
  bool isShowInterstitial = false;
  bool isShowRewardedVideo = false;
  bool gotRewarded = false;
  bool isUniqueBaseAds = false;

  bool HasAdsShowing() const { return isShowInterstitial || isShowRewardedVideo; }

  virtual bool IsInterstitialAvailable() { return isInterstitialLoaded; }
  virtual bool IsRewardedVideoAvailable() { return isRewardedVideoLoaded; }
  // Keeps the listener and clears every flag except `validated`.
  virtual void InitAdsNetWork(IAdsListener* listener);
  virtual void InitBanner(bool /*forceShow*/) {}
  virtual void InitInterstitial() {}
  virtual void InitRewadedVideo() {}
  virtual void LoadRewadedVideo() {}
  virtual void LoadInterstitial() {}
  virtual bool ShowRewadedVideo() { return false; }
  virtual bool ShowInterstitial() { return false; }
  virtual void ShowBanner(bool /*visible*/) {}
  virtual void OnInterstitialLoaded() {}
  virtual void OnInterstitialLoadFail() {}
  virtual std::string GetSource() const { return "BaseAds"; }
  virtual bool ValidateNetwork(std::string_view /*sourceCode*/) const { return false; }
  virtual void SetUniqueAds(bool unique);

  // Clears the flags as InitAdsNetWork does, keeping the listener and `isUniqueBaseAds`.
  void ResetParams();
  // Runs `action` after `timeDelay` seconds of game time, unless this adapter has gone.
  void StartAction(std::function<void()> action, float timeDelay);

  // Both names equal once lower-cased.
  static bool SameNetwork(std::string_view a, std::string_view b);

 protected:
  bool isInterstitialLoaded = false;
  bool isRewardedVideoLoaded = false;

 private:
  void ClearFlags();
};
