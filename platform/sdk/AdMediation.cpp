/*
 * Simulates an ad mediation SDK: loads, shows, failures, clicks and rewards follow a configured
 * behaviour and come back as events. Init switches a unit on; after that rewarded videos load by
 * themselves, while interstitials and banners wait for a load call. Loads, shows and clicks finish
 * in actions queued by Post, which run on the main thread, are held during an application pause
 * and are dropped after Reset. A full-screen show passes through Present to FullScreenClosed. One
 * shared State backs it all, its behaviour read from the settings on first use unless Configure
 * came first.
 */
#include "platform/sdk/AdMediation.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "platform/device/Connectivity.h"
#include "platform/device/Device.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/SdkOutput.h"
#include "platform/sdk/StandInJson.h"

namespace sdk {
namespace {

// The enum's values index the three-slot arrays, so the name tables below must keep the enum's
// order.
constexpr std::size_t Index(AdUnit unit) { return static_cast<std::size_t>(unit); }

struct State {
  bool initialised = false;  // behaviour taken (settings or Configure) since the last Reset
  AdBehaviour behaviour;
  std::mt19937 random{1};
  std::array<bool, 3> started{};
  // Failures still to be forced on each unit, refilled by Take and counted down before a load or
  // show may succeed.
  std::array<int, 3> loadFailuresLeft{};
  std::array<int, 3> showFailuresLeft{};
  std::array<int, 3> loadRequests{};

  bool trackNetwork = false;
  int connectivityListener = 0;

  // The loading flags stop a second request while one is under way. A banner can be loading and
  // loaded at once, because LoadBanner doesn't look for a loaded one.
  bool interLoading = false;
  bool interReady = false;
  bool rewardedLoading = false;
  bool rewardedAvailable = false;
  bool bannerLoading = false;
  bool bannerLoaded = false;
  bool bannerWanted = false;
  BannerPosition bannerPosition = BannerPosition::Bottom;

  // One slot for both full-screen units, so an interstitial and a rewarded video can't be open
  // together. The unit and placement below have meaning while this is true.
  bool showing = false;
  AdUnit showingUnit = AdUnit::Interstitial;
  AdPlacement placement;

