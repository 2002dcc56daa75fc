/*
 * Turns a level record into a JSON object, with the state translated to text by a switch.
 */
#include "core/DataGameplay.h"

#include <string_view>

namespace {

std::string_view Name(GAMEPLAY_STATE state) {
  switch (state) {
    case GAMEPLAY_STATE::WIN:
      return "WIN";
    case GAMEPLAY_STATE::LOSE:
      return "LOSE";
    case GAMEPLAY_STATE::REPLAY:
      return "REPLAY";
    case GAMEPLAY_STATE::PASS_FIRSTTIME:
      return "PASS_FIRSTTIME";
    case GAMEPLAY_STATE::START_LEVEL:
      return "START_LEVEL";
  }
  // A value outside the enum has no name; its number says what it was.
  return {};
}

}  // namespace

nlohmann::json DataGameplay::toJSON() const {
  const std::string_view name = Name(gameplayState);
  // Both branches give a JSON string, so readers meet one type: a state of 7 is written as "7",
  // not as the number 7.
  nlohmann::json result = name.empty() ? nlohmann::json(std::to_string(static_cast<int>(gameplayState)))
                                       : nlohmann::json(std::string(name));
  return nlohmann::json{{"level", level}, {"result", std::move(result)}};
}
