/*
 * Turns the state in GameData and GameController into labels and panels, and runs the steps after
 * a win or a death. A death enters at ShowPanelRevive, which either opens the offer and starts
 * CountTime or goes straight to ClosePanelRevive, the game-over step. Coins, VIP status and a
 * rewarded video all lead to Revive, which hides the offer before asking GameController for the
 * revival. The flags gameOverShown, counting and pauseTimeRevive keep the countdown, the buttons
 * and late video callbacks from working against one another.
 */
#include "screens/UIGameController.h"

#include <fmt/format.h>

#include "ads/AdsController.h"
#include "core/EventDispatcherExtension.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/Helper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Trace.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/LoadingScene.h"
#include "screens/TVXLeaderboard.h"
#include "screens/UIMainMenuController.h"
#include "screens/UIStar.h"
#include "services/LogEventFireBase.h"
#include "services/RemoteConfigManager.h"
#include "world/GameController.h"
#include "world/MapLevel.h"
#include "platform/engine/SceneManager.h"

namespace {

void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->text = text;
}

bool ActiveInHierarchy(const engine::Handle<engine::GameObject>& go) {
  engine::GameObject* g = go.Get();
  return g && g->activeInHierarchy();
}

// A notice shown at full opacity, keeping its colour.
void ShowNotice(const engine::Handle<engine::Text>& label, const std::string& text) {
  // The alpha is reset on every call because the label may have been left faded; only the a
  // channel is written, so the colour set in the scene survives.
  engine::Text* t = label.Get();
  if (!t) return;
  t->text = text;
  t->color.a = 1.0f;
  t->gameObject()->SetActive(true);
}

// Gives 0 when the data controller or its item table is missing, so callers need no null check of
// their own.
int PriceOfRevive() {
  GameDataController* data = GameDataController::Instance.Get();
  const ItemInfo* items = data ? data->item.Get() : nullptr;
  return items ? items->revive.coin : 0;
}

// The free revive needs a VIP value of exactly 1 and a per-level count still at 0; Revival sets
// that count to 1 when it uses the free revive.
bool FreeVipRevive() {
  GameDataController* data = GameDataController::Instance.Get();
  return data && data->GetPlayerVIP() == 1 && data->GetCountReiveVIPOnceLevel() == 0;
}

}  // namespace

void UIGameController::Fields(engine::FieldVisitor& f) {
  f("txtShopCoins", txtShopCoins);
  f("txtCoin", txtCoin);
  f("txtCoinX2", txtCoinX2);
  f("txtScore", txtScore);
  f("txtLevel", txtLevel);
  f("txtLvlDisplay", txtLvlDisplay);
  f("txtTime", txtTime);
  f("txtHurryUp", txtHurryUp);
  f("txtDisPlay", txtDisPlay);
  f("txtLevelFaile", txtLevelFaile);
  f("txtLevelComplete", txtLevelComplete);
  f("txtBombInGame", txtBombInGame);
  f("txtPowInGame", txtPowInGame);
  f("txtNumberBullet", txtNumberBullet);
  f("txtMission1", txtMission1);
  f("txtMission2", txtMission2);
  f("txtResult", txtResult);
  f("txtShowRewardedFailed", txtShowRewardedFailed);
  f("imgM1", imgM1);
  f("imgM2", imgM2);
  f("imgEnemies", imgEnemies);
  f("imgHealthParent", imgHealthParent);
  f("imgHealth", imgHealth);
  f("imgLeft", imgLeft);
  f("imgRight", imgRight);
  f("imgJump", imgJump);
  f("imgDown", imgDown);
  f("imgShoot", imgShoot);
  f("imgShootingCoins", imgShootingCoins);
  f("btnPause", btnPause);
  f("panelLeaderboard", panelLeaderboard);
  f("panelRate", panelRate);
  f("panelSpinReward", panelSpinReward);
  f("btnHackScore", btnHackScore);
  f("objCoinsLose", objCoinsLose);
  FieldsRevive(f);
}

// Split off from Fields, which calls it last. timeRevive is bound here, so a value set in the
// scene replaces the default of 5 before Start copies it into the countdown.
void UIGameController::FieldsRevive(engine::FieldVisitor& f) {
  f("panelRevive", panelRevive);
  f("txtTimeCountRevive", txtTimeCountRevive);
  f("txtReviveCoins", txtReviveCoins);
  f("timeRevive", timeRevive);
  f("notVip", notVip);
  f("vipRevive", vipRevive);
  f("revive", revive);
  f("reviveFail", reviveFail);
}

