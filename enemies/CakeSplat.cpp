/*
 * Ends the cake on its first trigger contact with a layer in lmMap. Switching the object off makes
 * the activeInHierarchy test reject a second contact, so the sound and the trace come once.
 */
#include "enemies/CakeSplat.h"

#include "enemies/EnemySkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"

void CakeSplat::Fields(engine::FieldVisitor& f) { f("lmMap", lmMap); }

void CakeSplat::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go || !gameObject()->activeInHierarchy() || !lmMap.Contains(go->layer)) return;
  const engine::Vector3 p = transform()->position();
  PlayEnemySound("cake_splat");
  engine::Trace::Event("cake_splat", {{"name", gameObject()->name}, {"x", p.x}, {"y", p.y}});
  gameObject()->SetActive(false);
}
