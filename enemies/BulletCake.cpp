/*
 * Throws the cake in Start with one impulse and switches it off when the YetiDie event comes. The
 * listener is registered in Start and removed in OnDestroy.
 */
#include "enemies/BulletCake.h"

#include <cmath>

#include "core/EventDispatcherExtension.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Rigidbody2D.h"

void BulletCake::Fields(engine::FieldVisitor& f) {
  f("high", high);
  f("speed", speed);
}

void BulletCake::Start() {
  rb = GetComponent<engine::Rigidbody2D>();
  const BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  engine::Rigidbody2D* body = rb.Get();
  if (hero && body) {
    const float cx = transform()->position().x;
    const float hx = hero->playerPosition().x;
    const float d = hx < cx ? -1.0f : 1.0f;
    // The sideways push grows with the distance while the upward push stays at high: cake at 8,
    // hero at 5, speed 0.5 and high 3.5 give (-1.5, 3.5).
    const engine::Vector2 impulse{std::fabs(cx - hx) * speed * d, high};
    body->AddForce(impulse, engine::ForceMode2D::Impulse);
    engine::Trace::Event("cake_launch", {{"name", gameObject()->name}, {"x", cx}, {"heroX", hx},
                                         {"ix", impulse.x}, {"iy", impulse.y}});
  }
  EventDispatcherExtension::RegisterListener(this, EventID::YetiDie, EventCallback::Bind(this, &BulletCake::OnBossDie));
  listening_ = true;
}

void BulletCake::OnDestroy() {
  // A cake destroyed before its Start has no listener to remove.
  if (listening_) {
    EventDispatcherExtension::RemoveListener(this, EventID::YetiDie, EventCallback::Bind(this, &BulletCake::OnBossDie));
  }
}

void BulletCake::OnBossDie(const std::any& /*param*/) { gameObject()->SetActive(false); }
