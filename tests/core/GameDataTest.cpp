/*
 * Checks the level state that GameData keeps in static fields, and the code that works on it: the
 * choice of a revive point, the clean-up on leaving a level, fades, score redraws and the map kind
 * of a level number. Because the fields are static, they are shared by the whole test program; a
 * test writes the ones its case depends on, calls the operation and reads the fields or scene
 * objects back. ResetStatics is what returns them to their initial values. Tests that involve
 * scene objects or frames use the GameTest fixture, while pure calculations use plain TEST.
 */
#include <gmock/gmock.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "camera/CameraFollow.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameUtils.h"
#include "hero/BrumoPlayerController.h"
#include "hero/LoadRevivalPos.h"
#include "hero/MapHidden.h"
#include "platform/device/DeviceClock.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "screens/UIGameController.h"
#include "tests/support/TestGame.h"

using engine::Vector3;
using support::GameTest;
using GameDataTest = support::GameTest;

namespace {

// Every field as the table gives its initial value.
void ExpectInitialRunState() {
  using G = GameData;
  // These values are asserted twice by the reset test, before the fields are changed and after the
  // reset. A new static field needs a line here and one in DisturbRunState, or the reset could
  // miss it without a failure.
  EXPECT_EQ(G::level, 0);
  EXPECT_EQ(G::curLevel, 1);
  EXPECT_EQ(G::maxLevel, 80);
  EXPECT_EQ(G::perWorld, 20);
  EXPECT_EQ(G::levelComplete, 0);
  EXPECT_EQ(G::mapScrollIndex, 0);
  EXPECT_EQ(G::scores, 0.0f);
  EXPECT_EQ(G::curScore, 0.0f);
  EXPECT_EQ(G::totalCoinsCollect, 0);
  EXPECT_EQ(G::coinsBeforeStartLevel, 0);
  EXPECT_EQ(G::coinsAddWin, 49);
  EXPECT_EQ(G::shootCount, 0);
  EXPECT_EQ(G::itemMushUse, 0);
  EXPECT_EQ(G::itemBombUse, 0);
  EXPECT_EQ(G::levelReward, 0);
  EXPECT_EQ(G::levelCompleteBonus, 0);
  EXPECT_EQ(G::timePlay, 0.0f);
  EXPECT_EQ(G::posStartX, 0.0f);
  EXPECT_EQ(G::totalLevelMission, 0);
  EXPECT_TRUE(G::dicEnemy.empty());
  EXPECT_FALSE(G::playerHasMush);
  EXPECT_FALSE(G::playerCanShoot);
  EXPECT_FALSE(G::playerHasSheild);
  EXPECT_FALSE(G::curHaveMush);
  EXPECT_FALSE(G::curHaveShots);
  EXPECT_EQ(G::playerSpeed, 3.0f);
  EXPECT_EQ(G::flySpeed, 1.6f);
  EXPECT_EQ(G::timeShootAgain, 0.05f);
  EXPECT_FALSE(G::hasUseRevival);
  EXPECT_FALSE(G::isReplayClick);
  EXPECT_FALSE(G::shootFireHasRespawn);
  EXPECT_FALSE(G::hasDetectDropMush);
  EXPECT_FALSE(G::hasDetectDragon);
  EXPECT_TRUE(G::lstRevival.empty());
  EXPECT_EQ(G::vtFinish, engine::Vector2(0, 0));
  EXPECT_EQ(G::vPlayerDie, Vector3(0, 0, 0));
  EXPECT_EQ(G::posDie, engine::Vector2(0, 0));
  EXPECT_FALSE(G::isCheckPoint);
  EXPECT_EQ(G::vCheckPointPos, Vector3(0, 0, 0));
  EXPECT_EQ(G::vPosStart, Vector3(0, 0, 0));
  // The one vector that does not start at the origin, so a reset that merely zeroed the positions
  // would be caught here.
  EXPECT_EQ(G::vSpawnPlayer, Vector3(6, -5, 0));
  EXPECT_FALSE(G::trMaxX.IsSet());
  EXPECT_EQ(G::maxX, 0.0f);
  EXPECT_EQ(G::minX, 0.0f);
  EXPECT_EQ(G::fallDownPos, Vector3(0, 0, 0));
  EXPECT_EQ(G::spawnPos, Vector3(0, 0, 0));
  EXPECT_EQ(G::enterPos, Vector3(0, 0, 0));
  EXPECT_EQ(G::exitPos, Vector3(0, 0, 0));
  EXPECT_EQ(G::balloonPos, Vector3(0, 0, 0));
  EXPECT_EQ(G::typeMap, 0);
  EXPECT_EQ(G::typeUnderMap, 0);
  EXPECT_FALSE(G::inSecretMap);
  EXPECT_FALSE(G::isNoel);
  EXPECT_EQ(G::eventXMas, "");
  EXPECT_EQ(G::environment, 0);
  EXPECT_FALSE(G::isPauseGame);
  EXPECT_EQ(G::positionInter, "");
  EXPECT_FALSE(G::buyShowHidden);
  EXPECT_FALSE(G::hasBuyItem);
  EXPECT_EQ(G::volumeSound, 0.0f);
  EXPECT_EQ(G::volumeMusic, 0.0f);
  EXPECT_EQ(G::dieNumberPopupStarterPack, 0);
  EXPECT_FALSE(G::enableXmas);
  EXPECT_FALSE(G::eventNoel);
  EXPECT_TRUE(G::canSuggestPackgeXmas);
  EXPECT_FALSE(G::suggestFreeGift);
  EXPECT_EQ(G::coinBuyMush, 0);
  EXPECT_EQ(G::coinBuyBomb, 0);
  EXPECT_EQ(G::coinBuyRevive, 0);
  EXPECT_FALSE(G::canShowPopupVIP);
  EXPECT_FALSE(G::canShowPopupStarter);
  EXPECT_FALSE(G::canShowPopupMission);
  EXPECT_EQ(G::lose_count, 0);
  EXPECT_EQ(G::totalTimesDie, 0);
  EXPECT_EQ(G::countToShowAds, 0);
  EXPECT_EQ(G::startCoin, 0);
  EXPECT_EQ(G::totalEnemy, 0);
  EXPECT_EQ(G::totalBrick, 0);
  EXPECT_EQ(G::totalBonus, 0);
  EXPECT_EQ(G::totalCoin, 0);
  EXPECT_EQ(G::timeCurrentAfterRevive, 0.0f);
  EXPECT_EQ(G::sceneName, "");
  EXPECT_EQ(G::leaderBoardID, "peltoleaderboard");
  EXPECT_FALSE(G::isLoginGameCenter);
  EXPECT_FALSE(G::map1);
  EXPECT_TRUE(G::shouldReloadLeaderBoard);
  // A default time_point is the epoch of the clock, which here stands for no time stored yet.
  EXPECT_EQ(G::timeShowAds, std::chrono::system_clock::time_point{});
  EXPECT_TRUE(G::lstLevelObjects.empty());
}

// Every field away from its initial value.
void DisturbRunState(engine::Transform* someTransform) {
  using G = GameData;
  // 7 differs from every initial number above (0, 1, 80, 20, 49 and the speeds), so a field that
  // the reset skips cannot pass unnoticed.
  G::level = G::curLevel = G::maxLevel = G::perWorld = G::levelComplete = G::mapScrollIndex = 7;
  G::scores = G::curScore = G::timePlay = G::posStartX = 7.0f;
  G::totalCoinsCollect = G::coinsBeforeStartLevel = G::coinsAddWin = G::shootCount = 7;
  G::itemMushUse = G::itemBombUse = G::levelReward = G::levelCompleteBonus = G::totalLevelMission = 7;
  // The containers need an entry each, since the check after the reset is that they are empty.
  G::dicEnemy[1] = EnemyJSon{1, "worm", 2, "bat", 3};
  G::playerHasMush = G::playerCanShoot = G::playerHasSheild = G::curHaveMush = G::curHaveShots = true;
  G::playerSpeed = G::flySpeed = G::timeShootAgain = 7.0f;
  G::hasUseRevival = G::isReplayClick = G::shootFireHasRespawn = G::hasDetectDropMush = G::hasDetectDragon = true;
  G::lstRevival.emplace_back(1.0f, 1.0f, 1.0f, 0, false);
  G::vtFinish = G::posDie = engine::Vector2(7, 7);
  G::vPlayerDie = G::vCheckPointPos = G::vPosStart = G::vSpawnPlayer = Vector3(7, 7, 7);
  G::fallDownPos = G::spawnPos = G::enterPos = G::exitPos = G::balloonPos = Vector3(7, 7, 7);
  G::isCheckPoint = true;
  G::trMaxX = someTransform;
  G::maxX = G::minX = 7.0f;
  G::typeMap = G::typeUnderMap = G::environment = 7;
  G::inSecretMap = G::isNoel = true;
  G::eventXMas = G::positionInter = G::sceneName = G::leaderBoardID = "x";
  G::isPauseGame = G::buyShowHidden = G::hasBuyItem = G::enableXmas = G::eventNoel = G::suggestFreeGift = true;
  // These two start as true, so they are disturbed the other way round from the flags around them.
  G::canSuggestPackgeXmas = G::shouldReloadLeaderBoard = false;
  G::volumeSound = G::volumeMusic = G::timeCurrentAfterRevive = 7.0f;
  G::dieNumberPopupStarterPack = G::coinBuyMush = G::coinBuyBomb = G::coinBuyRevive = 7;
  G::canShowPopupVIP = G::canShowPopupStarter = G::canShowPopupMission = G::isLoginGameCenter = G::map1 = true;
  G::lose_count = G::totalTimesDie = G::countToShowAds = G::startCoin = 7;
  G::totalEnemy = G::totalBrick = G::totalBonus = G::totalCoin = 7;
  G::timeShowAds = std::chrono::system_clock::now();
  // Takes the object from the transform passed in, so the caller must hand over one that belongs
  // to a live object.
  G::lstLevelObjects.emplace_back(someTransform->gameObject());
}

TEST_F(GameDataTest, ResetStaticsRestoresEveryInitialValue) {
  // Checked first as well: if an earlier test left something behind, it shows here and is not
  // blamed on ResetStatics.
  ExpectInitialRunState();
  DisturbRunState(MakeObject("limit")->transform());
  GameData::ResetStatics();
  ExpectInitialRunState();
}

// --- revive point choice ---

struct ClosestCase {
  const char* name;
  Vector3 death;
  // True plays a hero who has already left the secret area through its exit pipe.
  bool exitMapHidden;
  std::optional<RevivePoint> expected;
};
// GoogleTest finds this overload through the argument type and uses it when it prints a parameter,
// which gives a readable case name instead of raw bytes.
void PrintTo(const ClosestCase& c, std::ostream* os) { *os << c.name; }

class GameDataClosestPos : public GameTest, public ::testing::WithParamInterface<ClosestCase> {
 protected:
  // A level whose finish is at x 100 with a pipe at x 30 leading into a secret area laid out
  // beyond the finish, left by a pipe coming out at x 50. Sorted in revive order.
  void SetUp() override {
    GameData::vtFinish = {100.0f, 0.0f};
    // enterPos is the pipe that leads in at x 30 and spawnPos the one that comes out at x 50.
    // Points are filed by groundX, their place along the main map, while X is where they really
    // lie.
    GameData::enterPos = {30.0f, 0.0f, 0.0f};
    GameData::spawnPos = {50.0f, 0.0f, 0.0f};
    // The order is groundX, X, Y, environment, isHidden. The list runs from the largest groundX
    // down, and from the largest X down among equals, so the first match in a walk from the front
    // is the nearest point behind. An unsorted list would break the expected results.
    GameData::lstRevival = {
        {50.0f, 140.0f, 2.0f, Constants::ENVIRONMENT_WATER, true},
        {50.0f, 120.0f, 2.0f, Constants::ENVIRONMENT_WATER, true},
        {40.0f, 40.0f, 1.0f, 0, false},
        {20.0f, 20.0f, 1.0f, 0, false},
        {0.0f, 0.0f, -2.0f, 0, false},
    };
  }
};

TEST_P(GameDataClosestPos, PicksThePointBehindTheDeath) {
  const ClosestCase& c = GetParam();
  if (c.exitMapHidden) {
    engine::GameObject* hero = MakeObject("hero");
    MapHidden* pipes = Add<MapHidden>(hero);
    // The exit is read from the hero's MapHidden, so the case needs a hero with a player
    // controller that points to it. The flag alone, without that link, would not be seen.
    pipes->exitMapHidden = true;
    Add<BrumoPlayerController>(hero)->hiddenMap = pipes;
    // After the exit the loader files secret-area points halfway between the pipes.
    for (RevivePoint& p : GameData::lstRevival) {
      // Halfway between the pipes at 30 and 50 is 40. Only the filing place changes; X still says
      // where the point lies.
      if (p.isHidden) p.groundX = 40.0f;
    }
  }
  const std::optional<RevivePoint> got = GameData::GetClosestPos(c.death);
  // Ends the test if one side has a point and the other has not, so the reads below are made on
  // two filled optionals.
  ASSERT_EQ(got.has_value(), c.expected.has_value());
  if (!got) return;
  // groundX is compared as well as X, because a secret point can be told from its main-map trunk
  // only by looking at both. The environment of the point takes no part in the comparison.
  EXPECT_EQ(got->groundX, c.expected->groundX);
  EXPECT_EQ(got->X, c.expected->X);
  EXPECT_EQ(got->Y, c.expected->Y);
  EXPECT_EQ(got->isHidden, c.expected->isHidden);
}

// A death at 25 has 40 ahead and 20 behind, so 20 is chosen. At exactly 40 the point itself does
// not count as behind. A death at 115 lies past the finish at 100 with both secret points, 120 and
// 140, ahead, so the choice falls back to 40, left of the pipe at 50. Case names become part of
// the test names, so they may hold only letters, digits and underscores and must differ.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameDataClosestPos,
    ::testing::Values(
        ClosestCase{"between_checkpoint_and_marker", {25, 3, 0}, false, RevivePoint{20, 20, 1, 0, false}},
        ClosestCase{"exactly_at_a_point_skips_it", {40, 1, 0}, false, RevivePoint{20, 20, 1, 0, false}},
        ClosestCase{"left_of_every_point_gives_the_last", {-5, 0, 0}, false, RevivePoint{0, 0, -2, 0, false}},
        ClosestCase{"in_secret_area_gives_secret_point_behind", {130, 2, 0}, false,
                    RevivePoint{50, 120, 2, 1, true}},
        ClosestCase{"in_secret_area_behind_every_secret_point_gives_main_point_left_of_pipe", {115, 2, 0}, false,
                    RevivePoint{40, 40, 1, 0, false}},
        // The secret-area points are filed under the pipe's x, but a main-map death stays on the main map.
        ClosestCase{"main_map_right_of_pipe_stays_on_the_main_map", {60, 1, 0}, false,
                    RevivePoint{40, 40, 1, 0, false}},
        // Probe under the halfway trunk (40): the point at x 120 is behind the death at 130.
        ClosestCase{"after_leaving_the_secret_area_uses_the_halfway_trunk", {130, 2, 0}, true,
                    RevivePoint{40, 120, 2, 1, true}}),
    [](const ::testing::TestParamInfo<ClosestCase>& param) { return std::string(param.param.name); });

