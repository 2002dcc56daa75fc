// The level timer: its ticks, the hurry-up, the time-out, and what holds it (pause, ads, death,
// win).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Time.h"
#include "tests/world/PlaySceneFixture.h"

namespace worldtest {
namespace {

using State = GameController::GAME_STATE;

class LevelTimerTest : public PlaySceneTest {
 protected:
  // Frames at which the time label changed, over the next `frames` frames.
  std::vector<std::uint64_t> LabelChanges(int frames) {
    std::vector<std::uint64_t> at;
    // Starts from the text already shown, so only changes made during these frames are recorded,
    // each with the frame in which it appeared.
    std::string last = TimeLabel();
    for (int i = 0; i < frames; ++i) {
      Step();
      if (TimeLabel() != last) {
        at.push_back(Frame());
        last = TimeLabel();
      }
    }
    return at;
  }
  // Counts play requests by clip name, so a loop that is started again shows up as a further
  // record even if the sound would seem continuous.
  int LoopPlays() {
    int n = 0;
    for (const engine::AudioRecord& r : engine.Service<engine::AudioSystem>().Records(engine::AudioRecord::Kind::Play)) {
      if (r.clip == "loop_countDown") ++n;
    }
    return n;
  }
};

TEST_F(LevelTimerTest, FirstWrittenAfterOneSecondThenOneLessEveryHalfSecondAndAFrame) {
  Play();
  StepSeconds(0.95f);
  EXPECT_EQ(TimeLabel(), "");
  const std::vector<std::uint64_t> changes = LabelChanges(200);
  ASSERT_GE(changes.size(), 6u);
  // The first write, from empty to 299, is itself a change, so n changes leave the label at 300 -
  // n.
  EXPECT_EQ(TimeLabel(), std::to_string(300 - static_cast<int>(changes.size())));
  // Half a second is 30 frames here, and the extra frame makes 31, or about 0.52 s a tick.
  for (std::size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i] - changes[i - 1], 31u) << "tick " << i;
  EXPECT_EQ(gc().realTime, 300 - static_cast<int>(changes.size()));
}

TEST_F(LevelTimerTest, TimePlayedCountsGameSecondsNotTicks) {
  Play();
  StepSeconds(6.0f);
  // About 11 ticks have run; a tick per second played would make that 11.
  EXPECT_NEAR(GameData::timePlay, 6.0f, 0.6f);
}

TEST_F(LevelTimerTest, HurryUpAtFiftyStartsItsLoopOnceAlsoWhileTheCountSkips) {
  Play();
  gc().totalTime = 52.0f;
  // The ticks fall at about 1.0 s and 1.52 s and the next would come at about 2.03 s, so 1.8 s
  // stops safely between them with 50 on the label.
  StepSeconds(1.8f);  // ticks to 51 and 50
  ASSERT_EQ(TimeLabel(), "50");
  Ref(PlayerDie::Instance).die = true;  // the count now skips with 50 shown, once a frame
  // About 90 frames pass with 50 on the label; a start on each of them would give as many records
  // instead of one.
  StepSeconds(1.5f);
  EXPECT_TRUE(Ref(ui().txtHurryUp).gameObject()->activeSelf());
  EXPECT_EQ(LoopPlays(), 1) << "the loop must not restart on every frame while 50 is shown";
}

TEST_F(LevelTimerTest, TimeOutEndsTheAttemptOnceAndNeverGoesBelowZero) {
  Play();
  gc().totalTime = 2.0f;
  // From 2 the label reaches 1 at about 1.0 s and 0 at about 1.52 s. Showing 0 is not yet the
  // time-out: that comes with the following tick, at about 2.03 s, which the next 0.6 s covers.
  StepSeconds(1.6f);
  ASSERT_EQ(TimeLabel(), "0");
  EXPECT_FALSE(gc().isTimeout);
  StepSeconds(0.6f);
  EXPECT_TRUE(gc().isTimeout);
  // Long enough for several more ticks, which must neither lower the count nor add a second death.
  StepSeconds(5.0f);
  EXPECT_EQ(TimeLabel(), "0");
  EXPECT_EQ(gc().realTime, 0);
  EXPECT_EQ(GameData::totalTimesDie, 1);
  EXPECT_FALSE(Ref(ui().panelRevive).activeSelf()) << "no revive after a time-out";
  EXPECT_TRUE(Ref(gc().panelGameOver).activeSelf());
}

// The hold is a plain function pointer, so the lambdas of the cases must not capture anything;
// what they need comes in as arguments or from static state.
struct HoldCase {
  const char* name;
  void (*hold)(PlaySceneTest& t, GameController& gc);
};
// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from a test class, so the parameter is added through
// WithParamInterface rather than TestWithParam.
class LevelTimerHolds : public LevelTimerTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(LevelTimerHolds, TimeStaysWhileHeld) {
  Play();
  // Lets the first tick write the label; an empty text would make the comparison below
  // meaningless. Without a hold, the 3 s that follow would bring at least five ticks.
  StepSeconds(1.1f);
  const std::string shown = TimeLabel();
  ASSERT_FALSE(shown.empty());
  GetParam().hold(*this, gc());
  StepSeconds(3.0f);
  EXPECT_EQ(TimeLabel(), shown);
}

// Pause and win act through the controller, the ad through a static flag and death through
// PlayerDie, so each case covers a separate condition. The names become part of the test names and
// must be unique, with letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTimerHolds,
    ::testing::Values(HoldCase{"pause", [](PlaySceneTest&, GameController& g) { g.CallPauseEvent(); }},
                      HoldCase{"ad", [](PlaySceneTest&, GameController&) { GameController::PauseCountDown = true; }},
                      HoldCase{"win", [](PlaySceneTest&, GameController& g) { g.gameState = State::WIN; }},
                      HoldCase{"hero_dead", [](PlaySceneTest&, GameController&) { Ref(PlayerDie::Instance).die = true; }}),
    [](const ::testing::TestParamInfo<HoldCase>& p) { return std::string(p.param.name); });

TEST_F(LevelTimerTest, PauseAndResume) {
  Play();
  StepSeconds(1.1f);
  gc().CallPauseEvent();
  EXPECT_EQ(gc().gameState, State::PAUSE);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Ref(gc().panelPause).activeSelf());
  EXPECT_TRUE(GameData::isPauseGame);
  const std::string shown = TimeLabel();

  gc().CallResumeGame();
  EXPECT_EQ(gc().gameState, State::RUNNING);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Ref(gc().panelPause).activeSelf());
  // Longer than one tick, so the label must have moved on if the count really resumed.
  StepSeconds(1.1f);
  EXPECT_NE(TimeLabel(), shown);
}

TEST_F(LevelTimerTest, NoPauseDuringGameOverOrOnTheCompletePanel) {
  Play();
  gc().gameState = State::GAMEOVER;
  gc().CallPauseEvent();
  EXPECT_NE(gc().gameState, State::PAUSE);
  // Back to RUNNING, so that the open complete panel is the only thing left to refuse the pause.
  gc().gameState = State::RUNNING;
  Ref(gc().panelComplete).SetActive(true);
  gc().CallPauseEvent();
  EXPECT_EQ(gc().gameState, State::RUNNING);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace worldtest
