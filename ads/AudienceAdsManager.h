#pragma once
// The server-driven interstitial rules: which placements may show, the intervals, the first delay
// and the weights of the ad networks. The asset under the resources root carries the defaults; the
// web service's rules overwrite them in memory, so they start afresh in every run.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdsEnums.h"
#include "core/SingletonScriptableObject.h"

class AudienceAdsManager final : public SingletonScriptableObject<AudienceAdsManager> {
 public:
  static constexpr std::string_view PREF_SHOW_SPLASH_ADS_FIRST = "askjvcvo_splash";
  // The in-game interval of an entry that names none.
  static constexpr int kIntervalInGameWhenAbsent = 120;
  static constexpr std::string_view kCandidates[] = {"ironsource", "mopub", "maxapplovin"};

  // Asset settings.
  std::vector<InterstitialPositionType> defaultInterstitialPositons;
  int timeInterval = 25;
  int timeIntervalInGame = 60;
  int firstDelay = 60;
  int timeReward = 20;
  std::string defaultMediation = "ironsource";

  // Run-time state; stamps in ms since 1970-01-01 UTC, -1 for none.
  std::vector<InterstitialPositionType> cacheInterstitialPositons;
  double lastTimeWatchInterstitial = -1;
  double lastTimeWatchReward = -1;
  double timeInit = -1;
  nlohmann::json mediations;  // name -> weight; null until the server sends some
  bool loadInterstialDataDone = false;

  void Fields(engine::FieldVisitor& f) override;

  // Takes the "interstitials" array of the server's reply. Keys an entry lacks keep the value in
  // force; an entry whose placement cannot be read is logged and skipped.
  void LoadInterstitialData(const nlohmann::json& listInsterstitialJson);
  // Answers at once with one network name, drawn by the server's weights.
  void InitMediation(const std::function<void(std::vector<std::string>)>& onCompleteCallBack);
  // The network for a draw in [0, MediationTotal()); `defaultMediation` when the total is 0.
  std::string MediationForDraw(std::int64_t draw) const;
  // The sum of the candidates' usable weights (negative or non-integer weights count 0).
  std::int64_t MediationTotal() const;

  bool CheckShowInterstitial(InterstitialPositionType positionType);
  bool CheckCanShowSplashAds();

  // Milliseconds since 1970-01-01 UTC on the clock that resists device changes.
  static double NowMs();

 private:
  std::int64_t Weight(std::string_view name) const;
};
