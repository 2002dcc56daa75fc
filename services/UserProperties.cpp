#include "services/UserProperties.h"

#include <string>

#include "core/GameData.h"
#include "services/GameAnalytics.h"

void UserProperties::SetLevelUnlock(int level) {
  if (level < GameData::GetLevelUnlock("")) return;
  GameAnalytics::LogFirebaseUserProperty("level", std::string_view(std::to_string(level)));
}
