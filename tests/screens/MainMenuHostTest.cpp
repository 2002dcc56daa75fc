// The main menu as it ships: the popup host's pauses and stored flags, the social reward paid
// once, the settings behind an interstitial only when asked for, the VIP daily coins with their
// banner; and the safe-area fitter's arithmetic and hand-over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "core/GameData.h"
#include "core/DateTime.h"
#include "core/GameDataController.h"
#include "core/TimeSpan.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "screens/ButtonMenu.h"
#include "screens/CanvasHelperiOS.h"
#include "screens/LoadingScene.h"
#include "screens/UIMainMenuController.h"
#include "services/RemoteConfigManager.h"
#include "services/ZelvorPlayerPrefs.h"
#include "tests/support/TestGame.h"
#include "tests/world/PlaySceneFixture.h"

namespace {

using worldtest::Ref;

// Runs the game's registered scenes with the real menu, calls the menu's button methods directly
// and checks panels, coins, stored values and the time scale. OpenMenu loads the menu alone, while
// OpenMenuFromSplash comes through the first scene and its loader. Both leave host and menu
// pointing into the loaded scene, so they must be fetched again after a further load. Tests set
// GameData::suggestFreeGift before opening the menu, because that is when the host decides on the
// gift. A second fixture checks the safe-area fitter on hand-made canvases.
class MainMenuHostTest : public support::GameTest {
 protected:
  MainMenuHostTest() {
    app::RegisterGameComponents();
    app::RegisterGameScenes(BRUMO_ASSETS_DIR);
    engine.RegisterScene("mapMenu", [this] { MakeObject("MapMarker"); });
    engine::Settings::SetCurrent(*engine::Settings::LoadFile(std::string(BRUMO_ASSETS_DIR) + "/settings/default.json"));
    engine::Device::SetHeadless(false);
    // Records each address in place of opening it and reports success, so tests can compare the
    // links in order.
    engine::Device::SetUrlLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  // The launcher captures this fixture, so the device state is reset when the fixture goes away.
  ~MainMenuHostTest() override { engine::Device::Reset(); }
  // The menu reached from the first scene, with the ad front end and the data controller.
  void OpenMenuFromSplash() {
    TarvexSDK::Core::ZelvorPlayerPrefs::PlayerId(1);
    ASSERT_TRUE(LoadScene("Splash"));
    Step();
    LoadingScene::Instances->LoadSene("mainMenu");
    // The frame limit turns a load that never finishes into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 60 && engine.ActiveSceneName() != "mainMenu"; ++i) Step();
    ASSERT_EQ(engine.ActiveSceneName(), "mainMenu");
    Step();
    host = UIMainMenuController::instance.Get();
    menu = engine.FindObjectOfType<ButtonMenu>();
    ASSERT_NE(host, nullptr);
    ASSERT_NE(menu, nullptr);
  }
  void OpenMenu() {
    ASSERT_TRUE(LoadScene("mainMenu"));
    Step();
    host = UIMainMenuController::instance.Get();
    menu = engine.FindObjectOfType<ButtonMenu>();
    ASSERT_NE(host, nullptr);
    ASSERT_NE(menu, nullptr);
  }
  // An empty or destroyed handle counts as not shown, and so does an active panel under a hidden
  // parent.
  bool Shown(const engine::Handle<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
  UIMainMenuController* host = nullptr;
  ButtonMenu* menu = nullptr;
  std::vector<std::string> opened;
};

TEST_F(MainMenuHostTest, FreeGiftIsSuggestedOncePerRunAndNeverAfterFiveVideos) {
  struct Case {
    int watched;
    bool suggestedBefore;
    bool shown;
  };
  // Five watched videos is the last count that still gets the suggestion and six the first that
  // does not. The last case has no videos but was already suggested in this run.
  for (const Case& c : {Case{0, false, true}, Case{5, false, true}, Case{6, false, false}, Case{0, true, false}}) {
    SCOPED_TRACE(c.watched);
    engine::PlayerPrefs::SetInt("count_watch_free_gift5", c.watched);
    GameData::suggestFreeGift = c.suggestedBefore;
    OpenMenu();
    EXPECT_EQ(Shown(host->panelFreeGift), c.shown);
    // The flag is set by showing the panel and is otherwise left as it was: with six videos it
    // stays false, and in the last case it stays true.
    EXPECT_EQ(GameData::suggestFreeGift, c.shown || c.suggestedBefore);
  }
}

TEST_F(MainMenuHostTest, ClosingAPausingPopupGivesTheTimeBack) {
  GameData::suggestFreeGift = true;
  OpenMenu();
  // Opened over a paused game the free gift restores full time; opened from the menu it leaves it.
  host->ShowFreeGift(true);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  host->CloseFreeGift();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("can_show_free_gift", 0), 1);
  // Half speed is neither paused nor full, so the check below can tell a time scale left alone
  // from one set back to 1.
  engine::Time::SetTimeScale(0.5f);
  host->ShowFreeGift(false);
  host->CloseFreeGift();
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);

