/*
 * Connects the ironSource mediation SDK to the ad front end: calls go out to AdMediation, and its
 * events come back as flags, analytics entries and IAdsListener reports. InitAdsNetWork starts
 * rewarded video at once and interstitials shortly after, while the banner waits for InitBanner.
 * Event handlers are attached through Listen, which also records how to detach them in OnDestroy.
 * Failed interstitials, and banners of a unique adapter, are tried again after growing delays.
 */
#include "ads/IronSourceIntances.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "ads/AdsController.h"
#include "core/StringConstants.h"
#include "platform/device/MainThreadDispatcher.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/ServiceSettings.h"
#include "services/SDKPlayerPrefs.h"

namespace {

using sdk::AdMediation;
using sdk::AdUnit;

// Asked before interstitials are set up and before a banner is set up or shown; rewarded videos do
// not ask it.
bool AdsRemoved() { return TarvexSDK::Core::SDKPlayerPrefs::GetBoolean(StringConstants::REMOVE_ADS, false); }

std::string AppKey() { return sdk::ServiceSettings::Current().adsAppKey; }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

void TraceShown(std::string_view kind, std::string_view placement) {
  engine::Trace::Event("ad_shown", {{"kind", kind},
                                    {"placement", placement},
                                    {"network", IronSourceIntances::SOURCE},
                                    {"timeScale", engine::Time::timeScale()}});
}

}  // namespace

// Doubles with each attempt and stops growing at 6: attempt 1 waits 2 s, 3 waits 8 s, and 6 or
// more wait 64 s.
float IronSourceIntances::RetryDelaySeconds(int attempt) {
  return static_cast<float>(std::pow(2.0, std::min(6, std::max(0, attempt))));
}

// Handlers receive the adapter as an argument instead of capturing it. The handle is resolved on
// each event, so an event arriving after the adapter has gone does nothing. The event itself is
// held by reference for the later removal, so it must outlive the subscription.
template <class Event, class Fn>
void IronSourceIntances::Listen(Event& event, Fn fn) {
  engine::Handle<IronSourceIntances> self = this;
  const int id = event.Add([self, fn](auto&&... args) {
    if (IronSourceIntances* me = self.Get()) fn(*me, args...);
  });
  unsubscribe_.push_back([&event, id] { event.Remove(id); });
}

void IronSourceIntances::OnDestroy() {
  for (auto& off : unsubscribe_) off();
  unsubscribe_.clear();
}

void IronSourceIntances::OnApplicationPause(bool paused) { AdMediation::OnApplicationPause(paused); }

// Asks the SDK each time and refreshes the flag, so the answer does not depend on the last event.
bool IronSourceIntances::IsInterstitialAvailable() {
  isInterstitialLoaded = AdMediation::IsInterstitialReady();
  return isInterstitialLoaded;
}

bool IronSourceIntances::IsRewardedVideoAvailable() {
  isRewardedVideoLoaded = AdMediation::IsRewardedVideoAvailable();
  return isRewardedVideoLoaded;
}

void IronSourceIntances::InitAdsNetWork(IAdsListener* listener) {
  // Has to come first: it clears the flags, and would wipe sdkInitialized if that were set before
  // it.
  BaseAds::InitAdsNetWork(listener);
  sdkInitialized = true;
  // A repeated call with subscriptions in place adds no second impression handler, which would log
  // the same revenue twice.
  if (unsubscribe_.empty()) {
    Listen(AdMediation::Events().impressionDataReady, [](IronSourceIntances&, const sdk::ImpressionData& data) {
      engine::Debug::Log("ironsource impression {} {} {}", data.adUnit, data.adNetwork, data.placement);
      const std::string unit = Lower(data.adUnit);
      // The ad kind is read from the lower-cased unit name: "Rewarded Video" counts as
      // videorewarded, and a name with neither word counts as inter. A missing revenue is logged
      // as 0.
      const AdType type = unit.find("banner") != std::string::npos     ? AdType::banner
                          : unit.find("rewarded") != std::string::npos ? AdType::videorewarded
                                                                       : AdType::inter;
      AdsController::LogAdRevenue(data.instanceId, std::string(SOURCE), data.adNetwork, type, AdRequestType::impression,
                                  data.revenue.value_or(0.0), data.placement, data.country, "USD");
    });
  }
  AdMediation::ShouldTrackNetworkState(true);
  InitRewadedVideo();
  engine::Handle<IronSourceIntances> self = this;
  // The adapter may be destroyed within the 0.2 s, hence the handle. StartAction drops the step if
  // the object is inactive now.
  StartAction(
      [self] {
        if (IronSourceIntances* me = self.Get()) me->InitInterstitial();
      },
      0.2f);
  // Reported straight away, while the interstitial setup above is still waiting.
  if (adsListener) adsListener->OnAllSdkInitalized(SOURCE);
}

