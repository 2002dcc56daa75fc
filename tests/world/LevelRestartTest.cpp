// Restart (from the pause panel and from game over) and leaving for the world map, through the
// interstitial of the ad front end, which reports "closed" a moment later.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsController.h"
#include "core/GameData.h"
#include "platform/engine/Time.h"
#include "tests/world/PlaySceneFixture.h"

namespace worldtest {
namespace {

using State = GameController::GAME_STATE;
using LevelRestartTest = PlaySceneTest;

TEST_F(LevelRestartTest, FromPauseAlwaysStartsOverWithNothingCarried) {
  GameData::level = 2;
  GameData::isCheckPoint = true;
  GameData::vCheckPointPos = {15.0f, kGroundY, 0.0f};
  Play();
  GameData::scores = 300.0f;
  GameData::playerHasMush = GameData::playerCanShoot = GameData::playerHasSheild = true;
  gc().CallPauseEvent();
  // The call only requests the interstitial; the restart itself follows when that reports closed,
  // which is why the reload has to be waited for.
  gc().CallReStartGame();
  EXPECT_EQ(AdsController::currentInterPosition, InterstitialPositionType::NewLevel);
  EXPECT_EQ(GameData::level, 2) << "nothing happens before the interstitial closes";
  ASSERT_TRUE(StepUntilReloaded());

  EXPECT_FALSE(GameData::isCheckPoint);
  EXPECT_EQ(GameData::scores, 0.0f);
  EXPECT_FALSE(GameData::playerHasMush || GameData::playerCanShoot || GameData::playerHasSheild);
  EXPECT_FALSE(GameData::hasUseRevival);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(hero().playerPosition().x, options.heroX);
  EXPECT_EQ(GameData::positionInter, "restart");
}

TEST_F(LevelRestartTest, FromGameOverAfterTheCheckPointKeepsItAndItsScore) {
  Play();
  // Set after Play() so that the attempt starts at the normal place and the check point counts as
  // reached on the way. The restart then goes back to curScore, 70, and drops the 80 points gained
  // since.
  GameData::isCheckPoint = true;
  GameData::vCheckPointPos = {15.0f, kGroundY, 0.0f};
  GameData::curScore = 70.0f;
  GameData::scores = 150.0f;
  GameData::playerHasMush = true;
  KillHeroAt(40.0f);
  // The revive offer opens 1 s after the lost step, so 1.2 s gets past that delay.
  StepSeconds(1.2f);
  gc().CallReStartGame();
  ASSERT_TRUE(StepUntilReloaded());

  EXPECT_TRUE(GameData::isCheckPoint);
  EXPECT_EQ(GameData::scores, 70.0f);
  EXPECT_FALSE(GameData::playerHasMush) << "a dead hero's power-ups go";
  EXPECT_FLOAT_EQ(hero().playerPosition().x, 15.0f);
  // A check-point start protects the hero for its first seconds.
  EXPECT_TRUE(hero().immotal);
}

TEST_F(LevelRestartTest, FromGameOverWithoutCheckPointStartsWithScoreZero) {
  Play();
  GameData::scores = 150.0f;
  GameData::inSecretMap = true;
  KillHeroAt(40.0f);
  StepSeconds(1.2f);
  // RestartGame() is called directly here, without going through CallReStartGame().
  gc().RestartGame();
  ASSERT_TRUE(StepUntilReloaded());
  EXPECT_EQ(GameData::scores, 0.0f);
  EXPECT_FALSE(GameData::inSecretMap);
  EXPECT_FLOAT_EQ(hero().playerPosition().x, options.heroX);
}

TEST_F(LevelRestartTest, AboveTheLastLevelOnlyClearsTheReviveList) {
  Play();
  // One past maxLevel there is no level to restart, so the call must neither reload the scene nor
  // touch hasUseRevival. The flag is set beforehand to make a change visible.
  gc().curLevel = GameData::maxLevel + 1;
  GameData::hasUseRevival = true;
  gc().RestartGame();
  EXPECT_TRUE(GameData::lstRevival.empty());
  EXPECT_TRUE(GameData::hasUseRevival);
  // Thirty frames without a reload are the expected outcome, hence the explicit limit.
  EXPECT_FALSE(StepUntilReloaded(30));
}

TEST_F(LevelRestartTest, LeavingForTheMapGoesThroughTheInterstitialAndClearsTheAttempt) {
  Play();
  GameData::totalCoinsCollect = 12;
  gc().CallShowMapMenu();
  EXPECT_EQ(AdsController::currentInterPosition, InterstitialPositionType::ShowMapMenu);
  EXPECT_EQ(engine.ActiveSceneName(), "MainPlay");
  // The scene changes only some frames after the request. The bound ends the wait if the map never
  // loads, and the check after the loop then fails.
  for (int i = 0; i < 30 && engine.ActiveSceneName() != "mapMenu"; ++i) Step();
  EXPECT_EQ(engine.ActiveSceneName(), "mapMenu");
  EXPECT_EQ(GameData::positionInter, "level_select");
  EXPECT_EQ(GameData::totalCoinsCollect, 0);
}

}  // namespace
}  // namespace worldtest
