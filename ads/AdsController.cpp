/*
 * Takes one ad request at a time from question to answer. The two Show methods store the caller's
 * steps, open the request and try the first network, then the second; a network that accepts
 * reports through the On... outcome methods, and a request nobody takes goes to a fail method
 * directly. An outcome method takes the stored steps, closes the request and queues the answer, so
 * callers hear back later. InitAllAdsNetwork has to build the network list first, or there is no
 * network to ask. Time scale, music and countdown are shared with the game, so outcomes must put
 * them back.
 */
#include "ads/AdsController.h"

#include <algorithm>
#include <utility>

#include "ads/AdOverlayView.h"
#include "ads/AudienceAdsManager.h"
#include "ads/AudienceManager.h"
#include "core/BGSounds.h"
#include "core/DateTime.h"
#include "core/Helper.h"
#include "core/SoundBase.h"
#include "core/SoundManager.h"
#include "core/StringConstants.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Connectivity.h"
#include "platform/device/MainThreadDispatcher.h"
#include "platform/device/Settings.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/sdk/AdMediation.h"
#include "screens/LoadingUIManager.h"
#include "services/GameAnalytics.h"
#include "services/RemoteConfigManager.h"
#include "services/SDKLogsPrefs.h"
#include "services/SDKPlayerPrefs.h"
#include "world/GameController.h"

namespace {

using TarvexSDK::Core::SDKPlayerPrefs;

constexpr std::string_view kInterKind = "interstitial";
constexpr std::string_view kRewardedKind = "rewarded";

// Stands in for a missing or unusable last-shown time: one day back is 86400 s, which passes an
// interval of, say, 60 s.
DateTime OneDayBefore(const DateTime& now) { return now.Add(TimeSpan{-TimeSpan::TicksPerDay}); }

// The music sources that an ad pauses.
std::vector<engine::AudioSource*> MusicSources() {
  std::vector<engine::AudioSource*> sources;
  if (SoundManager* sounds = SoundManager::Instance.Get()) {
    if (engine::AudioSource* s = sounds->audioSource.Get()) sources.push_back(s);
  }
  if (BGSounds* music = BGSounds::Instance.Get()) {
    if (engine::AudioSource* s = music->audioSource.Get()) sources.push_back(s);
  }
  return sources;
}

}  // namespace

void AdsController::Fields(engine::FieldVisitor& f) {
  f("loadConfigMode", loadConfigMode);
  f("baseadsList", baseadsList);
  f("admobManager", admobManager);
  f("loadingUIManager", loadingUIManager);
  f("adOverlay", adOverlay);
  f("ShowBannerAfterInit", ShowBannerAfterInit);
  f("initAtStart", initAtStart);
}

void AdsController::Awake() {
  // The first front end lives across scenes; later copies go.
  if (Instances && Instances.Get() != this) {
    // The copy must stop here: further down it would take over Instances and replace the
    // survivor's overlay hook with its own.
    Destroy(gameObject());
    return;
  }
  Instances = this;
  DontDestroyOnLoad(gameObject());
  // Handles set in the editor win; these lookups only fill the gaps. The loading UI is sought on
  // this object first and then among its children.
  if (!admobManager) admobManager = GetComponent<AdmobAdManager>();
  if (!loadingUIManager) loadingUIManager = GetComponent<LoadingUIManager>();
  if (!loadingUIManager) loadingUIManager = GetComponentInChildren<LoadingUIManager>(true);
  if (!adOverlay) adOverlay = GetComponentInChildren<AdOverlayView>(true);
  AudienceManager::InstallPlayerIdHook();
  InstallOverlay();
}

void AdsController::Start() {
  // Keeps a copy that Awake has given up from starting the networks a second time.
  if (Instances.Get() != this || !initAtStart) return;
  // The delayed step holds a handle instead of a raw pointer, because the controller may be
  // destroyed during the wait; the other delayed steps here do the same.
  engine::Handle<AdsController> self = this;
  StartCoroutine(Helper::StartAction(
      [self] {
        if (AdsController* ads = self.Get()) ads->InitAllAdsNetwork();
      },
      1.0f));
}

void AdsController::OnDestroy() {
  // A copy that goes away must leave the survivor's entry alone.
  if (Instances.Get() == this) Instances = nullptr;
}

void AdsController::OnApplicationPause(bool paused) {
  // ShowRewardedVideo sets this flag; it lasts until the app next comes back from a pause.
  if (!paused) justShowAReward = false;
}

void AdsController::ResetStatics() {
  Instances = nullptr;
  currentInterPosition = InterstitialPositionType::None;
  currentRewardPosition = RewardedPositionType::None;
  pausedForAd_ = false;
}

