#pragma once
// A named event of the SDK's event registry.
#include <string>
#include <utility>

namespace TarvexSDK::Others {

struct GameEvent {
  explicit GameEvent(std::string eventName) : EventName(std::move(eventName)) {}
  std::string EventName;
};

}  // namespace TarvexSDK::Others