// Uses the plain fixture, since the parameterised one fills the list in SetUp.
TEST_F(GameDataTest, ClosestPosOnAnEmptyListIsNone) {
  EXPECT_FALSE(GameData::GetClosestPos({10, 0, 0}).has_value());
}

TEST_F(GameDataTest, ClosestPosAsksTheLoaderToSortFirst) {
  Add<LoadRevivalPos>(MakeObject("revive points"));
  Step();  // the loader publishes itself at its first frame
  GameData::vtFinish = {100.0f, 0.0f};
  // Out of order on purpose: the first point behind 30 in this list is the one at 0, but the
  // nearest is 20. Getting 20 needs the sort to come first.
  GameData::lstRevival = {{0, 0, 0, 0, false}, {40, 40, 0, 0, false}, {20, 20, 0, 0, false}};
  const std::optional<RevivePoint> got = GameData::GetClosestPos({30, 0, 0});
  ASSERT_TRUE(got);
  EXPECT_EQ(got->X, 20.0f);
  // The sort works on the shared list itself, so its order stays changed after the call.
  EXPECT_EQ(GameData::lstRevival.front().X, 40.0f);
}

// --- leaving a level ---

struct LeaveCase {
  bool hasUseRevival;
  bool isReplayClick;
  // The fields above are inputs, and the two from here on are the expected results.
  bool inSecretMap;  // afterwards
  float cameraX;     // afterwards; the camera starts at 1
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << "revive " << c.hasUseRevival << " replay " << c.isReplayClick;
}

