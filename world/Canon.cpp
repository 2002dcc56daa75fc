/*
 * Times the shots and spawns the shells. Update raises isShoot and passes it to the animator every
 * frame; InitBullet clears it again, so the flag stays up until a shot is made.
 */
#include "world/Canon.h"

#include <cmath>

#include "core/SoundBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/render/Animator.h"
#include "world/Trap.h"

void Canon::Fields(engine::FieldVisitor& f) {
  f("gBullet", gBullet);
  f("gBulletPre", gBulletPre);
}

void Canon::Start() { anim = GetComponent<engine::Animator>(); }

void Canon::Update() {
  if (const std::optional<float> dx = Trap::HeroDx(*this)) {
    if (std::fabs(*dx) <= 8.0f) {
      // The time is kept when the hero leaves: 2 s now and 1 s on a later visit make a shot.
      timeShootAgain += engine::Time::deltaTime();
      if (timeShootAgain >= 3.0f) {
        timeShootAgain = 0.0f;
        isShoot = true;
      }
    }
  }
  if (engine::Animator* a = anim.Get()) a->SetBool("isShoot", isShoot);
}

void Canon::InitBullet() {
  isShoot = false;
  engine::Transform* muzzle = gBullet.Get();
  // Without a muzzle the shell starts at the cannon itself. If no shell is made, there is no sound
  // or trace event.
  const engine::Vector3 at = muzzle ? muzzle->position() : transform()->position();
  engine::GameObject* shell = engine::Instantiate(gBulletPre, at, engine::Quaternion::identity());
  if (!shell) return;
  SoundBase::PlayOwnClip(*this);
  engine::Trace::Event("cannon_fired", {{"cannon", gameObject()->name}, {"shell", shell->name}, {"x", at.x}, {"y", at.y}});
}
