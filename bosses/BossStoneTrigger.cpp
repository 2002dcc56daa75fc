/*
 * Turns bullet collisions and HurtBoss events into Hurt calls on one boss, which is either set
 * through the fields or found among the parents in Start. Hurt is the single way through to the
 * boss and does nothing when there is none.
 */
#include "bosses/BossStoneTrigger.h"

#include "bosses/BossBase.h"
#include "bosses/BossStone.h"
#include "core/EventDispatcherExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/Animator.h"

void BossStoneTrigger::Fields(engine::FieldVisitor& f) { f("boss", boss); }

void BossStoneTrigger::Start() {
  // A boss already set through the fields wins over the parent search.
  if (!boss) boss = GetComponentInParent<BossBase>();
  EventDispatcherExtension::RegisterListener(this, EventID::HurtBoss,
                                             EventCallback::Bind(this, &BossStoneTrigger::OnHurtBoss));
}

void BossStoneTrigger::OnDestroy() {
  EventDispatcherExtension::RemoveListener(this, EventID::HurtBoss,
                                           EventCallback::Bind(this, &BossStoneTrigger::OnHurtBoss));
}

void BossStoneTrigger::OnHurtBoss(const std::any& /*param*/) {
  // The stone boss hears the blast itself; passing it on too would count one bomb twice.
  if (dynamic_cast<BossStone*>(boss.Get())) return;
  Hurt();
}

void BossStoneTrigger::OnCollisionEnter2D(engine::Collision2D& collision) {
  engine::GameObject* go = collision.gameObject();
  if (!go || go->tag != "Bullet") return;
  // The explosion clip is optional: a bullet without an Animator still costs the hit.
  if (engine::Animator* a = go->GetComponent<engine::Animator>()) a->Play("Explosive_Bullet");
  Hurt();
}

void BossStoneTrigger::Hurt() {
  if (BossBase* b = boss.Get()) b->Hurt();
}
