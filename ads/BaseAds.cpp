/*
 * Holds the state handling shared by the network adapters: resetting flags, running delayed steps
 * and comparing names.
 */
#include "ads/BaseAds.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/Helper.h"
#include "platform/engine/Debug.h"

// `validated` and `isUniqueBaseAds` are left out on purpose of the reset; InitAdsNetWork clears
// the second itself, so SetUniqueAds has to come after it.
void BaseAds::ClearFlags() {
  sdkInitialized = false;
  isShownBanner = false;
  isBannerLoaded = false;
  loadBannerCalled = false;
  isInterstitialInitialized = false;
  isRewardedVideoInitialized = false;
  isInterstitialLoaded = false;
  isRewardedVideoLoaded = false;
  isInterstitialLoading = false;
  isRewardedvideoLoading = false;
  isShowInterstitial = false;
  isShowRewardedVideo = false;
  gotRewarded = false;
}

void BaseAds::InitAdsNetWork(IAdsListener* listener) {
  adsListener = listener;
  ClearFlags();
  isUniqueBaseAds = false;
}

void BaseAds::ResetParams() { ClearFlags(); }

void BaseAds::SetUniqueAds(bool unique) {
  engine::Debug::Log("{} is unique ads {}", GetSource(), unique);
  isUniqueBaseAds = unique;
}

void BaseAds::StartAction(std::function<void()> action, float timeDelay) {
  // The step is dropped, not queued: it does not run when the object becomes active again.
  if (!gameObject() || !gameObject()->activeInHierarchy()) {
    engine::Debug::LogWarning("{}: inactive, a delayed step is dropped", GetSource());
    return;
  }
  StartCoroutine(Helper::StartAction(std::move(action), timeDelay));
}

bool BaseAds::SameNetwork(std::string_view a, std::string_view b) {
  // Names of different length compare unequal. The unsigned char parameters matter because
  // std::tolower is undefined for negative values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}
