/*
 * Reads and writes the angle limits as JSON, and hands the hinge to the physics world on enable
 * and back on disable or destroy. The angle is read from the live Box2D joint.
 */
#include "platform/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

bool FieldCodec<JointAngleLimits2D>::Read(const nlohmann::json& j, JointAngleLimits2D& value, LoadContext& ctx) {
  if (!j.is_object()) return fielddetail::TypeError(ctx, "{\"min\": degrees, \"max\": degrees}", j);
  // Keys are read into a copy, so a bad key or number leaves the caller's limits untouched. Keys
  // left out keep their present value: {"max": 45} read over -10 to 20 gives -10 to 45.
  JointAngleLimits2D read = value;
  for (const auto& [key, v] : j.items()) {
    float* target = key == "min" ? &read.min : (key == "max" ? &read.max : nullptr);
    if (!target) {
      ctx.Error("JointAngleLimits2D: unknown field '" + key + "'");
      return false;
    }
    if (!v.is_number() || !std::isfinite(v.get<double>())) return fielddetail::TypeError(ctx, "a number", v);
    *target = static_cast<float>(v.get<double>());
  }
  value = read;
  return true;
}

nlohmann::json FieldCodec<JointAngleLimits2D>::Write(const JointAngleLimits2D& value, WriteContext&) {
  return {{"min", fielddetail::FloatJson(value.min)}, {"max", fielddetail::FloatJson(value.max)}};
}

HingeJoint2D::~HingeJoint2D() = default;

void HingeJoint2D::Fields(FieldVisitor& f) {
  f("anchor", anchor);
  f("connectedAnchor", connectedAnchor);
  f("connectedBody", connectedBody);
  f("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
  f("useLimits", useLimits);
  f("limits", limits);
  f("enableCollision", enableCollision);
}

float HingeJoint2D::jointAngle() const {
  if (!joint_) return 0.0f;
  // The cast holds only while joint_ is a revolute joint. Box2D gives radians, so a quarter turn
  // of about 1.571 comes out as 90.
  return static_cast<const b2RevoluteJoint*>(joint_)->GetJointAngle() * Mathf::Rad2Deg;
}

void HingeJoint2D::OnEnable() { PhysicsWorld::Get().AddJoint(this); }

void HingeJoint2D::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveJoint(this);
}

void HingeJoint2D::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveJoint(this);
}

}  // namespace engine
