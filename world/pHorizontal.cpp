/*
 * Start records the centre and heading. Update then moves the platform between two bounds,
 * standing still unless a hero exists within 15 units horizontally. Collision callbacks hand the
 * hero's contacts to the rider helper, which disabling releases.
 */
#include "world/pHorizontal.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collision2D.h"

void pHorizontal::Fields(engine::FieldVisitor& f) {
  f("posX", posX);
  f("speedMove", speedMove);
  f("typeMove", typeMove);
}

void pHorizontal::Start() {
  startRound = issRound;
  vCurrentPos = transform()->position();
  direct = typeMove == TypeMove::left ? engine::Vector2{-1.0f, 0.0f} : engine::Vector2{1.0f, 0.0f};
  if (typeMove == TypeMove::none) speedMove = 0.0f;
  // Indexed by the enum's value, so the order must match TypeMove.
  static constexpr const char* kinds[] = {"swing_left", "swing_right", "swing_still"};
  rider_.SetKind(kinds[static_cast<int>(typeMove)]);
}

void pHorizontal::Update() {
  engine::Transform* hero = PlatformRider::Hero();
  if (!hero) return;
  const float x = transform()->position().x;
  if (!(std::fabs(x - hero->position().x) < 15.0f)) return;
  const float low = vCurrentPos.x - posX;
  const float high = vCurrentPos.x + posX;
  // The sign is assigned, not toggled, so overshooting a bound for several frames still heads
  // back. With centre 10, posX 3 and type left, x <= 7 sets issRound to -1, which times direct.x
  // of -1 moves right.
  if (typeMove == TypeMove::left) {
    if (x <= low) issRound = -startRound;
    if (x >= high) issRound = startRound;
  } else {
    if (x >= high) issRound = -startRound;
    if (x <= low) issRound = startRound;
  }
  const float step = issRound * speedMove * engine::Time::deltaTime();
  transform()->Translate({direct.x * step, direct.y * step, 0.0f});
}

void pHorizontal::OnDisable() { rider_.Release(*this); }

void pHorizontal::OnCollisionEnter2D(engine::Collision2D& collision) {
  rider_.Touch(*this, collision.gameObject(), true);
}

void pHorizontal::OnCollisionStay2D(engine::Collision2D& collision) {
  if (PlatformRider::IsHero(collision.gameObject())) PlatformRider::Attach(*this);
}

void pHorizontal::OnCollisionExit2D(engine::Collision2D& collision) { rider_.Leave(*this, collision.gameObject()); }
