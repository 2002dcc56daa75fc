/*
 * Holds compile-time integers and text keys as static members of classes that can't be
 * instantiated, so they act as scoped names without state. The outer class carries the integers
 * and the remote keys, and the nested KEY class carries the stored ones. As constexpr static
 * members they are implicitly inline, so many sources can include this header without a separate
 * definition. Each string_view refers to a literal that lives as long as the program, so a copied
 * view never dangles.
 */
#pragma once
// Map kinds, secret-area kinds, revive-point environments, remote keys and stored date keys.
#include <string_view>

class Constants final {
 public:
  Constants() = delete;

  // Map kinds (GameData::typeMap) and secret-area kinds (GameData::typeUnderMap).
  static constexpr int UNDER_WATER_MAP = 2;
  static constexpr int UNDER_HIDDEN_MAP = 3;
  static constexpr int SKY_MAP = 4;
  static constexpr int MAP_WINTER = 5;
  static constexpr int MAP_SPRING = 6;
  static constexpr int BOSS_MAP = 7;
  static constexpr int HIDDEN_MAP = 8;
  static constexpr int MAP_DUNGOEN = 9;
  static constexpr int MAP_DESERT = 10;
  static constexpr int MAP_GHOST_CASTLE = 11;
  static constexpr int MAP_WEDDING_CASTLE = 12;
  // The kinds from 2 to 13 form one run in which no number is used twice, although they serve two
  // fields. A new kind needs a number outside that run, or a comparison against one of these would
  // match it too.
  static constexpr int MAP_WINTER_NOEL = 13;
  // Negative, so it can't equal a kind from the run above. It has the same value as
  // ENVIRONMENT_SKY, so a bare -2 doesn't tell which family it came from.
  static constexpr int NONE_MAP = -2;

  // Environment of a revive point.
  static constexpr int ENVIRONMENT_NORMAL = 0;
  static constexpr int ENVIRONMENT_WATER = 1;
  static constexpr int ENVIRONMENT_UNDER_HIDDEN_MAP = -1;
  // The environments span -2 to 1, so a variable holding one must be signed, and the value can't
  // index an array directly.
  static constexpr int ENVIRONMENT_SKY = -2;