class GameDataResetCacheData : public GameTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(GameDataResetCacheData, SetsTheSecretAreaFlagOnlyAfterARevive) {
  const LeaveCase& c = GetParam();
  engine::GameObject* cam = MakeObject("camera");
  // The start position is chosen so that the height limits do not move the camera, and a change in
  // its position can come only from the reset.
  cam->transform()->SetPosition({1, -2, -10});  // within the camera's height limits
  Add<CameraFollow>(cam);
  GameData::fallDownPos = {10, -3, 0};
  GameData::hasUseRevival = c.hasUseRevival;
  GameData::isReplayClick = c.isReplayClick;
  // Starts as the opposite of what is expected, so the flag must really be written in both
  // directions.
  GameData::inSecretMap = !c.inSecretMap;
  GameData::maxX = GameData::minX = 5.0f;
  GameData::totalBonus = GameData::totalBrick = GameData::totalCoin = GameData::totalEnemy = 5;
  GameData::playerHasSheild = true;

  GameData::ResetCacheData();

  EXPECT_EQ(GameData::inSecretMap, c.inSecretMap);
  // After a revive that is not a replay, the camera goes to x 14, four to the right of fallDownPos
  // at 10. Height and depth keep their values in all four cases.
  EXPECT_EQ(cam->transform()->position(), Vector3(c.cameraX, -2, -10));
  EXPECT_EQ(GameData::maxX, 0.0f);
  EXPECT_EQ(GameData::minX, 0.0f);
  EXPECT_EQ(GameData::totalBonus + GameData::totalBrick + GameData::totalCoin + GameData::totalEnemy, 0);
  EXPECT_FALSE(GameData::playerHasSheild);
}

