#include "screens/UIGameController.h"

#include "core/GameData.h"
#include "platform/engine/Debug.h"

void UIGameController::Awake() { instance = this; }

void UIGameController::ShowScore() {
  // The score label and the star meter come with the interface toolkit; until then the score is
  // only logged (the score-watch test in tests/core reads this line).
  engine::Debug::Log("ShowScore {}", GameData::scores);
}
