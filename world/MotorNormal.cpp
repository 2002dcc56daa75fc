/*
 * Tilts the platform toward the hero's side while he rests on it from above, and swaps the physics
 * material of his box collider for as long. The stay callback sets isStay, Update turns the
 * platform only while it is set, and the exit callback or disabling clears it and puts the
 * material back.
 */
#include "world/MotorNormal.h"

#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"

void MotorNormal::Start() { isMotor = true; }

void MotorNormal::Update() {
  if (!isStay) return;
  engine::Transform* hero = PlatformRider::Hero();
  if (!hero) return;
  // With the platform at x 10 and the hero at 8 the target is +30 degrees, which lowers the left
  // side, where he stands.
  const float target = transform()->position().x > hero->position().x ? kTilt : -kTilt;
  transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::Euler(0.0f, 0.0f, target),
                                                     6.0f * engine::Time::deltaTime()));
}

void MotorNormal::Wear(bool stay) {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  engine::BoxCollider2D* box = hero ? hero->_boxCollision.Get() : nullptr;
  if (box) box->sharedMaterial = stay ? hero->pmStayMotor : hero->pmCurmaterial;
}

void MotorNormal::OnDisable() {
  // The flag must be read before it is cleared, as it tells whether there is a material to put
  // back.
  if (isStay) Wear(false);
  isStay = false;
  rider_.Release(*this);
}

void MotorNormal::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other) rider_.Touch(*this, other->gameObject(), false);
}

void MotorNormal::OnTriggerStay2D(engine::Collider2D* other) {
  if (!other || !PlatformRider::IsHero(other->gameObject())) return;
  engine::Transform* hero = PlatformRider::Hero();
  // A hero whose position is below the platform's does not count as standing on it.
  if (!hero || transform()->position().y > hero->position().y) return;
  if (!isStay) Wear(true);
  isStay = true;
}

void MotorNormal::OnTriggerExit2D(engine::Collider2D* other) {
  if (!other || !rider_.Leave(*this, other->gameObject())) return;
  isStay = false;
  Wear(false);
}
