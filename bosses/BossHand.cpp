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
  BossRHINO* rhino = boss.Get();
  BrumoPlayerController* hero = rhino ? rhino->ZoneEntered(*this, "hand", other ? other->gameObject() : nullptr) : nullptr;
  if (!hero) return;
  const char* result = "none";
  if (hero->immotal) {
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
