/*
 * A shot passes through a chain of delays: Update starts FireCycle, which waits and turns the
 * turret by a tween; the tween's end calls Attack, which plays the animation and later has
 * SpawnBullets create the bullets. The stop mark ends the cycle only between rounds, so a turn
 * already begun still fires.
 */
#include "world/TrapGun.h"

#include <cmath>
#include <functional>

#include "core/GameData.h"
#include "core/Helper.h"
#include "core/SoundBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Trace.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"
#include "world/Trap.h"
#include "world/TrapBulletNoel.h"

void TrapGun::Fields(engine::FieldVisitor& f) {
  f("trapBullet", trapBullet);
  f("timer", timer);
  f("idle", idle);
  f("attack", attack);
  f("bulletNoel", bulletNoel);
}

void TrapGun::Start() {
  // The turns add to the angle the turret was placed at.
  z = transform()->localEulerAngles().z;
  anim = GetComponentInChildren<engine::SkeletonAnimation>();
}

void TrapGun::Update() {
  const std::optional<float> dx = Trap::HeroDx(*this);
  if (!dx) return;
  const float distance = std::fabs(*dx);
  // Between 6 and 10 units nothing changes: a hero at 8 neither starts nor stops the cycle.
  if (distance < 6.0f && !meet) {
    StartCoroutine(FireCycle());
    meet = true;
  }
  if (distance > 10.0f && meet && (!GameData::inSecretMap || GameData::typeMap == 3)) stop = true;
}

engine::Coroutine TrapGun::FireCycle() {
  if (engine::SkeletonAnimation* a = anim.Get()) a->state().SetAnimation(0, idle, false);
  while (!stop) {
    // With timer at 2, the turn starts at 2 s, the attack animation at 3 s and the bullets come at
    // 3.25 s; the next turn starts at 6 s.
    co_await engine::WaitForSeconds(timer);
    z += 45.0f;
    engine::Handle<TrapGun> self = this;
    engine::Tweens::Rotate(transform(), {0.0f, 0.0f, z}, 1.0f).OnComplete([self] {
      if (TrapGun* gun = self.Get()) gun->Attack();
    });
    co_await engine::WaitForSeconds(timer);
  }
}

void TrapGun::Attack() {
  if (engine::SkeletonAnimation* a = anim.Get()) a->state().SetAnimation(0, attack, false);
  StartCoroutine(Helper::StartAction(std::bind(&TrapGun::SpawnBullets, this), 0.25f));
}

void TrapGun::SpawnBullets() {
  int spawned = 0;
  for (const auto& point : trapBullet) {
    engine::Transform* muzzle = point.Get();
    if (!muzzle) continue;
    engine::GameObject* bullet = engine::Instantiate(bulletNoel, muzzle->position(), muzzle->rotation());
    if (!bullet) continue;
    // Without this mark the bullet's Update would return at once and leave it hidden and still.
    if (auto* noel = bullet->GetComponent<TrapBulletNoel>()) noel->attack = true;
    bullet->transform()->SetRotation(muzzle->rotation());
    ++spawned;
  }
  // With no bullet created, there is neither sound nor event.
  if (spawned == 0) return;
  SoundBase::PlayOwnClip(*this);
  engine::Trace::Event("cannon_fired", {{"cannon", gameObject()->name}, {"bullets", spawned}, {"angle", z}});
}