void IronSourceIntances::InitRewadedVideo() {
  if (isRewardedVideoInitialized) return;
  AdMediation::Init(AppKey(), AdUnit::RewardedVideo);
  ListenRewarded();
  isRewardedVideoInitialized = true;
}

void IronSourceIntances::InitInterstitial() {
  if (AdsRemoved() || isInterstitialInitialized) return;
  AdMediation::Init(AppKey(), AdUnit::Interstitial);
  ListenInterstitial();
  // Must be set before the load: LoadInterstitial calls back into this method while the flag is
  // false, and the two would call each other without end.
  isInterstitialInitialized = true;
  LoadInterstitial();
}

void IronSourceIntances::LoadInterstitial() {
  if (!isInterstitialInitialized) {
    InitInterstitial();
    return;
  }
  // Retries, the reload after a close and outside calls may overlap; this turns the extra ones
  // into no-ops while an ad is showing, loading or ready.
  if (isShowInterstitial || isInterstitialLoading || IsInterstitialAvailable()) return;
  isInterstitialLoading = true;
  AdMediation::LoadInterstitial();
  AdsController::LogAdEvent(AdType::inter, AdRequestType::load, SOURCE);
}

// True means only that the show was requested. isShowInterstitial is raised later, by the SDK's
// show event.
bool IronSourceIntances::ShowInterstitial() {
  if (!AdMediation::IsInterstitialReady()) return false;
  AdMediation::ShowInterstitial();
  return true;
}

bool IronSourceIntances::ShowRewadedVideo() {
  // Cleared before each attempt so that a reward from an earlier video cannot pay for this one.
  gotRewarded = false;
  if (!AdMediation::IsRewardedVideoAvailable()) return false;
  AdMediation::ShowRewardedVideo();
  return true;
}

// Counts first, so the first failure after a successful load waits 2 s and the next 4 s. Load and
// show failures share the counter, which goes back to 0 when an interstitial is ready.
void IronSourceIntances::RetryInterstitial() {
  ++retryInterAttempt;
  engine::Handle<IronSourceIntances> self = this;
  StartAction(
      [self] {
        if (IronSourceIntances* me = self.Get()) me->LoadInterstitial();
      },
      RetryDelaySeconds(retryInterAttempt));
}

