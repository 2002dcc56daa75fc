/*
 * Turns ad enums into their text names and supplies name/value tables for two of them. The ToName
 * overloads go through Pick, which uses the enum's number as an array index, and the interstitial
 * table is built from the same array, so both give the same names.
 */
#include "ads/AdsEnums.h"

#include <array>

namespace {

// Position is the value: entry 4 names LoadNextMapMenu = 4, so the order must follow the enum. The
// size is spelled out, so an entry removed from the list would leave an empty name at the end.
constexpr std::array<std::string_view, 10> kInterNames{"None",          "OnSetting",   "OnShop",      "NewLevel",
                                                       "LoadNextMapMenu", "InterInGame", "LoadNextLevel", "ShowMapMenu",
                                                       "ShowDailyGift", "SplashAds"};
constexpr std::array<std::string_view, 14> kRewardNames{
    "None",       "RewardDaily", "RewardCoinDie", "SpinRewardInMap", "Revive",   "Winx2Coin",   "ShopMush",
    "ShopBomb",   "ShopHidden",  "LuckyWheel",    "Claimx2NoelGift", "FreeGift", "GetNoelPack", "GetMoreSpin"};
constexpr std::array<std::string_view, 4> kAdTypeNames{"videorewarded", "inter", "banner", "native"};
constexpr std::array<std::string_view, 8> kRequestNames{"request", "load",           "loadsuccess", "loadfail",
                                                        "show",    "canreachreward", "impression",  "clickad"};

template <std::size_t N, class E>
std::string_view Pick(const std::array<std::string_view, N>& names, E value) {
  // A negative value turns into a huge unsigned index, so one test catches both ends: -1 and 14
  // both give "unknown" for a rewarded placement.
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : std::string_view("unknown");
}

}  // namespace

std::string_view ToName(InterstitialPositionType value) { return Pick(kInterNames, value); }
std::string_view ToName(RewardedPositionType value) { return Pick(kRewardNames, value); }
std::string_view ToName(AdType value) { return Pick(kAdTypeNames, value); }
std::string_view ToName(AdRequestType value) { return Pick(kRequestNames, value); }

const std::vector<std::pair<std::string_view, InterstitialPositionType>>&
engine::EnumNames<InterstitialPositionType>::Table() {
  static const std::vector<std::pair<std::string_view, InterstitialPositionType>> table = [] {
    std::vector<std::pair<std::string_view, InterstitialPositionType>> t;
    for (std::size_t i = 0; i < kInterNames.size(); ++i) t.emplace_back(kInterNames[i], static_cast<InterstitialPositionType>(i));
    return t;
  }();
  return table;
}

const std::vector<std::pair<std::string_view, GettingConfigMethod>>& engine::EnumNames<GettingConfigMethod>::Table() {
  // Built on the first call and kept for the program's life, so callers may hold the reference.
  static const std::vector<std::pair<std::string_view, GettingConfigMethod>> table{
      {"SERVER_ZELVOR", GettingConfigMethod::SERVER_ZELVOR}, {"REMOTE_CONFIG", GettingConfigMethod::REMOTE_CONFIG}};
  return table;
}
