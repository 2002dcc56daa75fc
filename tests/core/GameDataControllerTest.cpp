// The dated timers, flags and prices of GameDataController, with the device clock and the clock
// that resists device changes held where each test puts them.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/GameDataController.h"
#include "economy/ItemInfo.h"
#include "platform/engine/Engine.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/core/CoreTestClock.h"
#include "tests/support/TestGame.h"

using ::testing::Contains;
using engine::PlayerPrefs;
using std::chrono::hours;
using std::chrono::minutes;

namespace {

// The tests begin at noon on 5 March 2026, local time, which puts midnight twelve hours away:
// eleven hours later is still the 5th, thirteen hours later is the 6th. The clock stands still
// until a test moves it, so a stamp written during a frame can be compared for equality with
// DateTime::Now() afterwards.
class GameDataControllerTest : public support::GameTest {
 protected:
  // The clock member is already built when this body runs, so the date is set before a test makes
  // its first controller.
  GameDataControllerTest() { clock.Local(2026, 3, 5, 12, 0, 0); }

  // A controller on its own object (with an item table unless told otherwise), past its first frame.
  GameDataController* Controller(bool withItems = true) {
    // Every call makes a further object with its own controller, and the newest one becomes
    // GameDataController::Instance. Tests call it a second time to play a later start of the game
    // on the same stored entries.
    engine::GameObject* go = MakeObject("GameDataController");
    auto* c = Add<GameDataController>(go);
    if (withItems) {
      ItemInfo* items = Add<ItemInfo>(go);
      // The three numbers are id, coin and indexIncreased. The price test derives its expected
      // figures from the last two.
      items->itemMush = {5, 100, 10};
      items->itemFlower = {6, 150, 20};
      items->revive = {0, 50, 5};
      // The table is attached before the frame below runs, so the controller already has it at its
      // first frame.
      c->item = items;
    }
    // The start-up work (publishing Instance, converting old dates, stamping the first open) has
    // happened once this frame is over. Entries that the start-up should find must be stored
    // before Controller() is called.
    Step();
    return c;
  }
  static DateTime Stored(std::string_view key) {
    // A missing or unreadable entry gives the default DateTime, so a comparison with a real date
    // fails as an ordinary expectation instead of ending the test on an empty optional.
    return DateTime::FromBinaryText(PlayerPrefs::GetString(key)).value_or(DateTime{});
  }
  static void Store(std::string_view key, const DateTime& date) { PlayerPrefs::SetString(key, date.ToBinaryText()); }
  // A local date on the device clock as it reads now.
  static DateTime LocalDate(int y, int mo, int d, int h, int mi = 0) {
    // Fields that make no date turn into the default DateTime without an error, so the case tables
    // have to use real calendar dates.
    return DateTime::FromFields(y, mo, d, h, mi, 0, 0, DateTimeKind::Local).value_or(DateTime{});
  }

