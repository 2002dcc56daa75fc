#include "services/UserProperties.h"

#include <string>

#include "core/GameData.h"
#include "platform/sdk/Analytics.h"

void UserProperties::SetLevelUnlock(int level) {
  if (level < GameData::GetLevelUnlock("")) return;
  // Straight to the service, not through the queue that waits for the platform.
  sdk::Analytics::SetUserProperty("level", std::to_string(level));
}