// Only the second case sets the secret-area flag and moves the camera. A replay cancels the effect
// of a used revive.
INSTANTIATE_TEST_SUITE_P(Cases, GameDataResetCacheData,
                         ::testing::Values(LeaveCase{false, false, false, 1}, LeaveCase{true, false, true, 14},
                                           LeaveCase{true, true, false, 1}, LeaveCase{false, true, false, 1}));

// A level can be left while no camera exists. The camera move is then skipped, but the flag and
// the counters are still handled.
TEST_F(GameDataTest, ResetCacheDataWithoutACameraStillCleansUp) {
  GameData::hasUseRevival = true;
  GameData::totalEnemy = 3;
  GameData::ResetCacheData();
  EXPECT_TRUE(GameData::inSecretMap);
  EXPECT_EQ(GameData::totalEnemy, 0);
}

TEST_F(GameDataTest, CameraHiddenViewLooksAtTheMarkedCentre) {
  engine::GameObject* cam = MakeObject("camera");
  cam->transform()->SetPosition({1, -2, -10});  // within the camera's height limits
  CameraFollow* follow = Add<CameraFollow>(cam);
  follow->hidden = true;
  // The centre is looked up by tag, and no object has that tag yet, so the camera must stay where
  // it is.
  follow->SetCameraHiddenMap();  // no marked centre: stays
  EXPECT_EQ(cam->transform()->position(), Vector3(1, -2, -10));
  engine::GameObject* centre = MakeObject("centre");
  centre->tag = "posCenterHiddenMap";
  centre->transform()->SetPosition({55, 9, 0});
  follow->SetCameraHiddenMap();
  // Only x is taken from the marked centre. Its height of 9 is ignored and the camera keeps -2 and
  // its depth.
  EXPECT_EQ(cam->transform()->position(), Vector3(55, -2, -10));
}