void AdsController::InstallOverlay() {
  if (!adOverlay) return;
  engine::Handle<AdOverlayView> view = adOverlay;
  sdk::AdMediation::SetOverlay([view](const sdk::FullScreenAd& ad, std::function<void(bool)> close) {
    if (AdOverlayView* v = view.Get()) {
      v->Show(ad, std::move(close));
    } else {
      // With no view left to draw the ad it counts as watched at once, so the mediation still gets
      // its close call and the request is not left waiting.
      close(true);
    }
  });
}

void AdsController::adsNetworkIndex(int value) {
  // An index outside the list falls back to 0. With two networks, stepping on from 1 asks for 2
  // and lands on 0 again; an empty list gives 0 too, which Network then answers with null.
  adsNetIndex_ = (value < 0 || value >= static_cast<int>(adsNetworkslList.size())) ? 0 : value;
}

BaseAds* AdsController::Network(int index) const {
  // Null stands for a bad index as well as for a destroyed network, so callers test the result
  // instead of the list size.
  if (index < 0 || index >= static_cast<int>(adsNetworkslList.size())) return nullptr;
  return adsNetworkslList[static_cast<std::size_t>(index)].Get();
}

bool AdsController::AdsRemoved() const { return SDKPlayerPrefs::GetBoolean(StringConstants::REMOVE_ADS, false); }

// ---------------------------------------------------------------------------------------------
// Start-up

void AdsController::InitAllAdsNetwork() {
  // The flag is set before any work, so a second call does nothing even while the first is still
  // waiting for its network names.
  if (hasCallsdkInitialized) return;
  hasCallsdkInitialized = true;
  if (loadConfigMode == GettingConfigMethod::REMOTE_CONFIG) {
    // The default is the JSON of a fresh config, so a key that is not set parses to the initial
    // values without a warning.
    const std::string text = RemoteConfigManager::GetString(StringConstants::RC_NETWORK_CONFIG, AdsNetworksConfig{}.ToJson());
    // True for an empty string as well, since all_of holds on an empty range. The unsigned char
    // parameter matters: isspace is undefined for negative char values.
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    std::string error;
    std::optional<AdsNetworksConfig> parsed = blank ? std::nullopt : AdsNetworksConfig::FromJson(text, &error);
    if (!parsed) {
      engine::Debug::LogWarning("AdsController: \"ads_config\" {}; the initial values apply",
                                blank ? std::string("is empty") : "does not parse: " + error);
    }
    networkConfig = parsed ? std::move(*parsed) : AdsNetworksConfig{};
    BuildNetworkList(networkConfig.adNetworks);
    return;
  }
  // Outside remote config mode the names come through a callback, so adsNetworkslList can stay
  // empty for a while after this method returns.
  LoadRulesFromSettings();
  engine::Handle<AdsController> self = this;
  AudienceAdsManager::Instance().InitMediation([self](std::vector<std::string> names) {
    if (AdsController* ads = self.Get()) ads->BuildNetworkList(names);
  });
}

void AdsController::LoadRulesFromSettings() {
  AudienceAdsManager& rules = AudienceAdsManager::Instance();
  const nlohmann::json local = engine::Settings::Current().GetJson(kRulesSetting);
  // Rules that are already loaded win over the local ones, and a setting that is not an array is
  // ignored.
  if (!local.is_array() || rules.loadInterstialDataDone) return;
  rules.LoadInterstitialData(local);
  engine::Trace::Event("audience_rules", {{"source", "settings"},
                                          {"loaded", rules.loadInterstialDataDone},
                                          {"placements", rules.cacheInterstitialPositons.size()}});
}

void AdsController::BuildNetworkList(const std::vector<std::string>& names) {
  // The names only mark adapters; the order of baseadsList decides who is asked first. With
  // adapters A and B and the names "B", "A", the list is still A, B and Network(0) is A. Marks are
  // not cleared here, so an adapter validated beforehand stays in.
  for (const engine::Handle<BaseAds>& handle : baseadsList) {
    BaseAds* ad = handle.Get();
    if (!ad) continue;
    for (const std::string& network : names) {
      if (ad->ValidateNetwork(network)) ad->validated = true;
    }
  }
  adsNetworkslList.clear();
  for (const engine::Handle<BaseAds>& handle : baseadsList) {
    if (handle && handle->validated) adsNetworkslList.push_back(handle);
  }
  if (adsNetworkslList.empty()) {
    BaseAds* first = baseadsList.empty() ? nullptr : baseadsList.front().Get();
    if (first) {
      // No name matched, so the first adapter serves anyway. It needs the mark because ShowBanner
      // skips networks without it.
      first->validated = true;
    } else {
      // A network that never has an ad, so every request fails in the usual way.
      engine::GameObject* empty = engine::Engine::Get().CreateGameObject("emptyads", transform());
      first = empty->AddComponent<BaseAds>();
    }
    adsNetworkslList.push_back(first);
  }
  nlohmann::json sources = nlohmann::json::array();
  for (const engine::Handle<BaseAds>& handle : adsNetworkslList) {
    if (const BaseAds* ads = handle.Get()) sources.push_back(ads->GetSource());
  }
  engine::Trace::Event("ads_networks", {{"networks", sources}});
  // Runs only after the list is complete: a network that reports OnAllSdkInitalized from inside
  // this call leads to InitBanner, which checks every entry of the list.
  for (const engine::Handle<BaseAds>& handle : adsNetworkslList) {
    if (BaseAds* ad = handle.Get()) ad->InitAdsNetWork(this);
  }
  // Judged on the final list, so a fallback network counts as the only one too.
  if (adsNetworkslList.size() == 1) {
    if (BaseAds* only = adsNetworkslList.front().Get()) only->SetUniqueAds(true);
  }
}

