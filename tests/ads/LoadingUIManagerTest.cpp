// The please-wait overlay: shown and hidden, its close step run once, its auto-close in game time.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSetup.h"
#include "platform/engine/Time.h"
#include "screens/LoadingUIManager.h"
#include "tests/support/TestGame.h"

namespace adstest {
namespace {

// Each test gets its own engine and its own copy of the overlay prefab. The panel is looked up
// through the overlay's own field, so the tests watch the very object that the overlay switches on
// and off.
class LoadingUIManagerTest : public support::GameTest {
 protected:
  // The overlay as the scenes carry it.
  LoadingUIManagerTest() {
    app::RegisterGameComponents();
    engine::GameObject* root = Instantiate("Prefabs/UI/PleaseWait");
    overlay = root->GetComponent<LoadingUIManager>();
    panel = overlay->LoadingCanvas.Get();
    Step();
  }
  engine::GameObject* panel = nullptr;
  LoadingUIManager* overlay = nullptr;
  // Counts runs of the close step. The lambdas capture the fixture, which outlives them within a
  // test.
  int closes = 0;
};

TEST_F(LoadingUIManagerTest, StartsHiddenAndAClosedAutoClosingOverlayDoesNotCloseAgain) {
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(overlay->btnClose->activeSelf());
  overlay->OpenProgress(nullptr, [this] { ++closes; }, false, true);
  EXPECT_TRUE(panel->activeSelf());
  StepSeconds(0.5f);
  overlay->CloseProcess();
  EXPECT_EQ(closes, 1);
  overlay->OpenProgress(nullptr, [this] { ++closes; }, false, false);
  // By now 2.5 s have passed since the first opening, beyond the delay of at most 2.1 s that the
  // next test shows. A timer left over from that opening would have closed this second one, which
  // has no auto-close of its own.
  StepSeconds(2.0f);
  EXPECT_TRUE(panel->activeSelf()) << "the earlier auto-close was dropped";
  overlay->CloseProcess();
  // The second call finds the overlay hidden and must not run the step again: closes goes from 1
  // to 2, not 3.
  overlay->CloseProcess();
  EXPECT_EQ(closes, 2);
}

TEST_F(LoadingUIManagerTest, TheAutoCloseWaitsWhileTheGameIsHeld) {
  engine::Time::SetTimeScale(0.0f);
  overlay->OpenProgress(nullptr, [this] { ++closes; }, false, true);
  // Three seconds of stepping at scale 0 count for nothing, and the full delay still has to pass
  // once the scale is back at 1.
  StepSeconds(3.0f);
  EXPECT_TRUE(panel->activeSelf());
  engine::Time::SetTimeScale(1.0f);
  StepSeconds(2.1f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(closes, 1);
}

TEST_F(LoadingUIManagerTest, UpdatingTheCloseStepOfAHiddenOverlayKeepsTheOldOne) {
  int updated = 0;
  overlay->OpenProgress(nullptr, [this] { ++closes; }, false, false);
  overlay->CloseProcess();
  overlay->UpdateCloseAction([&updated] { ++updated; });
  ASSERT_EQ(Logged(engine::LogLevel::Error).size(), 1u);
  EXPECT_EQ(Logged(engine::LogLevel::Error)[0], "Process Dialog does not active");
  // Opened without a close step, so the only step that can run is the one handed over next. The
  // refused update above must not show up here: updated ends at 1, not 2.
  overlay->OpenProgress(nullptr, nullptr, false, false);
  overlay->UpdateCloseAction([&updated] { ++updated; });
  overlay->CloseProcess();
  EXPECT_EQ(updated, 1);
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace adstest
