/*
 * Passes the hero's contacts to rider_, which keeps him the gondola's child from his first contact
 * until the last one ends or the component is disabled.
 */
#include "world/PlatformMotor.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collision2D.h"

void PlatformMotor::OnDisable() { rider_.Release(*this); }

void PlatformMotor::OnCollisionEnter2D(engine::Collision2D& collision) {
  rider_.Touch(*this, collision.gameObject(), true);
}

void PlatformMotor::OnCollisionStay2D(engine::Collision2D& collision) {
  // Touch attaches only on the first contact, so a parent changed during the ride is put back
  // here.
  if (PlatformRider::IsHero(collision.gameObject())) PlatformRider::Attach(*this);
}

void PlatformMotor::OnCollisionExit2D(engine::Collision2D& collision) { rider_.Leave(*this, collision.gameObject()); }
