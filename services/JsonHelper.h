#pragma once
// Reading the web service's JSON. FromJson takes a text whose top level is an array; the reply
// readers take an object and answer none for a member that is missing or of the wrong type, so
// a reply that looks successful but is not what we asked for is never stored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace TarvexSDK::Others {

class JsonHelper final {
 public:
  JsonHelper() = delete;

  template <class T>
  struct Wrapper {
    std::vector<T> items;
  };

  // The items of a top-level array; empty (and a log line) when the text is not one or an item
  // is not a T.
  template <class T>
  static std::vector<T> FromJson(std::string_view json) {
    const std::string wrapped = "{ \"items\": " + std::string(json) + "}";
    const nlohmann::json parsed = nlohmann::json::parse(wrapped, nullptr, false);
    Wrapper<T> wrapper;
    try {
      if (parsed.is_discarded() || !parsed.at("items").is_array()) throw std::invalid_argument("not an array");
      wrapper.items = parsed.at("items").get<std::vector<T>>();
    } catch (const std::exception&) {
      engine::Debug::LogError("JsonHelper: the text is not an array of the wanted items");
      return {};
    }
    return wrapper.items;
  }

  // The text as a JSON object, or none.
  static std::optional<nlohmann::json> ParseObject(std::string_view text);
  // A member that is a JSON integer within the int range, or none.
  static std::optional<int> IntMember(const nlohmann::json& object, std::string_view name);
  // A member that is a JSON string, or none.
  static std::optional<std::string> TextMember(const nlohmann::json& object, std::string_view name);
};

}  // namespace TarvexSDK::Others
