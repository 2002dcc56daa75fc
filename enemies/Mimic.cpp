/*
 * Update watches the hero's distance, starts the Hop coroutine at the first meeting and refreshes
 * the ground ray that Hop consults before it pushes the body. Hop then cycles through a bite
 * attempt, a jump and idle until the mimic dies or the hero is out of range. The facing chosen by
 * one hop decides whether the next TryBite may start Bite. DieEnemy raises the inherited dead
 * flag, which ends the loop and blocks further clips from PlayAnim.
 */
#include "enemies/Mimic.h"

#include <cmath>

#include "core/GameData.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "hero/BrumoPlayerController.h"
#include "hero/ScoreObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "world/GameController.h"

namespace {
constexpr float kBelowLevel = -10.0f;
}

void Mimic::Fields(engine::FieldVisitor& f) {
  EnemyBase::Fields(f);
  f("idle", idle);
  f("die", die);
  f("jump", jump);
  f("attack", attack);
  f("box", box);
  f("lmMap", lmMap);
}

void Mimic::Start() {
  sAnim = GetComponent<engine::SkeletonAnimation>();
  if (engine::SkeletonAnimation* skel = sAnim.Get()) PlaySkeletonSounds(*skel);
  forward = {-1.0f, 0.0f};
  // The bite box stays off except for the short window that Bite opens.
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(false);
}

bool Mimic::HeroX(float* x) const {
  if (GameController* gc = GameController::Instance.Get()) {
    if (engine::Transform* t = gc->gPlayer.Get()) {
      *x = t->position().x;
      return true;
    }
  }
  if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) {
    *x = hero->playerPosition().x;
    return true;
  }
  return false;
}

void Mimic::Update() {
  const engine::Vector3 p = transform()->position();
  float heroX = 0.0f;
  if (HeroX(&heroX) && std::fabs(p.x - heroX) < kWakeRange) {
    const float f = static_cast<float>(myFlip);
    // A short slanted ray at the front foot: at (10, 0) facing left it runs from (9.7, 0.2) to
    // (9.5, -0.1). Facing right mirrors the x offsets.
    hitDownMap = engine::Physics2D::Linecast({p.x - 0.3f * f, p.y + 0.2f}, {p.x - 0.5f * f, p.y - 0.1f}, lmMap);
    // Keeps later frames from starting a second Hop loop beside the first.
    if (!meet) {
      meet = true;
      engine::Trace::Event("mimic_woke", {{"enemy", gameObject()->name}, {"x", p.x}});
      StartCoroutine(Hop());
    }
  }
  if (p.y < kBelowLevel) gameObject()->SetActive(false);
}

engine::Coroutine Mimic::Hop() {
  for (;;) {
    float heroX = 0.0f;
    // Checked at the start of each cycle, which lasts about one second with its two waits.
    if (dieEnemy || !HeroX(&heroX) || std::fabs(transform()->position().x - heroX) >= kWakeRange) co_return;
    engine::Debug::Log("jump");
    // A bite gets the half second before the jump clip replaces its attack clip.
    TryBite();
    co_await engine::WaitForSeconds(0.5f);

    PlayAnim(jump);
    if (HeroX(&heroX)) {
      const bool heroLeft = heroX < transform()->position().x;
      // Death may have come during the wait, so the flag is tested again; without ground under the
      // front foot there is no push, but the mimic still turns.
      if (!dieEnemy && hitDownMap) {
        if (engine::Rigidbody2D* body = rb.Get()) {
          body->AddForce({heroLeft ? -1.5f : 1.5f, 2.0f}, engine::ForceMode2D::Impulse);
          engine::Trace::Event("mimic_hop", {{"enemy", gameObject()->name},
                                              {"toLeft", heroLeft},
                                              {"x", transform()->position().x},
                                              {"heroX", heroX}});
        }
      }
      myFlip = heroLeft ? 1 : -1;
      engine::Vector3 s = transform()->localScale;
      // The absolute value keeps the size and lets myFlip set the sign: a hero on the left turns
      // -1.2 into 1.2.
      s.x = static_cast<float>(myFlip) * std::fabs(s.x);
      transform()->localScale = s;
      localScale = static_cast<float>(myFlip);
    }
    co_await engine::WaitForSeconds(0.5f);
    PlayAnim(idle);
  }
}

void Mimic::TryBite() {
  float heroX = 0.0f;
  if (dieEnemy || !HeroX(&heroX)) return;
  const float x = transform()->position().x;
  if (std::fabs(x - heroX) >= kBiteRange) return;
  // Before the first hop localScale is 0, so neither side matches and no bite starts.
  const bool faces = (localScale < 0.0f && heroX > x) || (localScale > 0.0f && heroX < x);
  if (!faces) return;
  engine::Trace::Event("mimic_bite", {{"enemy", gameObject()->name}, {"dx", heroX - x}});
  StartCoroutine(Bite());
}

engine::Coroutine Mimic::Bite() {
  PlayAnim(attack);
  co_await engine::WaitForSeconds(0.2f);
  // The box opens 0.2 s into the attack clip and closes 0.1 s later; the handle is asked again
  // after each wait.
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(true);
  co_await engine::WaitForSeconds(0.1f);
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(false);
}

void Mimic::PlayAnim(const std::string& anim) {
  engine::SkeletonAnimation* skel = sAnim.Get();
  // Asking for the current clip does not restart it, and a dead mimic keeps its die clip.
  if (!skel || dieEnemy || skel->AnimationName() == anim) return;
  skel->state().SetAnimation(0, anim, false);
}

void Mimic::DieEnemy() {
  // Set directly on the track, because PlayAnim refuses once dieEnemy is true.
  if (engine::SkeletonAnimation* skel = sAnim.Get()) skel->state().SetAnimation(0, die, false);
  gameObject()->layer = 0;
  StartCoroutine(HideBody());
  // Remembered before the flag is raised, so a repeated call replays the clip but does not pay the
  // score again.
  const bool first = !dieEnemy;
  dieEnemy = true;
  if (first) {
    if (const ScoreObject* so = GetComponent<ScoreObject>()) GameData::scores += static_cast<float>(so->score);
  }
}

engine::Coroutine Mimic::HideBody() {
  co_await engine::WaitForSeconds(0.1f);
  // The first child is the body that takes hits; it is hidden shortly after the death.
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
}
