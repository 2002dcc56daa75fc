#include "ads/AdsController.h"

#include <utility>

#include "platform/device/MainThreadDispatcher.h"
#include "platform/engine/Debug.h"
#include "world/GameController.h"

void AdsController::Awake() {
  // The first front end lives across scenes; later copies go.
  if (Instances && Instances.Get() != this) {
    Destroy(gameObject());
    return;
  }
  Instances = this;
  DontDestroyOnLoad(gameObject());
}

void AdsController::OnDestroy() {
  if (Instances.Get() == this) Instances = nullptr;
}

void AdsController::InitAllAdsNetwork() {
  if (hasCallsdkInitialized) return;
  hasCallsdkInitialized = true;
  engine::Debug::Log("AdsController: no ad network in this build");
}

void AdsController::SetupBeforeAds() { GameController::PauseCountDown = true; }
void AdsController::SetupAfterAds() { GameController::PauseCountDown = false; }

void AdsController::ShowBanner(bool visible) { bannerVisible = visible; }

void AdsController::ShowInterstitial(std::function<void()> interstitialShowFailedAction,
                                     std::function<void()> interstitialClosedAction,
                                     InterstitialPositionType positionType) {
  (void)interstitialShowFailedAction;
  currentInterPosition = positionType;
  if (!interstitialClosedAction) return;
  engine::MainThreadDispatcher::Instance().EnqueueDelayed(std::move(interstitialClosedAction), kResultDelaySeconds);
}

void AdsController::ShowInterstitial(std::function<void()> interstitialClosedAction,
                                     InterstitialPositionType positionType) {
  std::function<void()> failed = interstitialClosedAction;
  ShowInterstitial(std::move(failed), std::move(interstitialClosedAction), positionType);
}

void AdsController::ShowRewardedVideo(std::function<void()> rewardedShowFailedAction,
                                      std::function<void(bool)> rewardedClosedAction,
                                      RewardedPositionType rewardedPositionType) {
  (void)rewardedClosedAction;
  currentRewardPosition = rewardedPositionType;
  if (!rewardedShowFailedAction) return;
  engine::MainThreadDispatcher::Instance().EnqueueDelayed(std::move(rewardedShowFailedAction), kResultDelaySeconds);
}
