/*
 * Keeps one shot object for repeated use by switching it on and off. Awake records the launcher
 * and the local rotation, OnEnable puts the shot back and announces it, Update moves it, and a
 * trigger hit returns it. Awake has to run first, since BackToLauncher restores the angles stored
 * there.
 */
#include "world/ExplosiveBullet.h"

#include <string>

#include "core/SoundBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"

void ExplosiveBullet::Fields(engine::FieldVisitor& f) { f("speed", speed); }

void ExplosiveBullet::Awake() {
  posStart = transform()->parent();
  posRot = transform()->localEulerAngles();
}

void ExplosiveBullet::OnEnable() {
  BackToLauncher();
  // Each enabling adds a single frame time, so at 0.02 s a frame the sum passes 3 after about 150
  // enablings.
  timer += engine::Time::deltaTime();
  if (timer > 3.0f) {
    timer = 0.0f;
    gameObject()->SetActive(false);
    return;
  }
  SoundBase::PlayOwnClip(*this);
  const engine::Vector3 p = transform()->position();
  engine::Transform* launcher = posStart.Get();
  engine::Trace::Event("cannon_fired", {{"cannon", launcher ? launcher->gameObject()->name : gameObject()->name},
                                        {"x", p.x}, {"y", p.y}});
}

void ExplosiveBullet::Update() {
  const engine::Vector3 up = transform()->up();
  const float step = speed * engine::Time::deltaTime();
  transform()->Translate({up.x * step, up.y * step, up.z * step});
}

void ExplosiveBullet::BackToLauncher() {
  transform()->localPosition = {};
  transform()->localRotation = engine::Quaternion::Euler(posRot);
}

void ExplosiveBullet::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  // Tags are matched by substring, so a tag that merely contains Trap counts too.
  if (go->tag.find("CameraBorder") == std::string::npos && go->tag.find("Trap") == std::string::npos) return;
  BackToLauncher();
  gameObject()->SetActive(false);
}
