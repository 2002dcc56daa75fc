#pragma once
// The rhino's front zone: touching it hurts the hero, and fire bombs hurt the rhino through it.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class BossRHINO;

class BossHand final : public engine::Component {
 public:
  engine::Handle<BossRHINO> boss;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void Blink();

  void Fields(engine::FieldVisitor& f) override;
};