void IronSourceIntances::ListenInterstitial() {
  sdk::AdMediationEvents& e = AdMediation::Events();
  Listen(e.interstitialReady, [](IronSourceIntances& me) {
    me.isInterstitialLoading = false;
    AdsController::LogAdEvent(AdType::inter, AdRequestType::loadsuccess, SOURCE);
    me.retryInterAttempt = 0;
  });
  Listen(e.interstitialLoadFailed, [](IronSourceIntances& me, const sdk::AdError& error) {
    engine::Debug::Log("ironsource interstitial load failed {} {}", error.code, error.description);
    // Without this the retry would stop at LoadInterstitial's guard, and no interstitial would
    // load again.
    me.isInterstitialLoading = false;
    AdsController::LogAdEvent(AdType::inter, AdRequestType::loadfail, SOURCE);
    me.RetryInterstitial();
  });
  Listen(e.interstitialShowSucceeded, [](IronSourceIntances& me) {
    me.isShowInterstitial = true;
    AdsController::LogAdEvent(AdType::inter, AdRequestType::show, SOURCE);
    TraceShown("interstitial", ToName(AdsController::currentInterPosition));
  });
  Listen(e.interstitialShowFailed, [](IronSourceIntances& me, const sdk::AdError& error) {
    engine::Debug::Log("ironsource interstitial show failed {} {}", error.code, error.description);
    me.isShowInterstitial = false;
    if (me.adsListener) me.adsListener->OnInterstitialFail("ironsource InterstitialAdShowFailed");
    me.RetryInterstitial();
  });
  Listen(e.interstitialClosed, [](IronSourceIntances& me) {
    // Lowered before the reload is scheduled, because LoadInterstitial refuses while an
    // interstitial counts as showing.
    me.isShowInterstitial = false;
    if (me.adsListener) me.adsListener->OnInterstitialSuccess(SOURCE);
    engine::Handle<IronSourceIntances> self = &me;
    me.StartAction(
        [self] {
          if (IronSourceIntances* again = self.Get()) again->LoadInterstitial();
        },
        0.2f);
  });
  Listen(e.interstitialClicked,
         [](IronSourceIntances&) { AdsController::LogAdEvent(AdType::inter, AdRequestType::clickad, SOURCE); });
}

// The pending mark is lowered before the listener is told, so neither a late reward nor the timer
// can report the same close again.
void IronSourceIntances::ReportRewardedClose() {
  closeReportPending_ = false;
  if (adsListener) adsListener->OnRewardedAdsClose(SOURCE, gotRewarded);
}

void IronSourceIntances::ListenRewarded() {
  sdk::AdMediationEvents& e = AdMediation::Events();
  Listen(e.rewardedAvailabilityChanged, [](IronSourceIntances& me, bool available) {
    // Losing availability is logged as a load failure, since the event carries only a yes or no.
    AdsController::LogAdEvent(AdType::videorewarded, available ? AdRequestType::loadsuccess : AdRequestType::loadfail,
                              SOURCE);
    me.isRewardedVideoLoaded = available;
  });
  Listen(e.rewardedOpened, [](IronSourceIntances& me) {
    me.isShowRewardedVideo = true;
    AdsController::LogAdEvent(AdType::videorewarded, AdRequestType::show, SOURCE);
    TraceShown("rewarded", ToName(AdsController::currentRewardPosition));
  });
  Listen(e.rewardedRewarded, [](IronSourceIntances& me, const sdk::AdPlacement&) {
    me.gotRewarded = true;
    // A reward that comes after the close still pays: the close report was held for it.
    if (me.closeReportPending_) me.ReportRewardedClose();
  });
  // The reward event may come before or after the close. If it has already come, the close is
  // reported at once; otherwise the report waits up to kLateRewardSeconds and then goes out with
  // gotRewarded still false.
  Listen(e.rewardedClosed, [](IronSourceIntances& me) {
    me.isShowRewardedVideo = false;
    AdsController::LogAdEvent(AdType::videorewarded, AdRequestType::canreachreward, SOURCE);
    if (me.gotRewarded) {
      me.ReportRewardedClose();
      return;
    }
    me.closeReportPending_ = true;
    // Ties the timer to its own close. If close 1 is settled by a late reward and close 2 is then
    // waiting, the timer of close 1 finds 2 instead of 1 and leaves it alone.
    const int generation = ++me.closeReportGeneration_;
    engine::Handle<IronSourceIntances> self = &me;
    // StartAction would drop this step on an inactive object, and the listener would never hear of
    // the close.
    engine::MainThreadDispatcher::Instance().EnqueueDelayed(
        [self, generation] {
          IronSourceIntances* again = self.Get();
          if (again && again->closeReportPending_ && again->closeReportGeneration_ == generation) {
            again->ReportRewardedClose();
          }
        },
        kLateRewardSeconds);
  });
  Listen(e.rewardedShowFailed, [](IronSourceIntances& me, const sdk::AdError& error) {
    engine::Debug::Log("ironsource rewarded show failed {} {}", error.code, error.description);
    me.isShowRewardedVideo = false;
    if (me.adsListener) me.adsListener->OnRewardedAdsFail("ironsource_RewardedVideoAdShowFailed");
  });
  Listen(e.rewardedClicked, [](IronSourceIntances&, const sdk::AdPlacement&) {
    AdsController::LogAdEvent(AdType::videorewarded, AdRequestType::clickad, SOURCE);
  });
  Listen(e.rewardedStarted, [](IronSourceIntances&) { engine::Debug::Log("ironsource rewarded video started"); });
  Listen(e.rewardedEnded, [](IronSourceIntances&) { engine::Debug::Log("ironsource rewarded video ended"); });
}

