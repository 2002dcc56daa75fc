#pragma once
// The part of a mimic that the hero's feet and bombs hit; its death is also the mimic's.
#include "enemies/EnemyBase.h"

class Mimic;

class BodyMimic final : public EnemyBase {
 public:
  engine::Handle<Mimic> mimic;

  void Die() override;
  void Fields(engine::FieldVisitor& f) override;
};
