#include "hero/BrumoPlayerController.h"

void BrumoPlayerController::Fields(engine::FieldVisitor& f) { f("hiddenMap", hiddenMap); }

// Movement, states, power timers and the observers come with the hero.
void BrumoPlayerController::Awake() { Instance = this; }
