/*
 * Decides whether an interstitial or splash ad may show now, and draws the network name to use.
 * LoadInterstitialData writes the server's placements, intervals and weights over the asset
 * defaults; CheckShowInterstitial and InitMediation then read them. The time checks share
 * millisecond stamps in which -1 means not yet set.
 */
#include "ads/AudienceAdsManager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/Extension.h"
#include "platform/device/TrustedClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/store/PlayerPrefs.h"

namespace {

// A JSON integer that fits an int, else none.
std::optional<int> IntOf(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
  const auto v = it->get<std::int64_t>();
  // The range is tested in 64 bits before narrowing, so 3000000000 gives none instead of a wrapped
  // number.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(v);
}

// A missing key is passed over silently; a key holding text, a fraction or null is logged, and the
// field keeps its value.
void KeepOrSet(const nlohmann::json& entry, const char* key, int& field) {
  if (std::optional<int> v = IntOf(entry, key)) {
    field = *v;
  } else if (entry.contains(key)) {
    engine::Debug::LogWarning("AudienceAdsManager: \"{}\" is not an integer; {} stays", key, field);
  }
}

}  // namespace

void AudienceAdsManager::Fields(engine::FieldVisitor& f) {
  f("defaultInterstitialPositons", defaultInterstitialPositons);
  f("timeInterval", timeInterval);
  f("timeIntervalInGame", timeIntervalInGame);
  f("firstDelay", firstDelay);
  f("timeReward", timeReward);
  f("defaultMediation", defaultMediation);
}

double AudienceAdsManager::NowMs() { return Extension::ToJavaTimeStamp(engine::TrustedClock::UtcNow()); }

void AudienceAdsManager::LoadInterstitialData(const nlohmann::json& list) {
  // This happens before the list is examined, so an empty reply also drops earlier server
  // placements and CheckShowInterstitial goes back to defaultInterstitialPositons. The interval
  // count restarts too, while the intervals and weights stay.
  cacheInterstitialPositons.clear();
  lastTimeWatchInterstitial = NowMs();
  if (!list.is_array() || list.empty()) {
    engine::Debug::Log("AudienceAdsManager: no interstitial rules in the reply");
    return;
  }
  for (const nlohmann::json& entry : list) {
    const std::optional<int> position = entry.is_object() ? IntOf(entry, "positionId") : std::nullopt;
    // SplashAds is the highest placement, so 10 is skipped. A placement added after it needs this
    // bound moved.
    if (!position || *position < 0 || *position > static_cast<int>(InterstitialPositionType::SplashAds)) {
      engine::Debug::LogWarning("AudienceAdsManager: skipped an entry without a known placement: {}", entry.dump());
      continue;
    }
    // These fields are shared by all placements, not kept per entry: when two entries name
    // "interval", the later one wins.
    KeepOrSet(entry, "interval", timeInterval);
    KeepOrSet(entry, "firstDelay", firstDelay);
    KeepOrSet(entry, "rewardVideoInterval", timeReward);
    if (auto it = entry.find("mediations"); it != entry.end() && it->is_object()) mediations = *it;
    // Unlike the other keys, an absent one resets the field. A first entry with 40 followed by one
    // without the key ends at 120.
    if (entry.contains("intervalInGame")) {
      KeepOrSet(entry, "intervalInGame", timeIntervalInGame);
    } else {
      timeIntervalInGame = kIntervalInGameWhenAbsent;
    }
    // Stamped once, so a later reply does not start the first delay again.
    if (timeInit == -1) timeInit = NowMs();
    const auto placement = static_cast<InterstitialPositionType>(*position);
    if (std::find(cacheInterstitialPositons.begin(), cacheInterstitialPositons.end(), placement) ==
        cacheInterstitialPositons.end()) {
      cacheInterstitialPositons.push_back(placement);
    }
  }
  // Until this is set MediationTotal answers 0, and InitMediation gives the default network.
  loadInterstialDataDone = true;
  engine::Debug::Log("AudienceAdsManager: {} placements, interval {} s, in game {} s, first delay {} s, reward {} s",
                     cacheInterstitialPositons.size(), timeInterval, timeIntervalInGame, firstDelay, timeReward);
}

std::int64_t AudienceAdsManager::Weight(std::string_view name) const {
  if (!mediations.is_object()) return 0;
  auto it = mediations.find(std::string(name));
  if (it == mediations.end() || !it->is_number_integer()) return 0;
  // Server integers may be anything: negatives count nothing, huge ones are held to an int.
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  // Values too large for a signed 64-bit number are capped while still unsigned. 5000000000
  // becomes 2147483647, and the signed branch below turns -3 into 0.
  if (it->is_number_unsigned()) return static_cast<std::int64_t>(std::min<std::uint64_t>(it->get<std::uint64_t>(), kMax));
  return std::clamp<std::int64_t>(it->get<std::int64_t>(), 0, kMax);
}

std::int64_t AudienceAdsManager::MediationTotal() const {
  if (!loadInterstialDataDone) return 0;
  std::int64_t total = 0;
  for (std::string_view name : kCandidates) total += Weight(name);
  return total;
}

