// The world map as it ships: pages of level buttons with locks and stars, the stars-needed
// notice, the power-up carry rule of a level start, world unlocking by stars, and the mission
// table reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/LoadingScene.h"
#include "screens/MapScroll.h"
#include "platform/engine/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/support/TestGame.h"
#include "tests/world/PlaySceneFixture.h"
#include "world/GameLevel.h"
#include "world/LevelLoadController.h"

namespace {

using worldtest::Ref;

// Stores progress through GameData, loads the mapMenu scene and reads back what its buttons, texts
// and notices show. Scene tests call Progress before OpenMap, because the map is built from the
// stored progress, and then act through the map pointer that OpenMap sets. The carry rule and the
// world unlocking run without the scene, on a MapScroll or a LevelLoadController put on a bare
// object. The mission table tests at the end do without this fixture and feed text straight to
// ReadMission.
class WorldMapTest : public support::GameTest {
 protected:
  WorldMapTest() {
    app::RegisterGameComponents();
    app::RegisterGameScenes(BRUMO_ASSETS_DIR);
    // Both scenes get a builder that makes one marker object, so a level start can be checked by
    // the active scene's name without building a level.
    engine.RegisterScene("MainPlay", [this] { MakeObject("PlayMarker"); });
    engine.RegisterScene("mainMenu", [this] { MakeObject("MenuMarker"); });
  }
  // `stars` on each of the first levels, up to `unlocked` opened.
  void Progress(int unlocked, const std::vector<int>& stars) {
    GameData::UnlockLevel(unlocked, "");
    // Index 0 is level 1. A stored 0 differs from a level left out of the list: with {3, 0} and
    // three open levels, level 2 shows three unlit stars and level 3 shows none.
    for (std::size_t i = 0; i < stars.size(); ++i) GameData::SetLevelStars(static_cast<int>(i) + 1, stars[i]);
  }
  // The loader is made before the scene load and kept across it, so a test that opens the map
  // again must destroy the "Loader" object first. A failed ASSERT leaves this helper but not the
  // calling test, which would go on with map still null.
  void OpenMap() {
    LoadingScene* loader = Add<LoadingScene>(MakeObject("Loader"));
    loader->gCanvasLoading = "Prefabs/UI/CanvasLoading";
    engine::Component::DontDestroyOnLoad(loader->gameObject());
    ASSERT_TRUE(LoadScene("mapMenu"));
    Step();
    map = engine.FindObjectOfType<MapScroll>();
    ASSERT_NE(map, nullptr);
  }
  // Null means that no button for this level was found, which is how tests tell that a page has
  // not been built yet.
  GameLevel* Button(int level) {
    for (GameLevel* b : engine.FindObjectsOfType<GameLevel>()) {
      if (b->levelIndex == level) return b;
    }
    return nullptr;
  }
  // Uses activeInHierarchy, so an object under a hidden parent counts as hidden, and so does a
  // path that finds nothing.
  bool Shown(const char* path) {
    engine::GameObject* g = engine.Find(path);
    return g && g->activeInHierarchy();
  }
  // minLevel must be in place before the page starts up, because its unlock check depends on which
  // levels it holds; the batch keeps creation and assignment together for that.
  LevelLoadController* Page(int minLevel) {
    engine.BeginBatch();
    LevelLoadController* page = Add<LevelLoadController>(MakeObject("Page"));
    page->minLevel = minLevel;
    engine.EndBatch();
    return page;
  }
  MapScroll* map = nullptr;
};

TEST_F(WorldMapTest, FirstPageShowsNumbersLocksCastlesAndEarnedStars) {
  Progress(3, {3, 0});
  OpenMap();
  // 240 is 80 levels of 3 stars each; level 1 gives the 3.
  EXPECT_EQ(Ref(map->txtStar).text, "3/240");
  GameLevel* first = Button(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Button(21), nullptr) << "only the page shown is built";
  struct Case {
    int level;
    bool locked;
    int litStars;
    bool starsShown;
  };
  for (const Case& c : {Case{1, false, 3, true}, Case{2, false, 0, true}, Case{3, false, 0, false},
                        Case{4, true, 0, false}, Case{10, true, 0, false}}) {
    SCOPED_TRACE(c.level);
    GameLevel* b = Button(c.level);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->objLock->activeSelf(), c.locked);
    EXPECT_EQ(b->txtLevel->gameObject()->activeSelf(), !c.locked);
    if (!c.locked) {
      EXPECT_EQ(b->txtLevel->text, std::to_string(c.level));
    }
    int lit = 0;
    for (const auto* star : {&b->gStar1, &b->gStar2, &b->gStar3}) {
      EXPECT_EQ((*star)->activeSelf(), c.starsShown);
      // A star that was not earned is still an active object, so lit stars are told apart by their
      // sprite and not by activeSelf.
      if ((*star)->GetComponent<engine::Image>()->sprite == b->sprStarUnlock) ++lit;
    }
    EXPECT_EQ(lit, c.litStars);
    // A castle marks each tenth level; among these cases that is level 10.
    EXPECT_EQ(b->castle->gameObject()->activeSelf(), c.level % 10 == 0);
  }
}