  // Back to full time first, since the part above ends at 0.5.
  engine::Time::SetTimeScale(1.0f);
  host->ShowStarterPack();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Shown(host->panelStarterPack));
  host->CloseStarterPack();
  EXPECT_FALSE(Shown(host->panelStarterPack));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the scene's waits and tweens run again";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("can_show_starter_pack", 0), 1);
}

TEST_F(MainMenuHostTest, SocialRewardIsPaidOncePerFlag) {
  GameData::suggestFreeGift = true;
  OpenMenu();
  // Rewards are measured from whatever balance the menu opened with.
  const int start = GameData::GetCoin();
  host->LikeFanpage();
  EXPECT_EQ(GameData::GetCoin(), start + 50);
  EXPECT_EQ(Ref(host->txtCoins).text, std::to_string(start + 50));
  EXPECT_FALSE(Shown(host->likeFb));
  host->LikeFanpage();
  EXPECT_EQ(GameData::GetCoin(), start + 50) << "a second press only opens the page";
  host->JoinGroup();
  EXPECT_EQ(GameData::GetCoin(), start + 100);
  // Three presses give three links, paid or not: the page at 0 and 1, the group at 2.
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], engine::Settings::Current().GetString("links.socialPage"));
  EXPECT_EQ(opened[2], engine::Settings::Current().GetString("links.socialGroup"));
  const auto paid = TraceEvents("social_reward");
  ASSERT_EQ(paid.size(), 3u);
  // The fallback is true, so an event without the field fails the check too.
  EXPECT_EQ(paid[1].value("paid", true), false);
}

TEST_F(MainMenuHostTest, SettingsOpenBehindAnInterstitialWhileTheRemoteFlagIsOn) {
  GameData::suggestFreeGift = true;
  OpenMenuFromSplash();
  ASSERT_TRUE(RemoteConfigManager::GetBool("enable_inter_testing")) << "the built-in default";
  menu->ButtonSetting();
  // Pressed again before any frame has run, while the first request is still open.
  menu->ButtonSetting();
  EXPECT_FALSE(Shown(menu->gPanelSetting)) << "not before the ad request is done";
  // Waits up to 120 frames, 2 s at 60 frames a second, for the ad request to finish.
  for (int i = 0; i < 120 && !Shown(menu->gPanelSetting); ++i) Step();
  EXPECT_TRUE(Shown(menu->gPanelSetting));
  EXPECT_FALSE(Shown(menu->gGUI));
  EXPECT_EQ(GameData::positionInter, "setting");
  EXPECT_EQ(TraceEvents("setting_interstitial").size(), 1u) << "one request for a double press";
  menu->ClosePanelSetting();
  EXPECT_TRUE(Shown(menu->gGUI));
}

TEST_F(MainMenuHostTest, VipPlayerGetsTheDailyCoinsWithTheBannerForThreeSeconds) {
  GameData::suggestFreeGift = true;
  // A VIP player whose last start was two days ago.
  engine::PlayerPrefs::SetInt("player_VIP", 1);
  TarvexSDK::Core::ZelvorPlayerPrefs::PlayerId(1);
  LoadScene("Splash");
  Step();
  GameDataController* data = GameDataController::Instance.Get();
  ASSERT_NE(data, nullptr);
  data->CheckTwoDay();  // the first run stamps the dates
  // Negative ticks move the stored start two days back. This has to follow CheckTwoDay, which
  // stamps the dates itself and would overwrite it.
  data->SetStartTime(DateTime::Now().Add(TimeSpan{-2 * TimeSpan::TicksPerDay}));
  // Read before the menu loads, because the coins are already paid by its first frames.
  const int before = GameData::GetCoin();
  LoadingScene::Instances->LoadSene("mainMenu");
  for (int i = 0; i < 60 && engine.ActiveSceneName() != "mainMenu"; ++i) Step();
  ASSERT_EQ(engine.ActiveSceneName(), "mainMenu");
  Step();
  host = UIMainMenuController::instance.Get();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(GameData::GetCoin(), before + 10000);
  EXPECT_EQ(Ref(host->txtCoins).text, std::to_string(before + 10000));
  ASSERT_EQ(TraceEvents("vip_daily_coins").size(), 1u);
  EXPECT_FALSE(Shown(host->GetCoinsVIP));
  // The banner comes up about a second after the menu opens and stays for three. The checks fall
  // at about 1.1 s and 4.1 s, a little past each change, so frame rounding cannot tip them.
  StepSeconds(1.1f);
  EXPECT_TRUE(Shown(host->GetCoinsVIP));
  StepSeconds(3.0f);
  EXPECT_FALSE(Shown(host->GetCoinsVIP));
}

