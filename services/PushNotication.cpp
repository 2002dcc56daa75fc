/*
 * Sends the fixed notification schedule, with an empty text, to LocalPushManager.
 */
#include "services/PushNotication.h"

#include "services/LocalPushManager.h"

void PushNotication::PushNoticationGame() { LocalPushManager::UpdatePushConfig(kEightHoursMs, "", kEightHoursMs, kDayMs); }
