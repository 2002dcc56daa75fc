#include "bosses/BossHand.h"

#include "bosses/BossRHINO.h"
#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "hero/FunctionItem.h"
#include "hero/PlayerDie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"

void BossHand::Fields(engine::FieldVisitor& f) { f("boss", boss); }

void BossHand::Start() {
  if (!boss) boss = GetComponentInParent<BossRHINO>();
}

void BossHand::Blink() {
  if (BossRHINO* rhino = boss.Get()) StartCoroutine(rhino->BlinkRoutine(BossRHINO::kBlinkStep, "hand"));
}

void BossHand::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  BossRHINO* rhino = boss.Get();
  if (!go || !rhino) return;
  if (rhino->HitByBomb(go, "hand")) {
    Blink();
    return;
  }
  if (go->tag != "BrumoPlayer" || !rhino->Lives()) return;
  BrumoPlayerController* hero = go->GetComponentInParent<BrumoPlayerController>();
  if (!hero) hero = BrumoPlayerController::Instance.Get();
  if (!hero) return;
  const char* result = "none";
  if (GameData::playerHasSheild) {
    rhino->KilledByShield();
    result = "shield";
  } else if (hero->immotal) {
    result = "none";
  } else if (GameData::playerHasMush || GameData::playerCanShoot) {
    // The hero ends this invulnerability himself.
    hero->immotal = true;
    if (FunctionItem* item = hero->item.Get()) item->SetPlayerNormal();
    result = "shrink";
  } else {
    if (PlayerDie* death = hero->playerDie.Get()) death->Die();
    result = "kill";
  }
  engine::Trace::Event("rhino_hand", {{"result", result}});
}
