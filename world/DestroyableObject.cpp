/*
 * Drives a hazard that flies or rolls sideways and ends by fading out. Update sets its speed and
 * spin each frame until KnockDown sets isFallDown; an egg is left to physics from the start. The
 * trigger handler chooses by the other object's tag: a bullet knocks the hazard down, a trunk
 * switches it off, the camera border fades it at once and the hero is hurt.
 */
#include "world/DestroyableObject.h"

#include <string>
#include <string_view>

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "hero/BrumoPlayerController.h"
#include "hero/Bullet.h"
#include "hero/HazardHurt.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/GameController.h"
#include "world/MapObjectActive.h"

namespace {

bool HasText(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

}  // namespace

void DestroyableObject::Fields(engine::FieldVisitor& f) {
  f("isEgg", isEgg);
  f("isBone", isBone);
  f("vDir", vDir);
}

void DestroyableObject::Start() {
  rig2D = GetComponent<engine::Rigidbody2D>();
  // Decided by the object's name, case included, so renaming a snowball changes when it fades.
  snowball_ = HasText(gameObject()->name, "snowball");
  if (!isEgg) {
    if (engine::Rigidbody2D* body = rig2D.Get()) body->gravityScale = 0.0f;
  }
}

void DestroyableObject::Update() {
  if (isEgg || isFallDown) return;
  // A positive vDir goes left at 3.5; zero or negative goes right. The vertical speed is reset as
  // well, so the path stays level.
  if (engine::Rigidbody2D* body = rig2D.Get()) body->velocity = {vDir > 0.0f ? -3.5f : 3.5f, 0.0f};
  engine::Transform* t = transform();
  const engine::Quaternion turned = t->localRotation * engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
  // Turns a share of the way to a point 90 degrees ahead, which moves on each frame. At 0.02 s the
  // share is 0.08, or 7.2 degrees.
  t->localRotation = engine::Quaternion::Slerp(t->localRotation, turned, 4.0f * engine::Time::deltaTime());

  // Objects other than snowballs begin to fade on their first Update. A snowball waits until it is
  // left of the GameController, and without one it keeps rolling.
  bool ends = !snowball_;
  if (!ends) {
    GameController* gc = GameController::Instance.Get();
    ends = gc && t->position().x < gc->transform()->position().x;
  }
  // One fade is enough: the later ones the step would start never outlive the first.
  if (!ends || fading_) return;
  if (auto* marker = GetComponent<MapObjectActive>()) marker->isActive = true;
  fading_ = true;
  GameData::FadeTo(0.0f, 2.2f, gameObject());
}

void DestroyableObject::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  const std::string& tag = go->tag;
  if (tag == "Bullet") {
    KnockDown(go);
  } else if (tag == "trunk") {
    gameObject()->SetActive(false);
  } else if (tag == "CameraBorder") {
    GameData::FadeTo(0.0f, 0.0f, gameObject());
  } else if (tag == "BrumoPlayer") {
    HurtHeroOnTouch(go);
  }
}

// Lets the hazard and the bullet that hit it both drop. isFallDown makes this happen once and
// keeps Update from restoring the sideways speed.
void DestroyableObject::KnockDown(engine::GameObject* bomb) {
  if (isFallDown) return;
  isFallDown = true;
  if (engine::Rigidbody2D* body = rig2D.Get()) {
    body->velocity = {};
    body->gravityScale = 1.5f;
  }
  fading_ = true;
  // Started even if the slower 2.2 fade from Update is already running.
  GameData::FadeTo(0.0f, 0.5f, gameObject());
  // A Bullet handles its own fall; another object with a body gets the same stop and gravity as
  // the hazard.
  if (Bullet* fireBomb = bomb->GetComponent<Bullet>()) {
    fireBomb->KnockDown();
  } else if (auto* bombBody = bomb->GetComponent<engine::Rigidbody2D>()) {
    bombBody->velocity = {};
    bombBody->gravityScale = 1.5f;
  }
  SoundBase::PlayOwnClip(*this);
  const engine::Vector3 at = transform()->position();
  engine::Trace::Event("bullet_knocked", {{"object", gameObject()->name}, {"x", at.x}, {"y", at.y}});
}

void DestroyableObject::HurtHeroOnTouch(engine::GameObject* go) {
  BrumoPlayerController* hero = go->GetComponent<BrumoPlayerController>();
  // The controller must sit on the touching object itself; the tag alone is not enough to hurt.
  if (!hero) return;
  HurtHeroRule rule;
  rule.shieldFirst = true;
  rule.fireCountsAsPowered = false;
  rule.ignoreOnShrink = {22};
  HurtHeroByHazard(hero, gameObject()->name, rule);
}
