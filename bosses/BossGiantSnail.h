#pragma once
// The giant snail boss; its death stops the classic enemies through the level controller.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class BossGiantSnail final : public engine::Component {
 public:
  int totalHit = 3;
  float score = 0.0f;
  bool isDie = false;

  void Die();
  void Fields(engine::FieldVisitor& f) override;
};
