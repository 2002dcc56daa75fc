/*
 * Each getter and setter pair reads and writes one key through SDKPlayerPrefs, and no value is
 * cached here, so a write shows at the next read. The flags read through GetBoolean, which stores
 * its default on a first read, while the counters and the date leave an absent key absent.
 */
#include "services/SDKLogsPrefs.h"

#include "services/SDKPlayerPrefs.h"

namespace TarvexSDK::Core {

// Stays true on later reads and later runs until the setter writes 0, because reading it does not
// clear it.
bool SDKLogsPrefs::firstOpen() { return SDKPlayerPrefs::GetBoolean(PREF_FIRST_RUN, true); }
// The setters write the plain int, as the flag readers expect.
void SDKLogsPrefs::firstOpen(bool value) { SDKPlayerPrefs::SetInt(PREF_FIRST_RUN, value ? 1 : 0); }

// The default is worked out on each call, before the store is asked, so without an entry two reads
// give two different times. A stored text that holds no date ends in the same default.
DateTime SDKLogsPrefs::firstOpenTime() {
  return SDKPlayerPrefs::GetDateTime(PREF_FIRST_OPENTIME, DateTime::TrustedNow().Add(TimeSpan{-TimeSpan::TicksPerDay}));
}
void SDKLogsPrefs::firstOpenTime(const DateTime& value) { SDKPlayerPrefs::SetDateTime(PREF_FIRST_OPENTIME, value); }

int SDKLogsPrefs::SessionID() { return SDKPlayerPrefs::GetInt(PREF_SESSION_ID, -1); }
void SDKLogsPrefs::SessionID(int value) { SDKPlayerPrefs::SetInt(PREF_SESSION_ID, value); }

int SDKLogsPrefs::EngageDay() { return SDKPlayerPrefs::GetInt(PREF_ENGAGE_DAY, -1); }
void SDKLogsPrefs::EngageDay(int value) { SDKPlayerPrefs::SetInt(PREF_ENGAGE_DAY, value); }

int SDKLogsPrefs::DayFromInstall() { return SDKPlayerPrefs::GetInt(PREF_DAY_FROM_INSTALL, -1); }
void SDKLogsPrefs::DayFromInstall(int value) { SDKPlayerPrefs::SetInt(PREF_DAY_FROM_INSTALL, value); }

bool SDKLogsPrefs::isInterInGame() { return SDKPlayerPrefs::GetBoolean(PREF_IS_INTER_IN_GAME_SHOW, false); }
void SDKLogsPrefs::isInterInGame(bool value) { SDKPlayerPrefs::SetInt(PREF_IS_INTER_IN_GAME_SHOW, value ? 1 : 0); }

}  // namespace TarvexSDK::Core