  // As a member of the derived class, the clock is built after the GameTest part and destroyed
  // before it.
  coretest::TestClock clock;
};

TEST_F(GameDataControllerTest, AFreshInstallAtTheFirstFrame) {
  GameDataController* c = Controller();
  EXPECT_EQ(GameDataController::Instance.Get(), c);
  EXPECT_EQ(PlayerPrefs::GetInt("check_date_time"), 1);
  EXPECT_EQ(Stored("timer_free_gift"), DateTime::Now());
  // The default of -1 tells a stored value from a missing key. It matters most on the next line,
  // where the expected 0 would otherwise also be the answer for an entry that was not written.
  EXPECT_EQ(PlayerPrefs::GetInt("check_time_freegift", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("reset_start_pack", -1), 0);
  // Compares the raw text, which covers the kind of the date as well as its moment. The line after
  // it checks that Local survives the way back.
  EXPECT_EQ(PlayerPrefs::GetString("first_open_time"), DateTime::Now().ToBinaryText());
  EXPECT_EQ(Stored("first_open_time").Kind(), DateTimeKind::Local);
  // Nothing else was migrated or stamped.
  for (const char* key : {"start_date", "time_one_day", "time_win", "time", "start_starter_pack_timer"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  }

  // The main menu's first daily check stamps the first run and pays nothing.
  c->CheckTwoDay();
  // CheckTwoDay, not the first frame, is what marks the first run: the three dates below were
  // absent a moment ago and now hold the current time.
  EXPECT_EQ(c->GetPlayerStartFirst(), 1);
  for (const char* key : {"start_date", "time_one_day", "start_starter_pack_timer"}) {
    EXPECT_EQ(Stored(key), DateTime::Now()) << key;
  }
  EXPECT_EQ(GameData::GetCoin(), 0);
}

TEST_F(GameDataControllerTest, LivesAcrossScenesAndALaterCopyTakesOver) {
  engine.RegisterScene("Menu", [] {});
  engine.RegisterScene("Map", [] {});
  ASSERT_TRUE(LoadScene("Menu"));
  GameDataController* first = Controller();
  // The hour makes a second stamp visible: if the later controller wrote first_open_time again,
  // its text would differ from the one saved below.
  clock.Advance(hours(1));
  ASSERT_TRUE(LoadScene("Map"));
  // The controller was made while Menu was loaded, so still finding it here means its object
  // outlived the scene change.
  EXPECT_EQ(GameDataController::Instance.Get(), first);
  const std::string firstOpen = PlayerPrefs::GetString("first_open_time");

  GameDataController* second = Controller();
  EXPECT_EQ(GameDataController::Instance.Get(), second);
  // Taking over replaces Instance only. The earlier object stays active, so code holding a pointer
  // to it still has a live controller.
  EXPECT_TRUE(first->gameObject()->activeInHierarchy());
  EXPECT_EQ(PlayerPrefs::GetString("first_open_time"), firstOpen);  // stamped once
}

TEST_F(GameDataControllerTest, DatesAreStoredAsNumericTextAndUnreadableOnesReadAsTheDefault) {
  GameDataController* c = Controller();
  clock.Zone(hours(2));
  // The date is set after the zone because the fields are local: 02:00 in a zone two hours ahead
  // of UTC is midnight UTC, the moment the number below is built from.
  clock.Local(2026, 1, 1, 2, 0, 0);  // 00:00 UTC
  c->SetTimeWinLevel(DateTime::Now());
  // The UTC moment is 639028224000000000 ticks. The local kind sets the top bit, and read as a
  // signed number that is 639028224000000000 - 9223372036854775808, the negative value expected
  // here.
  EXPECT_EQ(PlayerPrefs::GetString("time_win"), "-8584343812854775808");

  const DateTime fallback = LocalDate(2020, 1, 1, 0);
  PlayerPrefs::SetString("time_win", "yesterday");
  // Text that cannot be read and empty text both give the caller's fallback. GetTimeWinLevel
  // brings its own fallback, the current time, as the last line of this group shows.
  EXPECT_EQ(c->GetDateTime("time_win", fallback), fallback);
  PlayerPrefs::SetString("time_win", "");
  EXPECT_EQ(c->GetDateTime("time_win", fallback), fallback);
  EXPECT_EQ(c->GetTimeWinLevel(), DateTime::Now());

  // One row for each stored date: the key, and the setter and getter that must both use it. A pair
  // that shared a wrong key would still round-trip, which is why the key is checked on its own.
  struct Pair {
    const char* key;
    std::function<void(const DateTime&)> set;
    std::function<DateTime()> get;
  };
  const std::vector<Pair> pairs = {
      {"start_date", [c](const DateTime& d) { c->SetStartTime(d); }, [c] { return c->GetStartTime(); }},
      {"time_one_day", [c](const DateTime& d) { c->SetTimeOneDay(d); }, [c] { return c->GetTimeOneDay(); }},
      {"start_starter_pack_timer", [c](const DateTime& d) { c->SetStartTimeStarterPack(d); },
       [c] { return c->GetStartTimeStarterPack(); }},
      {"timer_starter_pack", [c](const DateTime& d) { c->SetTimeStarterPack(d); },
       [c] { return c->GetTimeStarterPack(); }},
      {"time", [c](const DateTime& d) { c->SetTimeDaily(d); }, [c] { return c->GetTimeDaily(); }},
      {"timer_free_gift", [c](const DateTime& d) { c->SetTimeFreeGift(d); }, [c] { return c->GetTimeFreeGift(); }},
      {"last_end_time", [c](const DateTime& d) { c->SetLastEndTimeFreeGift(d); },
       [c] { return c->GetLastEndTimeFreeGift(); }},
      {"time_win", [c](const DateTime& d) { c->SetTimeWinLevel(d); }, [c] { return c->GetTimeWinLevel(); }},
      {"last_lucky_spin", [c](const DateTime& d) { c->SetTimeLastLucky(d); }, [c] { return c->GetTimeLastLucky(); }},
      {"last_xmas_timer", [c](const DateTime& d) { c->SetTimePackXmas(d); }, [c] { return c->GetTimePackXmas(); }},
  };
  // A date well before the held clock. A getter that missed its entry would answer with some
  // default, such as the current time, and could not match this by accident.
  const DateTime date = LocalDate(2025, 12, 24, 18, 30);
  for (const Pair& p : pairs) {
    // The stored text is checked before the getter, so a failure shows whether writing or reading
    // went wrong.
    p.set(date);
    EXPECT_EQ(PlayerPrefs::GetString(p.key), date.ToBinaryText()) << p.key;
    EXPECT_EQ(p.get(), date) << p.key;
  }
}

TEST_F(GameDataControllerTest, TheVipDayMarkDefaultsToTheClockThatResistsDeviceChanges) {
  GameDataController* c = Controller();
  // Pins the resisting clock to the present moment before the device clock moves, so the two are
  // apart by the time the getters are asked.
  coretest::TestClock::Trusted(clock.UtcNow());
  clock.Advance(hours(30));  // the device clock set forward by the player
  // No start_date has been stored, because CheckTwoDay was not called, so this reads the default.
  // GetTimeOneDay below has no entry either, but falls back to the device clock.
  EXPECT_EQ(c->GetStartTime(), DateTime::TrustedNow());
  EXPECT_NE(c->GetStartTime(), DateTime::Now());
  EXPECT_EQ(c->GetTimeOneDay(), DateTime::Now());
}

TEST_F(GameDataControllerTest, OlderDateTextsAreConvertedOnce) {
  const DateTime now = DateTime::Now();
  // Built without a kind, like the texts it stands for: they name no zone, so the converted dates
  // must carry the Unspecified kind.
  const DateTime old = DateTime::FromFields(2026, 3, 1, 9, 7, 3).value();  // no zone
  struct Case {
    const char* key;
    std::string text;
    std::string expected;
  };
  // The slashed form is month first: 3/1/2026 is 1 March. Text that fits no form becomes the
  // current time, while an empty entry stays empty rather than turning into a date.
  const std::vector<Case> cases = {
      {"time_win", "3/1/2026 9:07:03 AM", old.ToBinaryText()},
      {"start_date", "2026-03-01 09:07:03", old.ToBinaryText()},
      {"time", "garbage", now.ToBinaryText()},
      {"first_open_time", now.ToBinaryText(), now.ToBinaryText()},  // already numeric: kept
      {"last_end_time", "", ""},
  };
  // The texts must be in place before Controller(), since the conversion runs at the first frame
  // and is then marked as done for this install.
  for (const Case& c : cases) PlayerPrefs::SetString(c.key, c.text);
  PlayerPrefs::SetString("last_lucky_spin", "3/1/2026 9:07:03 AM");  // not a migrated key
  Controller();
  for (const Case& c : cases) EXPECT_EQ(PlayerPrefs::GetString(c.key), c.expected) << c.key;
  EXPECT_EQ(PlayerPrefs::GetString("last_lucky_spin"), "3/1/2026 9:07:03 AM");
  EXPECT_EQ(Stored("time_win").Kind(), DateTimeKind::Unspecified);

  // Once per install: a second start leaves an old text alone.
  PlayerPrefs::SetString("time_win", "3/2/2026 9:07:03 AM");
  Controller();
  EXPECT_EQ(PlayerPrefs::GetString("time_win"), "3/2/2026 9:07:03 AM");
}

TEST_F(GameDataControllerTest, CalendarDayTestCountsDaysBetweenMidnights) {
  GameDataController* c = Controller();
  // day is the number of days asked for. What counts is midnights between the two dates, not
  // elapsed hours.
  struct Case {
    const char* name;
    DateTime old, now;
    int day;
    bool expected;
  };
  // 23:00 to 00:30 is only ninety minutes but crosses one midnight, so it passes, while 00:00 to
  // 23:59 crosses none and fails. Two midnights satisfy a request for two but not for three, and a
  // date later than now gives false.
  const std::vector<Case> cases = {
      {"same moment", LocalDate(2026, 3, 5, 12), LocalDate(2026, 3, 5, 12), 1, false},
      {"same day", LocalDate(2026, 3, 5, 0), LocalDate(2026, 3, 5, 23, 59), 1, false},
      {"23:00 to 00:30", LocalDate(2026, 3, 4, 23), LocalDate(2026, 3, 5, 0, 30), 1, true},
      {"23:59 to 00:01", LocalDate(2026, 3, 4, 23, 59), LocalDate(2026, 3, 5, 0, 1), 1, true},
      {"two days, asked for two", LocalDate(2026, 3, 3, 23), LocalDate(2026, 3, 5, 0), 2, true},
      {"two days, asked for three", LocalDate(2026, 3, 3, 23), LocalDate(2026, 3, 5, 0), 3, false},
      {"later than now", LocalDate(2026, 3, 6, 1), LocalDate(2026, 3, 5, 1), 1, false},
      {"across a month", LocalDate(2026, 2, 28, 22), LocalDate(2026, 3, 1, 1), 1, true},
  };
  // The mark is four days old, so a check that wrongly refreshed it would leave a different text
  // behind.
  c->SetTimeOneDay(LocalDate(2026, 3, 1, 8));
  const std::string mark = PlayerPrefs::GetString("time_one_day");
  for (const Case& k : cases) EXPECT_EQ(c->CheckOneDayTime(k.old, k.now, k.day), k.expected) << k.name;
  // Asking moves no day mark: only the free-gift popup's own reset does.
  EXPECT_EQ(PlayerPrefs::GetString("time_one_day"), mark);
}

TEST_F(GameDataControllerTest, TheFreeGiftPopupResetsOnANewDayAndMovesItsOwnMark) {
  GameDataController* c = Controller();
  // Two minutes pass between 23:59 and 00:01, yet the date changes, and that is enough for the
  // reset.
  clock.Local(2026, 3, 5, 23, 59);
  c->SetTimeOneDay(DateTime::Now());
  c->SetCanShowPopupFreeGift(1);
  clock.Local(2026, 3, 6, 0, 1);
  c->ResetPopupFreeGift();
  EXPECT_EQ(c->GetCanShowPopupFreeGift(), 0);
  // The reset moves the mark to the present as well as clearing the flag. Without that, the next
  // call on the same day would clear the flag again.
  EXPECT_EQ(c->GetTimeOneDay(), DateTime::Now());

  c->SetCanShowPopupFreeGift(1);
  // Nearly 23 hours after the mark but on the same date, so the flag stays set.
  clock.Local(2026, 3, 6, 23, 0);
  c->ResetPopupFreeGift();  // same day
  EXPECT_EQ(c->GetCanShowPopupFreeGift(), 1);

  // The VIP and starter-pack resets leave the free gift's mark where it is.
  const std::string mark = PlayerPrefs::GetString("time_one_day");
  c->SetStartTime(LocalDate(2026, 3, 1, 8));
  c->SetTimeStarterPack(LocalDate(2026, 3, 1, 8));
  c->SetCanShowPopupVIP(1);
  c->SetCanShowPopupStarterPack(1);
  c->ResetPopupVIP();
  c->ResetPopupStarterPack();
  EXPECT_EQ(c->GetCanShowPopupVIP(), 0);
  EXPECT_EQ(c->GetCanShowPopupStarterPack(), 0);
  EXPECT_THAT(Logged(engine::LogLevel::Info), Contains("one day starter"));
  EXPECT_EQ(PlayerPrefs::GetString("time_one_day"), mark);
}

TEST_F(GameDataControllerTest, ALocalMarkReadAfterATimeZoneChangeKeepsItsMoment) {
  GameDataController* c = Controller();
  // 23:30 in this zone is 22:30 UTC. The mark is stored as that moment, and the hours expected
  // below follow from it.
  clock.Zone(hours(1));
  clock.Local(2026, 3, 5, 23, 30);
  c->SetTimeDaily(DateTime::Now());

  // Flying two hours east: the same moment is 01:30 on the 6th, and so is now.
  clock.Zone(hours(3));
  EXPECT_EQ(c->GetTimeDaily().Day(), 6);
  EXPECT_EQ(c->GetTimeDaily().Hour(), 1);
  // Mark and clock both read 01:30 on the 6th here. Comparing the old local date, the 5th, with
  // the new one would wrongly report a new day.
  EXPECT_FALSE(c->CheckTimeOneDay());

  // Flying west instead, an hour later: 22:30 on the 5th, still the same day.
  clock.Advance(hours(1));
  clock.Zone(hours(-1));
  // The mark is still 22:30 UTC, which is 21:30 one hour west of UTC. So the check above, which
  // answered false, also left it where it was.
  EXPECT_EQ(c->GetTimeDaily().Hour(), 21);
  EXPECT_FALSE(c->CheckTimeOneDay());
  clock.Advance(hours(2));  // 00:30 on the 6th in the new zone
  EXPECT_TRUE(c->CheckTimeOneDay());
  // A positive answer moves the mark to now, so asking is not free of effects: a second call on
  // the same day would not report a new day again.
  EXPECT_EQ(c->GetTimeDaily(), DateTime::Now());
}

TEST_F(GameDataControllerTest, TheDailyCalendarRestartsAfterTheSeventhDay) {
  GameDataController* c = Controller();
  // The last three fields are expectations. nextDayHours is counted from noon, so 13 lands at
  // 01:00 on the next day and 11 at 23:00 on the same one.
  struct Case {
    const char* name;
    int dayReward;
    int nextDayHours;
    bool reset;
    int dayRewardAfter;
    int claimedAfter;
  };
  // A new day clears the claims and the day count only after the seventh day. On day 3 just the
  // received-today flag is cleared, and the claims stay.
  const std::vector<Case> cases = {
      {"all seven claimed, next day", 7, 13, true, 0, 0},
      {"day 3, next day", 3, 13, true, 3, 1},
      {"same day", 7, 11, false, 7, 1},
  };
  for (const Case& k : cases) {
    // The clock goes back to noon for each case because the case before it moved it on.
    clock.Local(2026, 3, 5, 12, 0);
    c->SetTimeDaily(DateTime::Now());
    c->SetCountDay(k.dayReward);
    c->SetCheckReciveNow(1);
    for (int day = 0; day <= 6; ++day) c->SetRecivedDailyReward(day, 1);
    clock.Advance(hours(k.nextDayHours));
    EXPECT_EQ(c->ResetDaily(), k.reset) << k.name;
    EXPECT_EQ(c->GetCountDay(), k.dayRewardAfter) << k.name;
    EXPECT_EQ(c->GetCheckReciveNow(), k.reset ? 0 : 1) << k.name;
    for (int day = 0; day <= 6; ++day) EXPECT_EQ(c->GetRecivedDailyReward(day), k.claimedAfter) << k.name << day;
  }
  // The last case resets nothing, so its values are still stored. They are read here by raw key to
  // fix the names under which days 0 to 6 and the count are kept.
  EXPECT_EQ(PlayerPrefs::GetInt("day6"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("day_reward"), 7);
}

TEST_F(GameDataControllerTest, VipCoinsComeOncePerCalendarDay) {
  GameDataController* c = Controller();
  c->CheckTwoDay();  // first run
  c->SetPlayerVIP(1);

  // The first run stamped start_date with today, so becoming a VIP on the same day pays nothing
  // yet.
  c->CheckTwoDay();
  EXPECT_EQ(GameData::GetCoin(), 0);  // same day as the stamp
  // Only five minutes into the 6th, and twelve hours after the stamp: the new date decides, not a
  // full day of waiting.
  clock.Local(2026, 3, 6, 0, 5);
  c->CheckTwoDay();
  EXPECT_EQ(GameData::GetCoin(), 10000);
  EXPECT_THAT(Logged(engine::LogLevel::Info), Contains("fff get VIP Daily"));
  clock.Local(2026, 3, 6, 22, 0);
  c->CheckTwoDay();
  EXPECT_EQ(GameData::GetCoin(), 10000);

  // The player sets the device clock back a day, then forward to the real day again.
  clock.Local(2026, 3, 5, 22, 0);
  c->CheckTwoDay();
  clock.Local(2026, 3, 6, 23, 0);
  c->CheckTwoDay();
  EXPECT_EQ(GameData::GetCoin(), 10000);
  // Two dates after the last payment, but one call pays 10000 once: the skipped 7th is not made
  // up.
  clock.Local(2026, 3, 8, 9, 0);
  c->CheckTwoDay();
  EXPECT_EQ(GameData::GetCoin(), 20000);
  EXPECT_EQ(Stored("start_date"), DateTime::Now());
}

TEST_F(GameDataControllerTest, ANewDayClearsTheVipPopupFlagForANonVipPlayer) {
  GameDataController* c = Controller();
  c->CheckTwoDay();
  // Two flags are involved, the stored one and the static one in GameData. Both are raised so that
  // the new day has to clear both.
  c->SetCanShowPopupVIP(1);  // the offer was closed today
  GameData::canShowPopupVIP = true;
  clock.Local(2026, 3, 6, 9, 0);
  c->CheckTwoDay();
  EXPECT_EQ(c->GetCanShowPopupVIP(), 0);  // may be offered again today
  EXPECT_FALSE(GameData::canShowPopupVIP);
  // The same daily check pays coins to a VIP player. Here it only frees the offer.
  EXPECT_EQ(GameData::GetCoin(), 0);
}

TEST_F(GameDataControllerTest, TheFreeGiftDayFlagHoldsUntilTheFreeGiftHasReset) {
  GameDataController* c = Controller();  // fresh: the timer is stamped, the flag 1
  ASSERT_EQ(GameDataController::CheckResetTimeFreeGift(), 1);
  const DateTime installed = c->GetTimeFreeGift();

  clock.Local(2026, 3, 6, 8, 0);
  // ResetAll lowers the flag but does not touch the timer. The old timer is what lets later calls
  // see that the gift has not been reset yet.
  c->ResetAll();  // the first start of a new day
  EXPECT_EQ(GameDataController::CheckResetTimeFreeGift(), 0);
  EXPECT_EQ(c->GetTimeFreeGift(), installed);
  clock.Advance(hours(2));
  c->ResetAll();  // a scene change before the free gift was opened
  EXPECT_EQ(GameDataController::CheckResetTimeFreeGift(), 0);

  // The free gift resets its slots: timer now, flag 1; later starts that day keep it.
  c->SetTimeFreeGift(DateTime::Now());
  GameDataController::SetCheckResetTimeFreeGift(1);
  clock.Advance(hours(2));
  c->ResetAll();
  EXPECT_EQ(GameDataController::CheckResetTimeFreeGift(), 1);

  // A timer ahead of today (the clock was set forward and back) is pulled back to now.
  c->SetTimeFreeGift(LocalDate(2026, 3, 20, 8));
  c->ResetAll();
  EXPECT_EQ(c->GetTimeFreeGift(), DateTime::Now());
  EXPECT_EQ(GameDataController::CheckResetTimeFreeGift(), 1);
}

TEST_F(GameDataControllerTest, StarterPackTimerAheadOfNowIsFlagged) {
  GameDataController* c = Controller();
  struct Case {
    const char* name;
    std::chrono::seconds offset;  // timer minus now
    int flag;
  };
  // Taken as now minus timer, two hours ahead gives an hour part of -2 and one second ahead a
  // second part of -1, and both are flagged. A full day ahead gives -1 day with the smaller parts
  // at zero, which is not.
  const std::vector<Case> cases = {
      {"two hours ahead", hours(2), 1},       {"a second ahead", std::chrono::seconds(1), 1},
      {"a day behind", -hours(24), 0},        {"now", std::chrono::seconds(0), 0},
      {"exactly a day ahead", hours(24), 0},  // only the day part is negative
  };
  for (const Case& k : cases) {
    // The offset is added in ticks, so whole seconds are multiplied by TicksPerSecond first. The
    // flag goes from 1 back to 0 along the table, so the call must write both values.
    c->SetTimeStarterPack(DateTime::Now().Add(TimeSpan{k.offset.count() * TimeSpan::TicksPerSecond}));
    c->ResetTimeHoursResetTimeStarterPack();
    EXPECT_EQ(c->GetCheckResetTimeStartPack(), k.flag) << k.name;
  }
}

TEST_F(GameDataControllerTest, PricesStepEveryTenUnlockedLevels) {
  GameDataController* c = Controller();
  struct Case {
    int unlocked;
    int mush, bomb, revive;
  };
  // The figures fit coin + (unlocked - 1) / 10 * 10 * indexIncreased in whole numbers. Level 25
  // gives two steps: 100 + 2 * 100 = 300 for the mushroom, 150 + 2 * 200 = 550 for the bomb and 50
  // + 2 * 50 = 150 for the revive. Level 10 is still in the first band.
  const std::vector<Case> cases = {{1, 100, 150, 50}, {10, 100, 150, 50}, {11, 200, 350, 100}, {25, 300, 550, 150}};
  for (const Case& k : cases) {
    // Written straight to the store because SetLevelUnlock adds to the entry instead of replacing
    // it.
    PlayerPrefs::SetInt("GameLevel", k.unlocked);
    c->SetPriceNew();
    EXPECT_EQ(GameData::coinBuyMush, k.mush) << k.unlocked;
    EXPECT_EQ(GameData::coinBuyBomb, k.bomb) << k.unlocked;
    EXPECT_EQ(GameData::coinBuyRevive, k.revive) << k.unlocked;
  }
  EXPECT_THAT(Logged(engine::LogLevel::Info), Contains(" item.revive.coin 50"));

  // A value the price table cannot give, so any write by the controller without a table would
  // show.
  GameData::coinBuyMush = 7;
  GameDataController* bare = Controller(false);
  bare->SetPriceNew();
  EXPECT_EQ(GameData::coinBuyMush, 7);  // no table: the prices stay unset
}

TEST_F(GameDataControllerTest, IntEntriesUseTheirKeysAndDefaults) {
  GameDataController* c = Controller();
  // Read before anything is stored: the slot count starts at 1, and the table below makes the same
  // exception for it.
  EXPECT_EQ(c->GetSlotSpin(), 1);
  struct Case {
    const char* key;
    std::function<void()> write;
    std::function<int()> read;
    int expected;
  };
  // Some setters replace and others add: count_spin ends at 2 + 3 = 5 and StarTotal at 3 + 2 = 5.
  // Keys with a number or series join it directly to the prefix, so level 12 becomes
  // can_show_hidden12.
  const std::vector<Case> cases = {
      {"player_VIP", [c] { c->SetPlayerVIP(1); }, [c] { return c->GetPlayerVIP(); }, 1},
      {"revive_vip_once_level", [c] { c->SetCountReiveVIPOnceLevel(1); },
       [c] { return c->GetCountReiveVIPOnceLevel(); }, 1},
      {"remove_ads", [c] { c->SetRemoveAds(0); }, [c] { return c->GetRemoveAds(); }, 1},  // always marks removed
      {"starter_packisNoel", [c] { c->SetStarterPack(1, "isNoel"); }, [c] { return c->GetStarterPack("isNoel"); }, 1},
      {"count_die_starter", [c] { c->SetCountDieShowStarerPack(4); },
       [c] { return c->GetCountDieShowStarerPack(); }, 4},
      {"count_watch_free_gift5", [c] { c->SetCountWatchFreeGift(5, 2); },
       [c] { return c->GetCountWatchFreeGift(5); }, 2},
      {"free_gift_out", [c] { c->SetReciveFreeGiftOut(3); }, [c] { return c->GetReciveFreeGiftOut(); }, 3},
      {"day3", [c] { c->SetRecivedDailyReward(3, 1); }, [c] { return c->GetRecivedDailyReward(3); }, 1},
      {"new_player", [c] { c->SetNewPlayer(1); }, [c] { return c->GetNewPlayer(); }, 1},
      {"count_slot", [c] { c->SetSlotSpin(4); }, [c] { return c->GetSlotSpin(); }, 4},
      {"count_spin", [c] { c->SetCountSpin(2); c->SetCountSpin(3); }, [c] { return c->GetCountSpin(); }, 5},
      {"can_show_hidden12", [c] { c->AddCountDieShowHidden(12, 1); c->AddCountDieShowHidden(12, 1); },
       [c] { return c->GetCountDieShowHidden(12); }, 2},
      {"StarTotal", [c] { c->SetStar(3); c->SetStar(2); }, [c] { return c->GetStar(); }, 5},
      {"CoinsX2", [c] { c->SetCoinsWatchX2(100); c->SetCoinsWatchX2(100); }, [c] { return c->GetCoinsWatchX2(); }, 200},
      {"ios_ask_notification", [c] { c->SetIosAskNotification(true); }, [c] { return c->IosAskNotification(); }, 1},
  };
  for (const Case& k : cases) {
    // The default has to be read before write() runs. Comparing with a std::string compares the
    // text of the key, not the address of the literal.
    EXPECT_EQ(k.read(), k.key == std::string("count_slot") ? 1 : 0) << k.key << " before";
    k.write();
    EXPECT_EQ(PlayerPrefs::GetInt(k.key, -99), k.expected) << k.key;
    EXPECT_EQ(k.read(), k.expected) << k.key;
  }
  PlayerPrefs::SetInt("ios_ask_notification", 5);
  EXPECT_TRUE(c->IosAskNotification());  // any non-zero value

  c->SetCountDieShowStarerPack(4);
  // The reset of this count depends on the daily mark, so the mark is set to now first. The same
  // day keeps the 4, and 24 hours later the date has changed and the count drops to 0.
  c->SetTimeDaily(DateTime::Now());
  c->ResetCountDieShow();
  EXPECT_EQ(c->GetCountDieShowStarerPack(), 4);
  clock.Advance(hours(24));
  c->ResetCountDieShow();
  EXPECT_EQ(c->GetCountDieShowStarerPack(), 0);
}

TEST_F(GameDataControllerTest, TheItemTableLoadsFromSceneData) {
  engine::GameObject* go = MakeObject("Shop");
  ItemInfo* items = Add<ItemInfo>(go);
  // Fields are left out on purpose: a record without a price and a table without itemFlower load
  // without an error, and the fields left out read as their defaults.
  const nlohmann::json data = nlohmann::json::parse(R"({
    "lstItem": [{"id": 0, "name": "coin", "score": 200, "coin": 1}, {"id": 1, "name": "mush"},
                {"id": 2, "name": "diamond", "score": 1000}],
    "itemMush": {"id": 5, "coin": 100, "indexIncreased": 10},
    "revive": {"coin": 50, "indexIncreased": 5}
  })");
  engine::LoadContext ctx("inline");
  engine::ReadFields(*items, data, ctx, "ItemInfo");
  EXPECT_EQ(ctx.ErrorCount(), 0);
  ASSERT_EQ(items->lstItem.size(), 3u);
  EXPECT_EQ(items->lstItem[0].score, 200);
  EXPECT_EQ(items->lstItem[2].name, "diamond");
  EXPECT_EQ(items->itemMush.indexIncreased, 10);
  EXPECT_EQ(items->revive.coin, 50);
  EXPECT_EQ(items->itemFlower.coin, 0);

  engine::LoadContext bad("inline");
  // The misspelt field name coins is an error rather than being ignored. It is counted, and the
  // record loaded earlier keeps its price of 50.
  engine::ReadFields(*items, nlohmann::json::parse(R"({"revive": {"coins": 9}})"), bad, "ItemInfo");
  EXPECT_EQ(bad.ErrorCount(), 1);
  EXPECT_EQ(items->revive.coin, 50);  // a bad record leaves the old one
}

}  // namespace
