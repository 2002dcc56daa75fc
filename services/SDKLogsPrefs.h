#pragma once
// The services' visit counters and first-run marks in the device's key-value store. The start-up
// advances them once per run; the ad rules and the in-level interstitial marker read them. Main
// thread only.
#include <string_view>

#include "core/DateTime.h"

namespace TarvexSDK::Core {

class SDKLogsPrefs final {
 public:
  SDKLogsPrefs() = delete;

  static constexpr std::string_view PREF_SESSION_ID = "session_id";

  // "first_run": true on a fresh install, and the first read stores that answer.
  static bool firstOpen();
  static void firstOpen(bool value);
  // "first_open_time": without an entry, one day before the trusted clock's now (not stored), so
  // the time since the first open counts a day rather than none.
  static DateTime firstOpenTime();
  static void firstOpenTime(const DateTime& value);
  // "session_id", "engage_day", "day_from_install": -1 before the first count.
  static int SessionID();
  static void SessionID(int value);
  static int EngageDay();
  static void EngageDay(int value);
  static int DayFromInstall();
  static void DayFromInstall(int value);
  // "inter_in_game": false on a fresh install, and the first read stores that answer.
  static bool isInterInGame();
  static void isInterInGame(bool value);

 private:
  static constexpr std::string_view PREF_FIRST_RUN = "first_run";
  static constexpr std::string_view PREF_FIRST_OPENTIME = "first_open_time";
  static constexpr std::string_view PREF_ENGAGE_DAY = "engage_day";
  static constexpr std::string_view PREF_DAY_FROM_INSTALL = "day_from_install";
  static constexpr std::string_view PREF_IS_INTER_IN_GAME_SHOW = "inter_in_game";
};

}  // namespace TarvexSDK::Core
