#pragma once
// The game's analytics vocabulary: one operation per kind of game event. Each builds the event's
// name and parameters (lower case with underscores, integers or texts) from its arguments and the
// run state, and hands it to GameAnalytics, which numbers and queues it. Main thread only.
#include <string>
#include <string_view>

class LogEventFireBase final {
 public:
  LogEventFireBase() = delete;

  // `eventxMas` + "earn_virtual_currency": value, source, source_item, level.
  static void LogEarnVirtualCurrency(int value, std::string_view source, std::string_view sourceItem, int level,
                                     std::string_view eventxMas);
  // "earn_item_currency": value, item, source, level.
  static void LogEarnItem(int value, std::string_view item, std::string_view source, int level);
  // `eventmas` + "spend_virtual_currency": item_name, coins, categorize, level.
  static void LogSpendVirtualCurrency(std::string_view itemGame, int coins, int level, std::string_view categorize,
                                      std::string_view eventmas);
  // "purchase_success": type, level (unlocked), money (coins held), cout_time (days since the
  // first run). The price is not sent.
  static void LogBuyEvent(std::string_view itemType, float price);
  // "tab_button": screen, name.
  static void LogEventButton(std::string_view screenName, std::string_view buttonName);
  // "use_item1", "use_item2" or "use_item12" by the items used in this level; nothing when none.
  static void EventUseItem(std::string_view game_status);
  // "shoot_coin_position": coins_price and position as texts, level.
  static void LogShootCoinPosition(int coinsPrice, int posX, int level);
  // "revive": revive_by, position (text), level, mode ("normal" or the Christmas series tag).
  static void LogRevive(std::string_view source, int position, int level);
  // "level_up": level = the current level + 1.
  static void LogEventLevelUp();
  // "stage_start", then the level's once-only first start.
  static void LogEventLevelStart(int level);
  // "stage_<level>_first_start", once per level up to the remote "tracking_level".
  static void LogStartFirstLevel(int level);
  // "stage_end", the attribution event "af_level_achieved", and on a pass the first pass.
  static void LogLevelEnd(bool pass, int duration_seconds, int stars, int level, int initialCoins, int shootCount);
  // "stage_<level>_first_pass", once per level up to the remote "tracking_level".
  static void LogPassFirstLevel(int level);
  // "stage_skip": level (current), duration_second, coins_shoot.
  static void LogEventLevelSkip(int duration_second, int coins_shoot);
  // "fnish_quest": level (current), name.
  static void LogEventFinishQuest(std::string_view name);
  // `isNoel` + "player_death": level, current_death, position.
  static void LogEventDeath(int level, int currentDeath, int posXDie, std::string_view isNoel);
  // "start_scene" with the active scene's name, once per scene per install.
  static void LogStartScene();

  // Callers keep these; they send nothing.
  static void LogPassLevel(int lv);
  static void LogEventCheckInter(std::string_view position);
  static void StartShowInter(bool has_ads);

  // True when the device reports any network reachability.
  static bool CheckInternet();
};