// ---------------------------------------------------------------------------------------------
// Requests

void AdsController::OpenOverlay() {
  if (LoadingUIManager* ui = loadingUIManager.Get()) ui->OpenProgress(nullptr, nullptr, false, false);
}

// Wraps a caller's step so that the loading overlay closes first and the step finds the screen
// free. It captures the overlay's handle and not the controller, so the step still runs after the
// controller is gone; an empty step just closes the overlay.
std::function<void()> AdsController::WithOverlayClosed(std::function<void()> step) const {
  return [ui = loadingUIManager, step = std::move(step)] {
    if (LoadingUIManager* overlay = ui.Get()) overlay->CloseProcess();
    if (step) step();
  };
}

// Opens the request and starts its clock. The placement must be stored before this call, because
// the trace reads it.
void AdsController::BeginRequest(Kind kind) {
  requestOpen_ = true;
  requestKind_ = kind;
  ArmTimeout(++requestId_);
  const bool inter = kind == Kind::Interstitial;
  engine::Trace::Event("ad_requested", {{"kind", inter ? kInterKind : kRewardedKind},
                                        {"placement", inter ? ToName(currentInterPosition) : ToName(currentRewardPosition)}});
}

void AdsController::ArmTimeout(std::uint64_t request) {
  engine::Handle<AdsController> self = this;
  engine::MainThreadDispatcher::Instance().EnqueueDelayed(
      [self, request] {
        if (AdsController* ads = self.Get()) ads->CheckTimeout(request);
      },
      kRequestTimeoutSeconds);
}

void AdsController::CheckTimeout(std::uint64_t request) {
  // The id tells an old timer from the current one. If request 1 ends after 3 s and request 2
  // opens at 5 s, the timer of request 1 fires at 10 s, sees id 2 and leaves; request 2 keeps its
  // own limit at 15 s.
  if (!requestOpen_ || requestId_ != request) return;
  // An ad on screen puts the time-out off by another 10 s each time. An ad that runs 25 s is found
  // at 10 s and 20 s; if no report has come by 30 s, the request fails then.
  for (const engine::Handle<BaseAds>& handle : adsNetworkslList) {
    if (handle && handle->HasAdsShowing()) {
      ArmTimeout(request);  // an ad on screen may run long; wait for its close
      return;
    }
  }
  engine::Debug::LogWarning("AdsController: the network did not report in {} s; the request fails", kRequestTimeoutSeconds);
  // Uses the same methods as a network's own report, so the steps, the request flag and the time
  // scale are handled in one place.
  if (requestKind_ == Kind::Interstitial) {
    OnInterstitialFail("AdsController time-out");
  } else {
    OnRewardedAdsFail("AdsController time-out");
  }
}

void AdsController::InvokeEventLater(std::function<void()> step) {
  engine::MainThreadDispatcher::Instance().EnqueueDelayed(std::move(step), kResultDelaySeconds);
}

// Callers get their result through here. The JSON copies the text now, because the string views
// may point to memory that is gone when the delayed step runs. Only the time scale is read late,
// so the trace shows the value that the step itself will meet.
void AdsController::Answer(std::string_view kind, std::string_view placement, std::string_view source,
                           std::string_view result, std::function<void()> step) {
  // Placement and source as they were when the outcome became known.
  nlohmann::json fields{{"kind", kind}, {"placement", placement}, {"network", source}, {"result", result}};
  // Mutable, because the captured fields gain an entry when the step runs.
  InvokeEventLater([fields = std::move(fields), step = std::move(step)]() mutable {
    fields["timeScale"] = engine::Time::timeScale();
    engine::Trace::Event("ad_result", fields);
    step();
  });
}

