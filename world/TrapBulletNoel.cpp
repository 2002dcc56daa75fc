/*
 * Runs a bullet's flight, which begins when other code sets attack, as TrapGun does after creating
 * one. Update then moves the bullet and counts its time, Move shows it and starts the delay that
 * arms its box, and Hide ends the flight.
 */
#include "world/TrapBulletNoel.h"

#include <functional>
#include <string>

#include "core/Helper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

void TrapBulletNoel::Fields(engine::FieldVisitor& f) { f("speed", speed); }

void TrapBulletNoel::Awake() {
  box = GetComponent<engine::BoxCollider2D>();
  sprite = GetComponent<engine::SpriteRenderer>();
}

// The bullet starts out hidden and without its box; the first Move makes it visible.
void TrapBulletNoel::Start() {
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(false);
  if (engine::SpriteRenderer* s = sprite.Get()) s->SetEnabled(false);
}

void TrapBulletNoel::Update() {
  // A spent bullet is already hidden: it waits for its next volley.
  if (!attack) return;
  Move();
  timer += engine::Time::deltaTime();
  if (timer > 8.0f || transform()->position().y > 0.0f) {
    Hide();
    timer = 0.0f;
  }
}

void TrapBulletNoel::Move() {
  if (engine::SpriteRenderer* s = sprite.Get()) s->SetEnabled(true);
  // Move runs every frame of the flight, so the flag keeps it from starting a new delay each time.
  if (!boxTimed_) {
    boxTimed_ = true;
    StartCoroutine(Helper::StartAction(std::bind(&TrapBulletNoel::ArmBox, this), 0.5f));
  }
  const engine::Vector3 up = transform()->up();
  // At speed 4, a frame of 0.02 s gives a step of 0.08 units.
  const float step = speed * engine::Time::deltaTime();
  transform()->Translate({up.x * step, up.y * step, up.z * step});
}

void TrapBulletNoel::ArmBox() {
  // A bullet that went out before its box was due stays harmless.
  if (!attack) return;
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(true);
}

void TrapBulletNoel::Hide() {
  if (engine::SpriteRenderer* s = sprite.Get()) s->SetEnabled(false);
  attack = false;
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(false);
}

void TrapBulletNoel::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  // A bullet that is not in flight ignores contacts.
  if (!go || !attack) return;
  if (go->tag != "CameraBorder" && go->tag != "Trap") return;
  // Hide comes before the object goes off, so if it is activated again it is unseen and still
  // until attack is set.
  Hide();
  timer = 0.0f;
  gameObject()->SetActive(false);
}
