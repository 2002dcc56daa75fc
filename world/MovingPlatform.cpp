/*
 * Runs one platform in the manner typePlaform selects. Start records the starting point and
 * prepares the ends or the body, LateUpdate moves the vertical and horizontal kinds while the hero
 * is less than 10 units away in x, and Update times the drop. The collision callbacks hand the
 * hero's contacts to rider_. On a falling platform his touch also sets isStay, which nothing here
 * clears, so stepping off does not stop the drop.
 */
#include "world/MovingPlatform.h"

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

constexpr int kSkyMap = 4;

const char* KindName(MovingPlatform::TypePlaform t) {
  switch (t) {
    case MovingPlatform::TypePlaform::platform_gravity: return "falling";
    case MovingPlatform::TypePlaform::platform_horizontal: return "horizontal";
    default: return "vertical";
  }
}

}  // namespace

void MovingPlatform::Fields(engine::FieldVisitor& f) {
  f("typePlaform", typePlaform);
  f("isFalling", isFalling);
  f("posX", posX);
  f("speed", speed);
}

void MovingPlatform::Start() {
  vCurrentPos = transform()->position();
  rig = GetComponent<engine::Rigidbody2D>();
  // The rider is built as "vertical" before the type is known, so its kind is set here, ahead of
  // the rides it names in the trace.
  rider_.SetKind(KindName(typePlaform));
  switch (typePlaform) {
    case TypePlaform::platform_vertical:
      // The upper end is 4 units above the placed height. The speed from the data is replaced by a
      // random one, so platforms with equal data need not move in step.
      desPosY = vCurrentPos + engine::Vector3{0.0f, 4.0f, 0.0f};
      speed = engine::Random::Range(1.5f, 2.0f);
      break;
    case TypePlaform::platform_gravity:
      isFalling = true;
      // Kinematic until the drop, so gravity cannot pull it down before the hero touches it.
      if (rig) rig->SetKinematic(true);
      break;
    case TypePlaform::platform_horizontal:
      lstPosLeft = {vCurrentPos, {posX, vCurrentPos.y, 0.0f}};
      if (rig && GameData::typeUnderMap != kSkyMap) rig->SetKinematic(true);
      break;
  }
}

void MovingPlatform::Update() {
  if (!isStay || dropped_) return;
  timeCountDown += engine::Time::deltaTime();
  // Without a body the platform never drops. Once it has, dropped_ keeps the physics settings from
  // being applied again.
  if (timeCountDown >= 0.35f && rig) {
    rig->SetKinematic(false);
    rig->gravityScale = 2.0f;
    dropped_ = true;
  }
}

void MovingPlatform::LateUpdate() {
  engine::Transform* hero = PlatformRider::Hero();
  if (!hero) return;
  const float x = transform()->position().x;
  const float heroX = hero->position().x;
  if (std::fabs(x - heroX) >= 10.0f) {
    // For a platform at x 20, a hero at 30 switches it off, while a hero at 10 only leaves it
    // standing still. The distance is already at least 10 here, so this test in effect tells right
    // from left.
    if (heroX - x > 8.0f && !GameData::inSecretMap) gameObject()->SetActive(false);
    return;
  }
  if (typePlaform == TypePlaform::platform_vertical) MoveVertical();
  if (typePlaform == TypePlaform::platform_horizontal) MoveHorizontal(*hero);
}

void MovingPlatform::MoveVertical() {
  const float y = transform()->position().y;
  // The direction comes from the height itself, so overshooting an end by part of a step is
  // harmless: the next frame turns it back.
  if (y >= desPosY.y) isMoveUp_ = false;
  if (y <= vCurrentPos.y) isMoveUp_ = true;
  const float step = speed * engine::Time::deltaTime();
  transform()->Translate({0.0f, isMoveUp_ ? step : -step, 0.0f});
}

void MovingPlatform::MoveHorizontal(engine::Transform& hero) {
  const float heroX = hero.position().x;
  // On this map inside the secret area the platform only drifts right, at 1.5 units a second while
  // the hero is within 8 units; posX and the list of ends play no part.
  if (GameData::inSecretMap && GameData::typeUnderMap == kSkyMap) {
    if (std::fabs(transform()->position().x - heroX) < 8.0f) {
      transform()->Translate({1.5f * engine::Time::deltaTime(), 0.0f, 0.0f});
    }
    return;
  }
  // A horizontal platform flagged as falling stays put here and waits for the hero's touch, after
  // which Update drops it.
  if (isFalling || lstPosLeft.empty()) return;
  // A step per frame, as the game was tuned, but held by the time scale so the platform stands
  // still while the game is paused, a shop is open or an ad shows.
  const float step = kHorizontalStep * engine::Time::timeScale();
  const engine::Vector3 at = transform()->position();
  const engine::Vector3 target = lstPosLeft[static_cast<std::size_t>(indexL)];
  transform()->SetPosition(engine::Vector3::MoveTowards(at, target, step));
  if (transform()->position() == target) {
    if (indexL + 1 < static_cast<int>(lstPosLeft.size())) {
      ++indexL;
    } else {
      // With ends A and B, reaching B turns the list into B, A and restarts at B, where the
      // platform already stands. The next frame only advances the index, and the one after sets
      // off for A.
      indexL = 0;
      std::reverse(lstPosLeft.begin(), lstPosLeft.end());
    }
  }
}

void MovingPlatform::OnDisable() { rider_.Release(*this); }

void MovingPlatform::OnCollisionEnter2D(engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!PlatformRider::IsHero(other)) return;
  if (isFalling) isStay = true;
  // Only the vertical kind takes the hero as its child; for the others the rider just counts
  // contacts and traces the ride.
  rider_.Touch(*this, other, typePlaform == TypePlaform::platform_vertical);
}

void MovingPlatform::OnCollisionExit2D(engine::Collision2D& collision) {
  rider_.Leave(*this, collision.gameObject());
}
