#pragma once
// The in-level interface of the play scene: the labels, the mission counts, the score and its
// stars, the boss health bar, the button highlights, the purchase and video notices, the reward
// step of a won level, the rate prompt, the leaderboard panel, and the revive offer with its
// countdown and the rewarded videos of the level end.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

class UIGameController final : public engine::Component {
 public:
  static inline engine::Handle<UIGameController> instance;
  static constexpr const char* kVideoNotAvailable = "Video is not available\nPlease try again!";

  // --- labels ---
  engine::Handle<engine::Text> txtShopCoins, txtCoin, txtCoinX2, txtScore, txtLevel, txtLvlDisplay, txtTime,
      txtHurryUp, txtDisPlay, txtLevelFaile, txtLevelComplete, txtBombInGame, txtPowInGame, txtNumberBullet,
      txtMission1, txtMission2, txtResult, txtShowRewardedFailed;

  // --- images ---
  engine::Handle<engine::Image> imgM1, imgM2;
  // Sprite names of the mission enemies' pictures, searched by enemy name.
  std::vector<std::string> imgEnemies;
  // Boss health bar (the bosses show it and set the fill).
  engine::Handle<engine::GameObject> imgHealthParent;
  engine::Handle<engine::Image> imgHealth;
  // Highlights of the on-screen buttons, shown while a button acts.
  engine::Handle<engine::GameObject> imgLeft, imgRight, imgJump, imgDown, imgShoot;
  // Coin-price marker on the shoot button: a shot costs coins while the hero has no fire power.
  engine::Handle<engine::GameObject> imgShootingCoins;

  // --- panels and controls ---
  engine::Handle<engine::GameObject> btnPause, panelLeaderboard, panelRate, panelSpinReward, btnHackScore;
  // Plays when coins are spent or lacking (flag "play").
  engine::Handle<engine::Animator> objCoinsLose;

  // --- revive offer ---
  engine::Handle<engine::GameObject> panelRevive;
  engine::Handle<engine::Text> txtTimeCountRevive, txtReviveCoins;
  // Seconds the offer waits.
  float timeRevive = 5.0f;
  // Paid variant (coins and video buttons) and the VIP's free variant.
  engine::Handle<engine::GameObject> notVip, vipRevive;
  // The video button and its unavailable look.
  engine::Handle<engine::GameObject> revive, reviveFail;
  // While set the countdown holds (a revive video is on).
  bool pauseTimeRevive = false;
  // The shop was opened from the offer: closing it restarts the countdown.
  bool checkShowShopRevive = false;

  // --- refreshes other parts call ---
  void ShowCoins();
  void ShowTextBomdAndPow();
  void PanelShopControl_evBuyItem();
  void PanelShopControl_evBuyCoin(int coins);
  void ShowTextResult(const std::string& text);
  // "+" and the stored fire bombs, or "-" and the price of a shot when none is stored.
  void SetNumberBullet();
  void AnimCoinsLose();
  void SetBtnShoot();
  void SetBtnNormalShoot();
  // The score label and the stars it earns.
  void ShowScore();
  void ShowMission();
  // The first sprite of imgEnemies whose name holds the enemy's; "" when none does.
  std::string EnemySprite(const std::string& enemy) const;
  void ShowRewardedFailed();
  void HackScore();

  // --- level end ---
  void ShowSpinReward();
  bool ShouldShowSpin() const;
  void CloseSpinReward();
  void ButtonRate();
  void CloseRate();
  void ShowLeaderboard();
  void CloseLeaderboard();
  // The first-clear coins doubled for a rewarded video.
  void CallX2Coin();
  void OpenComplete() {}
  void CloseComplete() {}

  // --- revive offer ---
  // The offer, or the game-over panel at once when no revive is possible.
  void ShowPanelRevive();
  // One second less every second while the offer shows; at 0 the game-over panel.
  engine::Coroutine CountTime();
  void RevivalBuyCoins();
  // Video revive; also the VIP's free revive.
  void Revival();
  void ClosePanelRevive();
  void NotAvaiableVideo();
  // The video button's unavailable look.
  void CloseRevive();
  // The video button's ready look.
  void OpenRevive();
  // Seconds left on the offer.
  float timeLeft() const { return time; }

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FieldsRevive(engine::FieldVisitor& f);
  void Revive(const char* how);
  void OnVideoAvailable();
  bool OfferOpen() const;

  float time = 0.0f;
  bool hasCallRevive = false;
  bool hasCallX2Coin = false;
  // The game-over step of this attempt ran: a late countdown or a second close does nothing.
  bool gameOverShown = false;
  // The countdown routine runs (one at a time).
  bool counting = false;
  bool levelCompleted = false;
};