TEST(CanvasFitTest, SafeAnchorsAreFractionsOfTheCanvasAndAZeroCanvasIsLeftAlone) {
  // No fraction of a canvas is negative, so -1 marks an output that was not written.
  engine::Vector2 min{-1, -1}, max{-1, -1};
  // The left edge is 80 / 1280 = 0.0625 and the right edge (80 + 1120) / 1280 = 0.9375; the full
  // height gives 0 and 1.
  ASSERT_TRUE(CanvasHelperiOS::SafeAnchors(engine::Rect{80, 0, 1120, 720}, 1280, 720, min, max));
  EXPECT_FLOAT_EQ(min.x, 0.0625f);
  EXPECT_FLOAT_EQ(min.y, 0.0f);
  EXPECT_FLOAT_EQ(max.x, 0.9375f);
  EXPECT_FLOAT_EQ(max.y, 1.0f);
  // One zero side is enough for a refusal, which must leave the outputs as they were.
  for (const auto& [w, h] : std::vector<std::pair<float, float>>{{0, 720}, {1280, 0}, {0, 0}}) {
    min = max = {-1, -1};
    EXPECT_FALSE(CanvasHelperiOS::SafeAnchors(engine::Rect{0, 0, 10, 10}, w, h, min, max));
    EXPECT_FLOAT_EQ(min.x, -1.0f);
  }
}

class CanvasHelperTest : public support::GameTest {
 protected:
  // The list of fitters is static, so it is cleared before and after each test to keep one test's
  // canvases out of the next.
  CanvasHelperTest() { CanvasHelperiOS::ResetStatics(); }
  ~CanvasHelperTest() override { CanvasHelperiOS::ResetStatics(); }
  CanvasHelperiOS* Canvas(const std::string& name, bool withSafeArea) {
    engine::GameObject* canvas = MakeObject(name);
    Add<engine::RectTransform>(canvas);
    // The child is made before the fitter is added, so the fitter finds it from the start.
    if (withSafeArea) Add<engine::RectTransform>(MakeObject("SafeArea", canvas->transform()));
    return Add<CanvasHelperiOS>(canvas);
  }
  engine::RectTransform* Area(CanvasHelperiOS* h) {
    // Only for canvases made with a safe area, whose first child it is.
    return h->transform()->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>();
  }
};

TEST_F(CanvasHelperTest, ANotchRefitsEveryCanvasInTheSameFrameAndTheNextFitterTakesOver) {
  CanvasHelperiOS* first = Canvas("First", true);
  CanvasHelperiOS* plain = Canvas("Plain", false);
  CanvasHelperiOS* second = Canvas("Second", true);
  EXPECT_FALSE(plain->HasSafeArea());
  ASSERT_EQ(CanvasHelperiOS::helpers.size(), 3u);
  int raised = 0;
  CanvasHelperiOS::OnResolutionOrOrientationChanged.push_back([&raised] { ++raised; });

  // On the 1280 wide screen a notch of 128 gives a left anchor of 128 / 1280 = 0.1.
  engine::Screen::SimulateNotch(engine::NotchSide::Left, 128);
  Step();
  for (CanvasHelperiOS* h : {first, second}) EXPECT_FLOAT_EQ(Area(h)->anchorMin.x, 0.1f);
  EXPECT_EQ(TraceEvents("safe_area").size(), 1u) << "one fitter polls";

  // Destroyed at once, not at the end of the frame, so the list has already moved on in the next
  // line. The new front fitter has no safe area of its own and still has to poll for the others.
  engine::Component::DestroyImmediate(first->gameObject());
  ASSERT_EQ(CanvasHelperiOS::helpers.front(), plain);
  engine::Screen::SetResolution(1024, 768);
  Step();
  // Counted over both the notch and the new resolution: one call in all, although two fitters
  // remain.
  EXPECT_EQ(raised, 1);
  // The notch keeps its 128 pixels on the narrower screen, so the anchor grows from 0.1 to 0.125.
  EXPECT_FLOAT_EQ(Area(second)->anchorMin.x, 128.0f / 1024.0f);
  // The screen settings are shared by the whole process, so the notch and size must not reach
  // later tests.
  engine::Screen::Reset();
}

}  // namespace
