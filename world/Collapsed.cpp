/*
 * Holds the platform still as a kinematic body until the hero lands, then frees it to swing on its
 * hinge. One second later Damp raises the angular drag to calm the swing.
 */
#include "world/Collapsed.h"

#include <functional>

#include "core/Helper.h"
#include "core/SoundBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/PlatformRider.h"

void Collapsed::Start() {
  rb = GetComponent<engine::Rigidbody2D>();
  hinge = GetComponent<engine::HingeJoint2D>();
  box = GetComponent<engine::BoxCollider2D>();
  if (engine::Rigidbody2D* body = rb.Get()) body->SetKinematic(true);
}

void Collapsed::OnCollisionEnter2D(engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject();
  // Compares the two origins, not the contact point: a hero at the same height or lower does not
  // start the fall.
  if (!PlatformRider::IsHero(other) || !(other->transform()->position().y > transform()->position().y)) return;
  // The hinge goes on before the body is freed, so the platform is already pinned when physics
  // takes over.
  if (engine::HingeJoint2D* pin = hinge.Get()) pin->SetEnabled(true);
  if (engine::Rigidbody2D* body = rb.Get()) body->SetKinematic(false);
  engine::Trace::Event("platform_collapse", {{"x", transform()->position().x}});
  if (SoundBase* sounds = SoundBase::Instance.Get()) sounds->PlaySound(sounds->hit_block);
  StartCoroutine(Helper::StartAction(std::bind(&Collapsed::Damp, this), 1.0f));
}

void Collapsed::Damp() {
  if (engine::Rigidbody2D* body = rb.Get()) body->angularDrag = kDampedDrag;
}
