#pragma once
// A probe in the level: logs whether an in-game interstitial could be shown here.
#include "platform/engine/Component.h"

class InterInGameController final : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
