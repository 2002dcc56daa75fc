/*
 * Runs the catapult as a patrol with a throw laid over it. Update probes the ground, rolls while
 * attackPlayer is clear, and starts a throw when the timer and CanThrow allow; two delayed actions
 * then release the cake and let the rolling resume. Update's work pauses while the hero is out of
 * range, and dieEnemy ends it, leaving just the wait until the body has fallen far enough to be
 * switched off.
 */
#include "enemies/CatapultCake.h"

#include <cmath>

#include "core/GameData.h"
#include "core/Helper.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "hero/BrumoPlayerController.h"
#include "hero/ScoreObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SkeletonAnimation.h"

void CatapultCake::Fields(engine::FieldVisitor& f) {
  EnemyBase::Fields(f);
  f("distance", distance);
  f("flip", flip);
  f("moveSpeed", moveSpeed);
  f("bulletCake", bulletCake);
  f("posShoot", posShoot);
  f("disMin", disMin);
  f("disMax", disMax);
  f("posFeet", posFeet);
  f("move", move);
  f("attack", attack);
  f("die", die);
  f("lmMap", lmMap);
}

void CatapultCake::Start() {
  const float x = transform()->position().x;
  posMin = x - distance;
  posMax = x + distance;
  startLocal = transform()->localScale.get().x;
  player = BrumoPlayerController::Instance;
  sAnim = GetComponent<engine::SkeletonAnimation>();
  if (engine::SkeletonAnimation* skel = sAnim.Get()) PlaySkeletonSounds(*skel);
  if (const ScoreObject* so = GetComponent<ScoreObject>()) score = so->score;
}

void CatapultCake::Update() {
  const engine::Vector3 p = transform()->position();
  if (dieEnemy) {
    if (p.y < kBelowLevel) gameObject()->SetActive(false);
    return;
  }
  if (!player) player = BrumoPlayerController::Instance;
  BrumoPlayerController* hero = player.Get();
  if (!hero || std::fabs(p.x - hero->playerPosition().x) >= kWakeRange) return;

  // A short probe from 0.1 above to 0.2 below the pivot; when it finds no map, the catapult dies
  // at the end of this update.
  hitDown = engine::Physics2D::Linecast({p.x, p.y + 0.1f}, {p.x, p.y - 0.2f}, lmMap);
  if (!attackPlayer) {
    PlayAnim(move, true);
    const float before = flip;
    // It turns half a unit before each end: a start at x 10 with distance 3 turns right below 7.5
    // and left above 12.5.
    if (std::fabs(p.x - posMin) < 0.5f) flip = -1.0f;
    if (std::fabs(p.x - posMax) < 0.5f) flip = 1.0f;
    engine::Vector3 s = transform()->localScale;
    transform()->localScale = {startLocal * flip, s.y, 0.0f};
    if (flip != before) engine::Trace::Event("catapult_turn", {{"enemy", gameObject()->name}, {"x", p.x}, {"flip", flip}});
    transform()->TranslateSelf({-flip * moveSpeed * engine::Time::deltaTime(), 0.0f, 0.0f});
    if (engine::Transform* wheel = posFeet.Get()) wheel->Rotate({0.0f, 0.0f, 1.0f});
  }
  // The timer also runs while CanThrow refuses, so a throw can start at once when the hero steps
  // into place.
  timer += engine::Time::deltaTime();
  if (timer >= kReloadSeconds && CanThrow()) Throw();
  if (!hitDown) {
    engine::Debug::Log("die1");
    Die();
  }
}

bool CatapultCake::CanThrow() const {
  const BrumoPlayerController* hero = player.Get();
  if (!hero) return false;
  const engine::Vector3 p = transform()->position();
  const engine::Vector3 h = hero->playerPosition();
  const float dx = std::fabs(p.x - h.x);
  if (!(dx > disMin && dx < disMax)) return false;
  if (std::fabs(p.y - h.y) >= 1.0f) return false;
  // Within one unit of the left end no throw starts; the right end has no such limit.
  if (std::fabs(p.x - posMin) <= 1.0f) return false;
  const float sx = transform()->localScale.get().x;
  // A positive x scale faces left, so the hero must then be on the left, and the other way round.
  return (sx < 0.0f && h.x > p.x) || (sx > 0.0f && h.x < p.x);
}

void CatapultCake::Throw() {
  attackPlayer = true;
  engine::Debug::Log("fffff attack");
  PlayAnim(attack, false);
  timer = 0.0f;
  const BrumoPlayerController* hero = player.Get();
  engine::Trace::Event("catapult_throw", {{"enemy", gameObject()->name},
                                          {"x", transform()->position().x},
                                          {"heroX", hero ? hero->playerPosition().x : 0.0f}});
  // The cake leaves at 0.5 s and rolling may resume at 1 s, both before the 2 s reload allows a
  // next throw.
  StartCoroutine(Helper::StartAction([this] { ShootCake(); }, kReleaseSeconds));
  StartCoroutine(Helper::StartAction([this] { attackPlayer = false; }, kThrowSeconds));
}

void CatapultCake::ShootCake() {
  const engine::Transform* at = posShoot.Get();
  const engine::Vector3 p = at ? at->position() : transform()->position();
  if (engine::GameObject* cake = engine::Instantiate(bulletCake, p, engine::Quaternion{})) {
    engine::Trace::Event("cake_thrown", {{"enemy", gameObject()->name}, {"cake", cake->name}, {"x", p.x}, {"y", p.y}});
  }
}

void CatapultCake::PlayAnim(const std::string& anim, bool loop) {
  engine::SkeletonAnimation* skel = sAnim.Get();
  // Update asks for the move clip on every rolling frame; skipping the clip already playing keeps
  // it from restarting.
  if (!skel || dieEnemy || skel->AnimationName() == anim) return;
  skel->state().SetAnimation(0, anim, loop);
}

void CatapultCake::Hurt() { EnemyBase::Hurt(); }

void CatapultCake::Die() {
  // A stomp and a lost ground in the same frame would pay twice: the catapult dies once.
  const bool first = !dieEnemy;
  EnemyBase::Die();
  if (!first) return;
  // Set directly, because PlayAnim refuses once dieEnemy is set.
  if (engine::SkeletonAnimation* skel = sAnim.Get()) skel->state().SetAnimation(0, die, false);
  gameObject()->layer = 0;
  // With its colliders off the body can drop out of the level, and Update waits for that.
  for (engine::Collider2D* c : GetComponents<engine::Collider2D>()) c->SetEnabled(false);
  if (engine::Transform* wheel = posFeet.Get()) {
    if (auto* circle = wheel->gameObject()->GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
  }
  GameData::scores += static_cast<float>(score);
}
