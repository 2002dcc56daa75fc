// The saved progress of GameData: keys, defaults, the adding and keep-the-best setters, the star
// total and world thresholds, and the two at-sign dates.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/core/CoreTestClock.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/support/TestGame.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using engine::PlayerPrefs;
using G = GameData;
using GameDataProgressTest = support::GameTest;

namespace {

TEST_F(GameDataProgressTest, AFreshInstallReadsTheDefaults) {
  // Every reader is wrapped to return float so that counts, volumes and yes/no answers fit one
  // table. A bool reads as 0 or 1.
  struct Case {
    const char* name;
    std::function<float()> read;
    float expected;
  };
  // A level that was never finished has -1 stars, which keeps it apart from one finished with 0.
  // The unlocked level starts at 1 in both series.
  const std::vector<Case> cases = {
      {"coins", [] { return G::GetCoin(); }, 0},
      {"unlocked level", [] { return G::GetLevelUnlock(""); }, 1},
      {"unlocked Christmas level", [] { return G::GetLevelUnlock("isNoel"); }, 1},
      {"stars of level 1", [] { return G::LevelStars(1); }, -1},
      {"stars of level 80", [] { return G::LevelStars(80); }, -1},
      {"best score", [] { return G::GetHighScore(3); }, 0},
      {"world opened", [] { return G::GetLevelUnlockWorld(21); }, 0},
      {"first-clear reward", [] { return G::GetSaveReward(4, "isNoel"); }, 0},
      {"mushrooms", [] { return G::GetTotalItem(false); }, 0},
      {"fire flowers", [] { return G::GetTotalItem(true); }, 0},
      {"spare bombs", [] { return G::totalBullet(); }, 0},
      {"free spin", [] { return G::hasFreeSpin(); }, 0},
      {"music volume", [] { return G::GetSound(true); }, 0.5f},
      {"effects volume", [] { return G::GetSound(false); }, 0.5f},
      {"Christmas pack total", [] { return G::TotalReward(); }, 5},
      {"Christmas pack count", [] { return G::CountTotalReward(); }, 0},
      {"Christmas pack bought", [] { return G::BuyEvent(); }, 0},
      {"liked page", [] { return G::LikeFB(); }, 0},
      {"days since first run", [] { return G::GetTimeByDay(); }, 0},
      {"hours since first run", [] { return G::GetTimeByHours(); }, 0},
      {"days since the gift claim", [] { return G::GetTimeByDay_EventNoel(); }, 0},
      {"gift claimed", [] { return G::HasKeyNoelEvent(); }, 0},
      {"star total", [] { return G::TotalStarCurrent(); }, 0},
  };
  // Exact comparison is sound here because 0.5 and small whole numbers have exact float values.
  for (const Case& c : cases) EXPECT_EQ(c.read(), c.expected) << c.name;
}

TEST_F(GameDataProgressTest, SettersWriteTheStoredKeys) {
  struct Case {
    const char* name;
    std::function<void()> write;
    const char* key;
    int expected;
  };
  // The store starts empty, so an adding setter shows its argument unchanged. The unlocked level
  // is the exception: adding 1 to its default of 1 stores 2. Stars are filed under the bare level
  // number, so level 12 has the key "12".
  const std::vector<Case> cases = {
      {"coins", [] { G::SetCoin(7); }, "Coins", 7},
      {"unlocked level", [] { G::SetLevelUnlock(1, ""); }, "GameLevel", 2},
      {"unlocked Christmas level", [] { G::SetLevelUnlock(1, "isNoel"); }, "GameLevelisNoel", 2},
      {"stars", [] { G::SetLevelStars(12, 2); }, "12", 2},
      {"world opened", [] { G::SetLevelUnlockWorld(21, 1); }, "level_unlock_21", 1},
      {"first-clear reward", [] { G::SetSaveReward(1, 4, "isNoel"); }, "reward_saved4isNoel", 1},
      {"mushrooms", [] { G::SetPowerItem(2, false); }, "ITEM-POWER", 2},
      {"fire flowers", [] { G::SetPowerItem(3, true); }, "ITEM_BOMB", 3},
      {"spare bombs", [] { G::SetTotalBullet(9); }, "prefs_total_bullet", 9},
      {"free spin", [] { G::SetHasFreeSpin(true); }, "has_free_spin", 1},
      {"video coins", [] { G::SetCoinAddReward(50); }, "add_coins_ads", 50},
      {"Christmas pack bought", [] { G::SetBuyEvent(true); }, "buy_event_xmas", 1},
      {"Christmas pack count", [] { G::SetCountTotalReward(2); }, "count_reward_xmas", 2},
      {"Christmas pack total", [] { G::SetTotalReward(8); }, "total_reward_xmas", 8},
      {"liked page", [] { G::SetLikeFB(true); }, "like_fb", 1},
      {"joined group", [] { G::SetJoinFB(true); }, "join_fb", 1},
      {"first start reported", [] { G::SetStartFirstLevel(3, 1); }, "log_start_first_level3", 1},
      {"first pass reported", [] { G::SetPassFirstLevel(3, 1); }, "log_pass_first_level3", 1},
      {"scene visited", [] { G::SetStartScene("mapMenu", 1); }, "mapMenu", 1},
      {"bricks broken", [] { G::SetDestroyableBlock(1); }, "pElto-DestroyableBlock", 1},
      {"coins collected", [] { G::SetCoinCollected(4); }, "pElto-CoinCollect", 4},
      {"enemies killed", [] { G::SetEnemiesKilled(5); }, "pElto-KilledEnemies", 5},
      {"hidden blocks found", [] { G::SetHiddenFound(6); }, "pElto-FoundHiddenBlock", 6},
      {"total score", [] { G::SetTotalScore(700); }, "pElto-TotalScore", 700},
  };
  for (const Case& c : cases) {
    c.write();
    // -99 is no expected value in the table, so a setter that wrote to another key fails here
    // instead of matching a default.
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -99), c.expected) << c.name;
  }
  EXPECT_TRUE(G::JoinFB());
  EXPECT_EQ(G::GetStartScene("mapMenu"), 1);
  EXPECT_EQ(G::GetStartScene("mainMenu"), 0);
  G::SetHasFreeSpin(false);
  EXPECT_FALSE(G::hasFreeSpin());
  // The setter writes 1 for true, as the table shows. This puts in a value the setter does not
  // produce, to fix how the getter reads it.
  PlayerPrefs::SetInt("has_free_spin", 2);
  EXPECT_FALSE(G::hasFreeSpin());  // only 1 counts as true
}

