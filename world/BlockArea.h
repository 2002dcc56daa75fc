#pragma once
// Which part of a level a block lies in, and when the hero has left it behind for good. Blocks
// beyond the finish marker belong to the secret area there and are culled only while the hero is
// in a secret area; the others only while he is not. Boss maps have no finish and count as main.
#include "platform/engine/Math.h"

namespace BlockArea {

// True when x lies beyond the level's finish marker (never on a boss map or without a marker).
bool BeyondFinish(float x);
// The block at blockX, in the area given by beyondFinish, is far enough behind the hero to go.
bool Culled(float heroX, float blockX, bool beyondFinish, float distance);
// The hero's x, when there is a hero.
bool HeroX(float& x);

}  // namespace BlockArea