// ------------------------------------------------------------------------------ life cycle

void UIGameController::Awake() {
  instance = this;
  ShowTextBomdAndPow();
}

void UIGameController::Start() {
  // The countdown works on this copy and leaves timeRevive as configured. It is filled once per
  // scene, so a countdown that is started again goes on from the seconds left.
  time = timeRevive;
  // The mission counts are written only for a fresh attempt: after a revival, from a checkpoint or
  // in the Noel mode the labels keep what they had. A level without an entry in dicEnemy leaves
  // them alone too.
  if (!GameData::hasUseRevival && !GameData::isCheckPoint && !GameData::isNoel) {
    const auto entry = GameData::dicEnemy.find(GameData::level);
    if (entry != GameData::dicEnemy.end()) {
      SetLabel(txtMission1, std::to_string(entry->second.quantityM1));
      SetLabel(txtMission2, std::to_string(entry->second.quantityM2));
    }
  }
  if (!GameData::playerCanShoot) SetActive(imgShootingCoins, true);
  SetLabel(txtLevel, std::to_string(GameData::level));
}

void UIGameController::Update() {
  // A flag test and one object write at most: the marker follows the fire power.
  if (!GameData::playerCanShoot) {
    engine::GameObject* marker = imgShootingCoins.Get();
    if (marker && !marker->activeSelf()) marker->SetActive(true);
  }
}

void UIGameController::OnEnable() {
  // Puts the video button in its ready look before listening, so an unavailable look from an
  // earlier showing does not linger.
  OpenRevive();
  EventDispatcherExtension::RegisterListener(this, EventID::VideoAvailable,
                                             EventCallback::Bind(this, &UIGameController::OnVideoAvailable));
}

void UIGameController::OnDisable() {
  // Must name the same owner, event and method as OnEnable. Without this pairing, each further
  // enabling would register the listener again.
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable,
                                           EventCallback::Bind(this, &UIGameController::OnVideoAvailable));
}

void UIGameController::OnVideoAvailable() { OpenRevive(); }

// ------------------------------------------------------------------------------ refreshes

void UIGameController::ShowCoins() {
  if (engine::Text* label = txtCoin.Get()) label->text = GameData::RECoin(GameData::GetCoin());
}

void UIGameController::ShowTextBomdAndPow() {
  // The flag selects the item kind: true counts the bombs, false the power-ups.
  SetLabel(txtBombInGame, std::to_string(GameData::GetTotalItem(true)));
  SetLabel(txtPowInGame, std::to_string(GameData::GetTotalItem(false)));
}

void UIGameController::PanelShopControl_evBuyItem() {
  ShowTextBomdAndPow();
  PanelShopControl_evBuyCoin(GameData::GetCoin());
}

// The argument is ignored and the balance read afresh, which lets the item purchase reuse this
// method and keeps the shop and level labels equal.
void UIGameController::PanelShopControl_evBuyCoin(int /*coins*/) {
  SetLabel(txtShopCoins, GameData::RECoin(GameData::GetCoin()));
  SetLabel(txtCoin, GameData::RECoin(GameData::GetCoin()));
}

void UIGameController::ShowTextResult(const std::string& text) { ShowNotice(txtResult, text); }

void UIGameController::ShowRewardedFailed() { ShowNotice(txtShowRewardedFailed, kVideoNotAvailable); }

void UIGameController::SetNumberBullet() {
  // With 3 stored the label reads "+3"; with none and a shoot_price of 10 it reads "-10".
  const int stored = GameData::totalBullet();
  SetLabel(txtNumberBullet, stored > 0 ? "+" + std::to_string(stored)
                                       : "-" + std::to_string(RemoteConfigManager::GetLong("shoot_price")));
}

void UIGameController::AnimCoinsLose() {
  engine::Animator* anim = objCoinsLose.Get();
  if (!anim) return;
  anim->gameObject()->SetActive(true);
  anim->SetBool("play", true);
  // The flag is cleared half a second later, when the animator may already be gone, so the delayed
  // action holds a handle and checks it.
  engine::Handle<engine::Animator> handle = anim;
  StartCoroutine(Helper::StartAction(
      [handle] {
        if (engine::Animator* a = handle.Get()) a->SetBool("play", false);
      },
      0.5f));
}

