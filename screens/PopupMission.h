#pragma once
// The level's mission card: the two enemies to beat and how many of each.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PopupMission final : public engine::Component {
 public:
  engine::Handle<engine::Text> txtLevel, txtCoinMission, txtEnemyMission;
  engine::Handle<engine::Image> imgM1, imgM2;
  engine::Handle<engine::GameObject> gMissionOnly, gHaveSaleOff, bgPanelmission;

  void Fields(engine::FieldVisitor& f) override;
  void OnEnable() override;
  void Start() override;
};