TEST_F(WorldMapTest, PageButtonsDimAndStopAtTheEnds) {
  OpenMap();
  EXPECT_FLOAT_EQ(map->gButtonBack->color.a, 0.2f);
  map->ButtonBack();
  EXPECT_EQ(GameData::mapScrollIndex, 0);
  // Five presses from page 0 would reach 5, but the index stops at 3, the last of the four worlds.
  for (int i = 0; i < 5; ++i) map->ButtonForward();
  Step();
  EXPECT_EQ(GameData::mapScrollIndex, 3);
  EXPECT_FLOAT_EQ(map->gButtonForward->color.a, 0.2f);
  EXPECT_FLOAT_EQ(map->gButtonBack->color.a, 1.0f);
  EXPECT_NE(Button(61), nullptr) << "the last page builds its buttons when first shown";
  EXPECT_TRUE(Shown("Canvas/SafeArea/Map/World4"));
  EXPECT_FALSE(Shown("Canvas/SafeArea/Map/World1"));
}

TEST_F(WorldMapTest, LockedLevelShowsTheStarsStillNeededForTwoSeconds) {
  struct Case {
    const char* name;
    int pressed;
    int stars;  // spread over the first levels
    int missing;  // -1: no notice
  };
  // The default gates: 30 stars for world 2, 60 for world 3.
  for (const Case& c : {Case{"world 2 under its gate", 25, 12, 18}, Case{"last level of world 2", 40, 12, 18},
                        Case{"world 3", 45, 12, 48}, Case{"world 2 already open", 30, 30, -1},
                        Case{"locked level of world 1", 15, 3, -1}}) {
    SCOPED_TRACE(c.name);
    // Stars left from the case before would count towards this one's total.
    engine::PlayerPrefs::DeleteAll();
    std::vector<int> stars;
    // Deals the stars out three to a level with any remainder last: 12 becomes {3, 3, 3, 3}, and
    // Progress then opens level 5.
    for (int left = c.stars; left > 0; left -= 3) stars.push_back(left >= 3 ? 3 : left);
    Progress(static_cast<int>(stars.size()) + 1, stars);
    OpenMap();
    map->CallLoadMap(c.pressed);
    Step();
    EXPECT_EQ(engine.ActiveSceneName(), "mapMenu") << "a locked level never starts";
    EXPECT_EQ(Shown("Canvas/SafeArea/StarCollect"), c.missing >= 0);
    if (c.missing >= 0) {
      EXPECT_EQ(Ref(map->txtCollectStarToUnlock).text, std::to_string(c.missing));
      // Looks at 1.9 and then 2.1 seconds, on either side of the two-second limit.
      StepSeconds(1.9f);
      EXPECT_TRUE(Shown("Canvas/SafeArea/StarCollect"));
      StepSeconds(0.2f);
      EXPECT_FALSE(Shown("Canvas/SafeArea/StarCollect"));
    }
    // The loader outlives scene loads, so without this the next case's OpenMap would add a second
    // one.
    engine::Component::DestroyImmediate(engine.Find("Loader"));
  }
}

TEST_F(WorldMapTest, LevelWithoutAMapSaysComingSoonAndStaysOnTheMap) {
  // An open level of the first world that has no map (yet).
  Progress(19, std::vector<int>(18, 3));
  OpenMap();
  map->CallLoadMap(19);
  Step(3);
  EXPECT_TRUE(Shown("Canvas/SafeArea/ComingSoon"));
  EXPECT_EQ(engine.ActiveSceneName(), "mapMenu");
  // The level number is left alone too, so a refused start leaves no trace in GameData.
  EXPECT_EQ(GameData::level, 0);
}

