#pragma once
// The placements and kinds of the ad road. The names of AdType and AdRequestType go into the
// analytics parameters as they stand, the placements by their value names.
#include <string_view>
#include <utility>
#include <vector>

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

// Where the network list and the interstitial rules come from.
enum class GettingConfigMethod { SERVER_ZELVOR = 0, REMOTE_CONFIG = 1 };

enum class AdType { videorewarded = 0, inter = 1, banner = 2, native = 3 };

enum class AdRequestType {
  request = 0, load = 1, loadsuccess = 2, loadfail = 3, show = 4, canreachreward = 5, impression = 6, clickad = 7
};

std::string_view ToName(InterstitialPositionType value);
std::string_view ToName(RewardedPositionType value);
std::string_view ToName(AdType value);
std::string_view ToName(AdRequestType value);

template <>
struct engine::EnumNames<InterstitialPositionType> {
  static const std::vector<std::pair<std::string_view, InterstitialPositionType>>& Table();
};

template <>
struct engine::EnumNames<GettingConfigMethod> {
  static const std::vector<std::pair<std::string_view, GettingConfigMethod>>& Table();
};
