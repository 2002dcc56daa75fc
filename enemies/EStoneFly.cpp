/*
 * Moves and spins a stone that hurts the hero and breaks on blocks. isMoveForward chooses what
 * moves it: Update along vDir with a kinematic body, or the physics engine.
 */
#include "enemies/EStoneFly.h"

#include <string>

#include "hero/BrumoPlayerController.h"
#include "hero/HurtHero.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

void EStoneFly::Fields(engine::FieldVisitor& f) {
  f("speed", speed);
  f("isMoveForward", isMoveForward);
  f("vDir", vDir);
  f("dir", dir);
}

void EStoneFly::Start() {
  rig = GetComponent<engine::Rigidbody2D>();
  if (engine::Rigidbody2D* body = rig.Get()) body->SetKinematic(isMoveForward);
}

void EStoneFly::Update() {
  const float dt = engine::Time::deltaTime();
  if (isMoveForward) transform()->Translate(engine::Vector3{vDir.x, vDir.y, 0.0f} * (speed * dt));
  const engine::Quaternion now = transform()->rotation();
  // The target is taken afresh 90 degrees past the current rotation, so the spin never settles. At
  // dt = 0.02 each frame covers 0.16 of it, which is 14.4 degrees.
  const engine::Quaternion further = now * engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
  transform()->SetRotation(engine::Quaternion::Slerp(now, further, 8.0f * dt));
}

void EStoneFly::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  if (go->tag.find("Brumo") != std::string::npos) {
    // The stone flies on whatever happens to the hero.
    HurtHero(go->GetComponent<BrumoPlayerController>());
    return;
  }
  // A tag only has to contain one of these words for the stone to be destroyed.
  if (go->tag.find("Block") != std::string::npos || go->tag.find("TiledPhysic") != std::string::npos) {
    engine::Component::Destroy(gameObject());
  }
}
