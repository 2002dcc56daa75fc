#pragma once
// In a production scene: the object it sits on goes at once, with its children.
#include "platform/engine/Component.h"

class DestroyIfProd final : public engine::Component {
 public:
  void Awake() override;
};
