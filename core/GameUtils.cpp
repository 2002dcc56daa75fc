/*
 * Looks a level number up in fixed tables and records the matching map kinds in GameData's shared
 * statics.
 */
#include "core/GameUtils.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/GameData.h"

bool GameUtils::CheckContentArray(std::span<const int> array, int number) {
  return std::find(array.begin(), array.end(), number) != array.end();
}

void GameUtils::CheckMap(int map) {
  if (CheckContentArray(map_spring, map)) GameData::typeMap = Constants::MAP_SPRING;
  if (CheckContentArray(map_winter, map)) GameData::typeMap = Constants::MAP_WINTER;
  if (CheckContentArray(map_dungoen, map)) GameData::typeMap = Constants::MAP_DUNGOEN;
  if (CheckContentArray(map_desert, map)) {
    GameData::typeMap = Constants::MAP_DESERT;
    // Level 17 stands in no under-map table, so without this line typeUnderMap would keep the
    // value left by an earlier level.
    if (map == 17) GameData::typeUnderMap = Constants::NONE_MAP;
  }
  if (CheckContentArray(bossMap, map)) GameData::typeMap = Constants::BOSS_MAP;
  if (CheckContentArray(hiddenMap, map)) GameData::typeUnderMap = Constants::HIDDEN_MAP;
  if (CheckContentArray(underWaterMap, map)) GameData::typeUnderMap = Constants::UNDER_WATER_MAP;
  // Has to follow the hiddenMap check: levels 37 and 38 stand in both tables, and the later write
  // makes them UNDER_HIDDEN_MAP.
  if (CheckContentArray(underHiddenMap, map)) GameData::typeUnderMap = Constants::UNDER_HIDDEN_MAP;
  if (CheckContentArray(skyMap, map)) GameData::typeUnderMap = Constants::SKY_MAP;
  if (CheckContentArray(map_ghost_caslte, map)) GameData::typeMap = Constants::MAP_GHOST_CASTLE;
  if (CheckContentArray(map_ghost_caslte_wedding, map)) GameData::typeMap = Constants::MAP_WEDDING_CASTLE;
}
