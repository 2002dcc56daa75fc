/*
 * Puts the component on the physics world's list of forces when enabled and takes it off when
 * disabled or destroyed. Without a world, removal does nothing.
 */
#include "platform/physics/ConstantForce2D.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

void ConstantForce2D::Fields(FieldVisitor& f) {
  f("force", force);
  f("relativeForce", relativeForce);
  f("torque", torque);
}

void ConstantForce2D::OnEnable() { PhysicsWorld::Get().AddForce(this); }

void ConstantForce2D::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveForce(this);
}

void ConstantForce2D::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveForce(this);
}

}  // namespace engine
