/*
 * Writes its x position into GameData on Awake; the right bound adds its transform.
 */
#include "world/LimitPosX.h"

#include "core/GameData.h"

void LimitPosX::Awake() {
  if (isMax) {
    GameData::maxX = transform()->position().x;
    GameData::trMaxX = transform();
  } else {
    GameData::minX = transform()->position().x;
  }
}
