#pragma once
// Add-on of a crab: walks back and forth at half a unit per second, turns at walls, ledges and
// other crabs, and hurts the hero it touches. Stomps do not hurt it.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"

class Crab final : public engine::Component {
 public:
  engine::LayerMask lmPlayer;
  engine::LayerMask lmMap;
  float flip = 1.0f;
  bool hitAhead = false;

  void Flip(float flip_, float x);
  void BossTurnBack();

  void Fields(engine::FieldVisitor& f) override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
