#include "hero/PlayerDie.h"

// Least form until the hero lands.
void PlayerDie::Fields(engine::FieldVisitor&) {}
void PlayerDie::Start() { Instance = this; }
void PlayerDie::Die() { die = true; }
