/*
 * Splits a stomp in two: the trigger only notes it, and the next Update bounces the hero, takes
 * the hit and starts the blink. Several touches before that Update therefore count as one stomp.
 */
#include "bosses/BossHead.h"

#include "bosses/BossRHINO.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"

void BossHead::Fields(engine::FieldVisitor& f) {
  f("boss", boss);
  f("isHurt", isHurt);
}

void BossHead::Start() {
  if (!boss) boss = GetComponentInParent<BossRHINO>();
}

void BossHead::Blink() {
  if (BossRHINO* rhino = boss.Get()) StartCoroutine(rhino->BlinkRoutine(BossRHINO::kBlinkStep, "head"));
}

void BossHead::OnTriggerEnter2D(engine::Collider2D* other) {
  BossRHINO* rhino = boss.Get();
  BrumoPlayerController* hero = rhino ? rhino->ZoneEntered(*this, "head", other ? other->gameObject() : nullptr) : nullptr;
  if (!hero) return;
  // A hero on the ground walked into the zone rather than falling on it, so that is no stomp.
  if (hero->immotal || hero->isGrounded()) return;
  isHurt = true;
}

void BossHead::Update() {
  if (!isHurt) return;
  isHurt = false;
  BossRHINO* rhino = boss.Get();
  if (!rhino) return;
  if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) hero->JumpEnemy();
  rhino->HurtRhino();
  rhino->isBlink = true;
  engine::Trace::Event("rhino_stomp", {{"hits", rhino->totalHit}});
  Blink();
}
