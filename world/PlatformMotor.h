#pragma once
// A gondola of the wheel: holds the hero as its child while he touches it.
#include "platform/engine/Component.h"
#include "world/PlatformRider.h"

class PlatformMotor final : public engine::Component {
 public:
  void OnDisable() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionStay2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;

 private:
  PlatformRider rider_{"wheel"};
};
