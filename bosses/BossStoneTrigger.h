#pragma once
// A boss's hit zone: passes stomps, fire bombs that touch it and fire-bomb blasts on to its boss.
#include <any>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class BossBase;

class BossStoneTrigger final : public engine::Component {
 public:
  engine::Handle<BossBase> boss;

  void Hurt();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

 private:
  void OnHurtBoss(const std::any& param);
};