// Walks the running sum of the weights. With 50, 30 and 20 in candidate order, draw 49 gives
// ironsource, 50 gives mopub and 80 gives maxapplovin. For a draw within range, a weight of 0 is
// never picked, since it does not move the sum.
std::string AudienceAdsManager::MediationForDraw(std::int64_t draw) const {
  if (MediationTotal() <= 0) return defaultMediation;
  std::int64_t sum = 0;
  for (std::string_view name : kCandidates) {
    sum += Weight(name);
    if (sum > draw) return std::string(name);
  }
  return defaultMediation;
}

void AudienceAdsManager::InitMediation(const std::function<void(std::vector<std::string>)>& onCompleteCallBack) {
  std::string answer = defaultMediation;
  if (const std::int64_t total = MediationTotal(); total > 0) {
    std::int64_t draw = 0;
    // Three capped weights can add up to more than an int holds, so larger totals scale a random
    // fraction instead. Holding the result to total - 1 keeps it inside the range MediationForDraw
    // expects.
    if (total <= std::numeric_limits<int>::max()) {
      draw = engine::Random::Range(0, static_cast<int>(total));
    } else {
      draw = std::min(total - 1, static_cast<std::int64_t>(static_cast<double>(engine::Random::value()) * static_cast<double>(total)));
    }
    answer = MediationForDraw(draw);
  }
  engine::Debug::Log("AudienceAdsManager: mediation {}", answer);
  if (onCompleteCallBack) onCompleteCallBack({answer});
}

// A yes does not restart the interval: lastTimeWatchInterstitial is left as it was, so asking
// again at once can give yes again.
bool AudienceAdsManager::CheckShowInterstitial(InterstitialPositionType positionType) {
  if (positionType == InterstitialPositionType::None) {
    engine::Debug::Log("AudienceAdsManager: no interstitial for the None placement");
    return false;
  }
  const double now = NowMs();
  // If nothing has set the stamps yet, counting starts with this call. Zero seconds have then
  // passed, so the default 25 s interval and 60 s first delay both refuse.
  if (lastTimeWatchInterstitial == -1) lastTimeWatchInterstitial = now;
  if (timeInit == -1) timeInit = now;
  const std::vector<InterstitialPositionType>& allowed =
      cacheInterstitialPositons.empty() ? defaultInterstitialPositons : cacheInterstitialPositons;
  const bool placementAllowed = std::find(allowed.begin(), allowed.end(), positionType) != allowed.end();
  const double sinceInter = Extension::DeltaSecond(now, lastTimeWatchInterstitial);
  const double sinceInit = Extension::DeltaSecond(now, timeInit);
  const bool inGame = positionType == InterstitialPositionType::InterInGame;
  const bool intervalMet = sinceInter >= (inGame ? timeIntervalInGame : timeInterval);
  bool rewardBlocks = false;
  // The rewarded video holds interstitials back for timeReward, or for timeIntervalInGame in game.
  // Once that has passed the stamp is cleared, even if another rule refuses this call, and later
  // checks ignore it.
  if (lastTimeWatchReward > -1) {
    const double sinceReward = Extension::DeltaSecond(now, lastTimeWatchReward);
    rewardBlocks = sinceReward < (inGame ? timeIntervalInGame : timeReward);
    if (!rewardBlocks) lastTimeWatchReward = -1;
  }
  // Strictly greater, unlike the interval test: at exactly 60 s a first delay of 60 is not met,
  // while an interval of 25 is met at exactly 25 s.
  const bool firstDelayMet = sinceInit > firstDelay;
  engine::Debug::Log(
      "AudienceAdsManager: {} allowed {}, {:.0f} s since the last interstitial (interval met {}), {:.0f} s since the "
      "start (first delay met {}), rewarded video blocks {}",
      ToName(positionType), placementAllowed, sinceInter, intervalMet, sinceInit, firstDelayMet, rewardBlocks);
  return placementAllowed && intervalMet && firstDelayMet && !rewardBlocks;
}

// The stored flag opens splash ads once the first delay has been outlasted. The call that sets it
// still answers false, so the next call is the first that can say yes. With the flag set, an empty
// server list allows the splash, and a filled one must contain SplashAds.
bool AudienceAdsManager::CheckCanShowSplashAds() {
  if (engine::PlayerPrefs::GetInt(PREF_SHOW_SPLASH_ADS_FIRST, 0) == 1) {
    if (cacheInterstitialPositons.empty()) return true;
    return std::find(cacheInterstitialPositons.begin(), cacheInterstitialPositons.end(),
                     InterstitialPositionType::SplashAds) != cacheInterstitialPositons.end();
  }
  if (timeInit == -1) timeInit = NowMs();
  if (Extension::DeltaSecond(NowMs(), timeInit) > firstDelay) engine::PlayerPrefs::SetInt(PREF_SHOW_SPLASH_ADS_FIRST, 1);
  return false;
}
