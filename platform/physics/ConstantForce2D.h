#pragma once
// A lasting push on the dynamic body of this object, applied at every physics step.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {

class ConstantForce2D final : public Component {
 public:
  Vector2 force;          // in world space
  Vector2 relativeForce;  // turned with the body
  float torque = 0.0f;

  void Fields(FieldVisitor& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static constexpr const char* kTypeName = "ConstantForce2D";

 private:
  friend class PhysicsWorld;
  bool registered_ = false;
};

}  // namespace engine
