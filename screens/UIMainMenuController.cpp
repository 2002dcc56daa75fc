/*
 * Runs the menu popups: nearly all of them open and close through one helper that switches the
 * panel object and sends a trace event. Awake publishes the shared instance and installs the
 * static VIP coin callback, and Start then runs the daily check, which needs that callback in
 * place. Purchases and social rewards write stored flags and the coin wallet first, then refresh
 * the label or buttons that read them. The free gift and the starter pack can stop game time, and
 * each keeps its own flag so that closing it undoes only its own pause.
 */
#include "screens/UIMainMenuController.h"

#include "ads/AdsController.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/StringConstant.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "services/LogEventFireBase.h"

namespace {
using engine::PlayerPrefs;

// Quiet switch for objects that need no trace event; an unset or dead handle is skipped.
void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

bool InMainMenu() {
  return engine::SceneManager::GetActiveSceneName() == StringConstant::Scene::MAINMENU;
}
}  // namespace

void UIMainMenuController::Fields(engine::FieldVisitor& f) {
  f("panelDaily", panelDaily);
  f("panelFreeGift", panelFreeGift);
  f("panelStarterPack", panelStarterPack);
  f("panelVIP", panelVIP);
  f("panelVIPSuccess", panelVIPSuccess);
  f("panelProfile", panelProfile);
  f("panelShowCongra", panelShowCongra);
  f("panelComingSoon", panelComingSoon);
  f("panelNoelPack", panelNoelPack);
  f("panelSpinLucky", panelSpinLucky);
  f("panelRewardInMap", panelRewardInMap);
  f("GetCoinsVIP", GetCoinsVIP);
  f("txtCoins", txtCoins);
  f("txtTitle", txtTitle);
  f("btnRemoveAds", btnRemoveAds);
  f("btnRemoveAdsShop", btnRemoveAdsShop);
  f("panel", panel);
  f("notiSetiing", notiSetiing);
  f("likeFb", likeFb);
  f("joinFb", joinFb);
  f("congraGift", congraGift);
  f("spCoins", spCoins);
}

void UIMainMenuController::Awake() {
  instance = this;
  // The callback is static and can outlive this component, so it holds a handle and resolves it at
  // call time. With the host gone, the label and banner are skipped but the event is still sent.
  engine::Handle<UIMainMenuController> self = this;
  GameDataController::onVipDailyCoins = [self] {
    if (UIMainMenuController* host = self.Get()) {
      host->ShowTextCoins();
      host->ShowGetCoinsVIP();
    }
    engine::Trace::Event("vip_daily_coins", {{"coins", kVipCoins}, {"wallet", GameData::GetCoin()}});
  };
}

void UIMainMenuController::OnDestroy() {
  // If another host has already taken over the instance in its own Awake, this one leaves both the
  // instance and the callback alone; clearing them would cut off the live host.
  if (instance.Get() == this) {
    instance = nullptr;
    GameDataController::onVipDailyCoins = nullptr;
  }
}

void UIMainMenuController::Start() {
  const bool menu = InMainMenu();
  if (menu) {
    // Only the menu scene runs the daily check, although the same component starts in other scenes
    // too.
    if (GameDataController* data = GameDataController::Instance.Get()) data->CheckTwoDay();
  }
  SetButtonRemoveAds();
  if (menu) {
    // Read from the store itself: the menu may open before the data controller's first frame.
    const int watched = PlayerPrefs::GetInt("count_watch_free_gift5", 0);
    // The limit is inclusive: 5 watched gifts still bring the suggestion, 6 do not. The flag lives
    // in GameData rather than in this component, so returning to the menu does not suggest the
    // gift again. The panel opens here without pausing.
    if (watched <= 5 && !GameData::suggestFreeGift) {
      engine::Debug::Log("fff suggest gift");
      Show(panelFreeGift, "free_gift", true);
      GameData::suggestFreeGift = true;
    }
  }
  ShowTextCoins();
  LogEventFireBase::LogStartScene();
}

// The event is sent only when the panel exists. The name is used for the trace alone and has no
// part in finding the panel.
void UIMainMenuController::Show(const engine::Handle<engine::GameObject>& popup, std::string_view popupName, bool open) {
  engine::GameObject* g = popup.Get();
  if (!g) return;
  g->SetActive(open);
  engine::Trace::Event("menu_popup", {{"name", popupName}, {"open", open}});
}

