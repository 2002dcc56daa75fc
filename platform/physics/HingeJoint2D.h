#pragma once
// Pins the body on this object to a point it turns around: on another body, or on the world when
// it has none. Enabling the component makes the pin where the anchor is at that moment; angle
// limits are counted from the turn at that moment.
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class b2Joint;

namespace engine {

class Rigidbody2D;

struct JointAngleLimits2D {
  float min = 0.0f;  // degrees
  float max = 0.0f;
};

template <>
struct FieldCodec<JointAngleLimits2D> {
  static bool Read(const nlohmann::json& j, JointAngleLimits2D& value, LoadContext& ctx);
  static nlohmann::json Write(const JointAngleLimits2D& value, WriteContext& ctx);
};

class HingeJoint2D final : public Component {
 public:
  ~HingeJoint2D() override;

  Vector2 anchor;           // in this object's local space
  Vector2 connectedAnchor;  // in the connected body's local space (world space without one)
  Handle<Rigidbody2D> connectedBody;
  bool autoConfigureConnectedAnchor = true;
  bool useLimits = false;
  JointAngleLimits2D limits;  // read every step
  bool enableCollision = false;

  // The body's turn since the pin was made, in degrees; 0 while there is no pin.
  float jointAngle() const;
  bool IsJoined() const { return joint_ != nullptr; }

  void Fields(FieldVisitor& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static constexpr const char* kTypeName = "HingeJoint2D";

 private:
  friend class PhysicsWorld;
  b2Joint* joint_ = nullptr;
  bool registered_ = false;
  bool appliedLimits_ = false;
  JointAngleLimits2D appliedRange_;
};

}  // namespace engine