  // Remote-configuration keys.
  static constexpr std::string_view LEVEL_DURATION = "level_duration";
  static constexpr std::string_view SELECTED_CHARACTER = "selected_character";
  static constexpr std::string_view TIMER_FREE_GIFT = "timer_free_gift";
  // KEY declares the same name with the same text. Outside both classes the qualifier tells them
  // apart; inside KEY the plain name means KEY's own member.
  static constexpr std::string_view TIMER_STARTER_PACK = "timer_starter_pack";
  static constexpr std::string_view POPUP_STARTERPACK_LOSE_DIE_NUMBER = "popup_starterpack_lose_die_number";
  static constexpr std::string_view POPUP_STARTERPACK_LOSE_APPEAR = "popup_starterpack_lose_appear";
  static constexpr std::string_view POPUP_STARTERPACK_WIN_LEVEL_NUMBER = "popup_starterpack_win_level_number";
  static constexpr std::string_view POPUP_STARTERPACK_WIN_APPEAR = "popup_starterpack_win_appear";
  // The identifier and the text differ in spelling. Lookups see the text alone, so search for both
  // when tracing this key.
  static constexpr std::string_view POPUP_VIP_FRIST_LEVEL = "popup_vip_first_level";
  static constexpr std::string_view POPUP_VIP_APPEAR = "popup_vip_appear";
  static constexpr std::string_view PLAYER_BODRIK = "bodrik";
  static constexpr std::string_view EVENT_XMAS = "event_xmas";
  static constexpr std::string_view VERSION_APP = "latest_version";
  static constexpr std::string_view INTERSTITIAL_FREQUENCY_LEVELS = "interstitial_frequency_levels";
  static constexpr std::string_view FIRST_INTERSTITIAL_LEVEL = "first_interstitial_level";
  static constexpr std::string_view INTERSTITIAL_FREQUENCY_SECONDS = "interstitial_frequency_seconds";
  static constexpr std::string_view FIRST_INTERSTITIAL_SECONDS = "first_interstitial_seconds";
  static constexpr std::string_view SHOOT_PRICE = "shoot_price";
  // This text begins with the whole of POPUP_VIP_APPEAR, so the two are distinct only when keys
  // are compared in full and not by prefix. The same goes for EVENT_XMAS and its end timestamp,
  // and for the two event pack rewards.
  static constexpr std::string_view POPUP_VIP_APPEAR_STARTUP = "popup_vip_appear_startup";
  static constexpr std::string_view POPUP_RATE_FIRST_LEVEL = "popup_rate_first_level";
  static constexpr std::string_view POPUP_RATE_FREQUENCY = "popup_rate_frequency";
  static constexpr std::string_view EVENT_XMAS_END_TIMESTAMP = "event_xmas_end_timestamp";
  static constexpr std::string_view FORCE_UPDATE_TYPE = "force_update_type";
  static constexpr std::string_view FREE_LUCKY_SPIN_INTERVAL_SECONDS = "free_lucky_spin_interval_seconds";
  static constexpr std::string_view END_EVENT = "end_event";
  static constexpr std::string_view START_EVENT = "start_event";
  static constexpr std::string_view ENABLE_EVENT = "enable_event";
  static constexpr std::string_view TOTAL_REWARD_BUY_EVENT_PACK = "total_reward_buy_event_pack";
  static constexpr std::string_view TOTAL_REWARD_BUY_EVENT_PACK_AFTER = "total_reward_buy_event_pack_after";
  static constexpr std::string_view ENABLE_INTER_TESTING = "enable_inter_testing";
  static constexpr std::string_view TIMER_START_SHOW_INTER = "timer_start_show_inter";
  static constexpr std::string_view ENABLE_GET_CONVERSION_DATA = "enable_get_conversion_data";
  static constexpr std::string_view STAR_COLLECTED_UNLOCK_MAP = "star_collected_unlock_map";
  static constexpr std::string_view CONTROL_INTER_IN_GAME = "control_inter_in_game";

  // Stored date and flag keys.
  class KEY final {
   public:
    KEY() = delete;
    // Values saved under these texts are found again only by the same text, so changing one leaves
    // the earlier entry unread. Renaming the identifier has no such effect.
    static constexpr std::string_view START_DATE = "start_date";
    static constexpr std::string_view DATE_EXPIRE_VIP = "date_expire_vip";
    static constexpr std::string_view START_STARTER_PACK_TIMER = "start_starter_pack_timer";
    static constexpr std::string_view TIMER_STARTER_PACK = "timer_starter_pack";
    static constexpr std::string_view TIME_ONE_DAY = "time_one_day";
    static constexpr std::string_view TIME_WIN = "time_win";
    static constexpr std::string_view FIRST_OPEN_TIME = "first_open_time";
    static constexpr std::string_view TIME = "time";
    static constexpr std::string_view TIMER_FREE_GIFT = "timer_free_gift";
    static constexpr std::string_view LAST_END_TIME = "last_end_time";
    static constexpr std::string_view IOS_ASK_NOTIFICATION = "ios_ask_notification";
    static constexpr std::string_view DAY_LEFT_NOEL = "day_left_noel";
    static constexpr std::string_view STOP_TIME_NOEL = "stop_time_noel";
    static constexpr std::string_view LAST_FREE_SPIN = "last_free_spin";
    static constexpr std::string_view LAST_XMAS_TIMER = "last_xmas_timer";
    static constexpr std::string_view LAST_LUCKY_SPIN = "last_lucky_spin";
    static constexpr std::string_view LIKE_FB = "like_fb";
    static constexpr std::string_view JOIN_FB = "join_fb";
    static constexpr std::string_view LOG_START_FIRST_LEVEL = "log_start_first_level";
    static constexpr std::string_view LOG_PASS_FIRST_LEVEL = "log_pass_first_level";
    static constexpr std::string_view LOG_NAME_SCENE = "log_name_scene";
  };
};
