#pragma once
// A seesaw: tilts toward the side the hero stands on and gives him a firm grip while he is on it.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "world/PlatformRider.h"

class MotorNormal final : public engine::Component {
 public:
  static constexpr float kTilt = 30.0f;

  bool isStay = false;
  bool isMotor = false;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void Wear(bool stay);
  PlatformRider rider_{"seesaw"};
};
