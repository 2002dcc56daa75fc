/*
 * Turns reply text into typed values, answering none rather than throwing on malformed JSON:
 * ParseObject admits the text, then the member readers check kind and range before converting.
 */
#include "services/JsonHelper.h"

#include <limits>

namespace TarvexSDK::Others {

std::optional<nlohmann::json> JsonHelper::ParseObject(std::string_view text) {
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

std::optional<int> JsonHelper::IntMember(const nlohmann::json& object, std::string_view name) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  // The parser stores 5 as unsigned and -5 as signed, so each is compared in its own type;
  // 5000000000 gives none rather than a wrapped int, and 3.0 is a float, refused above.
  if (it->is_number_unsigned()) {
    const auto value = it->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(value);
  }
  const auto value = it->get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<std::string> JsonHelper::TextMember(const nlohmann::json& object, std::string_view name) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace TarvexSDK::Others
