/*
 * Passes whatever touches the rhino's front to the rhino itself, and applies the shared hurt rule
 * only to a hero the rhino hands back.
 */
#include "bosses/BossHand.h"

#include "bosses/BossRHINO.h"
#include "hero/BrumoPlayerController.h"
#include "hero/HurtHero.h"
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
  // Null means there is no hero to hurt: a bomb was taken as a hit, a shielded hero has just
  // killed the rhino, or something else came in.
  BrumoPlayerController* hero = rhino ? rhino->ZoneEntered(*this, "hand", other ? other->gameObject() : nullptr) : nullptr;
  if (!hero) return;
  // The shield was the rhino's own test; the rest is the shared rule.
  HurtHeroRule rule;
  rule.shieldTest = false;
  const HurtOutcome outcome = HurtHero(hero, rule);
  const char* result = outcome == HurtOutcome::Shrunk ? "shrink" : outcome == HurtOutcome::Died ? "kill" : "none";
  engine::Trace::Event("rhino_hand", {{"result", result}});
}
