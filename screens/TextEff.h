#pragma once
// An animation event target that hides its own label.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class TextEff final : public engine::Component {
 public:
  void HideText() { gameObject()->SetActive(false); }
};
