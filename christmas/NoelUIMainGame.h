#pragma once
// The event's part of the in-level interface. In this form only the gift-piece popup of the
// level end.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class NoelUIMainGame final : public engine::Component {
 public:
  static inline engine::Handle<NoelUIMainGame> instance;

  engine::Handle<engine::GameObject> popupReciveGift;

  void ShowPopupReciveGift();

  void Fields(engine::FieldVisitor& f) override { f("popupReciveGift", popupReciveGift); }
  void Awake() override { instance = this; }
};
