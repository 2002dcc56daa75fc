#pragma once
// The rhino's top zone: a stomp from above hurts the rhino through it, and so do fire bombs. It
// never hurts the hero.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class BossRHINO;

class BossHead final : public engine::Component {
 public:
  engine::Handle<BossRHINO> boss;
  // A stomp waiting for this frame.
  bool isHurt = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void Blink();

  void Fields(engine::FieldVisitor& f) override;
};
