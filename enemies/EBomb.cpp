/*
 * Drives a dragon from the physics step: FixedUpdate decides whether it is awake, then ShotStep
 * handles the fire timer and Moving the chase. GameData::hasDetectDragon is shared by the dragons;
 * the first to come within range sets it, and while it is set distance no longer matters for
 * waking. A hero who is dead, in a secret area or moving to the castle puts the dragon back to
 * sleep. Touch damage is separate and works asleep or awake.
 */
#include "enemies/EBomb.h"

#include <cmath>
#include <string>

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "enemies/EDestroy.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "hero/BrumoPlayerController.h"
#include "hero/HurtHero.h"
#include "hero/MapHidden.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "world/GameController.h"

namespace {

constexpr float kRadToDeg = 57.29578f;

const char* OutcomeName(HurtOutcome o) {
  switch (o) {
    case HurtOutcome::None: return "none";
    case HurtOutcome::Shielded: return "shielded";
    case HurtOutcome::Shrunk: return "shrunk";
    case HurtOutcome::Died: return "died";
  }
  // Reached for a value outside the enumerators. With no default label, compilers can warn when a
  // new outcome lacks a case.
  return "?";
}

}  // namespace

void EBomb::Fields(engine::FieldVisitor& f) {
  f("trTargetFollow", trTargetFollow);
  f("trTarget", trTarget);
  f("speed", speed);
  f("bullet", bullet);
  f("idleAnimationName", idleAnimationName);
  f("shootAnimationName", shootAnimationName);
  f("offset", offset);
  f("lmPlayer", lmPlayer);
}

void EBomb::Start() {
  rig = GetComponent<engine::Rigidbody2D>();
  // Replaces any speed read through Fields; the dragon gets 0.8 of playerSpeed, so 5 gives 4.
  speed = kSpeedOfHero * GameData::playerSpeed;
  trTargetFollow = GameController::HeroTransform();
  trTarget = trTargetFollow;
  sAnim = GetComponent<engine::SkeletonAnimation>();
  if (engine::Transform* hero = trTargetFollow.Get()) FaceHero(hero->position().x);
}

void EBomb::FaceHero(float heroX) {
  engine::Vector3 s = transform()->localScale;
  // Scale 1 looks left; Shoot relies on this sign for its fallback direction.
  s.x = transform()->position().x > heroX ? 1.0f : -1.0f;
  transform()->localScale = s;
}

void EBomb::Play(const std::string& clip) {
  if (engine::SkeletonAnimation* skel = sAnim.Get(); skel && !clip.empty()) skel->state().SetAnimation(0, clip, true);
}

void EBomb::FixedUpdate() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  engine::Transform* follow = trTargetFollow.Get();
  // The hero's transform may be missing at Start, so it is fetched again while the handle is
  // empty.
  if (!follow) follow = (trTargetFollow = GameController::HeroTransform()).Get();
  if (!hero || !follow) return;
  const float heroX = follow->position().x;
  const float dx = std::fabs(transform()->position().x - heroX);
  const bool wasActive = active_;
  // Either nearness or the shared flag can wake the dragon, while the secret-area test applies to
  // both.
  active_ = hero->isAlive() && !hero->isMoveToCastle &&
            ((dx < kWakeRange && hero->playerState != BrumoPlayerController::PlayerState::MOVE_TO_CASTE) ||
             GameData::hasDetectDragon) &&
            !GameData::inSecretMap;
  if (active_) {
    if (!wasActive) {
      // The dragon that noticed the hero roars; the others join in silently.
      if (!GameData::hasDetectDragon) PlayEnemySound("dragon_roar");
      engine::Trace::Event("dragon_wake", {{"name", gameObject()->name},
                                           {"x", transform()->position().x},
                                           {"heroX", heroX},
                                           {"first", !GameData::hasDetectDragon}});
    }
    // Set after the roar and the trace, since both read the old value to tell who was first.
    GameData::hasDetectDragon = true;
    ShotStep(heroX);
    Moving(heroX);
  } else if (engine::Rigidbody2D* body = rig.Get()) {
    // Asleep, or the hero is gone, in a secret area or at the castle: the dragon hovers where it
    // is instead of drifting on at its last speed (and into a hero walking to the castle).
    body->velocity = {0.0f, 0.0f};
  }
  // The enemy loader reads this flag when a level loads; a live hero always leaves it clear.
  if (hero->isAlive()) GameData::shootFireHasRespawn = false;
}

