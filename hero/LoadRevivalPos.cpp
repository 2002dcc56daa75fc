#include "hero/LoadRevivalPos.h"

#include <algorithm>

#include "core/GameData.h"

void LoadRevivalPos::Start() { Instance = this; }

void LoadRevivalPos::LoadPosRevive() {
  // The start, checkpoint and marker points are added here once the level markers exist; until
  // then the list holds whatever was put into it, kept in revive order.
  std::stable_sort(GameData::lstRevival.begin(), GameData::lstRevival.end());
}
