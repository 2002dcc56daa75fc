#pragma once
// What a boss's death does to the level, shared by the boss families.
#include <string>

#include "platform/engine/Coroutine.h"

namespace engine {
class GameObject;
}

// The level ran out of time.
bool LevelTimedOut();

// Rated as at the flag pole (event levels store no stars), then booked as won: before any dialog
// reads the booking for its reward.
void RateAndBookBossWin();

// The skeleton bosses' win, some time after the death: only a living hero within the level's time
// wins; the level is then rated, booked and its dialog opened. Traced as "boss_win".
bool EndLevelAfterBossDeath(const std::string& bossName);

// The skeleton bosses' win sequence: the hero walks to the castle and the level's interface goes,
// then after `delay` the level ends (as above) and the boss is hidden. Run it on the boss: hiding
// the boss last keeps the routine alive up to the level end.
void BeginBossWin();
engine::Coroutine WinAfterBossDeath(engine::GameObject* boss, float delay);
