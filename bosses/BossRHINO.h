#pragma once
// The rhino boss; its death stops the classic enemies through the level controller.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class BossRHINO final : public engine::Component {
 public:
  int totalHit = 3;
  float score = 0.0f;
  bool isDie = false;

  void Die();
  void Start() override;
  void Fields(engine::FieldVisitor& f) override;
};
