#pragma once
// The host of the menu's popups (daily reward, free gift, starter pack, VIP offer, Christmas
// pack, profile, congratulation, lucky wheel, reward roulette, coming soon). The same host sits
// in the play scene, where the revive offer opens its free-gift panel. At the first frame of the
// menu it runs the daily check (a VIP player's daily coins) and suggests the free gift once per run.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Text;
}

class UIMainMenuController final : public engine::Component {
 public:
  static inline engine::Handle<UIMainMenuController> instance;
  static constexpr int kVipCoins = 10000;
  static constexpr int kSocialCoins = 50;

  engine::Handle<engine::GameObject> panelDaily, panelFreeGift, panelStarterPack, panelVIP, panelVIPSuccess,
      panelProfile, panelShowCongra, panelComingSoon, panelNoelPack, panelSpinLucky, panelRewardInMap, GetCoinsVIP;
  engine::Handle<engine::Text> txtCoins, txtTitle;
  engine::Handle<engine::GameObject> btnRemoveAds, btnRemoveAdsShop, panel;
  engine::Handle<engine::GameObject> notiSetiing, likeFb, joinFb;
  engine::Handle<engine::Transform> congraGift;
  std::string spCoins;

  void ShowTextCoins();
  // With `pauseGame` the game stops until the panel closes.
  void ShowFreeGift(bool pauseGame);
  void CloseFreeGift();
  void ShowDaily();
  void CloseDaily();
  void ShowCongratulation();
  void CloseCongra();
  void ShowGetCoinsVIP();
  void ShowStarterPack();
  void CloseStarterPack();
  void ShowPanelVIP();
  void ClosePanelVIP();
  void ClosePanelVIPSuccess();
  void ShowPanelSpin();
  void ClosePanelSpin();
  void ShowNoelPack();
  void CloseNoelPack();
  void ShowPanelProfile();
  void ClosePanelProfile();
  void RemoveAds();
  void BuyVIP();
  void LikeFanpage();
  void JoinGroup();
  void SetButtonRemoveAds();
  // Developer tool: forgets every stored value. Bound to no button of a shipped scene.
  void DeleteAll();

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(const engine::Handle<engine::GameObject>& popup, std::string_view popupName, bool open);
  void SocialReward(std::string_view flag, const engine::Handle<engine::GameObject>& button, const std::string& url);
  engine::Coroutine SetActiveLater(engine::Handle<engine::GameObject> target, float seconds, bool on);
  bool _pauseReviveCount = false;
  // The time scale the starter pack found, given back when it closes.
  float starterPackTimeScale = 1.0f;
  bool starterPackPaused = false;
};