// --- small operations ---

TEST(GameDataRECoin, ShortensByThresholds) {
  // Numbers below 100000 are shown in full. From there the value is cut, not rounded, by whole
  // division: 999999 gives 999k and 2500000 gives 2m. Negative numbers stay in full whatever their
  // size, which also spares the smallest int a change of sign it could not hold.
  const std::vector<std::pair<int, std::string>> cases{
      {99999, "99999"},   {100000, "100k"},      {250000, "250k"},       {999999, "999k"},
      {1000000, "1m"},    {2500000, "2m"},       {999999999, "999m"},    {1000000000, "1b"},
      {std::numeric_limits<int>::max(), "2b"},   {0, "0"},               {-5, "-5"},
      {-250000, "-250000"}, {std::numeric_limits<int>::min(), "-2147483648"}};
  for (const auto& [coins, text] : cases) EXPECT_EQ(GameData::RECoin(coins), text) << coins;
}

TEST_F(GameDataTest, TotalTimeIs300BeforeTheRemoteServiceIsReady) { EXPECT_EQ(GameData::totalTime(), 300.0f); }

TEST(GameDataGetTime, CountsWholeMinutesTowardZero) {
  // The real clock runs on between this reading and the one inside GetTime. 150 seconds is two and
  // a half minutes, so there are thirty seconds to spare on both sides before the whole minutes
  // would change.
  const auto now = engine::DeviceClock::UtcNow();
  EXPECT_EQ(GameData::GetTime(now - std::chrono::seconds(150)), 2);
  // -2.5 minutes is cut to -2, where rounding down would give -3.
  EXPECT_EQ(GameData::GetTime(now + std::chrono::seconds(150)), -2);
}