void UIGameController::SetBtnShoot() { SetActive(imgShootingCoins, false); }
void UIGameController::SetBtnNormalShoot() { SetActive(imgShootingCoins, true); }

void UIGameController::ShowScore() {
  // The score-watch test in tests/core reads this line.
  engine::Debug::Log("ShowScore {}", GameData::scores);
  SetLabel(txtScore, fmt::format("{}", GameData::scores));
  GameController* gc = GameController::Instance.Get();
  MapLevel* map = MapLevel::instance.Get();
  if (!gc || !map) return;
  // The old star count is kept so that the trace event is sent only when the score crosses a star
  // limit. The star display is refreshed on every call regardless.
  const int before = gc->curStar;
  gc->curStar = map->StarLevel(GameData::scores);
  if (gc->curStar != before) {
    engine::Trace::Event("stars_changed", {{"level", GameData::level}, {"stars", gc->curStar}, {"score", GameData::scores}});
  }
  if (UIStar* stars = UIStar::instance.Get()) stars->SetStar(gc->curStar);
}

void UIGameController::ShowMission() {
  const auto entry = GameData::dicEnemy.find(GameData::level);
  // A level without a mission entry falls back to the bee picture for both slots.
  const std::string name1 = entry != GameData::dicEnemy.end() ? entry->second.nameM1 : "bee";
  const std::string name2 = entry != GameData::dicEnemy.end() ? entry->second.nameM2 : "bee";
  if (engine::Image* image = imgM1.Get()) image->sprite = EnemySprite(name1);
  if (engine::Image* image = imgM2.Get()) image->sprite = EnemySprite(name2);
}

std::string UIGameController::EnemySprite(const std::string& enemy) const {
  // The worm has no picture under its own name and borrows the beetle's.
  const std::string wanted = enemy == "worm" ? "beetle_run1" : enemy;
  for (const std::string& sprite : imgEnemies) {
    // This is a substring search and the first hit wins, so the order of imgEnemies matters: "bee"
    // is also contained in "beetle_run1". An empty name would match every sprite, hence the test
    // on wanted.
    if (!wanted.empty() && sprite.find(wanted) != std::string::npos) return sprite;
  }
  return "";
}

// Changes the score alone; the label and stars follow at the next ShowScore.
void UIGameController::HackScore() { GameData::scores += 500.0f; }

// ------------------------------------------------------------------------------ level end

bool UIGameController::ShouldShowSpin() const {
  // A saved reward of 0 means this level has not paid its reward yet. Noel levels are looked up
  // under their own suffix, so the two modes do not share the record.
  return GameData::GetSaveReward(GameData::levelComplete, GameData::isNoel ? "isNoel" : "") == 0;
}

void UIGameController::ShowSpinReward() {
  GameData::positionInter = "level_complete";
  GameController* gc = GameController::Instance.Get();
  // Three outcomes: an unpaid reward with a picker opens the picker and returns before the
  // complete panel; an unpaid reward without one pays directly and shows the complete panel; a
  // reward already paid goes straight to that panel.
  if (ShouldShowSpin() && panelSpinReward) {
    SetActive(panelSpinReward, true);
    return;
  }
  if (ShouldShowSpin() && gc) {
    // No bonus picker in this scene: the first clear pays the level's win coins as its reward.
    gc->CoinsRewardWin();
    // Read only after CoinsRewardWin has run. CallX2Coin later reports levelCompleteBonus as the
    // coins of the level.
    GameData::levelReward = gc->rewardCoins;
    GameData::levelCompleteBonus = gc->rewardCoins;
  }
  if (gc) SetActive(gc->panelComplete, true);
  engine::Debug::Log("123");
}

void UIGameController::CloseSpinReward() { SetActive(panelSpinReward, false); }

void UIGameController::ButtonRate() {
  // The store page exists only on the phone builds; the desktop game has none to open.
  engine::Debug::Log("ButtonRate: no store page on this platform");
}

void UIGameController::CloseRate() {
  SetActive(panelRate, false);
  // Loads the active scene by its own name, so closing the prompt restarts the current scene.
  if (LoadingScene* loader = LoadingScene::Instances.Get()) loader->LoadSene(engine::SceneManager::GetActiveSceneName());
}

void UIGameController::ShowLeaderboard() {
  SetActive(panelLeaderboard, true);
  TVXLeaderboard* board = TVXLeaderboard::Instance.Get();
  // The panel publishes itself at its first frame; on the first opening that frame is still ahead.
  if (!board && panelLeaderboard) board = panelLeaderboard->GetComponentInChildren<TVXLeaderboard>();
  if (board) board->GetLeaderboardClick();
}

