/*
 * Runs a boss that dives, slides to a random x, surfaces and shoots. The first Move starts
 * Opening, which fires one aimed shot and starts MoveBoss; that coroutine then repeats the cycle
 * until state is die. cycleCount picks the attack: counted from 0, two passes end in one aimed
 * shot and the third in a spread of three, which resets it. The moves are tweens running beside
 * the coroutine's fixed waits, so speeds and waits have to fit together.
 */
#include "bosses/BossDeepFire.h"

#include <cmath>
#include <string>

#include "core/EventDispatcherExtension.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr const char* kSpitSound = "fireboss_spit";

engine::Vector3 PositionOf(const engine::Handle<engine::Transform>& t, engine::Vector3 fallback) {
  const engine::Transform* p = t.Get();
  return p ? p->position() : fallback;
}

}  // namespace

void BossDeepFire::Fields(engine::FieldVisitor& f) {
  BossBase::Fields(f);
  f("shoot1", shoot1);
  f("shoot2", shoot2);
  f("down", down);
  f("up", up);
  f("fire", fire);
  f("posDown", posDown);
  f("posMin", posMin);
  f("posMax", posMax);
  f("posFire", posFire);
  f("posShootThree", posShootThree);
  f("spriteShadow", spriteShadow);
  f("posHead", posHead);
  f("angle", angle);
  f("speedMoveY", speedMoveY);
  f("upperLayer", upperLayer);
  f("diveLayer", diveLayer);
}

void BossDeepFire::Start() {
  if (engine::SkeletonAnimation* skel = sAnim.Get()) {
    bossRenderer = engine::Handle<engine::Renderer>(skel);
    skel->state().SetAnimation(0, idle, true);
  }
  // Single-shot passes surface to this height, so it is taken before the first dive.
  posYstart = transform()->position().y;
  localScale = transform()->localScale.x;
  box = GetComponent<engine::BoxCollider2D>();
  // MoveBoss divides by moveSpeed to time the slide, so it must not stay zero.
  if (moveSpeed == 0.0f) moveSpeed = 4.0f;
  BossBase::Start();
}

// Time for one dive or rise: speedMoveY 2 gives 0.5 s, and zero or less falls back to 1 s. A
// positive value under 1 outlasts the 1 s wait after the dive, and the slide then starts while the
// boss is still sinking.
float BossDeepFire::VerticalSeconds() const { return speedMoveY > 0.0f ? 1.0f / speedMoveY : 1.0f; }

float BossDeepFire::HeroX() const {
  const BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  return hero ? hero->playerPosition().x : transform()->position().x;
}

void BossDeepFire::Move() {
  if (check) return;
  check = true;
  StartCoroutine(Opening());
}

engine::Coroutine BossDeepFire::Opening() {
  co_await engine::WaitForSeconds(kOpeningDelay);
  SetAnim(shoot1, false);
  engine::Debug::Log("Move boss");
  // MoveBoss runs alongside, so its first pass is already under way when the opening shot below is
  // fired.
  StartCoroutine(MoveBoss());
  co_await engine::WaitForSeconds(kOpeningAim);
  if (const BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) Shoot(hero->playerPosition());
}

void BossDeepFire::SetAnim(const std::string& clip, bool loop) {
  engine::SkeletonAnimation* skel = sAnim.Get();
  if (!skel || state == StateBoss::die || skel->AnimationName() == clip) return;
  skel->state().SetAnimation(0, clip, loop);
}