void AdsController::ShowInterstitial(std::function<void()> interstitialShowFailedAction,
                                     std::function<void()> interstitialClosedAction, InterstitialPositionType positionType) {
  if (requestOpen_) {
    // The earlier request keeps its own outcome; this one fails without touching it.
    engine::Debug::LogWarning("AdsController: an ad request is under way; {} fails", ToName(positionType));
    Answer(kInterKind, ToName(positionType), "AdsController busy", "failed", [failed = std::move(interstitialShowFailedAction)] {
      if (failed) failed();
    });
    return;
  }
  OpenOverlay();
  // Set before BeginRequest, which puts the placement into its trace.
  currentInterPosition = positionType;
  // Steps of the other kind are dropped, so only this request's pair is held.
  onRewardedClosed = nullptr;
  onRewaredShowFailed = nullptr;
  onInterstitialClosed = WithOverlayClosed(std::move(interstitialClosedAction));
  onInterstitialShowFailed = WithOverlayClosed(std::move(interstitialShowFailedAction));
  BeginRequest(Kind::Interstitial);
  // Game time stands still from here on. Each exit below either calls an outcome method, which
  // sets the scale back to 1, or leaves that to the network's report or the time-out, which counts
  // real time and so still fires at scale 0.
  engine::Time::SetTimeScale(0.0f);

  // With ads removed the caller gets the closed step, not the failed one, and goes on as after an
  // ad. No network is asked to show anything, though the last-shown time is still stamped.
  if (AdsRemoved()) {
    OnInterstitialSuccess(SOURCE);
    return;
  }
  // Ask only once per request: in remote config mode the check uses up lastAdsShowingWasRewarded,
  // so a second call could answer differently.
  if (!CanShowInterstitial(positionType)) {
    OnInterstitialFail(SOURCE);
    return;
  }
  // Logged after the rules have passed, so interstitials held back by them do not show up as
  // requests.
  LogAdEvent(AdType::inter, AdRequestType::request, SOURCE);
  BaseAds* first = Network(0);
  if (!first) {
    OnInterstitialFail("AdsController no active network");
    return;
  }
  // True means the network has taken the request and will report through the listener. Even a
  // report made inside this call works out, since its answer is delayed until after the pause and
  // the index below are set.
  if (first->ShowInterstitial()) {
    SetupBeforeAds();
    adsNetworkIndex(0);
    return;
  }
  // A refusal starts a load for a later request, and the second network gets its chance within
  // this one.
  first->LoadInterstitial();
  BaseAds* second = Network(1);
  if (!second) {
    OnInterstitialFail("AdsControllerHas only one ads networks and it is not available");
    return;
  }
  if (second->ShowInterstitial()) {
    SetupBeforeAds();
    // The index remembers who showed the ad, so the success answer reloads that same network, here
    // number 1.
    adsNetworkIndex(1);
    return;
  }
  second->LoadInterstitial();
  OnInterstitialFail("AdsControllerSeconds Ads not available");
}

void AdsController::ShowInterstitial(std::function<void()> interstitialClosedAction, InterstitialPositionType positionType) {
  // Copied before the original is moved in the next line. Failure and close then lead to the same
  // step, so the caller goes on either way.
  std::function<void()> failed = interstitialClosedAction;
  ShowInterstitial(std::move(failed), std::move(interstitialClosedAction), positionType);
}

// Differs from an interstitial request: the time scale is left alone, and neither removed ads nor
// the interval rules hold it back. Only a missing connection stops it before the networks are
// tried.
void AdsController::ShowRewardedVideo(std::function<void()> rewardedShowFailedAction,
                                      std::function<void(bool)> rewardedClosedAction,
                                      RewardedPositionType rewardedPositionType) {
  if (requestOpen_) {
    engine::Debug::LogWarning("AdsController: an ad request is under way; {} fails", ToName(rewardedPositionType));
    Answer(kRewardedKind, ToName(rewardedPositionType), "AdsController busy", "failed",
           [failed = std::move(rewardedShowFailedAction)] {
             if (failed) failed();
           });
    return;
  }
  OpenOverlay();
  onInterstitialClosed = nullptr;
  onInterstitialShowFailed = nullptr;
  onRewaredShowFailed = WithOverlayClosed(std::move(rewardedShowFailedAction));
  // Does the work of WithOverlayClosed by hand, because that wrapper has no way to pass the reward
  // flag on.
  onRewardedClosed = [ui = loadingUIManager, closed = std::move(rewardedClosedAction)](bool gotRewarded) {
    if (LoadingUIManager* overlay = ui.Get()) overlay->CloseProcess();
    if (closed) closed(gotRewarded);
  };
  justShowAReward = true;
  currentRewardPosition = rewardedPositionType;
  BeginRequest(Kind::Rewarded);

  LogAdEvent(AdType::videorewarded, AdRequestType::request, SOURCE);
  if (!engine::Connectivity::IsReachable()) {
    engine::Debug::LogError("Check internet connection!");
    OnRewardedAdsFail(SOURCE);
    return;
  }
  // A missing first network does not end the request; the second is still tried.
  if (BaseAds* first = Network(0)) {
    if (first->ShowRewadedVideo()) {
      SetupBeforeAds();
      adsNetworkIndex(0);
      return;
    }
    first->LoadRewadedVideo();
  }
  if (BaseAds* second = Network(1)) {
    if (second->ShowRewadedVideo()) {
      SetupBeforeAds();
      adsNetworkIndex(1);
      return;
    }
    second->LoadRewadedVideo();
  }
  // Reached when no network took the request, whether it was absent or refused.
  OnRewardedAdsFail(SOURCE);
}

