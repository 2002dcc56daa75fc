#pragma once
// Logs single and double taps on its object.
#include "platform/engine/Component.h"
#include "platform/ui/EventSystem.h"

class DoubleTapControll final : public engine::Component, public engine::IPointerClickHandler {
 public:
  int tap = 0;
  void OnPointerClick(engine::PointerEventData& eventData) override;
};
