#include "world/ThreeChain.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "world/PlatformRider.h"

void ThreeChain::Fields(engine::FieldVisitor& f) { f("speed", speed); }

void ThreeChain::Start() { cam = PlatformRider::Camera(); }

void ThreeChain::Update() {
  engine::Transform* view = cam.Get();
  if (!view || !(std::fabs(transform()->position().x - view->position().x) < 10.0f)) return;
  x += speed * engine::Time::deltaTime();
  // A chain turning clockwise counts down: it wraps at 0 the way the other wraps at 360, so the
  // angle stays small and exact however long the level runs.
  if (x >= 360.0f) x -= 360.0f;
  if (x < 0.0f) x += 360.0f;
  transform()->localRotation = engine::Quaternion::Euler(0.0f, 0.0f, x);
}