// The target is passed by value because the coroutine outlives the caller's statement; it is
// resolved again after the wait, since the object may be destroyed meanwhile.
engine::Coroutine UIMainMenuController::SetActiveLater(engine::Handle<engine::GameObject> target, float seconds,
                                                       bool on) {
  co_await engine::WaitForSeconds(seconds);
  if (engine::GameObject* g = target.Get()) g->SetActive(on);
  // The remove-ads buttons share this coroutine, so the comparison keeps the banner event to the
  // VIP coins banner.
  if (target.Get() == GetCoinsVIP.Get()) engine::Trace::Event("vip_coins_banner", {{"shown", on}});
}

void UIMainMenuController::ShowTextCoins() {
  if (engine::Text* t = txtCoins.Get()) t->text = std::to_string(GameData::GetCoin());
}

void UIMainMenuController::ShowFreeGift(bool pauseGame) {
  engine::GameObject* p = panelFreeGift.Get();
  // Without the panel there is nothing to close, so the game is not stopped for it.
  if (!p) return;
  if (pauseGame) {
    engine::Time::SetTimeScale(0.0f);
    // Tells CloseFreeGift that this popup stopped the game.
    _pauseReviveCount = true;
  }
  p->SetActive(true);
  engine::Trace::Event("free_gift_offer", {{"paused", pauseGame}});
  engine::Trace::Event("menu_popup", {{"name", "free_gift"}, {"open", true}});
}

void UIMainMenuController::CloseFreeGift() {
  // Time restarts only if ShowFreeGift stopped it, so closing a gift opened without a pause leaves
  // the time scale untouched. The scale returns to 1 rather than to an earlier value.
  if (_pauseReviveCount) {
    engine::Time::SetTimeScale(1.0f);
    _pauseReviveCount = false;
  }
  PlayerPrefs::SetInt("can_show_free_gift", 1);
  Show(panelFreeGift, "free_gift", false);
}

void UIMainMenuController::ShowDaily() {
  // Logs the previous ad position before the next line overwrites it.
  engine::Debug::Log("positionInter " + GameData::positionInter);
  GameData::positionInter = "daily";
  engine::Handle<UIMainMenuController> self = this;
  // May run only after the ad, when the menu could be gone, hence the handle. Without an ads
  // controller the panel opens at once.
  const auto open = [self] {
    if (UIMainMenuController* host = self.Get()) host->Show(host->panelDaily, "daily", true);
  };
  if (AdsController* ads = AdsController::Instances.Get()) {
    ads->ShowInterstitial(open, InterstitialPositionType::ShowDailyGift);
  } else {
    open();
  }
}

void UIMainMenuController::CloseDaily() { Show(panelDaily, "daily", false); }

void UIMainMenuController::ShowCongratulation() {
  engine::Debug::Log("show claim");
  Show(panelShowCongra, "congratulation", true);
  // The daily panel goes away without a "closed" event, because this bypasses Show.
  SetActive(panelDaily, false);
}

void UIMainMenuController::CloseCongra() {
  Show(panelShowCongra, "congratulation", false);
  if (engine::Text* t = txtTitle.Get()) t->gameObject()->SetActive(false);
}

void UIMainMenuController::ShowGetCoinsVIP() {
  if (!GetCoinsVIP) return;
  // Both delays count from this call, not from each other: the banner appears after 1 second and
  // goes after 4, so it stays up for 3.
  StartCoroutine(SetActiveLater(GetCoinsVIP, 1.0f, true));
  StartCoroutine(SetActiveLater(GetCoinsVIP, 4.0f, false));
}

void UIMainMenuController::ShowStarterPack() {
  engine::Debug::Log("show ShowStarterPack " + std::to_string(engine::Time::timeScale()));
  // Remembered so that closing the pack gives the scene its time back.
  if (!starterPackPaused) starterPackTimeScale = engine::Time::timeScale();
  starterPackPaused = true;
  engine::Time::SetTimeScale(0.0f);
  Show(panelStarterPack, "starter_pack", true);
}

void UIMainMenuController::CloseStarterPack() {
  Show(panelStarterPack, "starter_pack", false);
  PlayerPrefs::SetInt("can_show_starter_pack", 1);
  // A close without a matching open still hides the panel and stores the flag, but does not touch
  // time.
  if (starterPackPaused) {
    engine::Time::SetTimeScale(starterPackTimeScale);
    starterPackPaused = false;
  }
}

void UIMainMenuController::ShowPanelVIP() { Show(panelVIP, "vip", true); }

