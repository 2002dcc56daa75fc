#pragma once
// A cake that lands on the map bursts: its sound, a trace line, and it is gone.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"

class CakeSplat final : public engine::Component {
 public:
  engine::LayerMask lmMap;

  void Fields(engine::FieldVisitor& f) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
