/*
 * Turns a barrel toward its target each frame and fires bullets on a timer that runs only while
 * the hero is near. Timer and button both end in Shoot, which takes its direction from the muzzle
 * to the target and not from the barrel's angle. Aim follows trTarget, while the range check
 * measures to the level's hero, so the two differ when the data names another target.
 */
#include "world/MovingCanon.h"

#include <cmath>

#include "core/SoundBase.h"
#include "enemies/EDestroy.h"
#include "hero/BrumoPlayerController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/GameController.h"

namespace {

constexpr float kRadToDeg = 57.29578f;

}  // namespace

void MovingCanon::Fields(engine::FieldVisitor& f) {
  f("trTarget", trTarget);
  f("gGunBarrel", gGunBarrel);
  f("posSpawn", posSpawn);
  f("gBullet_", gBullet_);
  f("timeToShoot", timeToShoot);
  f("fireButton", fireButton);
}

void MovingCanon::Start() {
  // A target set in the data is kept; the hero is the fallback, looked up once here.
  if (!trTarget) trTarget = GameController::HeroTransform();
}

void MovingCanon::Update() {
  engine::Transform* target = trTarget.Get();
  if (engine::Transform* barrel = gGunBarrel.Get(); barrel && target) {
    const engine::Vector3 b = barrel->position();
    const engine::Vector3 t = target->position();
    // The barrel's negative x axis points at the target.
    barrel->SetEulerAngles({0.0f, 0.0f, std::atan2(b.y - t.y, b.x - t.x) * kRadToDeg});
  }
  if (engine::Transform* hero = GameController::HeroTransform()) {
    if (std::fabs(hero->position().x - transform()->position().x) <= 7.0f) {
      // The count is held, not cleared, while the hero is out of range: with a 2 second setting,
      // 1.5 seconds gathered before he leaves means a shot 0.5 seconds after he returns.
      timeShootAgain += engine::Time::deltaTime();
      if (timeToShoot <= timeShootAgain) {
        timeShootAgain = 0.0f;
        Shoot();
      }
    }
  }
  // This shot ignores the range and leaves the timer as it is. An empty name switches the button
  // off.
  if (!fireButton.empty() && engine::Input::GetButtonDown(fireButton)) Shoot();
}

void MovingCanon::Shoot() {
  isShoot = false;
  engine::Transform* muzzle = posSpawn.Get();
  engine::Transform* target = trTarget.Get();
  if (!muzzle || !target) return;
  const engine::Vector3 from = muzzle->position();
  engine::GameObject* bullet = engine::Instantiate(gBullet_, from, engine::Quaternion::identity());
  if (!bullet) return;
  const engine::Vector3 to = target->position();
  engine::Vector2 d{to.x - from.x, to.y - from.y};
  const float length = d.magnitude();
  // A target exactly on the muzzle has no direction and would divide by zero, so the bullet goes
  // left. Otherwise an offset of (3, -4) has length 5 and gives (0.6, -0.8), hence a force of
  // (150, -200) whatever the distance.
  d = length > 0.0f ? engine::Vector2{d.x / length, d.y / length} : engine::Vector2{-1.0f, 0.0f};
  const float angle = std::atan2(d.y, d.x) * kRadToDeg;
  // The bullet's positive x axis faces its flight, opposite to the barrel's convention.
  bullet->transform()->SetEulerAngles({0.0f, 0.0f, angle});
  bullet->AddComponent<EDestroy>();
  if (auto* body = bullet->GetComponent<engine::Rigidbody2D>()) body->AddForce({250.0f * d.x, 250.0f * d.y});
  SoundBase::PlayOwnClip(*this);
  engine::Trace::Event("cannon_fired", {{"cannon", gameObject()->name}, {"x", from.x}, {"y", from.y}, {"angle", angle}});
}
