#pragma once
// Base of the skeleton-animated bosses: hits, the hurt blink and the death. The fights grow in
// their own work; here the hero's feet, side contact and fire bombs can hurt and kill a boss.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"

namespace engine {
class Rigidbody2D;
}

class BossBase : public engine::Component {
 public:
  enum class StateBoss { idle = 0, move = 1, attack = 2, die = 3, hurt = 4 };

  // Seconds a hit keeps the boss unhurtable.
  static constexpr float kBlinkSeconds = 1.0f;

  int totalHit = 1;
  float moveSpeed = 0.0f;
  StateBoss state = StateBoss::idle;
  engine::Handle<engine::Rigidbody2D> rig;
  float score = 0.0f;
  engine::LayerMask lmMap;
  bool hurtable = true;
  int startHealth = 0;
  int layer = 0;
  bool checkMeetPlayer = false;

  virtual void Hurt();
  virtual void Die();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;

 protected:
  engine::Coroutine animHurt();
};
