/*
 * Calls SetLevelUnlock for "isNoel" only when levelUpdate has reached the current unlock value.
 */
#include "world/TestNextLevel.h"

#include "christmas/DataLevelNoel.h"
#include "core/GameData.h"

void TestNextLevel::SetTestNextLevel() {
  if (DataLevelNoel::levelUpdate >= GameData::GetLevelUnlock("isNoel")) GameData::SetLevelUnlock(1, "isNoel");
}
