#pragma once
// What a boss's death does to the level, shared by the boss families.
#include <string>

// The level ran out of time.
bool LevelTimedOut();

// Rated as at the flag pole (event levels store no stars), then booked as won: before any dialog
// reads the booking for its reward.
void RateAndBookBossWin();

// The skeleton bosses' win, some time after the death: only a living hero within the level's time
// wins; the level is then rated, booked and its dialog opened. Traced as "boss_win".
bool EndLevelAfterBossDeath(const std::string& bossName);
