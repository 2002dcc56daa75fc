// The revive offer after a death: its countdown, the game-over step it closes into (once), the
// coin revive, the VIP's free revive once per level, and the game-over panel's video coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/GameDataController.h"
#include "economy/ItemInfo.h"
#include "platform/ui/Text.h"
#include "screens/RewardDie.h"
#include "screens/WinLoseController.h"
#include "tests/world/PlaySceneFixture.h"

namespace worldtest {
namespace {

// Kills the hero in a play scene and follows the revive offer to one of its ends: the countdown
// running out, an early close, or a revive that reloads the scene. PlayLevel adds the price and
// labels the offer uses, DieAndWaitForTheOffer brings it up, and the tests then call the UI's
// methods directly and step time. Results are read from panels, labels, the coin balance and
// traced events; counting level_lost shows that a countdown left running does not lose the level
// again. GameData::hasUseRevival outlives the reload and rules out a second offer.
class ReviveOfferTest : public PlaySceneTest {
 protected:
  static constexpr int kPrice = 200;

  // The play scene with the item table's revive price and the offer's labels and variants.
  void PlayLevel(int level = 3) {
    // Set before Play, so the scene starts with this level.
    GameData::level = level;
    Play();
    engine::GameObject* data = MakeObject("GameDataController");
    ItemInfo* items = Add<ItemInfo>(data);
    items->revive.coin = kPrice;
    Add<GameDataController>(data)->item = items;
    // The count, the price and both variants hang under the panel, so they appear and vanish with
    // the offer.
    engine::Transform* panel = Ref(ui().panelRevive).transform();
    ui().txtTimeCountRevive = Add<engine::Text>(MakeObject("Count", panel));
    ui().txtReviveCoins = Add<engine::Text>(MakeObject("Price", panel));
    ui().txtResult = Add<engine::Text>(MakeObject("Result"));
    ui().notVip = MakeObject("NotVip", panel);
    ui().vipRevive = MakeObject("VipRevive", panel);
    // One frame for the added components to start.
    Step();
  }
  std::string Count() const { return Ref(ui().txtTimeCountRevive).text; }
  bool OfferShown() const { return Ref(ui().panelRevive).activeSelf(); }
  bool GameOverShown() const { return Ref(gc().panelGameOver).activeSelf(); }
  // Dies and waits the second after which the offer opens.
  void DieAndWaitForTheOffer(float x = 25.0f) {
    KillHeroAt(x);
    Step();
    // The extra 0.05 s puts this and the later whole-second checks just after a tick of the
    // countdown, not right on it.
    StepSeconds(1.05f);
  }
  // Needs the controller that PlayLevel makes, and must be called again after each PlayLevel.
  void SetVip() { Ref(GameDataController::Instance).SetPlayerVIP(1); }
};

TEST_F(ReviveOfferTest, CountsFiveToZeroAndClosesIntoOneGameOver) {
  PlayLevel();
  DieAndWaitForTheOffer();
  ASSERT_TRUE(OfferShown());
  EXPECT_EQ(Ref(ui().txtReviveCoins).text, "200");
  ASSERT_EQ(TraceEvents("revive_offer").size(), 1u);

  std::vector<std::string> shown{Count()};
  for (int second = 0; second < 5; ++second) {
    StepSeconds(1.0f);
    shown.push_back(Count());
    // The fifth second brings the count to 0 and closes the offer, so only the first four expect
    // it open.
    if (second < 4) {
      EXPECT_TRUE(OfferShown()) << "still open with " << Count() << " left";
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  EXPECT_FALSE(OfferShown());
  EXPECT_TRUE(GameOverShown());
  EXPECT_EQ(GameData::positionInter, "game_over");

  // Nothing ticks on and no second game-over step follows.
  StepSeconds(6.0f);
  EXPECT_EQ(TraceEvents("level_lost").size(), 1u);
  EXPECT_EQ(TraceEvents("game_over_panel").size(), 1u);
}

TEST_F(ReviveOfferTest, ClosingEarlyStopsTheCountdown) {
  PlayLevel();
  DieAndWaitForTheOffer();
  StepSeconds(2.0f);
  ui().ClosePanelRevive();
  EXPECT_TRUE(GameOverShown());
  // A countdown still running from 3 would reach 0 within these 5 s.
  StepSeconds(5.0f);
  EXPECT_EQ(Count(), "3") << "the countdown ended with the offer";
  EXPECT_EQ(TraceEvents("level_lost").size(), 1u) << "the countdown's 0 must not lose the level again";
}

TEST_F(ReviveOfferTest, NoOfferAfterARevivedAttemptOrATimeOut) {
  struct Case {
    const char* what;
    bool revived;
    bool timedOut;
  };
  for (const Case& c : {Case{"second death after a revive", true, false}, Case{"time out", false, true}}) {
    // Set before the level starts, as a revive would leave it for the reloaded scene.
    GameData::hasUseRevival = c.revived;
    PlayLevel();
    if (c.timedOut) gc().realTime = 0;
    DieAndWaitForTheOffer();
    EXPECT_FALSE(OfferShown()) << c.what;
    EXPECT_TRUE(GameOverShown()) << c.what;
    EXPECT_EQ(TraceEvents("revive_offer").size(), 0u) << c.what;
    // The second case counts its events from an empty trace.
    ClearCaptured();
  }
}

TEST_F(ReviveOfferTest, CoinRevivePaysThePriceAndRestartsAtTheRevivePoint) {
  PlayLevel();
  // Starting from 205, a balance of 5 shows that the price of 200 was taken exactly once.
  GameData::SetCoin(kPrice + 5);
  DieAndWaitForTheOffer(25.0f);
  ui().RevivalBuyCoins();
  EXPECT_EQ(GameData::GetCoin(), 5);
  EXPECT_FALSE(OfferShown()) << "the offer is done once the revive starts";
  ASSERT_TRUE(StepUntilReloaded());
  EXPECT_TRUE(GameData::hasUseRevival);
  EXPECT_FLOAT_EQ(hero().playerPosition().x, 24.0f) << "the closest revive point behind the place of death";
  const auto revives = TraceEvents("revive");
  ASSERT_EQ(revives.size(), 1u);
  EXPECT_EQ(revives[0].value("how", ""), "coins");
  EXPECT_EQ(TraceEvents("level_lost").size(), 0u) << "the countdown left behind must not lose the level";
}

TEST_F(ReviveOfferTest, CoinReviveWithoutTheCoinsRevivesNothing) {
  PlayLevel();
  // One coin short, the closest balance that must still be refused.
  GameData::SetCoin(kPrice - 1);
  DieAndWaitForTheOffer();
  ui().RevivalBuyCoins();
  EXPECT_EQ(GameData::GetCoin(), kPrice - 1);
  EXPECT_FALSE(GameData::hasUseRevival);
  EXPECT_EQ(Ref(ui().txtResult).text, "Not Enough Coins");
  EXPECT_TRUE(OfferShown());
}

TEST_F(ReviveOfferTest, VipFreeReviveOncePerLevel) {
  PlayLevel();
  SetVip();
  DieAndWaitForTheOffer();
  EXPECT_TRUE(Ref(ui().vipRevive).activeSelf());
  EXPECT_FALSE(Ref(ui().notVip).activeSelf());
  // The same call asks for a video when the player is not a VIP, as a later test shows.
  ui().Revival();
  ASSERT_TRUE(StepUntilReloaded());
  EXPECT_EQ(TraceEvents("revive").at(0).value("how", ""), "vip");
  EXPECT_EQ(GameData::GetCoin(), 0) << "free";

  // The second death of the attempt has no offer.
  DieAndWaitForTheOffer();
  EXPECT_FALSE(OfferShown());

  // A restarted attempt of the same level shows the paid variant.
  GameData::hasUseRevival = false;
  PlayLevel();
  SetVip();
  DieAndWaitForTheOffer();
  ASSERT_TRUE(OfferShown());
  EXPECT_FALSE(Ref(ui().vipRevive).activeSelf());
  EXPECT_TRUE(Ref(ui().notVip).activeSelf());

  // Winning a level makes it free again.
  gc().curLevel = 3;
  // Moving on to the next level sets the count of free revives back to 0.
  Ref(WinLoseController::instance).SetNextLevel();
  EXPECT_EQ(Ref(GameDataController::Instance).GetCountReiveVIPOnceLevel(), 0);
}

TEST_F(ReviveOfferTest, VideoReviveWithoutAVideoShowsTheNoticeAndTheCountGoesOn) {
  PlayLevel();
  ui().txtShowRewardedFailed = Add<engine::Text>(MakeObject("Failed"));
  DieAndWaitForTheOffer();
  ui().Revival();
  EXPECT_TRUE(ui().pauseTimeRevive) << "the countdown holds while the video is asked for";
  // Long enough for the request to end without a video, which must also release the countdown.
  StepSeconds(1.5f);
  EXPECT_EQ(Ref(ui().txtShowRewardedFailed).text, "Video is not available\nPlease try again!");
  EXPECT_FALSE(ui().pauseTimeRevive);
  EXPECT_FALSE(GameData::hasUseRevival);
  // At most 5 s were left when the countdown was held, so this is enough to run it out.
  StepSeconds(5.0f);
  EXPECT_TRUE(GameOverShown());
}

TEST_F(ReviveOfferTest, GameOverVideoCoins) {
  PlayLevel();
  struct Case {
    int collected, winCoins, typeMap, coins;
  };
  // At level 1 the level's win coins are the base amount whatever the map.
  for (const Case& c : {Case{37, 200, 6, 87}, Case{0, 49, 6, 42}, Case{10, 49, 7, 52}}) {
    GameData::levelComplete = 1;
    GameData::coinsAddWin = c.winCoins;
    GameData::typeMap = c.typeMap;
    GameData::totalCoinsCollect = c.collected;
    EXPECT_EQ(RewardDie::CoinsReward(), c.coins) << c.collected << " collected, win coins " << c.winCoins;
  }
}

}  // namespace
}  // namespace worldtest
