#pragma once
// The head trigger of a shelled enemy (its parent carries the Enemy): a sliding shell knocks off
// what it meets, still ones make the walkers turn away.
#include "platform/engine/Component.h"

class Head final : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
