#include "world/PlatformMultiple.h"

#include "hero/BrumoPlayerController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/PlatformMutil.h"

namespace {

engine::Rigidbody2D* HeroBody() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  return hero ? hero->rig2d.Get() : nullptr;
}

}  // namespace

void PlatformMultiple::Fields(engine::FieldVisitor& f) {
  f("speed", speed);
  f("direct", direct);
}

void PlatformMultiple::Start() {
  if (engine::Transform* parent = transform()->parent()) platform = parent->gameObject()->GetComponent<PlatformMutil>();
  rig2D = GetComponent<engine::Rigidbody2D>();
  rider_.SetKind(Downward() ? "lift_down" : "lift_up");
}

bool PlatformMultiple::Downward() const {
  const PlatformMutil* column = platform.Get();
  return column && column->type == PlatformMutil::TypeMove::down;
}

void PlatformMultiple::OnDisable() {
  if (rider_.riding()) GiveGravityBack();
  rider_.Release(*this);
}

void PlatformMultiple::OnTriggerEnter2D(engine::Collider2D* other) {
  PlatformMutil* column = platform.Get();
  if (!other || !other->CompareTag("mutil") || !column) return;
  engine::Debug::Log("okkk");
  // A rider still on it at the far end stays where he is rather than jump to the other end.
  if (rider_.riding()) {
    rider_.Release(*this);
    GiveGravityBack();
  }
  const engine::Vector2 back = column->ReturnPosition();
  transform()->SetPosition({back.x, back.y, 0.0f});
}

void PlatformMultiple::OnCollisionEnter2D(engine::Collision2D& collision) {
  const bool down = Downward();
  if (!rider_.Touch(*this, collision.gameObject(), down) || !down) return;
  if (engine::Rigidbody2D* body = HeroBody()) {
    heroGravity_ = body->gravityScale;
    body->gravityScale = 1.5f;
  }
}

// Only the lift that lightened the hero gives him his own gravity back; the upward lift never
// changed it, so it leaves it alone.
void PlatformMultiple::OnCollisionExit2D(engine::Collision2D& collision) {
  if (rider_.Leave(*this, collision.gameObject())) GiveGravityBack();
}

void PlatformMultiple::GiveGravityBack() {
  if (!Downward()) return;
  if (engine::Rigidbody2D* body = HeroBody()) body->gravityScale = heroGravity_;
}
