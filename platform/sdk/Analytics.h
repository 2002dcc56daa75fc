#pragma once
// Stand-in for the analytics service: events with ordered parameters, user properties and the
// user id, each written as one JSON line to "analytics.jsonl" in the data directory:
//   {"time":..., "type":"event", "name":"stage_start", "parameters":[{"name":"level","value":3}], "mainThread":true}
//   {"time":..., "type":"userProperty", "name":"level", "value":"4", ...}
//   {"time":..., "type":"userId", "value":"1234", ...}
// Any thread may call (the game's queue may be sent from the task worker); "mainThread" tells
// which it was. Nothing here goes to the log: ids are the game's business.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

struct Parameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;

  template <class T>
    requires std::is_integral_v<T>
  Parameter(std::string n, T v) : name(std::move(n)), value(static_cast<std::int64_t>(v)) {}
  Parameter(std::string n, double v) : name(std::move(n)), value(v) {}
  Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  Parameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
};

class Analytics final {
 public:
  Analytics() = delete;
  static constexpr std::string_view kFile = "analytics.jsonl";

  static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {});
  static void SetUserProperty(std::string_view name, std::string_view value);
  static void SetUserId(std::string_view id);

  // What was written so far in this data directory (tests and tools).
  static std::vector<nlohmann::json> Recorded();
  // Only the events, by name, in order.
  static std::vector<std::string> EventNames();
};

}  // namespace sdk
