#include "world/Ball.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collision2D.h"

void Ball::Update() {
  angle = std::sin(1.5f * engine::Time::time()) * 80.0f;
  transform()->localRotation = engine::Quaternion::Euler(0.0f, 0.0f, angle);
}

// Nothing holds the hero here: standing on it he is carried by the physics like on any moving
// kinematic body; the ride is still told.
void Ball::OnCollisionEnter2D(engine::Collision2D& collision) { rider_.Touch(*this, collision.gameObject(), false); }

void Ball::OnCollisionExit2D(engine::Collision2D& collision) { rider_.Leave(*this, collision.gameObject()); }
