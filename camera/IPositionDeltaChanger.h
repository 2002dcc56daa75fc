#pragma once
// Plugs into the follow camera's step: rewrites the move after smoothing.
#include "platform/engine/Math.h"

class IPositionDeltaChanger {
 public:
  virtual ~IPositionDeltaChanger() = default;
  virtual engine::Vector3 AdjustDelta(float deltaTime, engine::Vector3 originalDelta) = 0;
};