void UIMainMenuController::ClosePanelVIP() {
  PlayerPrefs::SetInt("can_show_VIP", 1);
  Show(panelVIP, "vip", false);
}

void UIMainMenuController::ClosePanelVIPSuccess() { Show(panelVIPSuccess, "vip_success", false); }

void UIMainMenuController::ShowPanelSpin() {
  // The banner is taken down while the wheel is open; ClosePanelSpin brings it back.
  if (AdsController* ads = AdsController::Instances.Get()) ads->ShowBanner(false);
  Show(panelSpinLucky, "lucky_wheel", true);
}

void UIMainMenuController::ClosePanelSpin() {
  if (AdsController* ads = AdsController::Instances.Get()) ads->ShowBanner(true);
  Show(panelSpinLucky, "lucky_wheel", false);
}

void UIMainMenuController::ShowNoelPack() { Show(panelNoelPack, "christmas_pack", true); }
void UIMainMenuController::CloseNoelPack() { Show(panelNoelPack, "christmas_pack", false); }
void UIMainMenuController::ShowPanelProfile() { Show(panelProfile, "profile", true); }
void UIMainMenuController::ClosePanelProfile() { Show(panelProfile, "profile", false); }

// Only ever hides the buttons, so it can be called repeatedly. A missing flag reads as 0 and
// leaves them visible.
void UIMainMenuController::SetButtonRemoveAds() {
  if (PlayerPrefs::GetInt("remove_ads", 0) != 1) return;
  SetActive(btnRemoveAds, false);
  SetActive(btnRemoveAdsShop, false);
}

void UIMainMenuController::RemoveAds() {
  if (btnRemoveAds) StartCoroutine(SetActiveLater(btnRemoveAds, 1.0f, false));
  if (btnRemoveAdsShop) StartCoroutine(SetActiveLater(btnRemoveAdsShop, 1.0f, false));
  // Stored at once, while the buttons disappear a second later. If the scene ends in between, the
  // next Start reads this flag and hides them.
  PlayerPrefs::SetInt("remove_ads", 1);
  if (AdsController* ads = AdsController::Instances.Get()) ads->ShowBanner(false);
  engine::Trace::Event("remove_ads", {});
}

void UIMainMenuController::BuyVIP() {
  // A player who is already VIP gets no second coin grant, popup or log entry.
  if (PlayerPrefs::GetInt("player_VIP", 0) == 1) return;
  GameData::SetCoin(kVipCoins);
  ShowTextCoins();
  // Must be written before SetButtonRemoveAds, which reads it back to decide whether to hide the
  // buttons.
  PlayerPrefs::SetInt("remove_ads", 1);
  PlayerPrefs::SetInt("player_VIP", 1);
  SetButtonRemoveAds();
  engine::Debug::Log("buy succes");
  Show(panelVIPSuccess, "vip_success", true);
  LogEventFireBase::LogEarnVirtualCurrency(kVipCoins, "iap", "vip", 0, "");
}

// Pays once per flag, but hides the button and opens the page on every call. The first call
// reports 50 coins, a later one with the same flag reports 0.
void UIMainMenuController::SocialReward(std::string_view flag, const engine::Handle<engine::GameObject>& button,
                                        const std::string& url) {
  const bool first = PlayerPrefs::GetInt(flag, 0) != 1;
  if (first) {
    if (engine::Transform* rows = congraGift.Get()) {
      // The handle points at the reward rows; the object to switch on is their parent.
      if (engine::Transform* holder = rows->parent()) holder->gameObject()->SetActive(true);
    }
    PlayerPrefs::SetInt(flag, 1);
    GameData::SetCoin(kSocialCoins);
    ShowTextCoins();
  }
  engine::Trace::Event("social_reward", {{"flag", flag}, {"paid", first}, {"coins", first ? kSocialCoins : 0}});
  SetActive(button, false);
  if (!url.empty()) engine::Device::OpenURL(url);
}

void UIMainMenuController::LikeFanpage() {
  SocialReward("like_fb", likeFb, engine::Settings::Current().GetString("links.socialPage"));
}

void UIMainMenuController::JoinGroup() {
  SocialReward("join_fb", joinFb, engine::Settings::Current().GetString("links.socialGroup"));
}

// This also drops the VIP, remove-ads and social flags, so those rewards count as unpaid again.
void UIMainMenuController::DeleteAll() { PlayerPrefs::DeleteAll(); }