void AdsController::ShowRewardedVideo(std::function<void(bool)> rewardedClosedAction,
                                      RewardedPositionType rewardedPositionType) {
  // Callers of this form are not told about a failure: the empty step only lets the overlay close.
  ShowRewardedVideo([] {}, std::move(rewardedClosedAction), rewardedPositionType);
}

// ---------------------------------------------------------------------------------------------
// Outcomes. Each takes the steps of the request it answers at once, so a later request cannot
// take them over while the answer is on its way.

void AdsController::OnInterstitialSuccess(std::string_view source) {
  // Game time runs again at once and does not wait for the delayed answer.
  engine::Time::SetTimeScale(1.0f);
  std::function<void()> closed = std::exchange(onInterstitialClosed, nullptr);
  onInterstitialShowFailed = nullptr;
  // The kind is checked so that an interstitial report arriving late cannot close a rewarded
  // request opened since.
  if (requestKind_ == Kind::Interstitial) requestOpen_ = false;
  // Stamped at the report, so the interval to the next interstitial starts before the answer is
  // delivered.
  SetLastTimeWatchInters();
  engine::Handle<AdsController> self = this;
  Answer(kInterKind, ToName(currentInterPosition), source, "closed", [self, closed = std::move(closed)] {
    if (AdsController* ads = self.Get()) {
      if (BaseAds* network = ads->Network(ads->adsNetworkIndex())) network->LoadInterstitial();
      // Music and countdown come back before the caller's step, so whatever that step sets is not
      // overwritten.
      ads->SetupAfterAds();
    }
    // Outside the controller check on purpose: the caller gets its answer even if the controller
    // was destroyed meanwhile.
    if (closed) closed();
  });
}

void AdsController::OnInterstitialFail(std::string_view source) {
  engine::Time::SetTimeScale(1.0f);
  std::function<void()> failed = std::exchange(onInterstitialShowFailed, nullptr);
  // No last-shown time is stamped on this path, so a failed interstitial does not restart the
  // interval.
  onInterstitialClosed = nullptr;
  if (requestKind_ == Kind::Interstitial) requestOpen_ = false;
  engine::Handle<AdsController> self = this;
  Answer(kInterKind, ToName(currentInterPosition), source, "failed", [self, failed = std::move(failed)] {
    // An ad that failed after it had started showing gives the music and the countdown back.
    if (AdsController* ads = self.Get(); ads && pausedForAd_) ads->SetupAfterAds();
    if (failed) failed();
  });
}

void AdsController::OnRewardedAdsClose(std::string_view source, bool gotRewarded) {
  // Set whether or not the reward was earned. In remote config mode a video closed early therefore
  // still makes the next interstitial check use the delay after rewarded ads.
  lastAdsShowingWasRewarded = true;
  std::function<void(bool)> closed = std::exchange(onRewardedClosed, nullptr);
  onRewaredShowFailed = nullptr;
  if (requestKind_ == Kind::Rewarded) requestOpen_ = false;
  SetLastTimeWatchRewarded();
  engine::Handle<AdsController> self = this;
  Answer(kRewardedKind, ToName(currentRewardPosition), source, gotRewarded ? "rewarded" : "closed",
         [self, closed = std::move(closed), gotRewarded] {
    if (AdsController* ads = self.Get()) {
      if (BaseAds* network = ads->Network(ads->adsNetworkIndex())) network->LoadRewadedVideo();
      ads->SetupAfterAds();
    }
    if (closed) closed(gotRewarded);
  });
}

void AdsController::OnRewardedAdsFail(std::string_view source) {
  std::function<void()> failed = std::exchange(onRewaredShowFailed, nullptr);
  // The last-shown time and lastAdsShowingWasRewarded stay as they are, so a failed video has no
  // effect on the next interstitial's limit.
  onRewardedClosed = nullptr;
  if (requestKind_ == Kind::Rewarded) requestOpen_ = false;
  engine::Handle<AdsController> self = this;
  Answer(kRewardedKind, ToName(currentRewardPosition), source, "failed", [self, failed = std::move(failed)] {
    // A request that was refused outright never paused anything, so there is nothing to give back.
    if (AdsController* ads = self.Get(); ads && pausedForAd_) ads->SetupAfterAds();
    if (failed) failed();
  });
}

