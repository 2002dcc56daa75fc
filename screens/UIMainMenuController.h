#pragma once
// The main menu's controller. In this form only what the play scene reads of it: the VIP offer
// panel, while it shows a revive leaves the time scale alone.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class UIMainMenuController final : public engine::Component {
 public:
  static inline engine::Handle<UIMainMenuController> instance;

  engine::Handle<engine::GameObject> panelVIP;

  void Fields(engine::FieldVisitor& f) override { f("panelVIP", panelVIP); }
  void Awake() override { instance = this; }
};
