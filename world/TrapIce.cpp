/*
 * The icicle goes through one sequence: FixedUpdate waits for the hero to come within 1 unit in x,
 * shows it and switches its box on, and a delayed call hands the body over to physics. Trigger
 * contacts then stop it or remove it. fall marks that the sequence has begun, while the body's
 * kinematic state tells whether it is dropping.
 */
#include "world/TrapIce.h"

#include <cmath>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TileColliders.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "world/Trap.h"

void TrapIce::Fields(engine::FieldVisitor& f) { f("sound", sound); }

void TrapIce::Start() {
  sprite_ = GetComponent<engine::SpriteRenderer>();
  box_ = GetComponent<engine::BoxCollider2D>();
  rb_ = GetComponent<engine::Rigidbody2D>();
}

void TrapIce::FixedUpdate() {
  // fall is not cleared here, so the icicle drops only once.
  if (fall) return;
  const std::optional<float> dx = Trap::HeroDx(*this);
  if (!dx || !(std::fabs(*dx) < 1.0f)) return;
  fall = true;
  if (engine::SpriteRenderer* sprite = sprite_.Get()) sprite->SetEnabled(true);
  if (engine::BoxCollider2D* box = box_.Get()) box->SetEnabled(true);
  Trap::Play(sound);
  engine::Handle<TrapIce> self = this;
  engine::Tweens::DelayedCall(
      1.0f,
      [self] {
        TrapIce* ice = self.Get();
        if (!ice) return;
        // Until now the body was kinematic and hung in place, and Falling() was false.
        if (engine::Rigidbody2D* rb = ice->rb_.Get()) rb->SetKinematic(false);
        engine::Trace::Event("icicle_fall", {{"x", ice->transform()->position().x}});
      },
      this);
}

void TrapIce::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  // Tested before landing and whether or not the icicle is falling.
  if (go->tag == "Trap") {
    gameObject()->SetActive(false);
    return;
  }
  // The icicle's box is a trigger, so it would fall through the ground: it stops where it lands.
  if (Falling() && std::string_view(go->tag).find(engine::TileColliders::kTag) != std::string_view::npos) {
    // Falling() has just found the body, so it needs no null check.
    engine::Rigidbody2D* rb = rb_.Get();
    // A kinematic body still moves by its velocity, so that is cleared as well. From here
    // Falling() is false and further ground contacts are ignored.
    rb->velocity = {0.0f, 0.0f};
    rb->SetKinematic(true);
    engine::Trace::Event("icicle_landed", {{"x", transform()->position().x}});
  }
}

bool TrapIce::Falling() const {
  const engine::Rigidbody2D* rb = rb_.Get();
  return rb && !rb->isKinematic();
}
