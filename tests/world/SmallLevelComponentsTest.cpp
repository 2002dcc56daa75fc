// The small level pieces: the blinker alternates its two objects, the loading-screen walker turns
// about each time it sets off, and the developers' unlock button stops at the series' last level.
#include <gtest/gtest.h>

#include <vector>

#include "app/GameSetup.h"
#include "christmas/DataLevelNoel.h"
#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "tests/support/TestGame.h"
#include "world/LoadingEnemy.h"
#include "world/SwitchActiveObject.h"
#include "world/TestNextLevel.h"

namespace worldtest {
namespace {

// Blinker fills both object fields and Shown reads them, so a test must call Blinker first; until
// then they are null.
class SmallLevelComponentsTest : public support::GameTest {
 protected:
  SmallLevelComponentsTest() { app::RegisterGameComponents(); }

  // Builds a blinker over two objects, the first one switched on or off beforehand.
  SwitchActiveObject* Blinker(bool firstOn, float seconds) {
    first = MakeObject("first");
    second = MakeObject("second");
    first->SetActive(firstOn);
    engine::GameObject* holder = MakeObject("blinker");
    // The holder stays off while the fields are filled in, so the blinker first becomes active
    // with its time and both objects already set.
    holder->SetActive(false);
    auto* blink = holder->AddComponent<SwitchActiveObject>();
    blink->switchTime = seconds;
    blink->firstObject = first;
    blink->secondObject = second;
    holder->SetActive(true);
    return blink;
  }
  std::vector<bool> Shown() const { return {first->activeSelf(), second->activeSelf()}; }

  engine::GameObject* first = nullptr;
  engine::GameObject* second = nullptr;
};

TEST_F(SmallLevelComponentsTest, BlinkerStartsFromTheFirstObjectsState) {
  Blinker(false, 0.5f);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true})) << "the first object was off: the second shows first";
  // The pause is 0.5 s, so samples at 0.55 s and 1.05 s each fall 0.05 s after a flip, and a frame
  // of rounding can't change the result.
  StepSeconds(0.55f);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
  StepSeconds(0.5f);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));
}

TEST_F(SmallLevelComponentsTest, BlinkerWithoutAPauseFlipsEveryFrame) {
  Blinker(true, 0.0f);
  std::vector<bool> firstShown;
  for (int i = 0; i < 4; ++i) {
    // The state is read before the step, so the first entry is the starting state and each later
    // one follows a single frame.
    firstShown.push_back(first->activeSelf());
    Step();
  }
  EXPECT_EQ(firstShown, (std::vector<bool>{true, false, true, false}));
}

TEST_F(SmallLevelComponentsTest, BlinkerSwitchedOffStopsAndStartsOverWhenOnAgain) {
  SwitchActiveObject* blink = Blinker(true, 0.2f);
  blink->gameObject()->SetActive(false);
  const std::vector<bool> held = Shown();
  // One second is five pauses of 0.2 s; an odd number of flips would leave the pair the other way
  // round, so a blinker still running would show.
  StepSeconds(1.0f);
  EXPECT_EQ(Shown(), held);
  // With both objects off, the second one can come on only if the blinker acts again when it is
  // switched on.
  second->SetActive(false);
  first->SetActive(false);
  blink->gameObject()->SetActive(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true})) << "it starts over from the objects as they are";
}

TEST_F(SmallLevelComponentsTest, WalkerTurnsAboutEachTimeItSetsOff) {
  engine::GameObject* parent = MakeObject("canvas");
  engine::GameObject* figure = MakeObject("walker", parent->transform());
  figure->transform()->localPosition = {-40.0f, 10.0f, 0.0f};
  figure->transform()->localScale = {-1.0f, 1.0f, 1.0f};
  figure->AddComponent<LoadingEnemy>()->posX = 40.0f;
  Step(2);
  EXPECT_EQ(figure->transform()->localScale.x, 1.0f) << "mirrored before its first step";
  EXPECT_GT(figure->transform()->localPosition.x, -40.0f);
  // In 1.1 s it could cover 88 units, more than the 80 between -40 and 40, so the sample falls
  // just after the turn at the far end.
  StepSeconds(1.1f);  // 80 units at 80 units a second, then it sets off back
  EXPECT_EQ(figure->transform()->localScale.x, -1.0f);
  EXPECT_LT(figure->transform()->localPosition.x, 40.0f);
  EXPECT_EQ(figure->transform()->localPosition.y, 10.0f);
}

TEST_F(SmallLevelComponentsTest, UnlockButtonStopsAboveTheLastLevel) {
  auto* button = MakeObject("button")->AddComponent<TestNextLevel>();
  std::vector<int> unlocked;
  // Two presses more than the series has levels. Were levelUpdate 10, the 12 presses would record
  // 2 up to 11 and then 11 twice more, so the last two entries must both be levelUpdate + 1.
  for (int i = 0; i < DataLevelNoel::levelUpdate + 2; ++i) {
    button->SetTestNextLevel();
    unlocked.push_back(GameData::GetLevelUnlock("isNoel"));
  }
  EXPECT_EQ(unlocked[0], 2);
  EXPECT_EQ(unlocked.back(), DataLevelNoel::levelUpdate + 1);
  EXPECT_EQ(unlocked[unlocked.size() - 2], DataLevelNoel::levelUpdate + 1) << "the press above the last level does nothing";
}

}  // namespace
}  // namespace worldtest
