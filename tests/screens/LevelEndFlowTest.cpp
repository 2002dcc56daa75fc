// The end of a won level: the first-clear reward paid once, the best score, the world gate by
// stars, the next-level button and the rate prompt that comes once per install.
#include <gtest/gtest.h>

#include <string>

#include "christmas/DataLevelNoel.h"
#include "core/GameData.h"
#include "platform/ui/Text.h"
#include "screens/LevelComplete.h"
#include "screens/WinLoseController.h"
#include "tests/world/PlaySceneFixture.h"

namespace worldtest {
namespace {

using State = GameController::GAME_STATE;

// Takes a won level from the win calls to the next scene and checks the stored progress, the
// labels and the traced events. In the scene tests, unlocks and stars are stored first, then
// PlayLevel builds the scene and its panels, Win runs the two controller calls, and CallNextButton
// may follow. Coins, unlocks, paid rewards and best scores outlast a scene, so a second PlayLevel
// in the same test acts as a later visit by the same player. Stepping until a reload, or for a set
// number of steps without one, shows whether the next level was started.
class LevelEndFlowTest : public PlaySceneTest {
 protected:
  // The play scene at `level` with the level-complete panel's reward and score labels, the
  // stars notice and the rate panels.
  void PlayLevel(int level) {
    GameData::level = level;
    Play();
    // The controller belongs to the scene that Play has just made, so this is set after Play and
    // again for each new scene.
    gc().curLevel = level;
    engine::Transform* panel = Ref(gc().panelComplete).transform();
    complete = Add<LevelComplete>(gc().panelComplete.Get());
    complete->txtCoins = Add<engine::Text>(MakeObject("Coins", panel));
    complete->txtHighScore = Add<engine::Text>(MakeObject("HighScore", panel));
    complete->btnReward = MakeObject("BtnX2", panel);
    ui().txtCoin = Add<engine::Text>(MakeObject("Wallet"));
    ui().txtCoinX2 = Add<engine::Text>(MakeObject("CoinX2", panel));
    ui().panelRate = MakeObject("PanelRate");
    // The rate panels and the stars notice start hidden, so finding one active later proves that
    // the flow opened it.
    ui().panelRate->SetActive(false);
    gc().panelRateThanks = MakeObject("PanelRateThanks");
    gc().panelRateThanks->SetActive(false);
    WinLoseController& end = Ref(WinLoseController::instance);
    end.collectStar = MakeObject("CollectStar", panel);
    end.collectStar->SetActive(false);
    end.txtStarCollect = Add<engine::Text>(MakeObject("Missing", panel));
  }
  // What the flag pole and the castle do at a win.
  void Win() {
    gc().SetNextLevel();
    gc().ShowDialogLevelComplete();
  }
  std::string CoinLine() const { return Ref(ui().txtCoinX2).text; }
  LevelComplete* complete = nullptr;
};

TEST_F(LevelEndFlowTest, FirstClearRewardIsPaidOnceAndTheBestScoreKept) {
  PlayLevel(1);
  // Written straight to the counter, so these 6 are not in the wallet: it holds 49 after the win,
  // not 55. They appear in the label when the panel is opened again.
  GameData::totalCoinsCollect = 6;
  GameData::scores = 1234.0f;
  hero().isAutoMove = true;
  Win();
  EXPECT_EQ(gc().gameState, State::WIN);
  EXPECT_EQ(GameData::GetLevelUnlock(""), 2);
  ASSERT_TRUE(Ref(gc().panelComplete).activeSelf());
  EXPECT_EQ(GameData::GetCoin(), 49) << "the level's win coins";
  EXPECT_EQ(CoinLine(), "Reward: 49");
  EXPECT_EQ(Ref(complete->txtHighScore).text, "HIGHSCORE: 1234");
  EXPECT_TRUE(Ref(complete->btnReward).activeSelf());

  // Opening the panel again pays nothing.
  gc().panelComplete->SetActive(false);
  // Activating the panel is enough to refresh it: the line changes from the reward to the run's
  // coins with no other call.
  gc().panelComplete->SetActive(true);
  EXPECT_EQ(GameData::GetCoin(), 49);
  EXPECT_EQ(CoinLine(), "Coin: 6");
  EXPECT_FALSE(Ref(complete->btnReward).activeSelf());
  EXPECT_EQ(TraceEvents("first_clear_reward").size(), 1u);

  // Nor does a replay; a lower score keeps the best one.
  PlayLevel(1);
  GameData::scores = 500.0f;
  hero().isAutoMove = true;
  Win();
  // The first win already unlocked level 2, so the same calls now leave the state at NORMAL.
  EXPECT_EQ(gc().gameState, State::NORMAL) << "a replay";
  EXPECT_EQ(GameData::GetCoin(), 49);
  EXPECT_EQ(CoinLine(), "Coin: " + std::to_string(GameData::totalCoinsCollect));
  EXPECT_EQ(Ref(complete->txtHighScore).text, "HIGHSCORE: 1234");
}

TEST_F(LevelEndFlowTest, RewardIsCreditedWithoutACoinLabel) {
  PlayLevel(1);
  // Takes away the label the fixture made. The wallet and the level's reward mark must change all
  // the same, so payment can't hang on having a text to update.
  ui().txtCoin = nullptr;
  Win();
  EXPECT_EQ(GameData::GetCoin(), 49);
  EXPECT_EQ(GameData::GetSaveReward(1, ""), 1);
}

TEST_F(LevelEndFlowTest, NextLevelAfterAFirstClearStartsTheNextLevel) {
  PlayLevel(1);
  Win();
  gc().CallNextButton();
  // Read before stepping, since the button sets the position at once while the reload comes later.
  EXPECT_EQ(AdsController::currentInterPosition, InterstitialPositionType::LoadNextLevel);
  ASSERT_TRUE(StepUntilReloaded());
  EXPECT_EQ(GameData::level, 2);
  EXPECT_EQ(GameData::scores, 0.0f);
  EXPECT_FALSE(GameData::hasUseRevival);
}

TEST_F(LevelEndFlowTest, WorldGateKeepsTheLevelWonButTheNextWorldShut) {
  GameData::UnlockLevel(20, "");
  // Three and two stars make the 5 that the notice counts against the 30 needed.
  GameData::SetLevelStars(1, 3);
  GameData::SetLevelStars(2, 2);
  PlayLevel(20);
  Win();
  EXPECT_EQ(gc().gameState, State::WIN) << "the timer stops";
  EXPECT_EQ(GameData::levelComplete, 20) << "the reward step speaks of this level";
  EXPECT_EQ(GameData::GetLevelUnlock(""), 20) << "no unlock without the stars";
  EXPECT_EQ(GameData::GetSaveReward(20, ""), 1);

  gc().CallNextButton();
  EXPECT_FALSE(StepUntilReloaded(30));
  EXPECT_TRUE(Ref(Ref(WinLoseController::instance).collectStar).activeSelf());
  EXPECT_EQ(Ref(Ref(WinLoseController::instance).txtStarCollect).text, "25") << "30 needed, 5 collected";
  EXPECT_EQ(TraceEvents("stars_needed").at(0).value("missing", 0), 25);

  // With the stars the world opens.
  GameData::SetLevelStars(3, 3);
  // Levels 3 to 12 bring 30 more stars, which with the 5 from before pass the gate.
  for (int level = 4; level <= 12; ++level) GameData::SetLevelStars(level, 3);
  PlayLevel(20);
  Win();
  EXPECT_EQ(GameData::GetLevelUnlock(""), 21);
}

TEST_F(LevelEndFlowTest, RatePromptComesOncePerInstall) {
  // Makes level 10 the newest one open, so winning it is a first clear that leads on to 11.
  GameData::UnlockLevel(10, "");
  PlayLevel(10);
  Win();
  gc().CallNextButton();
  EXPECT_FALSE(StepUntilReloaded(30)) << "the prompt waits for an answer";
  EXPECT_TRUE(Ref(ui().panelRate).activeSelf());
  // The level has already moved on while the prompt is open; the answer only releases the load.
  EXPECT_EQ(GameData::level, 11);
  gc().RateGame(0);
  EXPECT_EQ(DataLevelNoel::GetRate(), 1);
  EXPECT_TRUE(Ref(gc().panelRateThanks).activeSelf());
  // Two seconds are 120 frames at 60 a second, so 150 steps leave some slack.
  ASSERT_TRUE(StepUntilReloaded(150)) << "the next level 2 s after the answer";

  // Level 30 is also due by the rule, but the answer was given.
  GameData::UnlockLevel(30, "");
  PlayLevel(30);
  Win();
  gc().CallNextButton();
  ASSERT_TRUE(StepUntilReloaded(30));
  // Counts over both wins: the one event is from level 10, and level 30 reloads within 30 steps
  // because no prompt holds it.
  EXPECT_EQ(TraceEvents("rate_prompt").size(), 1u);
}

TEST_F(LevelEndFlowTest, RatePromptIsDueFromTheFirstLevelEveryFrequencyLevels) {
  struct Case {
    int level;
    bool due;
  };
  // The cases fit a first prompt at 10 and one every ten levels after it: 9 is just too early, and
  // 15 and 25 fall half way between two prompts.
  for (const Case& c : {Case{9, false}, Case{10, true}, Case{15, false}, Case{20, true}, Case{25, false}, Case{40, true}}) {
    EXPECT_EQ(DataLevelNoel::CheckLevelRate(c.level), c.due) << c.level;
  }
}

}  // namespace
}  // namespace worldtest
