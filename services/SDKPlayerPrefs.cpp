/*
 * Maps ints, texts, flags and dates onto the int and text entries of engine::PlayerPrefs, without
 * a cache of its own. Flags share the int entries, so SetInt with 1 or 0 and SetBoolean are
 * interchangeable for GetBoolean.
 */
#include "services/SDKPlayerPrefs.h"

#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace TarvexSDK::Core {

void SDKPlayerPrefs::SetInt(std::string_view Prefs, int value) { PlayerPrefs::SetInt(Prefs, value); }

int SDKPlayerPrefs::GetInt(std::string_view Prefs, int defaultValue) { return PlayerPrefs::GetInt(Prefs, defaultValue); }

void SDKPlayerPrefs::SetString(std::string_view Prefs, std::string_view value) { PlayerPrefs::SetString(Prefs, value); }

std::string SDKPlayerPrefs::GetString(std::string_view Prefs, std::string_view defaultValue) {
  return PlayerPrefs::GetString(Prefs, defaultValue);
}

void SDKPlayerPrefs::SetBoolean(std::string_view Prefs, bool value) { PlayerPrefs::SetInt(Prefs, value ? 1 : 0); }

bool SDKPlayerPrefs::GetBoolean(std::string_view Prefs, bool defaultValue) {
  // Once stored, the default passed by later callers no longer counts: after a first read with
  // true, a read with false still gives true.
  if (!PlayerPrefs::HasKey(Prefs)) SetBoolean(Prefs, defaultValue);
  // The key exists by now, so the 0 is no real default. A stored 2 reads as false.
  return PlayerPrefs::GetInt(Prefs, 0) == 1;
}

// The text must stay in the form that FromBinaryText reads back in GetDateTime.
void SDKPlayerPrefs::SetDateTime(std::string_view key, const DateTime& val) {
  PlayerPrefs::SetString(key, val.ToBinaryText());
}

DateTime SDKPlayerPrefs::GetDateTime(std::string_view key, const DateTime& def) {
  // An empty text stands for an absent key here, so neither case reaches the warning below.
  const std::string text = PlayerPrefs::GetString(key, "");
  if (text.empty()) return def;
  if (std::optional<DateTime> date = DateTime::FromBinaryText(text)) return *date;
  engine::Debug::LogWarning("SDKPlayerPrefs: \"{}\" holds no date; using the default", key);
  return def;
}

}  // namespace TarvexSDK::Core
