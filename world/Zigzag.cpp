/*
 * Moves a platform along a zigzag of four points while the hero is within 10 units in x, and
 * passes contacts to rider_. indexL walks lstPosLeft, which is reversed at its end so that the
 * same code serves the way back.
 */
#include "world/Zigzag.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collision2D.h"

void Zigzag::Fields(engine::FieldVisitor& f) {
  f("isLeft", isLeft);
  f("speed", speed);
}

void Zigzag::Start() {
  curPos = transform()->position();
  const float s = isLeft ? 1.0f : -1.0f;
  const float x = curPos.x;
  const float y = curPos.y;
  // From (10, 2) with isLeft the points are (10, 2), (11, 3.5), (9, 5) and (11, 6.5); otherwise x
  // is mirrored.
  lstPosLeft = {curPos, {x + s, y + 1.5f, curPos.z}, {x - s, y + 3.0f, curPos.z}, {x + s, y + 4.5f, curPos.z}};
}

void Zigzag::Update() {
  engine::Transform* hero = PlatformRider::Hero();
  if (!hero || !(std::fabs(transform()->position().x - hero->position().x) < 10.0f)) return;
  const engine::Vector3 target = lstPosLeft[static_cast<std::size_t>(indexL)];
  transform()->SetPosition(engine::Vector3::MoveTowards(transform()->position(), target, speed * engine::Time::deltaTime()));
  if (!(transform()->position() == target)) return;
  if (indexL + 1 < static_cast<int>(lstPosLeft.size())) {
    ++indexL;
  } else {
    indexL = 0;
    // Index 0 is now the point just reached, so the next active frame only steps on to index 1.
    std::reverse(lstPosLeft.begin(), lstPosLeft.end());
  }
}

void Zigzag::OnDisable() { rider_.Release(*this); }

void Zigzag::OnCollisionEnter2D(engine::Collision2D& collision) { rider_.Touch(*this, collision.gameObject(), true); }

void Zigzag::OnCollisionExit2D(engine::Collision2D& collision) { rider_.Leave(*this, collision.gameObject()); }
