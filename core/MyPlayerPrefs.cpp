/*
 * Passes integers straight through to the store and keeps booleans there as integers, so both
 * kinds share one set of keys.
 */
#include "core/MyPlayerPrefs.h"

#include "platform/store/PlayerPrefs.h"

using engine::PlayerPrefs;

void MyPlayerPrefs::SetInt(std::string_view key, int value) { PlayerPrefs::SetInt(key, value); }

int MyPlayerPrefs::GetInt(std::string_view key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }

void MyPlayerPrefs::SetBoolean(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

bool MyPlayerPrefs::GetBoolean(std::string_view key, bool defaultValue) {
  // The first read writes, so a later call with another default still gets the stored one.
  if (!PlayerPrefs::HasKey(key)) SetBoolean(key, defaultValue);
  return PlayerPrefs::GetInt(key, 0) == 1;
}
