#pragma once
// Debug output that the game calls in many places and that ships silent: all three do nothing.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class MrRenkoDebug final : public engine::Component {
 public:
  static void Log(std::string_view text);
  static void LogError(std::string_view text);
  static void Draw(engine::Vector3 startPosition, engine::Vector3 endPosition, engine::Color c_);
};
