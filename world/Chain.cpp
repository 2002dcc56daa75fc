/*
 * Turns the chain while the camera is near and hurts the hero on contact. Start finds the camera
 * and draws a direction; Update adds to the angle x and writes it as the rotation.
 */
#include "world/Chain.h"

#include <cmath>

#include "hero/BrumoPlayerController.h"
#include "hero/HurtHero.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"
#include "world/PlatformRider.h"

namespace {

const char* OutcomeName(HurtOutcome outcome) {
  switch (outcome) {
    case HurtOutcome::Shielded: return "shielded";
    case HurtOutcome::Shrunk: return "shrunk";
    case HurtOutcome::Died: return "died";
    default: return "none";
  }
}

}  // namespace

void Chain::Fields(engine::FieldVisitor& f) {
  f("speed", speed);
  f("checkChain2", checkChain2);
}

void Chain::Start() {
  cam = PlatformRider::Camera();
  flipValue = engine::Random::Range(0, 10) > 5 ? 1.0f : -1.0f;
}

void Chain::Update() {
  engine::Transform* view = cam.Get();
  // Out of range the angle stands still, and it goes on from the same value later.
  if (!view || !(std::fabs(transform()->position().x - view->position().x) < 8.0f)) return;
  x += speed * engine::Time::deltaTime();
  // checkChain2 fixes the direction and ignores the drawn one. At speed 20, half a second gives 10
  // degrees. The angle is absolute, so it replaces the rotation set in the scene.
  const float angle = checkChain2 ? -x : flipValue * x;
  transform()->localRotation = engine::Quaternion::Euler(0.0f, 0.0f, angle);
}

void Chain::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !PlatformRider::IsHero(other->gameObject())) return;
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  if (!hero) return;
  HurtHeroRule rule;
  rule.fireCountsAsPowered = false;
  const HurtOutcome outcome = HurtHero(hero, rule);
  // Each of the hero's colliders enters on its own; only a touch that did something is told.
  if (outcome == HurtOutcome::None) return;
  engine::Trace::Event("fire_chain_hurt", {{"outcome", OutcomeName(outcome)}, {"x", transform()->position().x}});
}
