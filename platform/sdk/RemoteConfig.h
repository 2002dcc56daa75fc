#pragma once
// Stand-in for the remote-configuration service. The game hands it in-app defaults, fetches the
// server's values, activates them and reads values by key: the activated server value, else the
// in-app default, else the service's own (0, false, 0.0, empty text).
//
// The "server" is a JSON object of key -> value (or {"entries": {...}}) read from a file or from
// a loopback web address, after a set latency; or a configured failure. Behaviour from
// "standIns.remoteConfig" ({"file", "url", "latencySeconds", "fail"}) or Configure. A relative
// file is taken from the settings file's folder. Only 127.0.0.1 and localhost are fetched from.
//
// Threads, as the real service: the fetch's and the activation's continuations run on the task
// worker, never on the main thread. Reads and the defaults may come from any thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

using DefaultValue = std::variant<std::int32_t, std::int64_t, bool, double, std::string>;

enum class ValueSource { Static, Default, Remote };

struct ConfigValue {
  std::string text;
  ValueSource source = ValueSource::Static;

  // A text that does not convert reads as 0 / false / 0.0.
  std::int64_t LongValue() const;
  bool BooleanValue() const;
  double DoubleValue() const;
  const std::string& StringValue() const { return text; }
};

enum class FetchStatus { Success, Failure };

struct RemoteConfigBehaviour {
  std::string file;
  std::string url;  // http://127.0.0.1:<port>/<path>
  double latencySeconds = 0.1;
  bool fail = false;

  static RemoteConfigBehaviour FromSettings();
};

class RemoteConfig final {
 public:
  RemoteConfig() = delete;

  // Replaces the in-app defaults; takes effect at once (the real call's task needs no awaiting).
  static void SetDefaultsAsync(std::vector<std::pair<std::string, DefaultValue>> defaults);
  // With a zero expiry every call asks the server. The continuation runs on the task worker.
  static void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> continuation = {});
  // Makes the last fetched values the ones reads answer with; true when there were any.
  static void ActivateAsync(std::function<void(bool activated)> continuation = {});
  static ConfigValue GetValue(std::string_view key);
  static FetchStatus LastFetchStatus();
  static int FetchCount();

  static std::string DefaultText(const DefaultValue& value);

  // Test hooks. Reset forgets defaults, fetched and active values, and drops fetches on their way.
  static void Configure(RemoteConfigBehaviour behaviour);
  static void Reset();
};

}  // namespace sdk
