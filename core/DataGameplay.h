#pragma once
// A level and how it went, as a JSON record.
#include <nlohmann/json.hpp>

enum class GAMEPLAY_STATE { WIN = 0, LOSE = 1, REPLAY = 2, PASS_FIRSTTIME = 3, START_LEVEL = 4 };

struct DataGameplay {
  int level = 0;
  GAMEPLAY_STATE gameplayState = GAMEPLAY_STATE::WIN;

  // {"level": level, "result": "WIN"}: the state by its name.
  nlohmann::json toJSON() const;
};
