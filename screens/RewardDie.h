#pragma once
// The game-over panel's consolation: coins for a rewarded video, once while the panel is open.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class RewardDie final : public engine::Component {
 public:
  engine::Handle<engine::Text> txtResult, txtCoins;
  engine::Handle<engine::Button> btnReward;
  engine::Handle<engine::GameObject> btnDoneReward;
  int coins = 100;

  // The run's coins plus 5 % of the level's win coins plus 40.
  static int CoinsReward();
  void WatchReward();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ReadyButton();
  void OnVideoAvailable();
  void Paid();
  void NotAvailable();

  bool gotReward = false;
  bool hasCallShowReward = false;
};