// A failed load is only logged. It does not end an open request, which is settled by the show
// outcome or the time-out.
void AdsController::OnInterstitialLoadFail(std::string_view source) {
  engine::Debug::Log("AdsController: interstitial load failed at {}", source);
}

void AdsController::OnRewardedAdsLoadFail(std::string_view source) {
  engine::Debug::Log("AdsController: rewarded video load failed at {}", source);
}

void AdsController::OnBannerLoadFail(std::string_view /*source*/) {}

// InitBanner holds back until every listed network is initialized, so with two networks the banner
// waits for the slower one.
void AdsController::OnAllSdkInitalized(std::string_view /*source*/) { InitBanner(); }

// ---------------------------------------------------------------------------------------------
// Rules

bool AdsController::CanShowInterstitial(InterstitialPositionType positionType) {
  if (!engine::Connectivity::IsReachable()) {
    engine::Debug::LogError("Check internet connection!");
    return false;
  }
  // The order matters. ShouldShowInterstitial clears the after-reward flag, and the short circuit
  // keeps that flag intact while the first-open delay still blocks. The placement plays no part in
  // this mode.
  if (loadConfigMode == GettingConfigMethod::REMOTE_CONFIG) return CanShowInterFromFirstOpen() && ShouldShowInterstitial();
  return AudienceAdsManager::Instance().CheckShowInterstitial(positionType);
}

bool AdsController::CanShowInterFromFirstOpen() {
  const std::string_view key = StringConstants::PREF_CAN_SHOW_INTER_FROM_FIST_OPEN;
  // Once a pass is stored the first-open time is no longer consulted, so a clock change or a
  // longer delay cannot take it back.
  if (SDKPlayerPrefs::GetBoolean(key, false)) return true;
  double seconds = (DateTime::TrustedNow() - TarvexSDK::Core::SDKLogsPrefs::firstOpenTime()).TotalSeconds();
  const auto delay = static_cast<double>(networkConfig.delayToFirstInter);
  // With a delay of 60 s, a first open 5 s in the future gives -5, which becomes 61 and passes.
  // Exactly 60 s does not pass yet.
  if (seconds < 0) seconds = delay + 1;  // the clock went back
  const bool pass = seconds > delay;
  SDKPlayerPrefs::SetBoolean(key, pass);
  return pass;
}

bool AdsController::ShouldShowInterstitial() {
  // Reading the flag also clears it: the first check after a video uses the rewarded time and
  // limit, the next one the interstitial pair, whatever this check answers. Do not call this
  // method just to look.
  const bool afterReward = std::exchange(lastAdsShowingWasRewarded, false);
  const std::string_view key =
      afterReward ? StringConstants::PREF_REWARDED_LAST_SHOWN : StringConstants::PREF_INTERSTITIAL_LAST_SHOWN;
  // With 30 s after a video and 60 s between interstitials, a check 40 s after the video passes,
  // while one 40 s after an interstitial does not.
  const auto limit = static_cast<double>(afterReward ? networkConfig.interDelayAfterRewarded : networkConfig.interInterval);
  const DateTime now = DateTime::TrustedNow();
  // If nothing is stored, the last ad counts as shown a day ago.
  double seconds = (now - SDKPlayerPrefs::GetDateTime(key, OneDayBefore(now))).TotalSeconds();
  if (seconds < 0) {
    // A stored time in the future would block ads until the clock caught up with it. It is moved a
    // day back for later checks, and limit + 1 lets this one pass.
    SDKPlayerPrefs::SetDateTime(key, OneDayBefore(now));
    seconds = limit + 1;
  }
  return seconds > limit;
}

void AdsController::SetLastTimeWatchInters() {
  // In remote config mode the stamp goes to the preference that ShouldShowInterstitial reads. In
  // the other modes AudienceAdsManager keeps it, as it also judges the rules there.
  if (loadConfigMode == GettingConfigMethod::REMOTE_CONFIG) {
    SDKPlayerPrefs::SetDateTime(StringConstants::PREF_INTERSTITIAL_LAST_SHOWN, DateTime::TrustedNow());
  } else {
    AudienceAdsManager::Instance().lastTimeWatchInterstitial = AudienceAdsManager::NowMs();
  }
}

void AdsController::SetLastTimeWatchRewarded() {
  if (loadConfigMode == GettingConfigMethod::REMOTE_CONFIG) {
    SDKPlayerPrefs::SetDateTime(StringConstants::PREF_REWARDED_LAST_SHOWN, DateTime::TrustedNow());
  } else {
    AudienceAdsManager::Instance().lastTimeWatchReward = AudienceAdsManager::NowMs();
  }
}

// ---------------------------------------------------------------------------------------------
// Availability, banner, sound