TEST_F(GameDataProgressTest, AddingSettersAddAndHoldAtTheEdgesOfTheIntRange) {
  struct Case {
    const char* name;
    std::function<void(int)> add;
    std::function<int()> read;
  };
  // These are static methods, so their plain addresses fit std::function without an object.
  const std::vector<Case> cases = {
      {"coins", &G::SetCoin, &G::GetCoin},
      {"video coins", &G::SetCoinAddReward, &G::GetCoinAddReward},
      {"bricks broken", &G::SetDestroyableBlock, &G::GetDestroyableBlock},
      {"coins collected", &G::SetCoinCollected, &G::GetCoinCollected},
      {"enemies killed", &G::SetEnemiesKilled, &G::GetEnemiesKilled},
      {"hidden blocks found", &G::SetHiddenFound, &G::GetHiddenFound},
      {"total score", &G::SetTotalScore, &G::GetTotalScores},
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  for (const Case& c : cases) {
    c.add(20);
    c.add(22);
    EXPECT_EQ(c.read(), 42) << c.name;
    c.add(-50);
    EXPECT_EQ(c.read(), -8) << c.name;  // no lower bound: the caller checks before spending
    // From -8 the first addition gives 2147483639, which still fits. The second would pass the top
    // of the range and must stop there instead of wrapping to a negative balance.
    c.add(kMax);
    c.add(kMax);
    EXPECT_EQ(c.read(), kMax) << c.name;
  }
  // The unlocked level starts at 1, so one addition of the largest int is already enough to need
  // the same hold.
  G::SetLevelUnlock(kMax, "");
  EXPECT_EQ(G::GetLevelUnlock(""), kMax);
}

TEST_F(GameDataProgressTest, ItemCountsNeverGoBelowZero) {
  // Taking from an empty stock leaves 0, and 3 - 5 further down also gives 0. The setter accepts a
  // request larger than the stock without reporting it, so callers have to compare first.
  G::SetPowerItem(-1, false);
  EXPECT_EQ(G::GetTotalItem(false), 0);
  G::SetPowerItem(3, true);
  EXPECT_EQ(G::GetTotalItem(true), 3);
  G::SetPowerItem(-5, true);
  EXPECT_EQ(G::GetTotalItem(true), 0);
  G::SetPowerItem(2, false);
  G::SetPowerItem(-1, false);
  EXPECT_EQ(G::GetTotalItem(false), 1);
  EXPECT_EQ(G::GetTotalItem(true), 0);  // the two kinds are separate
}

TEST_F(GameDataProgressTest, StarsAndScoresKeepTheBest) {
  G::SetLevelStars(5, 3);
  // A worse replay does not lower the stored 3, but the attempt is still logged with its own
  // value, as the log check below shows.
  G::SetLevelStars(5, 1);
  EXPECT_EQ(G::LevelStars(5), 3);
  // 0 is kept because it beats the -1 of a level never finished.
  G::SetLevelStars(6, 0);
  EXPECT_EQ(G::LevelStars(6), 0);  // finished with no star is not "never finished"
  EXPECT_THAT(Logged(engine::LogLevel::Info), Contains("level_ 5|1"));

  G::SetScore(1200.5f, 3);
  // The lower score is dropped. The better one, 1200.5, has an exact float value, so it can be
  // compared directly.
  G::SetScore(800.0f, 3);
  EXPECT_EQ(G::GetHighScore(3), 1200.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("MrRenko-Score-3"), 1200.5f);
}

TEST_F(GameDataProgressTest, UnlockedLevelsGrowPerSeries) {
  G::SetLevelUnlock(1, "isNoel");
  EXPECT_EQ(G::GetLevelUnlock("isNoel"), 2);
  EXPECT_EQ(G::GetLevelUnlock(""), 1);
  EXPECT_THAT(Logged(engine::LogLevel::Info), Contains("SetLevelUnlock 2"));

  // UnlockLevel sets a target instead of adding: 10 is below the stored 12 and changes nothing,
  // and 15 raises it.
  PlayerPrefs::SetInt("GameLevel", 12);
  G::UnlockLevel(10, "");
  EXPECT_EQ(G::GetLevelUnlock(""), 12);
  G::UnlockLevel(15, "");
  EXPECT_EQ(G::GetLevelUnlock(""), 15);
}

TEST_F(GameDataProgressTest, StarTotalCountsFinishedLevelsUpToOneBeyondTheUnlockedLevel) {
  G::SetLevelStars(1, 3);
  G::SetLevelStars(2, 2);
  G::SetLevelStars(3, 1);
  // With level 4 unlocked the sum runs to level 5. Levels 4 and 5 have no entry yet, and their -1
  // must not be taken off the total: 3 + 2 + 1 = 6.
  PlayerPrefs::SetInt("GameLevel", 4);
  EXPECT_EQ(G::TotalStarCurrent(), 6);
  G::SetLevelStars(5, 2);  // unlocked level + 1 still counts
  G::SetLevelStars(6, 3);  // beyond it does not
  EXPECT_EQ(G::TotalStarCurrent(), 8);

  // Level 20 needs 60 stars, and the 8 collected so far are not enough.
  EXPECT_FALSE(G::UnlockNewWorld(20));
  EXPECT_THAT(Logged(engine::LogLevel::Info), Contains("curStar 8starUnlock 60"));
  // One oversized entry replaces many finished levels. Level 6 unlocked brings level 7 into the
  // sum: 3 + 2 + 1 + 2 + 3 + 52 = 63, which reaches 60. Both writes are needed.
  PlayerPrefs::SetInt("7", 52);
  PlayerPrefs::SetInt("GameLevel", 6);
  EXPECT_TRUE(G::UnlockNewWorld(20));
}

TEST_F(GameDataProgressTest, WorldThresholdsFromTheBuiltInList) {
  struct Case {
    int level;
    int stars;
  };
  // The element is level / 20: 39 gives element 1 with 60 stars, 40 gives element 2 with 150.
  // Level 139 falls on element 6, the last one, and 140 would need element 7, so it holds at 390.
  // A negative level reads the first element.
  const std::vector<Case> cases = {{1, 30},   {19, 30},  {20, 60},  {39, 60},  {40, 150},
                                   {80, 270}, {139, 390}, {140, 390}, {-5, 30}};
  for (const Case& c : cases) EXPECT_EQ(G::GetStarCollectUnlock(c.level), c.stars) << c.level;
}

// Uses the services fixture because these cases need a remote configuration that can be served and
// fetched.
class GameDataRemoteListTest : public support::ServicesTest {};

TEST_F(GameDataRemoteListTest, AFetchedListThatFallsShortOrIsMalformedFallsBackToTheBuiltInList) {
  struct Case {
    const char* list;
    int level;
    int stars;
  };
  // The element index is level / 20 here too. Level 45 needs element 2, so "10,20" is too short
  // and the built-in 150 answers. Level 150 needs element 7, which only the eight-element fetched
  // list has.
  const std::vector<Case> cases = {
      {"10,20", 25, 20},            // the fetched list answers
      {"10, 20 ,30", 45, 30},       // spaces around numbers are fine
      {"10,20", 45, 150},           // too short: the built-in element
      {"10,abc,30", 25, 60},        // not a number
      {"10,,30", 25, 60},           // empty element
      {"10,20,30,40,50,60,70,80", 150, 80},  // longer than the built-in list
  };
  ServeRemote(R"({"star_collected_unlock_map": "10,20"})");
  StartRemoteConfig();
  for (const Case& c : cases) {
    // The server's next answer, fetched and activated as the service does it.
    ServeRemote(std::string(R"({"star_collected_unlock_map": ")") + c.list + "\"}");
    // Fetching alone does not change what GetString returns. The new values count once they are
    // activated, so that is done in the fetch callback.
    sdk::RemoteConfig::FetchAsync(std::chrono::seconds(0),
                                  [](sdk::FetchStatus) { sdk::RemoteConfig::ActivateAsync(); });
    // The answer arrives over later frames, so the test runs frames until the new list is
    // readable. Going on without it would check the list of the case before, hence the assertion
    // that ends the test.
    ASSERT_TRUE(FramesUntil([&c] { return RemoteConfigManager::GetString("star_collected_unlock_map") == c.list; }))
        << c.list;
    EXPECT_EQ(G::GetStarCollectUnlock(c.level), c.stars) << '"' << c.list << "\" level " << c.level;
  }
  EXPECT_THAT(Logged(engine::LogLevel::Warning), Contains(HasSubstr("star_collected_unlock_map \"10,abc,30\"")));
}

TEST_F(GameDataProgressTest, VolumesAreSavedTogether) {
  // The first argument goes with GetSound(true) and the key Pelto2.Sound, the second with
  // GetSound(false) and Pelto2.Music. Two different values are needed to notice a swap.
  G::SaveSound(0.2f, 0.9f);
  EXPECT_EQ(G::GetSound(true), 0.2f);
  EXPECT_EQ(G::GetSound(false), 0.9f);
  EXPECT_EQ(PlayerPrefs::GetFloat("Pelto2.Sound"), 0.2f);
  EXPECT_EQ(PlayerPrefs::GetFloat("Pelto2.Music"), 0.9f);
}

TEST_F(GameDataProgressTest, TheFirstRunIsStampedOnceAndCountedInWholeUnits) {
  coretest::TestClock clock;
  clock.Zone(std::chrono::hours(1));
  clock.Local(2026, 3, 5, 9, 7, 3);
  G::CheckFirstTime();
  // The parts are year, month, day, hour, minute and second in local time, joined by at-signs and
  // without leading zeros. A reader must split the text, not cut it at fixed positions.
  EXPECT_EQ(PlayerPrefs::GetString("pelto.land.voyage2_KEY_FIRST_TIME_INSTALL_APP"), "2026@3@5@9@7@3");

  clock.Advance(std::chrono::hours(3 * 24 + 20));
  G::CheckFirstTime();  // a later run leaves the first date alone
  EXPECT_EQ(PlayerPrefs::GetString("pelto.land.voyage2_KEY_FIRST_TIME_INSTALL_APP"), "2026@3@5@9@7@3");
  // Three days and 20 hours make 92 hours. Both counts drop the unfinished unit, so the days stay
  // at 3.
  EXPECT_EQ(G::GetTimeByDay(), 3);
  EXPECT_EQ(G::GetTimeByHours(), 92);

  EXPECT_FALSE(G::HasKeyNoelEvent());
  G::SetClaim();
  EXPECT_TRUE(G::HasKeyNoelEvent());
  // 92 hours after 09:07:03 on the 5th is 05:07:03 on the 9th, so in this text 9 is the day and 5
  // the hour.
  EXPECT_EQ(PlayerPrefs::GetString("pelto.land.voyage2_KEY_CLAIM_GIFT"), "2026@3@9@5@7@3");
  clock.Advance(std::chrono::hours(47));
  EXPECT_EQ(G::GetTimeByDay_EventNoel(), 1);

  // A clock set back before the stamp: negative, truncated toward zero.
  clock.Local(2026, 3, 4, 21, 0, 0);
  // From 09:07:03 on the 5th back to 21:00 on the 4th is -12 h 7 min 3 s. Cutting toward zero
  // gives -12 hours and 0 days, where rounding down would give -13 and -1.
  EXPECT_EQ(G::GetTimeByHours(), -12);
  EXPECT_EQ(G::GetTimeByDay(), 0);
}

TEST_F(GameDataProgressTest, TheLocaleDateCountsWholeSecondsSinceIt) {
  coretest::TestClock clock;
  clock.Local(2026, 3, 5, 23, 59, 30);
  EXPECT_EQ(G::GetDateValue(), 0);  // no date yet: now
  G::SetDate();
  // Month first, with a twelve-hour clock: 23:59:30 is stored as 11:59:30 PM.
  EXPECT_EQ(PlayerPrefs::GetString("PELTO_DATE_KEY"), "3/5/2026 11:59:30 PM");
  clock.Advance(std::chrono::seconds(90));
  // The ninety seconds run past midnight to 00:01:00 on the next day, so the count has to use the
  // full date and not just the time of day.
  EXPECT_EQ(G::GetDateValue(), 90);
  PlayerPrefs::SetString("PELTO_DATE_KEY", "not a date");
  // An unreadable text is treated like a missing one: the date counts as now, and no time has
  // passed.
  EXPECT_EQ(G::GetDateValue(), 0);
}

}  // namespace
