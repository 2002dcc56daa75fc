#pragma once
// Marks the cloud decorations of the sky; they keep still on their own.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class Clouds final : public engine::Component {
 public:
  engine::Vector3 vCurPos;
  float speed = 0.0f;

  void Start() override {}
};
