#pragma once
// The dated part of the saved progress: the timers of the free gift, the starter pack, the daily
// calendar, the lucky wheel, the last win and the first open; the once-a-day popup flags; the
// daily-calendar state; VIP and removed ads; wheel tickets; deaths per level; and the prices
// scaled by progress. Every date is stored as numeric date text (core/DateTime.h).
//
// A scene component that lives across scenes. At its first frame it takes over `Instance`, sets
// the prices, converts older date texts once, runs the day resets and stamps the first open;
// every later copy in a loaded scene does the same and takes `Instance` over.
#include <functional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "economy/ItemInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class GameDataController final : public engine::Component {
 public:
  static inline engine::Handle<GameDataController> Instance;

  // Editor fields: the shop's item table, and the Christmas gift-piece table (kept for the scene;
  // nothing here reads it).
  engine::Handle<ItemInfo> item;
  engine::Handle<engine::Component> piecesNoel;

  static void ResetStatics();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;

  // --- starting ---
  // Once per install: the dates that older versions stored as locale texts become numeric texts.
  void MigrateDate();
  void MigrateDateTimeKey(std::string_view key, const DateTime& defaultValue);
  // The day resets, in their fixed order.
  void ResetAll();

  // --- day logic ---
  // Whole calendar days from the day of `old` to the day of `newDate` are at least `day`.
  bool CheckOneDayTime(const DateTime& old, const DateTime& newDate, int day);
  // A calendar day has passed since the daily calendar's mark "time"; the mark becomes now.
  bool CheckTimeOneDay();
  // The main menu's daily check: the first-run stamps, the VIP popup flag and a VIP player's
  // 10000 coins once per calendar day.
  void CheckTwoDay();
  // Set by the main menu: redraws its coins and shows the VIP banner after the daily payment.
  static inline std::function<void()> onVipDailyCoins;
  // The daily calendar on a new day: today unclaimed; after the seventh day the cycle restarts.
  bool ResetDaily();
  void ResetPopupFreeGift();
  void ResetPopupVIP();
  void ResetPopupStarterPack();
  void ResetTimeHoursResetTimeStarterPack();
  void ResetTimeHoursResetTimeFreeGift();
  void ResetCountDieShow();

  // --- prices by progress (nothing charges them: the shop and the revive use the base prices) ---
  void SetPriceNew();
  void SetPriceMushNew(int lv);
  void SetPricePowerNew(int lv);
  void SetPriceReviveNew(int lv);

  // --- dated entries ---
  // The date stored under `key`; `defaultValue` for an empty or unreadable text.
  DateTime GetDateTime(std::string_view key, const DateTime& defaultValue);
  void SetDateTime(std::string_view key, const DateTime& value);

  DateTime GetStartTime();  // default: now by the clock that resists device changes
  void SetStartTime(const DateTime& date);
  DateTime GetTimeOneDay();
  void SetTimeOneDay(const DateTime& date);
  DateTime GetStartTimeStarterPack();
  void SetStartTimeStarterPack(const DateTime& date);
  DateTime GetTimeStarterPack();
  void SetTimeStarterPack(const DateTime& date);
  DateTime GetTimeDaily();
  void SetTimeDaily(const DateTime& date);
  DateTime GetTimeFreeGift();
  void SetTimeFreeGift(const DateTime& date);
  DateTime GetLastEndTimeFreeGift();
  void SetLastEndTimeFreeGift(const DateTime& date);
  DateTime GetTimeWinLevel();
  void SetTimeWinLevel(const DateTime& date);
  DateTime GetTimeLastLucky();
  void SetTimeLastLucky(const DateTime& date);
  DateTime GetTimePackXmas();
  void SetTimePackXmas(const DateTime& date);

  // --- int entries (0 unless noted; flags are 1 for true) ---
  int GetPlayerStartFirst();
  void SetPlayerStartFirst(int value);
  int GetPlayerVIP();
  void SetPlayerVIP(int value);
  int GetCanShowPopupVIP();
  void SetCanShowPopupVIP(int value);
  int GetCountReiveVIPOnceLevel();
  void SetCountReiveVIPOnceLevel(int value);
  int GetRemoveAds();
  // Marks ads as removed: stores 1 whatever `value` is.
  void SetRemoveAds(int value);
  int GetStarterPack(std::string_view series);
  void SetStarterPack(int value, std::string_view series);
  int GetCountDieShowStarerPack();
  void SetCountDieShowStarerPack(int value);
  int GetCanShowPopupStarterPack();
  void SetCanShowPopupStarterPack(int value);
  int GetCheckResetTimeStartPack();
  void SetCheckResetTimeStartPack(int value);
  // "check_time_freegift": 0 once a new calendar day has begun for the free gift, until the free
  // gift has reset its slots and stored 1.
  static int CheckResetTimeFreeGift();
  static void SetCheckResetTimeFreeGift(int value);
  int GetCountWatchFreeGift(int id);
  void SetCountWatchFreeGift(int id, int value);
  int GetCanShowPopupFreeGift();
  void SetCanShowPopupFreeGift(int value);
  int GetReciveFreeGiftOut();
  void SetReciveFreeGiftOut(int value);
  int GetCountDay();
  void SetCountDay(int value);
  int GetRecivedDailyReward(int day);
  void SetRecivedDailyReward(int day, int value);
  int GetCheckReciveNow();
  void SetCheckReciveNow(int value);
  int GetNewPlayer();
  void SetNewPlayer(int value);
  int GetSlotSpin();  // default 1
  void SetSlotSpin(int value);
  int GetCountSpin();
  void SetCountSpin(int value);  // adds
  int GetCountDieShowHidden(int level);
  void AddCountDieShowHidden(int level, int value);  // adds
  int GetStar();
  void SetStar(int value);  // adds
  int GetCoinsWatchX2();
  void SetCoinsWatchX2(int value);  // adds
  bool IosAskNotification();
  void SetIosAskNotification(bool value);
};
