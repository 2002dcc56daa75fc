/*
 * Gives the ad and analytics code a single spelling for each key, in a class that cannot be
 * constructed.
 */
#pragma once
// Advertising and analytics keys: remote keys and stored keys of the ad rules.
#include <string_view>

class StringConstants final {
 public:
  StringConstants() = delete;

  static constexpr std::string_view RC_NETWORK_CONFIG = "ads_config";
  static constexpr std::string_view RC_CHECK_INTERNET_CONNECT = "check_level_internet_connect";
  // Changing a stored key's text leaves values saved under the old text unread.
  static constexpr std::string_view PREF_INTERSTITIAL_LAST_SHOWN = "interstitial_last_shown";
  static constexpr std::string_view PREF_REWARDED_LAST_SHOWN = "rewarded_last_shown";
  static constexpr std::string_view PREF_CAN_SHOW_INTER_FROM_FIST_OPEN = "interstitial_can_show_from_install";
  static constexpr std::string_view REMOVE_ADS = "remove_ads";
  static constexpr std::string_view RC_ENABLE_SERVER_ANALYTICS = "enable_server_analytics";
  static constexpr std::string_view RC_ENABLE_SPLASH_ADS = "enable_splash_ads";
  // The text does not follow the constant's name, so look for "kpi_threshold" in configuration
  // data.
  static constexpr std::string_view RC_KPI_PER_USER = "kpi_threshold";
  static constexpr std::string_view RC_TRACKING_LEVEL = "tracking_level";
};
