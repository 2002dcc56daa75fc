#pragma once
// Int and bool wrappers of the key-value store. A bool is stored as 1 or 0.
#include <string_view>

class MyPlayerPrefs final {
 public:
  MyPlayerPrefs() = delete;

  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue);
  static void SetBoolean(std::string_view key, bool value);
  // Stores the default first when the key is absent, then answers whether the entry is 1.
  static bool GetBoolean(std::string_view key, bool defaultValue);
};