TEST_F(WorldMapTest, LevelStartCarriesPowerUpsOnlyToTheNextLevel) {
  struct Case {
    const char* name;
    bool paused, bought;
    int chosen;
    bool keptAfter;  // curHaveMush / curHaveShots
    bool liveAfter;  // playerHasMush / playerCanShoot
  };
  // Back on the map after a won level 3 (curLevel 3, levelComplete 3), holding both power-ups.
  for (const Case& c : {Case{"next level", false, false, 4, true, false}, Case{"far level", false, false, 7, false, false},
                        Case{"far level, item bought", false, true, 7, true, false},
                        Case{"paused run, replay", true, false, 2, true, true},
                        Case{"paused run, new level", true, false, 4, false, false}}) {
    SCOPED_TRACE(c.name);
    // These are statics that LoadMapClick changes, so each case sets all of them again.
    GameData::curLevel = 3;
    GameData::levelComplete = 3;
    GameData::isPauseGame = c.paused;
    GameData::hasBuyItem = c.bought;
    GameData::curHaveMush = GameData::curHaveShots = true;
    GameData::playerHasMush = GameData::playerCanShoot = true;
    Add<MapScroll>(MakeObject("Map"))->LoadMapClick(c.chosen);
    EXPECT_EQ(GameData::curHaveMush, c.keptAfter);
    EXPECT_EQ(GameData::curHaveShots, c.keptAfter);
    EXPECT_EQ(GameData::playerHasMush, c.liveAfter);
    EXPECT_EQ(GameData::playerCanShoot, c.liveAfter);
    EXPECT_EQ(GameData::level, c.chosen);
  }
}

TEST_F(WorldMapTest, UnlockedLevelStartsBehindAnInterstitial) {
  Progress(1, {});
  OpenMap();
  map->CallLoadMap(1);
  // Waits up to 120 frames and stops as soon as the level scene is active.
  for (int i = 0; i < 120 && engine.ActiveSceneName() != "MainPlay"; ++i) Step();
  EXPECT_EQ(engine.ActiveSceneName(), "MainPlay");
  EXPECT_EQ(GameData::level, 1);
  EXPECT_EQ(GameData::positionInter, "load_level");
}

TEST_F(WorldMapTest, WorldOpensOnceWhenItsLastLevelIsDoneAndTheStarsReachTheGate) {
  struct Case {
    const char* name;
    int starsEach;  // on levels 1..20
    bool lastDone;
    bool opens;
  };
  // The gate is 30 stars. 20 levels of 2 give 40 and open it; 19 levels of 3 give 57, but level 20
  // is not done; 20 levels of 1 give only 20.
  for (const Case& c : {Case{"enough stars", 2, true, true}, Case{"last level not finished", 3, false, false},
                        Case{"too few stars", 1, true, false}}) {
    SCOPED_TRACE(c.name);
    GameData::UnlockLevel(20, "");
    for (int l = 1; l <= 19; ++l) GameData::SetLevelStars(l, c.starsEach);
    if (c.lastDone) GameData::SetLevelStars(20, c.starsEach);
    // Creating the page already runs the unlock check, so the direct call further down is the
    // second one and must return false.
    LevelLoadController* page = Page(1);
    EXPECT_EQ(GameData::GetLevelUnlock(""), c.opens ? 21 : 20);
    EXPECT_EQ(GameData::GetLevelUnlockWorld(21), c.opens ? 1 : 0);
    EXPECT_EQ(TraceEvents("world_unlocked").size(), c.opens ? 1u : 0u);
    EXPECT_FALSE(page->CheckUnlockWorld()) << "never twice";
    EXPECT_EQ(GameData::GetLevelUnlock(""), c.opens ? 21 : 20);
    // The page, the captured trace and the stored progress all go, since the next case counts its
    // events from zero.
    engine::Component::DestroyImmediate(page->gameObject());
    ClearCaptured();
    engine::PlayerPrefs::DeleteAll();
  }
}

