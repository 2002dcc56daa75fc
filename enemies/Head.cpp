/*
 * Settles a meeting between this head's parent and another enemy by comparing their turboBoots
 * states.
 */
#include "enemies/Head.h"

#include "enemies/Enemy.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"

void Head::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go || !go->CompareTag("Enemy")) return;
  Enemy* enemy = go->GetComponent<Enemy>();
  engine::Transform* parentTr = transform()->parent();
  Enemy* self = parentTr ? parentTr->gameObject()->GetComponent<Enemy>() : nullptr;
  // Leaves out the parent's own collider, which would otherwise make the enemy react to itself.
  if (!enemy || !self || enemy == self) return;
  using Boots = Enemy::TURBOR_BOOTS;
  if (self->turboBoots == Boots::ACTIVE) enemy->Die2();
  if (enemy->turboBoots == Boots::BOOTS || enemy->turboBoots == Boots::DEACTIVE) {
    self->CheckTurnBack(go->transform(), transform());
  }
  // Two walkers both turn; the arguments swap places so that each call names the other side first.
  if (self->turboBoots == Boots::NORMAL && enemy->turboBoots == Boots::NORMAL) {
    self->CheckTurnBack(go->transform(), transform());
    enemy->CheckTurnBack(parentTr, go->transform());
  }
}
