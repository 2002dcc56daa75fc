// The star rating of a level's score, the win coins, and the in-level item buttons.
#include <gtest/gtest.h>

#include <string>

#include "core/GameData.h"
#include "platform/engine/Time.h"
#include "tests/world/PlaySceneFixture.h"
#include "world/MapLevel.h"

namespace worldtest {
namespace {

using LevelEndTest = PlaySceneTest;

// The score arrives as a float while the total is an int, so the thresholds are shares of
// totalScore: one star above 5 percent, two from 40 percent, three from 70 percent.
TEST_F(LevelEndTest, StarRatingByShareOfTheAttainableScore) {
  MapLevel* map = Add<MapLevel>(MakeObject("level"));
  struct Case {
    int total;
    float score;
    int stars;
  };
  // The pairs sit on both sides of each threshold. With a total of 1000, 50 still gives no star
  // and 51 gives one, so the first bound is exclusive, while 400 and 700 already count for the
  // higher rating. A score above the total stays at three stars, and a total of 0 gives three
  // whatever the score.
  for (const Case& c : {Case{1000, 0, 0}, Case{1000, 50, 0}, Case{1000, 51, 1}, Case{1000, 399, 1},
                        Case{1000, 400, 2}, Case{1000, 699, 2}, Case{1000, 700, 3}, Case{1000, 5000, 3},
                        Case{0, 0, 3}, Case{0, 10, 3}}) {
    map->totalScore = c.total;
    EXPECT_EQ(map->StarLevel(c.score), c.stars) << c.score << " of " << c.total;
  }
}

TEST_F(LevelEndTest, WinCoinsByLevelAndMapKind) {
  Play();
  struct Case {
    int level;
    int typeMap;
    int collected;
    int reward;
    int result;
  };
  // The result is twice the sum of reward and collected coins: 2 * (49 + 10) = 118 and 2 * (73 +
  // 3) = 152. Level 1 pays 49 on both map kinds.
  for (const Case& c : {Case{1, 6, 0, 49, 98}, Case{1, 7, 10, 49, 118}, Case{2, 6, 0, 51, 102},
                        Case{10, 7, 0, 120, 240}, Case{11, 6, 3, 73, 152}}) {
    GameData::levelComplete = c.level;
    GameData::typeMap = c.typeMap;
    GameData::totalCoinsCollect = c.collected;
    EXPECT_EQ(gc().CoinsRewardWin(), c.result) << "level " << c.level;
    // Read after CoinsRewardWin(), because that call sets rewardCoins for the level just chosen.
    EXPECT_EQ(gc().rewardCoins, c.reward) << "level " << c.level;
  }
}

TEST_F(LevelEndTest, ItemButtonsSpendOnlyWhenTheyChangeSomething) {
  Play();
  // The flag selects the stock: false is the mush, true the bomb.
  GameData::SetPowerItem(2, false);
  GameData::SetPowerItem(1, true);
  gc().UseMush();
  EXPECT_TRUE(GameData::playerHasMush);
  EXPECT_EQ(GameData::GetTotalItem(false), 1);
  gc().UseMush();  // already big
  EXPECT_EQ(GameData::GetTotalItem(false), 1);

  gc().UseBomb();
  EXPECT_TRUE(GameData::playerCanShoot);
  EXPECT_EQ(GameData::GetTotalItem(true), 0);

  // None left: the shop opens instead and the game stops.
  GameData::playerCanShoot = false;
  // With playerCanShoot cleared the bomb would have an effect again, so the empty stock alone
  // decides what happens here.
  gc().UseBomb();
  EXPECT_EQ(GameData::sceneName, "shop_use_bomb");
  EXPECT_TRUE(Ref(gc().gShopPanel).activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  gc().CloseShopPanel();
  EXPECT_FALSE(Ref(gc().gShopPanel).activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LevelEndTest, ShopEventsReachTheInterfaceOnlyWhileTheControllerIsOn) {
  Play();
  engine::GameObject* label = MakeObject("result");
  ui().txtResult = Add<engine::Text>(label);
  PanelShopControl::evBuyResult.Invoke("bought");
  EXPECT_EQ(Ref(ui().txtResult).text, "bought");
  // The events are static, so a handler that stayed subscribed would outlast its controller.
  gc().SetEnabled(false);
  EXPECT_EQ(PanelShopControl::evBuyResult.Count(), 0u);
  EXPECT_EQ(PanelShopControl::evBuyItem.Count(), 0u);
  EXPECT_EQ(PanelShopControl::evBuyCoin.Count(), 0u);
}

}  // namespace
}  // namespace worldtest