// All 80 levels have full stars, so it is the end of the level range, not a lack of stars, that
// keeps the unlocked level from becoming 81.
TEST_F(WorldMapTest, LastWorldOpensNoLevelBeyondTheLast) {
  GameData::UnlockLevel(80, "");
  for (int l = 1; l <= 80; ++l) GameData::SetLevelStars(l, 3);
  Page(61);
  EXPECT_TRUE(TraceEvents("world_unlocked").empty());
  EXPECT_EQ(GameData::GetLevelUnlock(""), 80);
}

TEST_F(WorldMapTest, StoredStarsOpenWorld2OnTheMapAndItsFirstButton) {
  std::vector<int> stars(20, 3);
  Progress(20, stars);
  OpenMap();
  // Progress opened 20 levels; loading the map raised this to 21, as 20 levels of 3 stars give 60,
  // above the gate of 30.
  EXPECT_EQ(GameData::GetLevelUnlock(""), 21);
  ASSERT_EQ(TraceEvents("world_unlocked").size(), 1u);
  EXPECT_EQ(Ref(map->txtStar).text, "60/240");
  map->ButtonForward();
  Step();
  GameLevel* b = Button(21);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->objLock->activeSelf());
  // Opening a world unlocks its first level and no more.
  EXPECT_TRUE(Ref(Button(22)).objLock->activeSelf());
}

// An element is a level object followed by two [name, quantity] missions. The total counts
// elements, usable or not, so one without a level or with a repeated level still adds to it, while
// text that is not an array of elements gives 0.
TEST(MissionTableTest, ReadsLevelsAndKeepsGoingPastBadData) {
  struct Case {
    const char* name;
    const char* text;
    int total;
    std::vector<int> levels;
  };
  for (const Case& c : std::vector<Case>{
           {"two levels", R"([[{"level":1},["walker",3],["bat",2]],[{"level":2},["crab",1],["frog",4]]])", 2, {1, 2}},
           {"not JSON", "[[{", 0, {}},
           {"an object", R"({"level":1})", 0, {}},
           {"an element without a level", R"([[{"lvl":1},["a",1],["b",1]],[{"level":2},["a",1],["b",1]]])", 2, {2}},
           {"a level twice", R"([[{"level":1},["a",1],["b",1]],[{"level":1},["c",5],["d",5]]])", 2, {1}},
       }) {
    SCOPED_TRACE(c.name);
    // Starts at -1 so that an expected 0 proves that ReadMission wrote it.
    int total = -1;
    const auto table = MapScroll::ReadMission(c.text, &total);
    EXPECT_EQ(total, c.total);
    std::vector<int> levels;
    for (const auto& [level, record] : table) levels.push_back(level);
    EXPECT_EQ(levels, c.levels);
  }
  int total = 0;
  const auto twice = MapScroll::ReadMission(R"([[{"level":1},["a",1],["b",2]],[{"level":1},["c",5],["d",5]]])", &total);
  EXPECT_EQ(twice.at(1).nameM1, "a") << "the first of a repeated level is kept";
  // The quantity "x" is not a number. The level keeps its entry, but the valid second mission is
  // dropped along with the first, so quantityM2 is 0 and not 2.
  const auto bad = MapScroll::ReadMission(R"([[{"level":4},["a","x"],["b",2]]])", &total);
  EXPECT_EQ(bad.at(4).level, 4);
  EXPECT_EQ(bad.at(4).nameM1, "") << "a bad mission leaves the level's entry empty";
  EXPECT_EQ(bad.at(4).quantityM2, 0);
}

TEST(MissionTableTest, TheShippedTableHasEveryLevel) {
  app::RegisterGameComponents();
  support::TestGame game;
  const auto text = engine::Resources::LoadText("Mission");
  ASSERT_TRUE(text.has_value());
  int total = 0;
  const auto table = MapScroll::ReadMission(*text, &total);
  // The total counts repeats as well, so together with the loop below, which finds each level, it
  // shows that the table has no duplicates and no extra levels.
  EXPECT_EQ(total, GameData::maxLevel);
  for (int level = 1; level <= GameData::maxLevel; ++level) {
    ASSERT_TRUE(table.count(level)) << level;
    EXPECT_GT(table.at(level).quantityM1, 0);
    EXPECT_FALSE(table.at(level).nameM2.empty());
  }
}

}  // namespace