void IronSourceIntances::InitBanner(bool forceShow) {
  if (AdsRemoved()) return;
  AdMediation::Init(AppKey(), AdUnit::Banner);
  ListenBanner();
  if (forceShow) {
    // Makes ShowBanner request a fresh load instead of displaying the one asked for earlier.
    loadBannerCalled = false;
    ShowBanner(true);
  }
}

// The first visible call loads a banner and later ones display it again. isShownBanner records the
// latest request, or false once ads are removed, and LoadBannerInternal relies on it.
void IronSourceIntances::ShowBanner(bool visible) {
  const bool shown = visible && !AdsRemoved();
  isShownBanner = shown;
  if (!shown) {
    AdMediation::HideBanner();
  } else if (loadBannerCalled) {
    AdMediation::DisplayBanner();
  } else {
    loadBannerCalled = true;
    AdMediation::LoadBanner(sdk::BannerSize::Banner, sdk::ServiceSettings::Current().bannerPosition);
    AdsController::LogAdEvent(AdType::banner, AdRequestType::show, SOURCE);
  }
}

void IronSourceIntances::LoadBannerInternal() {
  // The failed load left nothing to display, so the next ShowBanner(true) must take the loading
  // branch.
  loadBannerCalled = false;
  // Only what the screen asked for last: a banner hidden since the failure stays hidden and
  // loads at its next show.
  if (isShownBanner) ShowBanner(true);
}

void IronSourceIntances::ListenBanner() {
  // InitBanner can run more than once; a second set of handlers would count each failure twice and
  // schedule two retries.
  if (bannerListening_) return;
  bannerListening_ = true;
  sdk::AdMediationEvents& e = AdMediation::Events();
  Listen(e.bannerLoaded, [](IronSourceIntances& me) {
    me.retryBannerAttemp = 0;
    me.isBannerLoaded = true;
  });
  Listen(e.bannerLoadFailed, [](IronSourceIntances& me, const sdk::AdError& error) {
    engine::Debug::Log("ironsource banner load failed {} {}", error.code, error.description);
    if (me.adsListener) me.adsListener->OnBannerLoadFail(SOURCE);
    // Only a unique adapter retries by itself; otherwise the failure report to the listener is the
    // last step here.
    if (!me.isUniqueBaseAds) return;
    ++me.retryBannerAttemp;
    engine::Handle<IronSourceIntances> self = &me;
    me.StartAction(
        [self] {
          if (IronSourceIntances* again = self.Get()) again->LoadBannerInternal();
        },
        RetryDelaySeconds(me.retryBannerAttemp));
  });
  // Pointers, not copies: Listen keeps a reference to the event, which must still be valid when
  // OnDestroy removes the handler.
  for (sdk::SdkEvent<>* event : {&e.bannerClicked, &e.bannerScreenPresented, &e.bannerScreenDismissed,
                                 &e.bannerLeftApplication}) {
    Listen(*event, [](IronSourceIntances&) { engine::Debug::Log("ironsource banner event"); });
  }
}
