/*
 * Passes a touch by the hero on to HurtHero while the boxer found in Start is alive, and traces
 * the touch when it costs the hero something.
 */
#include "enemies/Boxer_Hand.h"

#include <string>

#include "enemies/EBoxer.h"
#include "hero/BrumoPlayerController.h"
#include "hero/HurtHero.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"

void Boxer_Hand::Start() { boxer = GetComponentInParent<EBoxer>(); }

void Boxer_Hand::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  EBoxer* owner = boxer.Get();
  // The tag is matched by part, so Brumo may stand anywhere in it. If Start found no EBoxer, the
  // fist does nothing.
  if (!go || !owner || owner->isDie || go->tag.find("Brumo") == std::string::npos) return;
  BrumoPlayerController* hero = go->GetComponentInParent<BrumoPlayerController>();
  if (!hero) hero = BrumoPlayerController::Instance.Get();
  // A shielded or blinking hero is spared, and the fist stays.
  const HurtOutcome outcome = HurtHero(hero);
  if (outcome == HurtOutcome::Shrunk || outcome == HurtOutcome::Died) {
    engine::Trace::Event("boxer_touch", {{"name", owner->gameObject()->name},
                                         {"by", "fist"},
                                         {"outcome", outcome == HurtOutcome::Shrunk ? "shrink" : "kill"}});
  }
}
