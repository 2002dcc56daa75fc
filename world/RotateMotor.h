#pragma once
// A wheel that turns slowly while the camera is near and keeps its four gondolas upright.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

class RotateMotor final : public engine::Component {
 public:
  static constexpr float kStepDegrees = 0.5f;

  engine::Handle<engine::Transform> motor1, motor2, motor3, motor4;
  float speed = 0.0f;
  float z = 0.0f;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void FixedUpdate() override;

  bool checkRotTrot() const { return checkRotTrot_; }

 private:
  engine::Handle<engine::Transform> cam;
  bool checkRotTrot_ = false;
};
