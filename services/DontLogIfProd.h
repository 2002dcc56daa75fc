#pragma once
// In a production scene: the engine's debug lines are dropped from its creation on.
#include "platform/engine/Component.h"

class DontLogIfProd final : public engine::Component {
 public:
  void Awake() override;
};