  bool paused = false;
  // Actions that fell due during a pause, in the order they did; OnApplicationPause hands them on
  // at resume.
  std::vector<std::function<void()>> held;
  AdOverlay overlay;
};

// The bare state, with no settings read. Code that needs the behaviour goes through Ready instead.
State& S() {
  static State state;
  return state;
}

// Bumped by Reset, so events already on their way to the main thread are dropped.
std::atomic<std::uint64_t> g_generation{0};

AdMediationEvents& E() {
  static AdMediationEvents events;
  return events;
}

AdUnitBehaviour UnitFrom(const nlohmann::json& j, const char* name) {
  const nlohmann::json unit = standin::Object(j, name);
  AdUnitBehaviour b;
  b.fill = std::clamp(standin::Number(unit, "ads", "fill", 1.0), 0.0, 1.0);
  b.loadLatencySeconds = standin::Seconds(unit, "ads", "loadLatencySeconds", 0.5);
  b.loadFailures = static_cast<int>(standin::Number(unit, "ads", "loadFailures", 0, 0, 1e6, true));
  b.showFailures = static_cast<int>(standin::Number(unit, "ads", "showFailures", 0, 0, 1e6, true));
  // Revenue keeps its default when the setting is missing or isn't a number.
  if (auto it = unit.find("revenue"); it != unit.end() && it->is_number()) b.revenue = it->get<double>();
  return b;
}

const AdUnitBehaviour& UnitBehaviour(const State& s, AdUnit unit) {
  switch (unit) {
    case AdUnit::RewardedVideo:
      return s.behaviour.rewarded;
    case AdUnit::Interstitial:
      return s.behaviour.interstitial;
    case AdUnit::Banner:
      break;
  }
  return s.behaviour.banner;
}

// Reseeding and refilling the failure counts makes a run repeatable. Started units, loaded ads and
// the pause state are left as they are.
void Take(State& s, AdBehaviour behaviour) {
  s.behaviour = std::move(behaviour);
  s.random.seed(s.behaviour.seed);
  for (AdUnit unit : {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner}) {
    s.loadFailuresLeft[Index(unit)] = UnitBehaviour(s, unit).loadFailures;
    s.showFailuresLeft[Index(unit)] = UnitBehaviour(s, unit).showFailures;
  }
  s.initialised = true;
}

// Reads the settings on the first call after start or Reset, unless Configure has already supplied
// a behaviour.
State& Ready() {
  State& s = S();
  if (!s.initialised) Take(s, AdBehaviour::FromSettings());
  return s;
}

// Raises an SDK event in a later main-thread turn; held while the application is paused.
void Post(std::function<void()> action, double delaySeconds = 0.0) {
  // Fixed when the action is posted: one posted under generation 3 is dropped if Reset has made it
  // 4 by the time it runs.
  const std::uint64_t generation = g_generation.load();
  auto run = std::make_shared<std::function<void()>>();
  *run = [generation, action = std::move(action)] {
    State& s = S();
    if (g_generation.load() != generation) return;
    if (s.paused) {
      // Resuming moves held actions to the main-thread queue, where Reset can't clear them, so the
      // held copy checks the generation once more.
      s.held.push_back([generation, action] {
        if (g_generation.load() == generation) action();
      });
      return;
    }
    action();
  };
  Delivery::OnMain([run] { (*run)(); }, delaySeconds);
}

// The outcome of one load: nullopt when it fills.
std::optional<AdError> LoadOutcome(State& s, AdUnit unit) {
  // Checked first, so being offline neither uses up a configured failure nor draws a random
  // number. With loadFailures at 2, the first two loads made online fail with 510 and the third
  // goes on to the fill test.
  if (!engine::Connectivity::IsReachable()) return AdError{520, "no internet connection"};
  int& failures = s.loadFailuresLeft[Index(unit)];
  if (failures > 0) {
    --failures;
    return AdError{510, "load failed (configured)"};
  }
  const double fill = UnitBehaviour(s, unit).fill;
  // A fill of 1 or 0 is settled without a draw and leaves the random sequence where it was. At
  // 0.25 a draw from 0 up to 1 fills about one load in four.
  const bool filled = fill >= 1.0 || (fill > 0.0 && std::uniform_real_distribution<double>(0.0, 1.0)(s.random) < fill);
  if (!filled) return AdError{509, "no fill"};
  return std::nullopt;
}

ImpressionData Impression(const State& s, AdUnit unit, const std::string& placement) {
  static const std::array<std::string_view, 3> names{"rewarded_video", "interstitial", "banner"};
  ImpressionData data;
  data.instanceId = std::string("0");  // a plain literal assignment trips a false g++ 12 warning
  data.instanceName = s.behaviour.adNetwork;
  data.adUnit = std::string(names[Index(unit)]);
  data.adNetwork = s.behaviour.adNetwork;
  data.country = s.behaviour.country;
  // Banners pass an empty placement, so they report the default name.
  data.placement = placement.empty() ? "DefaultPlacement" : placement;
  data.revenue = UnitBehaviour(s, unit).revenue;
  return data;
}

void LoadRewarded();

// Keeps trying until a load fills. If another load has started or filled by then, the guard in
// LoadRewarded drops the retry.
void ScheduleRewardedRetry() {
  Post([] { LoadRewarded(); }, Ready().behaviour.rewardedRetrySeconds);
}

// Does nothing unless the unit is started and no rewarded video is loading, waiting or on screen,
// so callers needn't check before calling it.
void LoadRewarded() {
  State& s = Ready();
  if (!s.started[Index(AdUnit::RewardedVideo)] || s.rewardedLoading || s.rewardedAvailable ||
      (s.showing && s.showingUnit == AdUnit::RewardedVideo)) {
    return;
  }
  s.rewardedLoading = true;
  ++s.loadRequests[Index(AdUnit::RewardedVideo)];
  Post(
      [] {
        State& st = Ready();
        st.rewardedLoading = false;
        // A value here means failure. Its code and text aren't passed on: listeners learn of
        // rewarded loads through availability alone.
        if (LoadOutcome(st, AdUnit::RewardedVideo)) {
          E().rewardedAvailabilityChanged.Invoke(false);
          ScheduleRewardedRetry();
          return;
        }
        st.rewardedAvailable = true;
        E().rewardedAvailabilityChanged.Invoke(true);
      },
      s.behaviour.rewarded.loadLatencySeconds);
}

void FullScreenClosed(bool watchedToEnd) {
  State& s = Ready();
  // Lets the first close through and ignores a later one.
  if (!s.showing) return;
  s.showing = false;
  // Copied because the handlers called below may change the state, for instance through Reset.
  const AdPlacement placement = s.placement;
  if (s.showingUnit == AdUnit::Interstitial) {
    E().interstitialClosed.Invoke();
    return;
  }
  // Leaving early raises the closed event without a reward. Watching to the end raises ended, then
  // rewarded and closed in the order rewardBeforeClose picks.
  if (!watchedToEnd) {
    E().rewardedClosed.Invoke();
  } else {
    E().rewardedEnded.Invoke();
    if (s.behaviour.rewardBeforeClose) {
      E().rewardedRewarded.Invoke(placement);
      E().rewardedClosed.Invoke();
    } else {
      E().rewardedClosed.Invoke();
      E().rewardedRewarded.Invoke(placement);
    }
  }
  LoadRewarded();  // the SDK loads the next one by itself
}

// Callers set the showing flag, unit and placement first; the ad is built from that placement, and
// closing is ignored without the flag.
void Present(AdUnit unit) {
  State& s = Ready();
  FullScreenAd ad{unit, s.placement.name, s.behaviour.adSeconds};
  if (s.overlay && !engine::Device::IsHeadless()) {
    const std::uint64_t generation = g_generation.load();
    // Shared by all copies of the callback, so an overlay that reports twice closes the ad once.
    auto done = std::make_shared<bool>(false);
    // Called through a copy, so that SetOverlay or Reset from inside the overlay doesn't destroy
    // the function while it runs.
    AdOverlay overlay = s.overlay;
    overlay(ad, [generation, done](bool watchedToEnd) {
      if (*done) return;
      *done = true;
      // Post takes the generation at the time of the callback, which a late callback would pass.
      // The one captured at show time is what rejects an ad opened before a Reset.
      Post([generation, watchedToEnd] {
        if (g_generation.load() == generation) FullScreenClosed(watchedToEnd);
      });
    });
    return;
  }
  // With no overlay, or on a headless device, the ad lasts its configured time and counts as
  // watched to the end.
  Post([] { FullScreenClosed(true); }, s.behaviour.adSeconds);
}

// Going offline withdraws a waiting rewarded video; coming back starts a load without waiting for
// the retry timer. Tracking is checked when the action runs, so a change still queued when
// tracking is switched off has no effect.
void ConnectivityChanged(engine::NetworkReachability reachability) {
  const bool online = reachability != engine::NetworkReachability::NotReachable;
  Post([online] {
    State& s = Ready();
    if (!s.trackNetwork) return;
    if (!online && s.rewardedAvailable) {
      s.rewardedAvailable = false;
      E().rewardedAvailabilityChanged.Invoke(false);
    } else if (online) {
      LoadRewarded();
    }
  });
}

}  // namespace

AdBehaviour AdBehaviour::FromSettings() {
  const nlohmann::json j = StandInSettings("ads");
  AdBehaviour b;
  b.interstitial = UnitFrom(j, "interstitial");
  b.rewarded = UnitFrom(j, "rewarded");
  b.banner = UnitFrom(j, "banner");
  b.adSeconds = standin::Seconds(j, "ads", "adSeconds", 2.0);
  b.rewardBeforeClose = standin::Flag(j, "ads", "rewardBeforeClose", true);
  // The lower limit keeps loads that go on failing from retrying in a tight loop.
  b.rewardedRetrySeconds = std::max(0.1, standin::Seconds(j, "ads", "rewardedRetrySeconds", 5.0));
  b.adNetwork = standin::Text(j, "ads", "adNetwork", "stand-in");
  b.country = standin::Text(j, "ads", "country", "US");
  b.seed = static_cast<std::uint32_t>(standin::Number(j, "ads", "seed", 1, 0, 4294967295.0, true));
  return b;
}

void AdMediation::Init(std::string_view appKey, AdUnit unit) {
  State& s = Ready();
  if (appKey.empty()) {
    engine::Debug::LogError("ad mediation: no application key; the unit stays off");
    return;
  }
  if (s.started[Index(unit)]) return;
  s.started[Index(unit)] = true;
  static const std::array<const char*, 3> names{"rewarded video", "interstitial", "banner"};
  engine::Debug::Log("ad mediation: {} unit started", names[Index(unit)]);
  // Posted, so the first availability event can't arrive inside Init and the caller has time to
  // add handlers after it returns.
  if (unit == AdUnit::RewardedVideo) Post([] { LoadRewarded(); });
}

bool AdMediation::IsUnitStarted(AdUnit unit) { return Ready().started[Index(unit)]; }

void AdMediation::ShouldTrackNetworkState(bool track) {
  State& s = Ready();
  s.trackNetwork = track;
  // A listener id of 0 stands for not listening, so repeated calls neither add a second listener
  // nor remove one twice.
  if (track && s.connectivityListener == 0) {
    s.connectivityListener = engine::Connectivity::AddListener(&ConnectivityChanged);
  } else if (!track && s.connectivityListener != 0) {
    engine::Connectivity::RemoveListener(s.connectivityListener);
    s.connectivityListener = 0;
  }
}

void AdMediation::ValidateIntegration() {
  State& s = Ready();
  engine::Debug::Log("ad mediation: stand-in integration, units started: rewarded {}, interstitial {}, banner {}",
                     s.started[0], s.started[1], s.started[2]);
}

void AdMediation::OnApplicationPause(bool paused) {
  State& s = Ready();
  if (s.paused == paused) return;
  s.paused = paused;
  if (paused) return;
  std::vector<std::function<void()>> held;
  // Swapped out first, so the list is already empty when the actions are handed on and a new pause
  // starts with a fresh one.
  held.swap(s.held);
  for (auto& action : held) Delivery::OnMain(std::move(action));
}

bool AdMediation::IsInterstitialReady() { return Ready().interReady; }

void AdMediation::LoadInterstitial() {
  State& s = Ready();
  if (!s.started[Index(AdUnit::Interstitial)]) {
    Post([] { E().interstitialLoadFailed.Invoke(AdError{508, "interstitial unit not started"}); });
    return;
  }
  // Dropped without an event. Unlike the rewarded unit, a failed interstitial load isn't retried,
  // so the caller has to ask again.
  if (s.interLoading || s.interReady || (s.showing && s.showingUnit == AdUnit::Interstitial)) return;
  s.interLoading = true;
  ++s.loadRequests[Index(AdUnit::Interstitial)];
  Post(
      [] {
        State& st = Ready();
        st.interLoading = false;
        if (std::optional<AdError> error = LoadOutcome(st, AdUnit::Interstitial)) {
          E().interstitialLoadFailed.Invoke(*error);
          return;
        }
        st.interReady = true;
        E().interstitialReady.Invoke();
      },
      s.behaviour.interstitial.loadLatencySeconds);
}

void AdMediation::ShowInterstitial(std::string_view placement) {
  // The placement is copied because the view may be gone when the action runs. Readiness is judged
  // then too, not at the time of the call.
  Post([name = std::string(placement)] {
    State& s = Ready();
    if (!s.interReady || s.showing) {
      E().interstitialShowFailed.Invoke(AdError{509, "no ads to show"});
      return;
    }
    // The ad is spent before the forced-failure test, so even a failed show needs a new load.
    s.interReady = false;
    if (s.showFailuresLeft[Index(AdUnit::Interstitial)] > 0) {
      --s.showFailuresLeft[Index(AdUnit::Interstitial)];
      E().interstitialShowFailed.Invoke(AdError{510, "show failed (configured)"});
      return;
    }
    // Set before the events, so handlers that ask IsShowingFullScreen get true.
    s.showing = true;
    s.showingUnit = AdUnit::Interstitial;
    s.placement = AdPlacement{name};
    E().interstitialOpened.Invoke();
    E().interstitialShowSucceeded.Invoke();
    E().impressionDataReady.Invoke(Impression(s, AdUnit::Interstitial, name));
    Present(AdUnit::Interstitial);
  });
}

bool AdMediation::IsRewardedVideoAvailable() { return Ready().rewardedAvailable; }

void AdMediation::ShowRewardedVideo(std::string_view placement) {
  Post([name = std::string(placement)] {
    State& s = Ready();
    if (!s.rewardedAvailable || s.showing) {
      E().rewardedShowFailed.Invoke(AdError{509, "no ads to show"});
      return;
    }
    s.rewardedAvailable = false;
    E().rewardedAvailabilityChanged.Invoke(false);
    if (s.showFailuresLeft[Index(AdUnit::RewardedVideo)] > 0) {
      --s.showFailuresLeft[Index(AdUnit::RewardedVideo)];
      E().rewardedShowFailed.Invoke(AdError{510, "show failed (configured)"});
      // The failed show used up the ad and FullScreenClosed won't run, so the next load has to
      // start here.
      LoadRewarded();
      return;
    }
    s.showing = true;
    s.showingUnit = AdUnit::RewardedVideo;
    s.placement = AdPlacement{name.empty() ? "DefaultRewardedVideo" : name};
    E().rewardedOpened.Invoke();
    E().rewardedStarted.Invoke();
    E().impressionDataReady.Invoke(Impression(s, AdUnit::RewardedVideo, name));
    Present(AdUnit::RewardedVideo);
  });
}

// The size is ignored. Asking for a banner also marks it wanted, so it becomes visible once loaded
// unless it is hidden in the meantime.
void AdMediation::LoadBanner(BannerSize, BannerPosition position) {
  State& s = Ready();
  s.bannerPosition = position;
  s.bannerWanted = true;
  if (!s.started[Index(AdUnit::Banner)]) {
    Post([] { E().bannerLoadFailed.Invoke(AdError{508, "banner unit not started"}); });
    return;
  }
  if (s.bannerLoading) return;
  s.bannerLoading = true;
  ++s.loadRequests[Index(AdUnit::Banner)];
  Post(
      [] {
        State& st = Ready();
        st.bannerLoading = false;
        if (std::optional<AdError> error = LoadOutcome(st, AdUnit::Banner)) {
          E().bannerLoadFailed.Invoke(*error);
          return;
        }
        st.bannerLoaded = true;
        E().bannerLoaded.Invoke();
        E().impressionDataReady.Invoke(Impression(st, AdUnit::Banner, ""));
      },
      s.behaviour.banner.loadLatencySeconds);
}

void AdMediation::DisplayBanner() { Ready().bannerWanted = true; }

void AdMediation::HideBanner() { Ready().bannerWanted = false; }

// Unlike HideBanner this forgets the loaded banner, so DisplayBanner can't bring it back until a
// load has filled.
void AdMediation::DestroyBanner() {
  State& s = Ready();
  s.bannerLoaded = false;
  s.bannerWanted = false;
}

AdMediationEvents& AdMediation::Events() { return E(); }

void AdMediation::SetOverlay(AdOverlay overlay) { Ready().overlay = std::move(overlay); }

bool AdMediation::IsShowingFullScreen() { return Ready().showing; }

bool AdMediation::IsBannerVisible() {
  const State& s = Ready();
  return s.bannerLoaded && s.bannerWanted;
}

BannerPosition AdMediation::BannerPositionShown() { return Ready().bannerPosition; }

void AdMediation::SimulateClick(AdUnit unit) {
  // A click on a unit that isn't visible when the action runs raises nothing.
  Post([unit] {
    State& s = Ready();
    if (unit == AdUnit::Banner && s.bannerLoaded && s.bannerWanted) {
      E().bannerClicked.Invoke();
    } else if (s.showing && s.showingUnit == unit) {
      if (unit == AdUnit::Interstitial) E().interstitialClicked.Invoke();
      if (unit == AdUnit::RewardedVideo) E().rewardedClicked.Invoke(s.placement);
    }
  });
}

// Counts loads actually begun, rewarded retries included, whether or not they fill. Calls dropped
// by a guard aren't counted.
int AdMediation::LoadRequests(AdUnit unit) { return Ready().loadRequests[Index(unit)]; }

void AdMediation::Configure(AdBehaviour behaviour) { Take(S(), std::move(behaviour)); }

// The listener goes first, because its id is lost when the state is replaced. Overlay, held
// actions and behaviour go with the state, and the next use reads the settings again.
void AdMediation::Reset() {
  State& s = S();
  if (s.connectivityListener != 0) engine::Connectivity::RemoveListener(s.connectivityListener);
  ++g_generation;
  s = State{};
  AdMediationEvents& e = E();
  e.impressionDataReady.Clear();
  // Events are cleared one by one in place, so references from Events stay valid. A new event must
  // be added to these lists, or its handlers outlive Reset.
  for (SdkEvent<>* event : {&e.interstitialReady, &e.interstitialOpened, &e.interstitialShowSucceeded,
                            &e.interstitialClicked, &e.interstitialClosed, &e.rewardedOpened, &e.rewardedStarted,
                            &e.rewardedEnded, &e.rewardedClosed, &e.bannerLoaded, &e.bannerClicked,
                            &e.bannerScreenPresented, &e.bannerScreenDismissed, &e.bannerLeftApplication}) {
    event->Clear();
  }
  for (SdkEvent<const AdError&>* event : {&e.interstitialLoadFailed, &e.interstitialShowFailed, &e.rewardedShowFailed,
                                          &e.bannerLoadFailed}) {
    event->Clear();
  }
  e.rewardedAvailabilityChanged.Clear();
  e.rewardedRewarded.Clear();
  e.rewardedClicked.Clear();
}

}  // namespace sdk
