#pragma once
// How the network adapters report to the front end. `source` names the reporter; it is only logged.
#include <string_view>

class IAdsListener {
 public:
  virtual ~IAdsListener() = default;
  virtual void OnInterstitialLoadFail(std::string_view source) = 0;
  virtual void OnInterstitialSuccess(std::string_view source) = 0;
  virtual void OnInterstitialFail(std::string_view source) = 0;
  virtual void OnRewardedAdsLoadFail(std::string_view source) = 0;
  virtual void OnRewardedAdsClose(std::string_view source, bool gotRewarded) = 0;
  virtual void OnRewardedAdsFail(std::string_view source) = 0;
  virtual void OnBannerLoadFail(std::string_view source) = 0;
  virtual void OnAllSdkInitalized(std::string_view source) = 0;
};
