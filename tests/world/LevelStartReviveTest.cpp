// Start and revive paths of the level controller, its game-over watch, and the revive round trip
// through a reload of the play scene.
#include <gtest/gtest.h>

#include <string>

#include "core/GameData.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/world/PlaySceneFixture.h"

namespace worldtest {
namespace {

using State = GameController::GAME_STATE;
using LevelStartTest = PlaySceneTest;

TEST_F(LevelStartTest, FreshStartRecordsTheStartAndResetsTheAttempt) {
  GameData::level = 3;
  GameData::timePlay = 42.0f;
  GameData::shootCount = 5;
  GameData::totalCoinsCollect = 9;
  GameData::scores = 120.0f;  // the score belongs to restart and the map, not to the start
  engine::Physics2D::IgnoreLayerCollision(8, 12, true);
  Play();

  EXPECT_FLOAT_EQ(GameData::posStartX, options.heroX);
  EXPECT_FLOAT_EQ(gc().totalTime, GameData::totalTime());
  EXPECT_EQ(GameData::timePlay, 0.0f);
  EXPECT_EQ(GameData::shootCount, 0);
  EXPECT_EQ(GameData::totalCoinsCollect, 0);
  EXPECT_FLOAT_EQ(GameData::scores, 120.0f);
  EXPECT_FALSE(hero().immotal);
  EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(8, 12));
  EXPECT_EQ(ReadyText().text, "GET READY! \nLevel 3");
  EXPECT_FALSE(Ref(ui().txtLvlDisplay).gameObject()->activeSelf());
  EXPECT_TRUE(Ref(gc().gPrepareStart).activeSelf());
}

TEST_F(LevelStartTest, CheckPointStartPlacesTheHeroThereAndProtectsHimThreeSeconds) {
  GameData::isCheckPoint = true;
  GameData::vCheckPointPos = {15.0f, 4.0f, 0.0f};
  GameData::posStartX = -1.0f;
  Play();

  EXPECT_FLOAT_EQ(hero().playerPosition().x, 15.0f);
  EXPECT_FLOAT_EQ(GameData::posStartX, -1.0f) << "a check-point start keeps the recorded start";
  EXPECT_TRUE(hero().immotal);
  StepSeconds(3.1f);
  EXPECT_FALSE(hero().immotal);
}

// The scene's time is only the first frame's value: a level whose scene holds less than a second
// must not time out at the first tick.
TEST_F(LevelStartTest, TheTimeLimitReplacesTheScenesValue) {
  options.sceneTime = 0.0f;
  Play();
  StepSeconds(1.1f);
  EXPECT_FALSE(gc().isTimeout);
  EXPECT_EQ(TimeLabel(), std::to_string(static_cast<int>(GameData::totalTime()) - 1));
}

TEST_F(LevelStartTest, ReviveStartSkipsGetReadyAndGivesTheFullTimeAtTheStoredPoint) {
  options.withGetReady = true;
  GameData::hasUseRevival = true;
  GameData::vPlayerDie = {20.0f, 3.0f, 0.0f};
  GameData::lstRevival = {{5, 5, 1, 0, false}};
  GameData::playerHasSheild = true;
  Play();

  EXPECT_EQ(gc().gameState, State::RUNNING);
  EXPECT_FLOAT_EQ(gc().totalTime, GameData::totalTime());
  EXPECT_FALSE(Ref(gc().gPrepareStart).activeSelf()) << "a revive has no get-ready pause";
  EXPECT_FLOAT_EQ(hero().playerPosition().x, 20.0f);
  EXPECT_FLOAT_EQ(hero().playerPosition().y, 3.0f);
  EXPECT_TRUE(GameData::lstRevival.empty());
  EXPECT_FALSE(GameData::playerHasSheild);
  EXPECT_TRUE(hero().immotal);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// A hit that lands after the start's protection ran out keeps its own protection: the start's
// delayed clear must not cut it short.
TEST_F(LevelStartTest, StartProtectionClearLeavesALaterHitsProtectionAlone) {
  GameData::hasUseRevival = true;
  Play();
  ASSERT_TRUE(hero().immotal);
  StepSeconds(2.0f);
  hero().immotal = false;  // the hero's own 2 s invulnerability timer ends it
  StepSeconds(0.5f);
  hero().immotal = true;  // a hit
  StepSeconds(0.7f);       // past the 3 s mark of the start
  EXPECT_TRUE(hero().immotal);
}

TEST_F(LevelStartTest, GameOverTurnsNormalOnceRunsTheLostStepAndOffersARevive) {
  GameData::level = 4;
  Play();
  KillHeroAt(25.0f);
  EXPECT_TRUE(gc().isGameOver);
  Step();
  EXPECT_EQ(gc().gameState, State::NORMAL);
  EXPECT_FALSE(gc().isGameOver) << "game over lasts one frame";
  EXPECT_EQ(GameData::totalTimesDie, 1);
  EXPECT_TRUE(gc().isShowGameComplete);
  EXPECT_FALSE(Ref(ui().panelRevive).activeSelf());
  StepSeconds(1.05f);
  EXPECT_TRUE(Ref(ui().panelRevive).activeSelf()) << "the revive offer opens 1 s after the lost step";

  // The offer counts down and closes into the game-over panel.
  StepSeconds(6.0f);
  EXPECT_FALSE(Ref(ui().panelRevive).activeSelf());
  EXPECT_TRUE(Ref(gc().panelGameOver).activeSelf());

  // A second game over while the panel shows only turns into NORMAL.
  gc().gameState = State::GAMEOVER;
  Step();
  EXPECT_EQ(gc().gameState, State::NORMAL);
  EXPECT_EQ(GameData::totalTimesDie, 1);
  StepSeconds(1.5f);
  EXPECT_FALSE(Ref(ui().panelRevive).activeSelf());
}

TEST_F(LevelStartTest, NoReviveOfferAfterARevive) {
  GameData::hasUseRevival = true;
  Play();
  KillHeroAt(30.0f);
  StepSeconds(1.2f);
  EXPECT_FALSE(Ref(ui().panelRevive).activeSelf());
  EXPECT_TRUE(Ref(gc().panelGameOver).activeSelf());
}

TEST_F(LevelStartTest, WatchIsOffOnceTheBossDied) {
  Play();
  gc().isBossDie = true;
  gc().gameState = State::GAMEOVER;
  StepSeconds(1.5f);
  EXPECT_EQ(gc().gameState, State::GAMEOVER);
  EXPECT_EQ(GameData::totalTimesDie, 0);
}

// The revive point is looked for behind the place of death, not behind the spot the death hop
// left the hero at: dying at 25 returns the marker at 24, though the hop ends at 22.8.
TEST_F(LevelStartTest, ReviveReloadsTheSceneAndPlacesTheHeroBehindThePlaceOfDeath) {
  Play();
  const int loads = Reloads();
  KillHeroAt(25.0f);
  Step();
  gc().RevivalPlayer();
  EXPECT_TRUE(GameData::hasUseRevival);
  EXPECT_FLOAT_EQ(GameData::vPlayerDie.x, 24.0f);
  EXPECT_FALSE(GameData::inSecretMap);
  ASSERT_TRUE(StepUntilReloaded());
  EXPECT_EQ(Reloads(), loads + 1);
  ASSERT_TRUE(BrumoPlayerController::Instance);
  EXPECT_FLOAT_EQ(hero().playerPosition().x, 24.0f);
  EXPECT_EQ(gc().gameState, State::RUNNING);
  EXPECT_TRUE(GameData::lstRevival.empty());
}

TEST_F(LevelStartTest, ButtonScalerMatchesHeightOnlyWiderThanThreeToTwo) {
  struct Case {
    int width, height;
    float match;
  };
  for (const Case& c : {Case{1280, 720, 1.0f}, Case{1500, 1000, 0.0f}, Case{1024, 768, 0.0f}}) {
    engine::Screen::SetResolution(c.width, c.height);
    Play();
    EXPECT_EQ(Ref(gc().gGameGUI).matchWidthOrHeight, c.match) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace worldtest