void UIGameController::CloseLeaderboard() { SetActive(panelLeaderboard, false); }

void UIGameController::CallX2Coin() {
  // Blocks a second request while a video is pending. The flag is set only once an ads controller
  // is found, and both callbacks clear it, so a failed video can be tried again.
  if (hasCallX2Coin) return;
  AdsController* ads = AdsController::Instances.Get();
  if (!ads) return;
  hasCallX2Coin = true;
  engine::Handle<UIGameController> self = this;
  ads->ShowRewardedVideo(
      [self] {
        UIGameController* ui = self.Get();
        if (!ui) return;
        ui->hasCallX2Coin = false;
        ui->ShowRewardedFailed();
      },
      [self](bool rewarded) {
        UIGameController* ui = self.Get();
        if (!ui) return;
        ui->hasCallX2Coin = false;
        if (rewarded) {
          if (GameController* gc = GameController::Instance.Get()) gc->SetX2Coins();
          engine::Trace::Event("first_clear_x2", {{"level", GameData::levelComplete},
                                                   {"coins", GameData::levelCompleteBonus}});
        } else {
          ui->ShowRewardedFailed();
          ui->pauseTimeRevive = false;
        }
      },
      RewardedPositionType::Winx2Coin);
}

// ------------------------------------------------------------------------------ revive offer

bool UIGameController::OfferOpen() const { return ActiveInHierarchy(panelRevive) && !gameOverShown; }

void UIGameController::ShowPanelRevive() {
  GameController* gc = GameController::Instance.Get();
  // No offer is made when the revival is used up, no game controller exists or no level time is
  // left; the loss is then recorded at once.
  if (GameData::hasUseRevival || !gc || gc->realTime <= 0) {
    ClosePanelRevive();
    return;
  }
  const int price = PriceOfRevive();
  SetLabel(txtReviveCoins, std::to_string(price));
  SetLabel(txtTimeCountRevive, fmt::format("{}", time));
  SetActive(panelRevive, true);
  const bool vip = FreeVipRevive();
  SetActive(vipRevive, vip);
  SetActive(notVip, !vip);
  engine::Trace::Event("revive_offer", {{"level", GameData::level}, {"price", price}, {"vip", vip},
                                        {"seconds", time}});
  // Started only after the panel is active, because CountTime ends at its first OfferOpen test
  // otherwise.
  StartCoroutine(CountTime());
}

engine::Coroutine UIGameController::CountTime() {
  // One countdown at a time: the shop's close restarts it only when it has ended.
  if (counting) co_return;
  counting = true;
  while (true) {
    GameController* gc = GameController::Instance.Get();
    // An open shop ends the routine rather than pausing it. The time left is kept, so a new
    // CountTime carries on from there.
    if (time <= 0.0f || (gc && ActiveInHierarchy(gc->gShopPanel))) break;
    // A closed offer or a revive under way ends the count: it must not close the offer again.
    if (!OfferOpen()) break;
    co_await engine::WaitForSeconds(1.0f);
    // Tested again because the offer may have been closed or accepted during the second just
    // waited; without this the count could reach 0 and end a level that is being revived.
    if (!OfferOpen()) break;
    // While a video holds the count the loop keeps ticking but takes nothing off. From 5, with the
    // third tick paused, the values run 4, 3, 3, 2, 1, 0, so game over comes after six seconds
    // instead of five.
    if (!pauseTimeRevive) {
      time -= 1.0f;
      SetLabel(txtTimeCountRevive, fmt::format("{}", time));
      if (time <= 0.0f) {
        // Cleared before the close because this path returns without reaching the reset below the
        // loop.
        counting = false;
        ClosePanelRevive();
        co_return;
      }
    }
  }
  counting = false;
}

void UIGameController::ClosePanelRevive() {
  SetActive(panelRevive, false);
  // The panel is hidden on every call, but the log entry, the trace events and the game-over panel
  // below happen once per attempt, whether the timer, a button or ShowPanelRevive got here first.
  if (gameOverShown) return;
  gameOverShown = true;
  levelCompleted = false;
  engine::Debug::Log("completed {}", levelCompleted ? "True" : "False");
  GameData::positionInter = "game_over";
  GameData::buyShowHidden = false;
  GameController* gc = GameController::Instance.Get();
  if (gc) SetActive(gc->panelGameOver, true);
  const int played = static_cast<int>(GameData::timePlay);
  LogEventFireBase::LogLevelEnd(false, played, 0, GameData::level, GameData::coinsBeforeStartLevel,
                                GameData::shootCount);
  engine::Trace::Event("level_lost", {{"level", GameData::level}, {"seconds", played}});
  engine::Trace::Event("game_over_panel", {{"level", GameData::level}});
}

