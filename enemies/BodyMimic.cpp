/*
 * Ends the linked mimic right after its own EnemyBase death, if the link is live.
 */
#include "enemies/BodyMimic.h"

#include "enemies/Mimic.h"

void BodyMimic::Fields(engine::FieldVisitor& f) {
  EnemyBase::Fields(f);
  f("mimic", mimic);
}

void BodyMimic::Die() {
  EnemyBase::Die();
  if (Mimic* m = mimic.Get()) m->DieEnemy();
}
