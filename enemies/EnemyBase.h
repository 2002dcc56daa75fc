#pragma once
// Base of the hit-point enemies: hits left, the body that falls at death and the dead flag. The
// hero's feet, side contact and fire bombs call Hurt and Die without knowing the kind; the hero's
// side and head tests leave a dead one alone.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {
class Rigidbody2D;
}

class EnemyBase : public engine::Component {
 public:
  int total = 1;
  engine::Handle<engine::Rigidbody2D> rb;
  bool dieEnemy = false;

  // One hit; the death when none is left. A dead enemy still counts down but dies once.
  virtual void Hurt();
  virtual void Die();

  void Fields(engine::FieldVisitor& f) override;
};
