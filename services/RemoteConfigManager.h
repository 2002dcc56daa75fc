#pragma once
// Typed remote tuning values by key, with the built-in defaults table. Until the analytics and
// remote-configuration platform is ready (and has been handed the table), reads are answered
// locally: a read by key alone from the table, a read with a caller default with that default.
// Afterwards reads go to the service, which answers the activated server value or the table row.
//
// Reads run on the main thread. The ready flags may flip on the platform's worker thread, hence
// atomics; the table is guarded because the hand-over may run there too.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/RemoteConfig.h"

class RemoteConfigManager final {
 public:
  using DefaultValue = sdk::DefaultValue;  // 32-bit, 64-bit, bool, double or text
  using DefaultsTable = std::vector<std::pair<std::string, DefaultValue>>;

  RemoteConfigManager() = delete;

  // Set by the start-up once the platform reports its dependencies available; never cleared.
  static inline std::atomic<bool> isFirebaseInitialized{false};
  // Set when the one fetch of the run has finished, whatever its outcome.
  static inline std::atomic<bool> firebaseFectchComplete{false};

  // Fills the table (36 rows, in order). A read by key alone fills it too if the start-up has not
  // yet, so creation order in the first scene cannot make a reader miss its default.
  static void InitDefaultsDicAwake();
  // Hands the table to the service as its in-app defaults and starts the run's one fetch (zero
  // cache expiry); the fetch's completion requests activation. A second call does nothing.
  static void InitializeRemoteConfig();

  // By key alone: the table's default until the service is ready. A key missing from the table
  // is logged and answers 0 / false / 0.0 / empty; a row of another kind is logged and converted
  // as the service would convert it.
  static std::int64_t GetLong(std::string_view key);
  static bool GetBool(std::string_view key);
  static double GetDouble(std::string_view key);
  static std::string GetString(std::string_view key);

  // With a caller default: `defaultValue` until the service is ready, and whenever the service
  // has no value for the key or its value does not read as the kind asked for.
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
  static bool GetBool(std::string_view key, bool defaultValue);
  static double GetDouble(std::string_view key, double defaultValue);
  static std::string GetString(std::string_view key, std::string_view defaultValue);

  // True while the Christmas event runs: "enable_event" and "end_event" still ahead of the
  // trusted clock. An "end_event" that is not a date and time is logged and counts as ended.
  static bool EnableEvent();

  // A copy of the table as filled (empty before the first fill).
  static DefaultsTable defaults();

  // Back to a fresh process: empty table, flags false, nothing handed over.
  static void ResetStatics();
};
