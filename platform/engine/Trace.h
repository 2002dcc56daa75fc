#pragma once
// JSON lines of what happened in a run (scene loads, game events), for tests and demos to follow.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Trace final {
 public:
  using Sink = std::function<void(const std::string& line)>;
  static void SetSink(Sink sink);
  static bool Enabled();
  // Writes {"frame":..,"t":..,"event":name, ...fields}.
  static void Event(std::string_view event, const nlohmann::json& fields = nlohmann::json::object());
};

}  // namespace engine