void UIGameController::Revive(const char* how) {
  GameController* gc = GameController::Instance.Get();
  // Once game over has been shown a revive is refused, which covers a video that finishes after
  // the loss was recorded.
  if (!gc || gameOverShown) return;
  // The offer is done: its countdown must not run into the game-over step while the scene reloads.
  SetActive(panelRevive, false);
  // The way of reviving is stored first so that it is already set when RevivalPlayer runs.
  gc->reviveBy = how;
  gc->RevivalPlayer();
}

void UIGameController::RevivalBuyCoins() {
  const int price = PriceOfRevive();
  if (!GameData::hasUseRevival && GameData::GetCoin() >= price) {
    // The price goes in negated, as a change to the balance rather than a new total; the label is
    // then redrawn from the stored amount.
    GameData::SetCoin(-price);
    ShowCoins();
    LogEventFireBase::LogSpendVirtualCurrency("revive", price, GameData::level, "in_game", GameData::eventXMas);
    // Taken before Revive so that the log gets the place of death as it was before the revival
    // began.
    const int deathX = static_cast<int>(GameData::posDie.x);
    Revive("coins");
    LogEventFireBase::LogRevive("coins", deathX, GameData::level);
    return;
  }
  if (UIMainMenuController* menu = UIMainMenuController::instance.Get()) {
    // Too few coins, or a revival already used, lead to the free gift offer when a main menu
    // controller exists, and to a notice when it does not.
    menu->ShowFreeGift(true);
  } else {
    ShowTextResult("Not Enough Coins");
  }
}

void UIGameController::Revival() {
  if (FreeVipRevive()) {
    if (GameDataController* data = GameDataController::Instance.Get()) data->SetCountReiveVIPOnceLevel(1);
    Revive("vip");
    LogEventFireBase::LogRevive("vip", static_cast<int>(GameData::posDie.x), GameData::level);
  }
  if (GameData::hasUseRevival || hasCallRevive) return;
  AdsController* ads = AdsController::Instances.Get();
  if (!ads) return;
  hasCallRevive = true;
  // The countdown holds while the video is on.
  pauseTimeRevive = true;
  // The video can outlast this scene, so both callbacks find the interface through a handle and do
  // nothing when it is gone.
  engine::Handle<UIGameController> self = this;
  ads->ShowRewardedVideo(
      [self] {
        UIGameController* ui = self.Get();
        if (!ui) return;
        ui->ShowRewardedFailed();
        ui->hasCallRevive = false;
        ui->pauseTimeRevive = false;
      },
      [self](bool rewarded) {
        UIGameController* ui = self.Get();
        if (!ui) return;
        ui->hasCallRevive = false;
        // The hold is released on failure, refusal and reward alike; if it stayed set, the offer
        // would never run out.
        ui->pauseTimeRevive = false;
        if (rewarded) {
          LogEventFireBase::LogRevive("reward", static_cast<int>(GameData::posDie.x), GameData::level);
          ui->Revive("video");
        } else {
          ui->ShowRewardedFailed();
        }
      },
      RewardedPositionType::Revive);
}

void UIGameController::NotAvaiableVideo() {
  ShowRewardedFailed();
  pauseTimeRevive = false;
}

void UIGameController::CloseRevive() {
  if (engine::GameObject* button = revive.Get()) {
    // Disabling the animator freezes the button as it is, so its scale is set back to 1 to avoid
    // leaving it at an in-between size.
    button->transform()->localScale = {1.0f, 1.0f, 1.0f};
    if (auto* anim = button->GetComponent<engine::Animator>()) anim->SetEnabled(false);
  }
  SetActive(reviveFail, true);
}

void UIGameController::OpenRevive() {
  SetActive(reviveFail, false);
  if (engine::GameObject* button = revive.Get()) {
    button->transform()->localScale = {1.0f, 1.0f, 1.0f};
    if (auto* anim = button->GetComponent<engine::Animator>()) anim->SetEnabled(true);
  }
}
