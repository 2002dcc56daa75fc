/*
 * Plays a stationary boss's attack pattern. The first Move after the meeting starts Attack1, which
 * loops on timed waits and calls the spawn and clip helpers. A thrown cake goes on by itself: a
 * tween lifts it and its end calls FallBullet, while Attack1 keeps counting. Attack1 does not look
 * at death; SetAnim, SpawnEnemy and SpawnBullet check state instead, so Die has to set it through
 * BossBase.
 */
#include "bosses/BossCake.h"

#include "core/EventDispatcherExtension.h"
#include "core/Helper.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

void BossCake::Fields(engine::FieldVisitor& f) {
  BossBase::Fields(f);
  f("attackBullet", attackBullet);
  f("attackOpen", attackOpen);
  f("attackClose", attackClose);
  f("turtle", turtle);
  f("mimic", mimic);
  f("bulletCake", bulletCake);
  f("posSpawn", posSpawn);
  f("posBullet", posBullet);
  f("posHighest", posHighest);
}

// The meeting is tested here because Update calls Move in the move state even before it.
void BossCake::Move() {
  // It never walks: the first call after the meeting starts the pattern, later ones do nothing.
  if (meet || !checkMeetPlayer) return;
  meet = true;
  StartCoroutine(Attack1());
}

engine::Coroutine BossCake::Attack1() {
  // Counted from the start of a pass, turtles come at 2, 3 and 4 s, the mimic at 10.7 s, cakes at
  // 5.7, 11.7 and 17.4 s, and the clearing at 22.4 s. The last cake tops out at 19.4 s, which
  // leaves it 3 s to fall; a shorter final wait cuts into that.
  while (checkMeetPlayer) {
    engine::Trace::Event("cake_boss_pass", {{"boss", gameObject()->name}});
    co_await engine::WaitForSeconds(2.0f);
    SetAnim(attackOpen, false);
    SpawnEnemy(turtle);
    co_await engine::WaitForSeconds(1.0f);
    SpawnEnemy(turtle);
    co_await engine::WaitForSeconds(1.0f);
    SpawnEnemy(turtle);
    co_await engine::WaitForSeconds(1.0f);
    SetAnim(attackClose, false);
    co_await engine::WaitForSeconds(0.7f);
    SetAnim(idle, true);
    SpawnBullet();
    co_await engine::WaitForSeconds(5.0f);
    SetAnim(attackOpen, false);
    SpawnEnemy(mimic);
    co_await engine::WaitForSeconds(1.0f);
    SetAnim(attackClose, false);
    SpawnBullet();
    co_await engine::WaitForSeconds(0.7f);
    SetAnim(idle, true);
    co_await engine::WaitForSeconds(5.0f);
    SetAnim(attackClose, false);
    SpawnBullet();
    co_await engine::WaitForSeconds(5.0f);
    ClearBullet();
  }
}

void BossCake::SetAnim(const std::string& clip, bool loop) {
  engine::SkeletonAnimation* skel = sAnim.Get();
  // A clip already playing is not restarted, and once state is die this method can't replace the
  // death clip, even after a shield kill that left hits over.
  if (!skel || state == StateBoss::die || skel->AnimationName() == clip) return;
  skel->state().SetAnimation(0, clip, loop);
}

void BossCake::SpawnEnemy(const engine::TemplateRef& templ) {
  if (state == StateBoss::die) return;
  engine::GameObject* go = engine::Instantiate(templ, posSpawn.Get());
  if (!go) return;
  const engine::Vector3 p = go->transform()->position();
  engine::Trace::Event("cake_boss_spawn", {{"boss", gameObject()->name}, {"enemy", go->name}, {"x", p.x}, {"y", p.y}});
}

void BossCake::SpawnBullet() {
  if (state != StateBoss::die) {
    SetAnim(attackBullet, false);
    engine::GameObject* cake = engine::Instantiate(bulletCake, posBullet.Get());
    const engine::Transform* top = posHighest.Get();
    if (cake && top) {
      engine::Trace::Event("cake_boss_rise", {{"boss", gameObject()->name}, {"x", cake->transform()->position().x}});
      // The cake may be gone when the rise ends, so the callback keeps a handle and looks it up
      // again.
      engine::Handle<engine::GameObject> held = cake;
      engine::Tweens::Move(cake->transform(), top->position(), kRiseSeconds).OnComplete([this, held] {
        if (engine::GameObject* c = held.Get()) FallBullet(c);
      });
    }
  }
  StartCoroutine(Helper::StartAction([this] { SetAnim(idle, true); }, kThrowClipSeconds));
}

void BossCake::FallBullet(engine::GameObject* cake) {
  if (!cake) return;
  // With no hero to read, the last stored position is used again.
  if (const BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) brumo = hero->playerPosition();
  const float y = posHighest ? posHighest->position().y : cake->transform()->position().y;
  cake->transform()->SetPosition({brumo.x, y, 0.0f});
  // The falling part takes over from the rising one: the rising cake is not left at the ceiling.
  if (auto* spr = cake->GetComponent<engine::SpriteRenderer>()) spr->SetEnabled(false);
  if (cake->transform()->childCount() > 0) cake->transform()->GetChild(0)->gameObject()->SetActive(true);
  engine::Trace::Event("cake_boss_fall", {{"boss", gameObject()->name}, {"x", brumo.x}, {"y", y}});
}

void BossCake::ClearBullet() {
  engine::Transform* parent = posBullet.Get();
  if (!parent) return;
  int hidden = 0;
  for (engine::Transform* child : parent->Children()) {
    if (child->gameObject()->activeSelf()) ++hidden;
    // Cakes are hidden, not destroyed, so those of earlier passes can still be children here; the
    // count takes in just the ones still active.
    child->gameObject()->SetActive(false);
  }
  engine::Trace::Event("cake_boss_clear", {{"boss", gameObject()->name}, {"hidden", hidden}});
}

void BossCake::Die() {
  // The death runs once: a second call would post the boss's end again.
  if (Dead()) return;
  BossBase::Die();
  // Spawned enemies and cakes are created under these two points, so switching the points off
  // hides what still hangs there.
  if (engine::Transform* t = posSpawn.Get()) t->gameObject()->SetActive(false);
  if (engine::Transform* t = posBullet.Get()) t->gameObject()->SetActive(false);
  EventDispatcherExtension::PostEvent(this, EventID::YetiDie);
}
