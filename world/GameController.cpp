#include "world/GameController.h"

// Start, revive, the timer, pause and the level end come with the level controller itself.
void GameController::Fields(engine::FieldVisitor&) {}
void GameController::Awake() {
  Instance = this;
  PauseCountDown = false;
}
