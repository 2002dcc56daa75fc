/*
 * Splits the work in two: Update watches the hero and sets meet and stop, while the Attack
 * coroutine steps through clips and hit box. Start must come first, since the skeleton's current
 * clip decides where in the cycle the thorn begins.
 */
#include "world/TrapThorn.h"

#include <cmath>

#include "core/GameData.h"
#include "core/Constants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/render/SkeletonAnimation.h"
#include "world/Trap.h"

void TrapThorn::Fields(engine::FieldVisitor& f) {
  f("anim", anim);
  f("idle", idle);
  f("attack", attack);
  f("waring", waring);
  f("boxAttack", boxAttack);
  f("timerAttack", timerAttack);
  f("sound", sound);
}

void TrapThorn::Start() {
  engine::SkeletonAnimation* skeleton = anim.Get();
  const bool striking = skeleton && skeleton->AnimationName() == attack;
  SetBox(striking);
  typeStart = striking ? 2 : 1;
  if (GameData::typeMap != Constants::BOSS_MAP) {
    const engine::GameObject* finish = engine::GameObject::FindWithTag("finish");
    if (finish && transform()->position().x > finish->transform()->position().x) envTrap = true;
  }
}

void TrapThorn::Update() {
  const std::optional<float> dx = Trap::HeroDx(*this);
  if (!dx) return;
  // The flags are equal when hero and thorn are in the same part, both main or both secret; a
  // thorn of the other part is left on.
  if (*dx > 8.0f && envTrap == GameData::inSecretMap) {
    gameObject()->SetActive(false);
    return;
  }
  const float distance = std::fabs(*dx);
  if (distance < 6.0f && !meet) {
    meet = true;
    StartCoroutine(Attack());
  }
  // This distance counts to either side. Attack checks stop only between passes, so a pass under
  // way is finished, and meet stays true, so no new run starts.
  if (distance > 10.0f && !GameData::inSecretMap && meet) stop = true;
}

bool TrapThorn::BoxOn() const {
  const engine::GameObject* box = boxAttack.Get();
  return box && box->activeSelf();
}

void TrapThorn::SetBox(bool on) {
  if (engine::GameObject* box = boxAttack.Get()) box->SetActive(on);
}

void TrapThorn::Strike() {
  SetBox(true);
  engine::Trace::Event("thorn_strike", {{"x", transform()->position().x}});
  Trap::Play(sound);
}

void TrapThorn::Show(const std::string& clip, bool loop) {
  if (engine::SkeletonAnimation* skeleton = anim.Get()) skeleton->state().SetAnimation(0, clip, loop);
}

engine::Coroutine TrapThorn::Attack() {
  const float t = timerAttack;
  while (!stop) {
    // Both orders last equally long: for t = 1 this one takes 1 + 1 + 0.05 + 1 + 1 = 4.05 s, the
    // other 1 + 2 + 1 + 0.05.
    if (typeStart == 1) {
      co_await engine::WaitForSeconds(t);
      SetBox(false);
      Show(waring, true);
      co_await engine::WaitForSeconds(t);
      Show(attack, false);
      co_await engine::WaitForSeconds(0.05f);
      Strike();
      co_await engine::WaitForSeconds(t);
      SetBox(false);
      Show(idle, false);
      co_await engine::WaitForSeconds(1.0f);
    } else {
      // The box is already on here, from Start or from the last Strike, so this wait is the
      // striking time.
      co_await engine::WaitForSeconds(t);
      SetBox(false);
      Show(idle, true);
      co_await engine::WaitForSeconds(t + 1.0f);
      Show(waring, true);
      co_await engine::WaitForSeconds(t);
      Show(attack, false);
      co_await engine::WaitForSeconds(0.05f);
      Strike();
    }
  }
}
