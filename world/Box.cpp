/*
 * Moves a platform between its start and a point straight above or below it, and passes hero
 * contacts to rider_. Update is a small state machine on two flags: isDes1 drives the way out,
 * isDes2 the way back.
 */
#include "world/Box.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collision2D.h"

void Box::Fields(engine::FieldVisitor& f) {
  f("dir", dir);
  f("distance", distance);
  f("speed", speed);
}

void Box::Start() {
  vCurPos = transform()->position();
  vDesPos = vCurPos + engine::Vector3{0.0f, distance, 0.0f};
}

void Box::Update() {
  const float dt = engine::Time::deltaTime();
  engine::Transform* t = transform();
  // Both flags start true, so the step out and the step back cancel and the box rests until 2 s
  // have added up. After a round trip isDes2 alone is set, which holds it at the start for the
  // next 2 s.
  if (t->position() == vCurPos) {
    time2Change += dt;
    if (time2Change >= 2.0f) {
      time2Change = 0.0f;
      isDes1 = true;
      isDes2 = false;
    }
  }
  const engine::Vector3 far = vCurPos + engine::Vector3{0.0f, dir == Direction::UP ? distance : -distance, 0.0f};
  if (isDes1) t->SetPosition(engine::Vector3::MoveTowards(t->position(), far, speed * dt));
  if (t->position() == far) {
    isDes1 = false;
    isDes2 = true;
  }
  if (isDes2) t->SetPosition(engine::Vector3::MoveTowards(t->position(), vCurPos, speed * dt));
}

// The box does not hold the hero: standing on it, he is carried by the physics like on any
// moving kinematic body.
void Box::OnCollisionEnter2D(engine::Collision2D& collision) { rider_.Touch(*this, collision.gameObject(), false); }

void Box::OnCollisionExit2D(engine::Collision2D& collision) { rider_.Leave(*this, collision.gameObject()); }
