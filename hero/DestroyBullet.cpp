/*
 * Takes objects tagged Bullet out of play: a real Bullet goes through its own Deactivate, with
 * this object's name in the reason, and anything else is simply switched off.
 */
#include "hero/DestroyBullet.h"

#include <string>

#include "hero/Bullet.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"

void DestroyBullet::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go || !go->CompareTag("Bullet")) return;
  if (Bullet* bomb = go->GetComponent<Bullet>()) {
    bomb->Deactivate("caught:" + gameObject()->name);
  } else {
    go->SetActive(false);
  }
}
