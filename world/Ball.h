/*
 * Sets its tilt from a sine of game time every frame, and tells rider_ when something touches or
 * leaves it.
 */
#pragma once
// A pendulum swinging between -80 and +80 degrees.
#include "platform/engine/Component.h"
#include "world/PlatformRider.h"

class Ball final : public engine::Component {
 public:
  float angle = 0.0f;

  void Update() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;

 private:
  PlatformRider rider_{"pendulum"};
};
