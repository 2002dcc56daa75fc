/*
 * Counts hits down to one death: Hurt calls the virtual Die, which lets the body fall and raises
 * the flag that keeps Hurt from calling it again.
 */
#include "enemies/EnemyBase.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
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
  // The flag is raised last, so a direct second call to Die does not trace the death again.
  if (!dieEnemy) {
    // A body part (a mimic's body) is traced under the enemy it belongs to.
    engine::Transform* parent = transform()->parent();
    const bool part = parent && parent->gameObject()->GetComponent<EnemyBase>();
    engine::Trace::Event("enemy_died", {{"enemy", part ? parent->gameObject()->name : gameObject()->name}});
  }
  dieEnemy = true;
}