// NameByIMG needs no more from a sprite than a name behind a pointer, so this small type can
// replace the engine's own.
struct FakeSprite {
  std::string name;
};

TEST(GameDataNameByIMG, FindsTheFirstSpriteContainingTheName) {
  auto worm = std::make_shared<FakeSprite>(FakeSprite{"worm"});
  auto beetle = std::make_shared<FakeSprite>(FakeSprite{"enemy_beetle_run1_b"});
  auto coin = std::make_shared<FakeSprite>(FakeSprite{"coin_gold"});
  // The null entry comes first, so the search has to step over it. The sprite named "worm" stands
  // before the beetle, so a plain search for the text would find the wrong one.
  const std::vector<std::shared_ptr<FakeSprite>> sprites{nullptr, worm, beetle, coin};
  EXPECT_EQ(GameData::NameByIMG("worm", sprites), beetle);  // never the sprite named "worm"
  EXPECT_EQ(GameData::NameByIMG("coin", sprites), coin);
  // Only the full name "worm" is redirected to the beetle. A part of it is searched as ordinary
  // text and does find the worm sprite.
  EXPECT_EQ(GameData::NameByIMG("wor", sprites), worm);
  EXPECT_EQ(GameData::NameByIMG("bat", sprites), nullptr);
}

// --- fades ---

class FadeHost final : public engine::Component {};

TEST_F(GameDataTest, FadesEndOnTransparentWhiteWhateverTheTargetAlpha) {
  struct Case {
    bool keepActive;
  };
  // Both variants fade alike. They differ in what happens to the object afterwards: FadeTo
  // switches it off and FadeToActive leaves it on.
  for (const Case c : {Case{false}, Case{true}}) {
    engine::GameObject* go = MakeObject("coin");
    auto* sprite = Add<engine::SpriteRenderer>(go);
    // Starts as opaque red, so both the white colour and the zero alpha at the end must come from
    // the fade.
    sprite->color = {1, 0, 0, 1};
    if (c.keepActive) {
      GameData::FadeToActive(0.8f, 0.5f, go);
    } else {
      GameData::FadeTo(0.8f, 0.5f, go);
    }
    // Half of the 0.5 second fade: still visible and still active. The next step runs to 0.75
    // seconds, safely past the end.
    StepSeconds(0.25f);
    EXPECT_GT(sprite->color.a, 0.0f);
    EXPECT_TRUE(go->activeSelf());
    StepSeconds(0.5f);
    // The end value is alpha 0, although 0.8 was passed as the target.
    EXPECT_EQ(sprite->color, engine::Color(1, 1, 1, 0));
    EXPECT_EQ(go->activeSelf(), c.keepActive);
  }
  GameData::FadeTo(0.0f, 0.5f, MakeObject("no sprite"));  // nothing to fade: nothing happens
  GameData::FadeTo(0.0f, 0.5f, nullptr);
  // Runs a frame after both calls, so that work they might have put off would also show itself.
  Step();
}

