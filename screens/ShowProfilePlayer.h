#pragma once
// The profile card: coins, power-ups, bombs, the level reached and the VIP badge.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Text;
}

class ShowProfilePlayer final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& f) override;
  void OnEnable() override;

 private:
  engine::Handle<engine::Text> txtCoins, txtMush, txtFlower, txtLevel;
  engine::Handle<engine::GameObject> imgVIP;
};
