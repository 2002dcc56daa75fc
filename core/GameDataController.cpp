/*
 * Keeps progress in PlayerPrefs and decides from stored dates what a new calendar day resets.
 * Start claims Instance, computes prices, converts old date texts and only then runs ResetAll,
 * whose steps compare stored dates with now and update popup flags, timers and the daily calendar.
 * CheckTwoDay is a separate entry that stamps the first run and handles the daily VIP coins. The
 * dated getters read a missing or unreadable entry as the current time, so a day check on it
 * normally finds no day passed.
 */
#include "core/GameDataController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/StringConstants.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"
#include "services/LogEventFireBase.h"

using engine::Debug;
using engine::PlayerPrefs;
using Key = Constants::KEY;

namespace {

// These keys name entries in players' saved data. Changing the spelling of one, odd ones included,
// leaves the old value unread, and its getter falls back to the default.
constexpr std::string_view kCheckDateTime = "check_date_time";
constexpr std::string_view kStartFirst = "start_first";
constexpr std::string_view kPlayerVip = "player_VIP";
constexpr std::string_view kCanShowVip = "can_show_VIP";
constexpr std::string_view kReviveVipOnceLevel = "revive_vip_once_level";
constexpr std::string_view kStarterPack = "starter_pack";
constexpr std::string_view kCountDieStarter = "count_die_starter";
constexpr std::string_view kCanShowStarterPack = "can_show_starter_pack";
constexpr std::string_view kResetStartPack = "reset_start_pack";
constexpr std::string_view kCheckTimeFreeGift = "check_time_freegift";
constexpr std::string_view kCountWatchFreeGift = "count_watch_free_gift";
constexpr std::string_view kCanShowFreeGift = "can_show_free_gift";
constexpr std::string_view kFreeGiftOut = "free_gift_out";
constexpr std::string_view kDayReward = "day_reward";
constexpr std::string_view kDay = "day";
constexpr std::string_view kDayReciveNow = "day_recive_now";
constexpr std::string_view kNewPlayer = "new_player";
constexpr std::string_view kCountSlot = "count_slot";
constexpr std::string_view kCountSpin = "count_spin";
constexpr std::string_view kCanShowHidden = "can_show_hidden";
constexpr std::string_view kStarTotal = "StarTotal";
constexpr std::string_view kCoinsX2 = "CoinsX2";

constexpr int kVipDailyCoins = 10000;

std::string Numbered(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

// Saturates instead of wrapping: 2147483647 + 1 computed in 64 bits comes back as 2147483647, so a
// large total can't turn negative.
int Clamped(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A missing entry counts as 0. The stored value is widened to 64 bits before the addition, because
// adding two ints could overflow before Clamped sees the result.
void AddInt(std::string_view key, int delta) {
  PlayerPrefs::SetInt(key, Clamped(std::int64_t{PlayerPrefs::GetInt(key, 0)} + delta));
}

// Whole calendar days from the day of `from` to the day of `to`.
std::int64_t CalendarDays(const DateTime& from, const DateTime& to) { return (to.Date() - from.Date()).Days(); }

}  // namespace

void GameDataController::ResetStatics() { Instance.Reset(); }

void GameDataController::Fields(engine::FieldVisitor& f) {
  f("item", item);
  f("piecesNoel", piecesNoel);
}

void GameDataController::Start() {
  Instance = this;
  SetPriceNew();
  DontDestroyOnLoad(gameObject());
  // Must come before ResetAll: the day checks understand only numeric date text, so an unconverted
  // date would read as now and its reset would be missed. The free gift timer would even be
  // overwritten.
  MigrateDate();
  ResetAll();
  // Stamped only while empty, so later starts keep the first date. MigrateDate leaves an empty
  // entry empty, which lets this line recognise a first open.
  if (PlayerPrefs::GetString(Key::FIRST_OPEN_TIME).empty()) SetDateTime(Key::FIRST_OPEN_TIME, DateTime::Now());
}

// ----------------------------------------------------------------------------- starting

void GameDataController::MigrateDate() {
  if (PlayerPrefs::GetInt(kCheckDateTime, 0) != 0) return;
  const DateTime now = DateTime::Now();
  for (std::string_view key :
       {Key::START_DATE, Key::START_STARTER_PACK_TIMER, Key::FIRST_OPEN_TIME, Key::TIME_ONE_DAY, Key::TIME_WIN,
        Key::TIMER_STARTER_PACK, Key::TIME, Key::LAST_END_TIME, Key::TIMER_FREE_GIFT}) {
    MigrateDateTimeKey(key, now);
  }
  // Written last: if the loop is cut short, the next start repeats it, and keys already converted
  // are recognised and kept.
  PlayerPrefs::SetInt(kCheckDateTime, 1);
}

// Empty text stays empty, numeric text stays as it is, an old text that parses is rewritten as
// numbers, and any other text is replaced by defaultValue with a warning.
void GameDataController::MigrateDateTimeKey(std::string_view key, const DateTime& defaultValue) {
  const std::string text = PlayerPrefs::GetString(key);
  if (text.empty()) return;
  // The services' stores may have written their dates in the new form before the first
  // migration ran; those are kept, not replaced by now.
  if (DateTime::FromBinaryText(text)) return;
  const std::optional<DateTime> old = DateTime::TryParse(text);
  if (!old) Debug::LogWarning("stored date \"" + text + "\" under " + std::string(key) + " is unreadable; using now");
  SetDateTime(key, old ? *old : defaultValue);
}

// Five stored dates drive the six steps, since both starter pack steps read the same one. Each
// step checks its own date, so running this at every start repeats no reset that has already moved
// its mark.
void GameDataController::ResetAll() {
  // The free-gift popup goes first: it reads its own day mark before anything else runs.
  ResetPopupFreeGift();
  ResetPopupVIP();
  ResetPopupStarterPack();
  ResetTimeHoursResetTimeStarterPack();
  ResetTimeHoursResetTimeFreeGift();
  ResetDaily();
}

// ----------------------------------------------------------------------------- day logic

bool GameDataController::CheckOneDayTime(const DateTime& old, const DateTime& newDate, int day) {
  // A pure test: the death and level-end checks ask it about other dates, and must not move the
  // free gift's day mark (ResetPopupFreeGift moves it).
  return CalendarDays(old, newDate) >= day;
}

// A true answer uses up the day: the mark moves to now, so a second call on the same date returns
// false. Call it only where the answer is acted on.
bool GameDataController::CheckTimeOneDay() {
  const DateTime now = DateTime::Now();
  // Dates count, not hours: a mark at 23:59 is one day old at 00:01, while 00:01 to 23:59 on one
  // date is 0. A clock set back gives a negative count, which leaves the mark alone.
  if (CalendarDays(GetTimeDaily(), now) <= 0) return false;
  SetTimeDaily(now);
  return true;
}

void GameDataController::CheckTwoDay() {
  if (GetPlayerStartFirst() == 0) {
    const DateTime now = DateTime::Now();
    SetStartTime(now);
    SetPlayerStartFirst(1);
    // Gives ResetPopupFreeGift its starting point; that method stores no date while the entry is
    // missing, because an absent date reads as now.
    SetTimeOneDay(now);
    SetStartTimeStarterPack(now);
    return;
  }
  if (!CheckOneDayTime(GetStartTime(), DateTime::Now(), 1)) return;
  // Needs the old START_DATE: after SetStartTime it would find 0 days passed and leave the flag
  // set.
  ResetPopupVIP();
  if (GetPlayerVIP() != 1 && GetCanShowPopupVIP() == 0) {
    // The stored flag stays cleared: on a new day the VIP offer may be shown again.
    GameData::canShowPopupVIP = false;
  }
  // One payment however long the gap: after three days away, SetCoin is called once with 10000,
  // not three times.
  if (GetPlayerVIP() == 1) {
    Debug::Log("fff get VIP Daily");
    GameData::SetCoin(kVipDailyCoins);
    LogEventFireBase::LogEarnVirtualCurrency(kVipDailyCoins, "iap", "vip", 0, "");
    // The callback may be unset, and calling an empty std::function throws std::bad_function_call.
    if (onVipDailyCoins) onVipDailyCoins();
  }
  // Moves the mark for VIP and other players alike, so a later call on the same date stops at the
  // day check.
  SetStartTime(DateTime::Now());
}

bool GameDataController::ResetDaily() {
  if (!CheckTimeOneDay()) return false;
  SetCheckReciveNow(0);
  // The count is not advanced here. A stored 7 means slots 0 to 6 are used up: it returns to 0 and
  // the seven flags are cleared. A stored 3 keeps both count and flags.
  if (GetCountDay() > 6) {
    SetCountDay(0);
    for (int day = 0; day <= 6; ++day) SetRecivedDailyReward(day, 0);
  }
  return true;
}

void GameDataController::ResetPopupFreeGift() {
  const DateTime now = DateTime::Now();
  if (!CheckOneDayTime(GetTimeOneDay(), now, 1)) return;
  SetCanShowPopupFreeGift(0);
  SetTimeOneDay(now);
}

// Leaves START_DATE alone, because CheckTwoDay still needs the old date for its own check. Until
// that runs, each call on a later day clears the flag again.
void GameDataController::ResetPopupVIP() {
  if (CheckOneDayTime(GetStartTime(), DateTime::Now(), 1)) SetCanShowPopupVIP(0);
}

void GameDataController::ResetPopupStarterPack() {
  if (!CheckOneDayTime(GetTimeStarterPack(), DateTime::Now(), 1)) return;
  Debug::Log("one day starter");
  SetCanShowPopupStarterPack(0);
}

void GameDataController::ResetTimeHoursResetTimeStarterPack() {
  const TimeSpan span = DateTime::Now() - GetTimeStarterPack();
  // A negative part means the stored timer lies ahead of now: two hours ahead gives Hours of -2
  // and stores 1, while a timer in the past stores 0.
  const bool ahead = span.Hours() < 0 || span.Minutes() < 0 || span.Seconds() < 0;
  SetCheckResetTimeStartPack(ahead ? 1 : 0);
}

void GameDataController::ResetTimeHoursResetTimeFreeGift() {
  const DateTime now = DateTime::Now();
  // Read directly, not through GetTimeFreeGift, whose default of now would hide a missing date.
  const std::optional<DateTime> stored = DateTime::FromBinaryText(PlayerPrefs::GetString(Key::TIMER_FREE_GIFT));
  const DateTime timer = stored ? *stored : now;
  const std::int64_t days = CalendarDays(timer, now);
  // The timer moves only when it holds no date or one ahead of today; the free gift moves it
  // when it resets its slots. Moving it at every start would let a second start on a new day
  // mark the gift as reset before it was.
  if (!stored || days < 0) SetTimeFreeGift(now);
  // A timer of yesterday gives days = 1, so 0 is stored and the timer keeps its date. A timer of
  // tomorrow gives -1, so the timer becomes now and 1 is stored.
  SetCheckResetTimeFreeGift(days < 1 ? 1 : 0);
}

void GameDataController::ResetCountDieShow() {
  if (CheckTimeOneDay()) SetCountDieShowStarerPack(0);
}

// ----------------------------------------------------------------------------- prices

void GameDataController::SetPriceNew() {
  if (!item) {
    Debug::LogWarning("GameDataController has no item table; the prices stay as they were");
    return;
  }
  // Integer division rounds down to tens: levels 1 to 10 give 0, 11 to 20 give 10, and level 25
  // gives 20, so the prices move once every ten levels.
  const int lv = ((GameData::GetLevelUnlock("") - 1) / 10) * 10;
  SetPriceMushNew(lv);
  SetPricePowerNew(lv);
  SetPriceReviveNew(lv);
}

void GameDataController::SetPriceMushNew(int lv) {
  if (!item) return;
  // lv is a level number, not a step count: a base of 100 and an increase of 5 at lv 20 give 100 +
  // 20 x 5 = 200. The 64-bit product can't overflow before the clamp.
  GameData::coinBuyMush = Clamped(item->itemMush.coin + std::int64_t{lv} * item->itemMush.indexIncreased);
}

void GameDataController::SetPricePowerNew(int lv) {
  if (!item) return;
  GameData::coinBuyBomb = Clamped(item->itemFlower.coin + std::int64_t{lv} * item->itemFlower.indexIncreased);
}

void GameDataController::SetPriceReviveNew(int lv) {
  if (!item) return;
  GameData::coinBuyRevive = Clamped(item->revive.coin + std::int64_t{lv} * item->revive.indexIncreased);
  Debug::Log(" item.revive.coin " + std::to_string(item->revive.coin));
}

// ----------------------------------------------------------------------------- dated entries

DateTime GameDataController::GetDateTime(std::string_view key, const DateTime& defaultValue) {
  const std::string text = PlayerPrefs::GetString(key);
  if (text.empty()) return defaultValue;
  if (std::optional<DateTime> date = DateTime::FromBinaryText(text)) return *date;
  Debug::LogWarning("stored date \"" + text + "\" under " + std::string(key) + " is unreadable");
  // The bad text stays stored, so the warning returns on each read until a setter replaces it.
  return defaultValue;
}

void GameDataController::SetDateTime(std::string_view key, const DateTime& value) {
  PlayerPrefs::SetString(key, value.ToBinaryText());
}

// The defaults of these getters are taken at call time and not stored: a missing date keeps
// reading as the present until a setter writes one.
DateTime GameDataController::GetStartTime() { return GetDateTime(Key::START_DATE, DateTime::TrustedNow()); }
void GameDataController::SetStartTime(const DateTime& date) { SetDateTime(Key::START_DATE, date); }
DateTime GameDataController::GetTimeOneDay() { return GetDateTime(Key::TIME_ONE_DAY, DateTime::Now()); }
void GameDataController::SetTimeOneDay(const DateTime& date) { SetDateTime(Key::TIME_ONE_DAY, date); }
DateTime GameDataController::GetStartTimeStarterPack() {
  return GetDateTime(Key::START_STARTER_PACK_TIMER, DateTime::Now());
}
void GameDataController::SetStartTimeStarterPack(const DateTime& date) {
  SetDateTime(Key::START_STARTER_PACK_TIMER, date);
}
DateTime GameDataController::GetTimeStarterPack() { return GetDateTime(Key::TIMER_STARTER_PACK, DateTime::Now()); }
void GameDataController::SetTimeStarterPack(const DateTime& date) { SetDateTime(Key::TIMER_STARTER_PACK, date); }
DateTime GameDataController::GetTimeDaily() { return GetDateTime(Key::TIME, DateTime::Now()); }
void GameDataController::SetTimeDaily(const DateTime& date) { SetDateTime(Key::TIME, date); }
DateTime GameDataController::GetTimeFreeGift() { return GetDateTime(Key::TIMER_FREE_GIFT, DateTime::Now()); }
void GameDataController::SetTimeFreeGift(const DateTime& date) { SetDateTime(Key::TIMER_FREE_GIFT, date); }
DateTime GameDataController::GetLastEndTimeFreeGift() { return GetDateTime(Key::LAST_END_TIME, DateTime::Now()); }
void GameDataController::SetLastEndTimeFreeGift(const DateTime& date) { SetDateTime(Key::LAST_END_TIME, date); }
DateTime GameDataController::GetTimeWinLevel() { return GetDateTime(Key::TIME_WIN, DateTime::Now()); }
void GameDataController::SetTimeWinLevel(const DateTime& date) { SetDateTime(Key::TIME_WIN, date); }
DateTime GameDataController::GetTimeLastLucky() { return GetDateTime(Key::LAST_LUCKY_SPIN, DateTime::Now()); }
void GameDataController::SetTimeLastLucky(const DateTime& date) { SetDateTime(Key::LAST_LUCKY_SPIN, date); }
DateTime GameDataController::GetTimePackXmas() { return GetDateTime(Key::LAST_XMAS_TIMER, DateTime::Now()); }
void GameDataController::SetTimePackXmas(const DateTime& date) { SetDateTime(Key::LAST_XMAS_TIMER, date); }

// ----------------------------------------------------------------------------- int entries

int GameDataController::GetPlayerStartFirst() { return PlayerPrefs::GetInt(kStartFirst, 0); }
void GameDataController::SetPlayerStartFirst(int value) { PlayerPrefs::SetInt(kStartFirst, value); }
int GameDataController::GetPlayerVIP() { return PlayerPrefs::GetInt(kPlayerVip, 0); }
void GameDataController::SetPlayerVIP(int value) { PlayerPrefs::SetInt(kPlayerVip, value); }
int GameDataController::GetCanShowPopupVIP() { return PlayerPrefs::GetInt(kCanShowVip, 0); }
void GameDataController::SetCanShowPopupVIP(int value) { PlayerPrefs::SetInt(kCanShowVip, value); }
int GameDataController::GetCountReiveVIPOnceLevel() { return PlayerPrefs::GetInt(kReviveVipOnceLevel, 0); }
void GameDataController::SetCountReiveVIPOnceLevel(int value) { PlayerPrefs::SetInt(kReviveVipOnceLevel, value); }
int GameDataController::GetRemoveAds() { return PlayerPrefs::GetInt(StringConstants::REMOVE_ADS, 0); }
void GameDataController::SetRemoveAds(int /*value*/) { PlayerPrefs::SetInt(StringConstants::REMOVE_ADS, 1); }
// One entry per series: the text is appended to the prefix, so reading needs exactly the text used
// for storing.
int GameDataController::GetStarterPack(std::string_view series) {
  return PlayerPrefs::GetInt(std::string(kStarterPack) + std::string(series), 0);
}
void GameDataController::SetStarterPack(int value, std::string_view series) {
  PlayerPrefs::SetInt(std::string(kStarterPack) + std::string(series), value);
}
int GameDataController::GetCountDieShowStarerPack() { return PlayerPrefs::GetInt(kCountDieStarter, 0); }
void GameDataController::SetCountDieShowStarerPack(int value) { PlayerPrefs::SetInt(kCountDieStarter, value); }
int GameDataController::GetCanShowPopupStarterPack() { return PlayerPrefs::GetInt(kCanShowStarterPack, 0); }
void GameDataController::SetCanShowPopupStarterPack(int value) { PlayerPrefs::SetInt(kCanShowStarterPack, value); }
int GameDataController::GetCheckResetTimeStartPack() { return PlayerPrefs::GetInt(kResetStartPack, 0); }
void GameDataController::SetCheckResetTimeStartPack(int value) { PlayerPrefs::SetInt(kResetStartPack, value); }
int GameDataController::CheckResetTimeFreeGift() { return PlayerPrefs::GetInt(kCheckTimeFreeGift, 0); }
void GameDataController::SetCheckResetTimeFreeGift(int value) { PlayerPrefs::SetInt(kCheckTimeFreeGift, value); }
int GameDataController::GetCountWatchFreeGift(int id) {
  return PlayerPrefs::GetInt(Numbered(kCountWatchFreeGift, id), 0);
}
void GameDataController::SetCountWatchFreeGift(int id, int value) {
  PlayerPrefs::SetInt(Numbered(kCountWatchFreeGift, id), value);
}
int GameDataController::GetCanShowPopupFreeGift() { return PlayerPrefs::GetInt(kCanShowFreeGift, 0); }
void GameDataController::SetCanShowPopupFreeGift(int value) { PlayerPrefs::SetInt(kCanShowFreeGift, value); }
int GameDataController::GetReciveFreeGiftOut() { return PlayerPrefs::GetInt(kFreeGiftOut, 0); }
void GameDataController::SetReciveFreeGiftOut(int value) { PlayerPrefs::SetInt(kFreeGiftOut, value); }
int GameDataController::GetCountDay() { return PlayerPrefs::GetInt(kDayReward, 0); }
void GameDataController::SetCountDay(int value) { PlayerPrefs::SetInt(kDayReward, value); }
int GameDataController::GetRecivedDailyReward(int day) { return PlayerPrefs::GetInt(Numbered(kDay, day), 0); }
void GameDataController::SetRecivedDailyReward(int day, int value) { PlayerPrefs::SetInt(Numbered(kDay, day), value); }
int GameDataController::GetCheckReciveNow() { return PlayerPrefs::GetInt(kDayReciveNow, 0); }
void GameDataController::SetCheckReciveNow(int value) { PlayerPrefs::SetInt(kDayReciveNow, value); }
int GameDataController::GetNewPlayer() { return PlayerPrefs::GetInt(kNewPlayer, 0); }
void GameDataController::SetNewPlayer(int value) { PlayerPrefs::SetInt(kNewPlayer, value); }
int GameDataController::GetSlotSpin() { return PlayerPrefs::GetInt(kCountSlot, 1); }
void GameDataController::SetSlotSpin(int value) { PlayerPrefs::SetInt(kCountSlot, value); }
int GameDataController::GetCountSpin() { return PlayerPrefs::GetInt(kCountSpin, 0); }
// The argument is a change, not a total: with 3 stored, -1 leaves 2. Nothing here stops the count
// at 0.
void GameDataController::SetCountSpin(int value) { AddInt(kCountSpin, value); }
int GameDataController::GetCountDieShowHidden(int level) {
  return PlayerPrefs::GetInt(Numbered(kCanShowHidden, level), 0);
}
void GameDataController::AddCountDieShowHidden(int level, int value) { AddInt(Numbered(kCanShowHidden, level), value); }
int GameDataController::GetStar() { return PlayerPrefs::GetInt(kStarTotal, 0); }
// Pass the stars gained: with 12 stored, passing a new total of 15 would leave 27.
void GameDataController::SetStar(int value) { AddInt(kStarTotal, value); }
int GameDataController::GetCoinsWatchX2() { return PlayerPrefs::GetInt(kCoinsX2, 0); }
void GameDataController::SetCoinsWatchX2(int value) { AddInt(kCoinsX2, value); }
bool GameDataController::IosAskNotification() { return PlayerPrefs::GetInt(Key::IOS_ASK_NOTIFICATION, 0) != 0; }
void GameDataController::SetIosAskNotification(bool value) {
  PlayerPrefs::SetInt(Key::IOS_ASK_NOTIFICATION, value ? 1 : 0);
}