bool AdsController::IsInterstitialAvailable() const {
  // False for an empty list, so nothing counts as available before the networks are built.
  return std::any_of(adsNetworkslList.begin(), adsNetworkslList.end(),
                     [](const engine::Handle<BaseAds>& h) { return h && h->IsInterstitialAvailable(); });
}

bool AdsController::IsRewardedVideoAvailable() const {
  return std::any_of(adsNetworkslList.begin(), adsNetworkslList.end(),
                     [](const engine::Handle<BaseAds>& h) { return h && h->IsRewardedVideoAvailable(); });
}

bool AdsController::IsShowBanner() const {
  return std::any_of(adsNetworkslList.begin(), adsNetworkslList.end(),
                     [](const engine::Handle<BaseAds>& h) { return h && h->isBannerLoaded; });
}

bool AdsController::CheckAllSdkInitalized() const {
  return std::all_of(adsNetworkslList.begin(), adsNetworkslList.end(),
                     [](const engine::Handle<BaseAds>& h) { return h && h->sdkInitialized; });
}

void AdsController::InitBanner() {
  // The empty test is needed because all_of is true for an empty list, which would otherwise pass
  // as fully initialized.
  if (adsNetworkslList.empty() || !CheckAllSdkInitalized()) return;
  if (BaseAds* first = Network(0)) CallBanner(first->GetSource());
}

void AdsController::CallBanner(std::string_view source) {
  if (BaseAds* network = GetBaseAdsInstance(source)) network->InitBanner(ShowBannerAfterInit);
}

BaseAds* AdsController::GetBaseAdsInstance(std::string_view source) const {
  // The first network in list order that accepts the name wins.
  for (const engine::Handle<BaseAds>& handle : adsNetworkslList) {
    if (handle && handle->ValidateNetwork(source)) return handle.Get();
  }
  return nullptr;
}

void AdsController::ShowBanner(bool visible) {
  // A call with true can still hide the banner: in the MainPlay scene, or with ads removed, the
  // network is told false.
  const bool wanted = visible && !AdsRemoved() && engine::SceneManager::GetActiveSceneName() != kPlayScene;
  for (const engine::Handle<BaseAds>& handle : adsNetworkslList) {
    BaseAds* ads = handle.Get();
    // Only the first validated network gets the call; the return below leaves the rest untouched.
    if (ads && ads->validated) {
      ads->ShowBanner(wanted);
      engine::Trace::Event("banner", {{"asked", visible}, {"visible", wanted}, {"network", ads->GetSource()}});
      return;
    }
  }
}

void AdsController::SetupBeforeAds() {
  // Paused and not stopped, so that SetupAfterAds can tell by isPaused which sources to resume.
  for (engine::AudioSource* source : MusicSources()) source->Pause();
  if (GameController::Instance) GameController::PauseCountDown = true;
  // Tells the fail outcomes that music and countdown have to be given back.
  pausedForAd_ = true;
  engine::Trace::Event("ad_pause", {{"countDownHeld", GameController::PauseCountDown}});
}

void AdsController::SetupAfterAds() {
  bool resumed = false;
  // When GetSound() is not 0 the sources stay paused, but the countdown below is released all the
  // same.
  if (SoundBase::Instance && SoundBase::GetSound() == 0) {
    // Only what the ad paused plays on; a source that was not playing stays quiet.
    for (engine::AudioSource* source : MusicSources()) {
      if (source->isPaused()) {
        source->UnPause();
        resumed = true;
      }
    }
  }
  if (GameController::Instance) GameController::PauseCountDown = false;
  pausedForAd_ = false;
  engine::Trace::Event("ad_resume", {{"musicResumed", resumed}, {"countDownHeld", GameController::PauseCountDown}});
}

void AdsController::ShowOpenAds(std::function<void()> onOpen, std::function<void()> onClose) {
  AdmobAdManager* admob = admobManager.Get();
  // Both ways run onOpen and then onClose before returning, so the caller goes on whether or not
  // the ad was allowed. Null steps are skipped.
  if (admob && AudienceAdsManager::Instance().CheckCanShowSplashAds()) {
    admob->ShowOpenAds([onOpen] { if (onOpen) onOpen(); }, [onClose] { if (onClose) onClose(); });
    return;
  }
  if (onOpen) onOpen();
  if (onClose) onClose();
}

void AdsController::GetNewAdsIndex() {
  if (networkConfig.indexType == AdsNetworkIndexType::RANDOM) {
    // Counts the configured names, which can outnumber the built list. With three names and two
    // networks, a draw of 2 is turned into 0 by the setter.
    const int count = static_cast<int>(networkConfig.adNetworks.size());
    adsNetworkIndex(count > 0 ? engine::Random::Range(0, count) : 0);
  } else {
    adsNetworkIndex(adsNetworkIndex() + 1);
  }
}

