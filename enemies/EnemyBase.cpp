#include "enemies/EnemyBase.h"

#include "platform/engine/Debug.h"
#include "platform/physics/Rigidbody2D.h"

void EnemyBase::Fields(engine::FieldVisitor& f) {
  f("total", total);
  f("rb", rb);
}

void EnemyBase::Hurt() {
  total -= 1;
  if (total <= 0 && !dieEnemy) Die();
}

void EnemyBase::Die() {
  engine::Debug::Log("Die");
  if (engine::Rigidbody2D* body = rb.Get()) {
    body->SetKinematic(false);
    body->gravityScale = 2.0f;
  }
  dieEnemy = true;
}
