#include "bosses/BossHead.h"

#include "bosses/BossRHINO.h"
#include "core/GameData.h"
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
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  BossRHINO* rhino = boss.Get();
  if (!go || !rhino) return;
  if (rhino->HitByBomb(go, "head")) {
    Blink();
    return;
  }
  if (go->tag != "BrumoPlayer" || !rhino->Lives()) return;
  BrumoPlayerController* hero = go->GetComponentInParent<BrumoPlayerController>();
  if (!hero) hero = BrumoPlayerController::Instance.Get();
  if (!hero) return;
  if (GameData::playerHasSheild) {
    rhino->KilledByShield();
    return;
  }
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
