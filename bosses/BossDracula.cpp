/*
 * Runs the vampire's fight as one coroutine that Move starts once and that repeats until the state
 * is die. A pass flies to the waypoint in targetMoveBoss and then draws the one for the next pass,
 * so the target is known a full pass ahead. The steps are paced by fixed waits, 10.5 seconds in
 * all, not by the ends of clips or tweens. Death can fall inside a wait, so the state is tested
 * again before he is moved, his box is switched on or bats are called.
 */
#include "bosses/BossDracula.h"

#include <cmath>
#include <string>

#include "core/EventDispatcherExtension.h"
#include "enemies/NBat.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

void BossDracula::Fields(engine::FieldVisitor& f) {
  BossBase::Fields(f);
  f("posLeft", posLeft);
  f("posRight", posRight);
  f("invisible", invisible);
  f("visible", visible);
  f("endAttack", endAttack);
  f("bat", bat);
  f("lstPosMove", lstPosMove);
}

// With 4 waypoints the draw is 0 to 2: after waypoint 2 a draw of 2 becomes 3, while a draw of 0
// stands. The bound on next keeps the result a valid index, so a single waypoint stays 0.
int BossDracula::NextWaypoint(int draw, int last, int count) {
  int next = draw;
  if (next == last && next < count - 1) next += 1;
  return next;
}

void BossDracula::Start() {
  box = GetComponent<engine::BoxCollider2D>();
  // moveSpeed divides the flight distance in MoveBoss, so zero must not reach it.
  if (moveSpeed == 0.0f) moveSpeed = kDefaultSpeed;
  if (!lstPosMove.empty()) {
    if (engine::Transform* p = lstPosMove[0].Get()) targetMoveBoss = {p->position().x, p->position().y};
  }
  posStart = {transform()->position().x, transform()->position().y};
  BossBase::Start();
}

void BossDracula::Move() {
  // Nothing in this class clears moveBoss, so repeated calls do not start a second routine.
  if (moveBoss) return;
  moveBoss = true;
  StartCoroutine(MoveBoss());
}

void BossDracula::SetAnim(const std::string& clip, bool loop) {
  engine::SkeletonAnimation* skel = sAnim.Get();
  if (!skel || state == StateBoss::die) return;
  // Asking for the clip already playing leaves it running instead of restarting it.
  if (skel->AnimationName() != clip) skel->state().SetAnimation(0, clip, loop);
}

void BossDracula::SetBox(bool on) {
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(on);
}

engine::Coroutine BossDracula::MoveBoss() {
  while (!delay && state != StateBoss::die) {
    delay = true;
    co_await engine::WaitForSeconds(kWaitSeen);

    SetAnim(invisible, false);
    SetBox(false);
    engine::Trace::Event("vampire_vanish", {{"x", transform()->position().x}, {"y", transform()->position().y}});
    co_await engine::WaitForSeconds(kWaitVanish);

    // Any other tween on him stops first.
    engine::Tweens::Kill(transform());
    const engine::Vector3 to{targetMoveBoss.x, targetMoveBoss.y, 0.0f};
    // The wait after the tween is fixed at 3 seconds: at speed 2 a waypoint up to 6 units away
    // sideways is reached before he reappears.
    const float seconds = std::fabs(targetMoveBoss.x - transform()->position().x) / moveSpeed;
    if (state != StateBoss::die) {
      // By x only: a waypoint straight above or below him is reached at once.
      engine::Tweens::Move(transform(), to, seconds);
      engine::Trace::Event("vampire_fly", {{"toX", to.x}, {"toY", to.y}, {"seconds", seconds}, {"waypoint", rand}});
    }
    // Comes after the tween and its trace, which still need the old target and index.
    ResetPosMove();
    co_await engine::WaitForSeconds(kWaitFlight);

    SetAnim(visible, false);
    // A vampire killed during the pass stays where he fell, untouchable and without bats.
    if (state != StateBoss::die) {
      SetBox(true);
      engine::Trace::Event("vampire_appear", {{"x", transform()->position().x}, {"y", transform()->position().y}});
    }
    co_await engine::WaitForSeconds(kWaitAppear);

    Attack();
    co_await engine::WaitForSeconds(kWaitSummon);

    SetAnim(idle, true);
    delay = false;
  }
}

void BossDracula::ResetPosMove() {
  const int count = static_cast<int>(lstPosMove.size());
  if (count == 0) return;
  rand = NextWaypoint(engine::Random::Range(0, count - 1), oldRand, count);
  oldRand = rand;
  engine::Debug::Log("rand " + std::to_string(rand));
  if (engine::Transform* p = lstPosMove[static_cast<std::size_t>(rand)].Get()) {
    targetMoveBoss = {p->position().x, p->position().y};
  }
}

void BossDracula::Attack() {
  // A pass under way when the vampire dies calls no more bats: its death has already cleared them.
  if (state == StateBoss::die || Dead()) return;
  SetAnim(attack, false);
  int made = 0;
  for (const auto& side : {posLeft, posRight}) {
    if (engine::Transform* p = side.Get()) {
      if (SpawnBat(p->position())) ++made;
    }
  }
  engine::Trace::Event("vampire_summon", {{"bats", made}, {"x", transform()->position().x}});
}

engine::GameObject* BossDracula::SpawnBat(engine::Vector3 pos) {
  engine::GameObject* go = engine::Instantiate(bat, {pos.x, pos.y, 0.0f}, engine::Quaternion::identity());
  if (!go) return nullptr;
  go->name = "bat";
  if (NBat* b = go->GetComponent<NBat>()) b->batBoss = true;
  return go;
}

void BossDracula::Die() {
  if (Dead()) return;
  engine::Tweens::Kill(transform());
  BossBase::Die();
  SetBox(false);
  EventDispatcherExtension::PostEvent(this, EventID::YetiDie);
}

void BossDracula::OnTriggerEnter2D(engine::Collider2D* other) { ContactRule(other); }
