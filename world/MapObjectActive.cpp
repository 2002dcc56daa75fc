#include "world/MapObjectActive.h"

void MapObjectActive::SetPlaced(bool active, bool enemy) {
  isActive = active;
  isEnemy = enemy;
  placed_ = true;
}

void MapObjectActive::Start() {
  // The enemy loader sets the flag in the frame before this one; clearing it here would lose it.
  if (!placed_) isActive = false;
}
