/*
 * Shows the hint object when a collider tagged as the hero enters the trigger and hides it on
 * leaving; other colliders are ignored.
 */
#include "screens/TutorialController.h"

#include "platform/physics/Collider2D.h"

namespace {
bool IsHero(engine::Collider2D* other) { return other && other->gameObject()->CompareTag("BrumoPlayer"); }
}  // namespace

void TutorialController::OnTriggerEnter2D(engine::Collider2D* other) {
  if (IsHero(other) && tut1) tut1->SetActive(true);
}

void TutorialController::OnTriggerExit2D(engine::Collider2D* other) {
  if (IsHero(other) && tut1) tut1->SetActive(false);
}