// ---------------------------------------------------------------------------------------------
// Ad analytics

std::string AdsController::getLogPositon(AdType adType) {
  // The placements are static and stay set after an outcome, so an event logged later carries the
  // placement of the latest request of its kind.
  if (adType == AdType::inter) return std::string(ToName(currentInterPosition));
  if (adType == AdType::videorewarded) return std::string(ToName(currentRewardPosition));
  return "others";
}

void AdsController::LogAdEvent(AdType adType, AdRequestType adRequestType, std::string_view source) {
  engine::Debug::Log("AdsController: {} {} from {}", ToName(adType), ToName(adRequestType), source);
  const std::string type = std::string(ToName(adType)) + "_" + std::string(ToName(adRequestType));
  GameAnalytics::LogEventFirebase("ads_info", {{"ad_request_type", type},
                                               {"position", getLogPositon(adType)},
                                               {"internet_enable", engine::Connectivity::IsReachable() ? "True" : "False"}});
}

void AdsController::LogAdRevenue(const std::string& adId, const std::string& sourcrMediation, const std::string& adNetwork,
                                 AdType adType, AdRequestType /*impression*/, double adRevenue,
                                 const std::string& placement, const std::string& country, const std::string& currency) {
  GameAnalytics::LogEventFirebase("ads_impression", {{"ad_id", adId},
                                                     {"mediation", sourcrMediation},
                                                     {"ad_network", adNetwork},
                                                     {"ad_type", std::string(ToName(adType))},
                                                     {"ad_revenue", adRevenue},
                                                     {"placement", placement},
                                                     {"country", country},
                                                     {"currency", currency},
                                                     {"position", getLogPositon(adType)}});
  // The ad counters move with revenue reports, not with requests or closes.
  SendCountAdsEvent(adType);
}

void AdsController::SendCountAdsEvent(AdType adType) {
  if (adType == AdType::inter) {
    // An unset counter reads -1, so the first ad stores 0 and the value runs one behind the number
    // of ads: 10 is reached with the eleventh.
    const int count = InterCount() + 1;
    InterCount(count);
    // Sends an event at 10, 15, 20, 25 and 30, with the count as part of the event name.
    if (count >= 10 && count <= 30 && count % 5 == 0) {
      GameAnalytics::LogEventFirebase("count_ads_inter_" + std::to_string(count), GameAnalytics::emptyParams);
    }
  } else if (adType == AdType::videorewarded) {
    const int count = RewardedCount() + 1;
    RewardedCount(count);
    // Same scheme with an earlier window: 5, 10, 15, 20 and 25.
    if (count >= 5 && count <= 25 && count % 5 == 0) {
      GameAnalytics::LogEventFirebase("count_ads_reward_" + std::to_string(count), GameAnalytics::emptyParams);
    }
  }
}

void AdsController::LogRoasAd(double ad_revenue, const std::string& currency) {
  constexpr std::string_view kKey = "roas_ad_glimmora_by_threshold";
  const std::string stored = SDKPlayerPrefs::GetString(kKey, "0");
  double sum = 0;
  try {
    std::size_t used = 0;
    sum = std::stod(stored, &used);
    // std::stod stops at the first character it cannot use, so "1.5abc" would read as 1.5;
    // comparing the used length rejects such text.
    if (used != stored.size()) throw std::invalid_argument("trailing text");
  } catch (const std::exception&) {
    engine::Debug::LogError("AdsController: the stored revenue sum is not a number; it stays");
    return;
  }
  sum += ad_revenue;
  const double threshold = RemoteConfigManager::GetDouble("kpi_threshold", 0.01);
  // Small amounts are gathered into one event. With the default 0.01, amounts of 0.004 and 0.005
  // give 0.009 and only wait; another 0.004 makes 0.013, which is sent as a whole, and the sum
  // starts again at 0.
  if (sum > threshold) {
    GameAnalytics::LogEventFirebase("ad_impression_glimmora", {{"ad_revenue", sum}, {"ad_currency", currency}});
    GameAnalytics::LogEventAppsFlyer("ad_impression_glimmora", {{"ad_revenue", std::to_string(sum)}, {"ad_currency", currency}});
    sum = 0;
  }
  // Saved on each call that gets this far, so an unsent sum carries over to the next run of the
  // app.
  SDKPlayerPrefs::SetString(kKey, std::to_string(sum));
}

int AdsController::InterCount() { return SDKPlayerPrefs::GetInt("inter_count", -1); }
void AdsController::InterCount(int value) { SDKPlayerPrefs::SetInt("inter_count", value); }
int AdsController::RewardedCount() { return SDKPlayerPrefs::GetInt("rewarded_count", -1); }
void AdsController::RewardedCount(int value) { SDKPlayerPrefs::SetInt("rewarded_count", value); }