TEST_F(GameDataTest, FadeTextStopsWithoutALastColourStep) {
  // The coroutine runs on an object of its own, because the label it fades is switched off at the
  // end.
  FadeHost* host = Add<FadeHost>(MakeObject("host"));
  engine::GameObject* label = MakeObject("label");
  auto* text = Add<engine::Text>(label);
  text->color = {1, 0, 0, 0.8f};
  host->StartCoroutine(GameData::FadeText(0.2f, 0.5f, text));
  // The part up to the first wait runs inside StartCoroutine: before a frame has passed, the
  // colour is white and the alpha is still 0.8.
  EXPECT_EQ(text->color, engine::Color(1, 1, 1, 0.8f));
  // The alpha goes from 0.8 to 0.2 in half a second. Fifteen frames bring it halfway, to 0.5, so
  // one frame takes off about 0.02.
  Step(15);
  EXPECT_NEAR(text->color.a, 0.5f, 0.01f);
  Step(20);
  EXPECT_FALSE(label->activeSelf());
  // Thirty frames would reach 0.2, but the loop ends before setting it. After 29 steps the alpha
  // is 0.8 - 29 * 0.02 = 0.22, between the two limits.
  EXPECT_GT(text->color.a, 0.21f) << "the last step before the end stays";
  EXPECT_LT(text->color.a, 0.25f);
}

// --- the scene component ---

std::vector<std::string> ScoreRedraws(const support::TestGame& game) {
  std::vector<std::string> out;
  for (const std::string& line : game.Logged(engine::LogLevel::Info)) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test.
    if (line.rfind("ShowScore", 0) == 0) out.push_back(line);
  }
  return out;
}

TEST_F(GameDataTest, RedrawsTheScoreOnlyWhenItChanges) {
  engine::GameObject* hud = MakeObject("hud");
  Add<UIGameController>(hud);
  // The watcher and the interface it redraws are both needed. The test after this one leaves the
  // interface out.
  Add<GameData>(hud);
  Step(2);
  EXPECT_TRUE(ScoreRedraws(*this).empty()) << "a new watcher starts at score 0";

  GameData::scores = 150.0f;
  // Three frames with the same new score give one log line, so the watcher must remember the score
  // it last showed.
  Step(3);
  EXPECT_THAT(ScoreRedraws(*this), ::testing::ElementsAre("ShowScore 150"));

  GameData::scores = 212.5f;
  Step();
  // The log is not cleared between the steps, so the earlier line is expected again, in order.
  EXPECT_THAT(ScoreRedraws(*this), ::testing::ElementsAre("ShowScore 150", "ShowScore 212.5"));
}

TEST_F(GameDataTest, ScoreWatchWithoutInterfaceDoesNothing) {
  Add<GameData>(MakeObject("data"));
  GameData::scores = 10.0f;
  // The score differs from the starting 0, so the watcher has a change to report and must cope
  // with having no interface to tell.
  Step(2);
  EXPECT_TRUE(ScoreRedraws(*this).empty());
}

// --- map kinds by level number ---

struct MapCase {
  int level;
  int typeMap;       // expected; the fields start at 99
  int typeUnderMap;
};

TEST(GameUtilsCheckMap, LaterTablesOverrideEarlierOnes) {
  // The tables are applied one after another and a later match overwrites an earlier one: level 37
  // is in both the hidden and the under-hidden table and ends as under-hidden. NONE_MAP for level
  // 17 is a written result, unlike 99, which means the field was left alone.
  const std::vector<MapCase> cases{
      {37, Constants::MAP_SPRING, Constants::UNDER_HIDDEN_MAP},  // hidden, then under-hidden
      {17, Constants::MAP_DESERT, Constants::NONE_MAP},
      {20, Constants::BOSS_MAP, 99},
      {200, 99, 99},
      {109, Constants::MAP_GHOST_CASTLE, Constants::UNDER_WATER_MAP},
      {93, Constants::MAP_WEDDING_CASTLE, Constants::HIDDEN_MAP},
      {6, Constants::MAP_SPRING, Constants::SKY_MAP},
      {41, Constants::MAP_DUNGOEN, Constants::SKY_MAP},
  };
  for (const MapCase& c : cases) {
    // Both fields are set again before each case, since level 200 writes neither and level 20 only
    // the first. Values from the case before would otherwise look like results.
    GameData::typeMap = 99;
    GameData::typeUnderMap = 99;
    GameUtils::CheckMap(c.level);
    EXPECT_EQ(GameData::typeMap, c.typeMap) << "level " << c.level;
    EXPECT_EQ(GameData::typeUnderMap, c.typeUnderMap) << "level " << c.level;
  }
  // A plain TEST has no fixture to tidy up after it, and the map kinds are static, so they are put
  // back here for whatever test runs next.
  GameData::ResetStatics();
}

}  // namespace
