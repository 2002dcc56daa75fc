#pragma once
// The services' typed layer over the device's key-value store: ints, texts, flags (1 is true)
// and dates in the numeric date text. Main thread only.
#include <string>
#include <string_view>

#include "core/DateTime.h"

namespace TarvexSDK::Core {

class SDKPlayerPrefs final {
 public:
  SDKPlayerPrefs() = delete;

  static void SetInt(std::string_view Prefs, int value);
  // The default when the key is absent.
  static int GetInt(std::string_view Prefs, int defaultValue);
  static void SetString(std::string_view Prefs, std::string_view value);
  static std::string GetString(std::string_view Prefs, std::string_view defaultValue);
  // Stores 1 or 0.
  static void SetBoolean(std::string_view Prefs, bool value);
  // The one read that writes: an absent key first gets the default stored, so the first answer
  // becomes permanent. True only when the stored int is 1.
  static bool GetBoolean(std::string_view Prefs, bool defaultValue);
  static void SetDateTime(std::string_view key, const DateTime& val);
  // `def` when the key is absent or empty; a text that holds no date is logged and gives `def`.
  static DateTime GetDateTime(std::string_view key, const DateTime& def);
};

}  // namespace TarvexSDK::Core
