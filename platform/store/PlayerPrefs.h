#pragma once
// The static preferences calls the game makes, over whichever store the app or the test harness
// installs. Main thread only.
#include <string>
#include <string_view>

#include "platform/store/KeyValueStore.h"

namespace engine {

class PlayerPrefs final {
public:
  PlayerPrefs() = delete;

  // Not owned. nullptr falls back to an in-memory store, created when first needed and then kept
  // for the life of the process, so references handed out by Store() never dangle.
  static void Use(KeyValueStore* store);
  static KeyValueStore& Store();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
};

}  // namespace engine