void EBomb::ShotStep(float heroX) {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  // Each early return leaves timeToShoot as it is, so 3 s near the hero, a retreat and 1 s more
  // make a shot.
  if (std::fabs(transform()->position().x - heroX) >= kShootRange || !hero || hero->isMoveToCastle) return;
  if (MapHidden* pipe = hero->hiddenMap.Get(); pipe && (pipe->checkSitSDowmTrunk || pipe->check)) return;
  timeToShoot += engine::Time::deltaTime();
  if (timeToShoot < kShootSeconds) return;
  Play(shootAnimationName);
  Shoot();
  timeToShoot = 0.0f;
  Play(idleAnimationName);
}

void EBomb::Shoot() {
  // The first child marks the mouth; without children the ball starts at the dragon itself.
  engine::Transform* mouth = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
  const engine::Vector3 from = mouth->position();
  engine::GameObject* ball = engine::Instantiate(bullet, from, engine::Quaternion::identity());
  if (!ball) return;
  engine::Vector3 d{-transform()->localScale.x, 0.0f, 0.0f};
  if (engine::Transform* target = trTarget.Get()) {
    const engine::Vector3 to = target->position();
    const engine::Vector3 v{to.x - from.x, to.y - from.y, to.z - from.z};
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A hero right at the mouth has no direction; the ball then leaves the way the dragon looks.
    if (length > 1e-5f) d = {v.x / length, v.y / length, v.z / length};
  }
  // The extra 90 degrees suit a ball that points down when unrotated: straight down gives -90 + 90
  // = 0, straight left gives 180 + 90 = 270.
  const float angle = std::atan2(d.y, d.x) * kRadToDeg + 90.0f;
  ball->transform()->SetEulerAngles({0.0f, 0.0f, angle});
  // d has length 1 when aimed, so the push is 250 in any direction; (-0.6, -0.8) gives (-150,
  // -200).
  if (auto* body = ball->GetComponent<engine::Rigidbody2D>()) body->AddForce({kShotForce * d.x, kShotForce * d.y});
  ball->AddComponent<EDestroy>();
  SoundBase::PlayOwnClip(*this);
  ++shots_;
  engine::Trace::Event("dragon_shot", {{"name", gameObject()->name},
                                       {"shot", shots_},
                                       {"x", from.x},
                                       {"y", from.y},
                                       {"dx", d.x},
                                       {"dy", d.y},
                                       {"angle", angle}});
}

void EBomb::Moving(float heroX) {
  engine::Rigidbody2D* body = rig.Get();
  if (!body) return;
  const float x = transform()->position().x;
  // Inside this range the dragon turns to the hero; during the chase its facing stays as it was.
  if (std::fabs(x - heroX) < kHoverRange) {
    FaceHero(heroX);
    body->velocity.x = 0.0f;
    return;
  }
  // Zero y keeps the flight level, whatever the hero's height.
  body->velocity = {x > heroX ? -speed : speed, 0.0f};
}

void EBomb::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go || go->tag.find("Brumo") == std::string::npos) return;
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  if (!hero || !hero->isAlive()) return;
  // A hero who has reached the pole is done with the level.
  if (hero->isMoveToCastle || hero->playerState == BrumoPlayerController::PlayerState::MOVE_TO_CASTE) return;
  const HurtOutcome outcome = HurtHero(hero);
  if (outcome == HurtOutcome::Died) engine::Debug::Log("Die5");
  // Traced for every outcome, a shielded touch included.
  engine::Trace::Event("dragon_touch", {{"name", gameObject()->name}, {"outcome", OutcomeName(outcome)}});
}