engine::Coroutine BossDeepFire::MoveBoss() {
  while (cycleCount != temp && state != StateBoss::die) {
    if (engine::GameObject* head = posHead.Get()) head->transform()->SetLocalEulerAngles({0.0f, 0.0f, kHeadTilt});
    co_await engine::WaitForSeconds(0.5f);

    SetAnim(idle, true);
    // temp takes the old count, so the two differ at the next loop test and it is state that ends
    // the loop. From 0 the passes see counts 1, 2 and 3; the third fires the spread and sets the
    // count to 0 while temp is 2.
    temp = cycleCount;
    cycleCount += 1;
    co_await engine::WaitForSeconds(1.0f);

    const float minX = PositionOf(posMin, transform()->position()).x;
    const float maxX = PositionOf(posMax, transform()->position()).x;
    const float toX = engine::Random::Range(minX, maxX);
    if (state != StateBoss::die) {
      SetAnim(down, false);
      engine::Tweens::MoveY(transform(), PositionOf(posDown, transform()->position()).y, VerticalSeconds());
      engine::Trace::Event("fireboss_dive", {{"x", transform()->position().x}, {"to", toX}});
    }
    co_await engine::WaitForSeconds(1.0f);

    if (engine::Renderer* r = bossRenderer.Get()) r->sortingOrder = diveLayer;
    // The time is distance over speed: 8 units at speed 4 take 2 s, just the wait below. A longer
    // slide would still be going when the shadow is placed, and the shadow would not mark where
    // the boss comes up.
    engine::Tweens::MoveX(transform(), toX, std::fabs(transform()->position().x - toX) / moveSpeed);
    co_await engine::WaitForSeconds(2.0f);

    if (engine::GameObject* shadow = spriteShadow.Get()) {
      engine::Transform* st = shadow->transform();
      st->SetPosition({transform()->position().x, st->position().y, 0.0f});
      shadow->SetActive(true);
    }
    co_await engine::WaitForSeconds(1.0f);

    if (engine::Renderer* r = bossRenderer.Get()) r->sortingOrder = upperLayer;
    SetAnim(up, false);
    // A boss that dies under way takes the single branch: it rises to its starting height, and
    // SetAnim and Shoot do nothing for it.
    const bool single = cycleCount < 3 || state == StateBoss::die;
    const float toY = single ? posYstart : PositionOf(posShootThree, transform()->position()).y;
    engine::Tweens::MoveY(transform(), toY, VerticalSeconds());
    engine::Trace::Event("fireboss_surface", {{"x", transform()->position().x}, {"y", toY}, {"spread", !single}});
    CheckFlip();
    co_await engine::WaitForSeconds(0.3f);

    if (engine::GameObject* shadow = spriteShadow.Get()) shadow->SetActive(false);
    co_await engine::WaitForSeconds(1.0f);
    if (single) {
      SetAnim(shoot1, false);
      co_await engine::WaitForSeconds(0.3f);
      if (const BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) Shoot(hero->playerPosition());
    } else {
      SetAnim(shoot2, false);
      co_await engine::WaitForSeconds(0.3f);
      ShootThree();
      co_await engine::WaitForSeconds(2.0f);
      cycleCount = 0;
      co_await engine::NextFrame();
    }
  }
}

void BossDeepFire::CheckFlip() {
  engine::Vector3 s = transform()->localScale;
  // The sign is applied to the stored scale, not flipped, so calling this twice changes nothing. A
  // boss at x 10 with the hero at 4 gets the stored scale as it is.
  s.x = transform()->position().x - HeroX() > 0.0f ? localScale : -localScale;
  transform()->localScale = s;
}

void BossDeepFire::Shoot(engine::Vector3 target) {
  if (state == StateBoss::die) return;
  CheckFlip();
  const engine::Vector3 muzzle = PositionOf(posFire, transform()->position());
  engine::GameObject* shot = engine::Instantiate(fire, muzzle, engine::Quaternion::identity());
  if (!shot) return;
  // Normalizing makes the force the same at any distance: a target 3 right and 4 up gives (0.6,
  // 0.8) and a rotation of about 53 degrees.
  engine::Vector2 dir = engine::Vector2{target.x - muzzle.x, target.y - muzzle.y}.normalized();
  // A target on the muzzle itself gives no direction: the shot leaves the way the boss faces.
  if (dir.magnitude() == 0.0f) dir = {transform()->localScale.x > 0.0f ? -1.0f : 1.0f, 0.0f};
  rotation_z = std::atan2(dir.y, dir.x) * engine::Mathf::Rad2Deg;
  shot->transform()->SetLocalEulerAngles({0.0f, 0.0f, rotation_z});
  if (engine::Rigidbody2D* body = shot->GetComponent<engine::Rigidbody2D>()) body->AddForce(dir * kShotForce);
  count += 1;
  shot->name = std::to_string(count);
  PlayEnemySound(kSpitSound);
  engine::Trace::Event("fireboss_shot",
                       {{"name", shot->name}, {"x", muzzle.x}, {"y", muzzle.y}, {"angle", rotation_z}});
}

void BossDeepFire::ShootThree() {
  const engine::Vector3 m = PositionOf(posFire, transform()->position());
  const float rad = angle * engine::Mathf::Deg2Rad;
  // The tangent puts the side targets at the given angle above the horizontal: 30 degrees sends
  // the shots at 150, 90 and 30. fabs keeps a small negative angle from aiming them down.
  const float rise = kSpreadReach * std::fabs(std::tan(rad));
  engine::Debug::Log("angle " + std::to_string(rad));
  Shoot({m.x - kSpreadReach, m.y + rise, 0.0f});
  Shoot({m.x, m.y + kSpreadReach, 0.0f});
  Shoot({m.x + kSpreadReach, m.y + rise, 0.0f});
}

void BossDeepFire::Die() {
  if (Dead()) return;
  BossBase::Die();
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(false);
  EventDispatcherExtension::PostEvent(this, EventID::YetiDie);
}

// ContactRule's shield case calls the virtual Die, so it reaches the override above and the box is
// switched off there too.
void BossDeepFire::OnTriggerEnter2D(engine::Collider2D* other) { ContactRule(other); }
