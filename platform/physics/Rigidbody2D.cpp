/*
 * Turns calls on a body component into stored requests and velocity changes, and answers pose and
 * sleep queries from the Box2D body when there is one. Enabling registers the component with the
 * engine's PhysicsWorld; disabling or destroying it takes it out. Continuous forces add up in
 * physics_, impulses change the velocity fields at once, and a later move target replaces an
 * earlier one.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsState.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeSink.h"

namespace engine {

const std::vector<std::pair<std::string_view, RigidbodyType2D>>& EnumNames<RigidbodyType2D>::Table() {
  static const std::vector<std::pair<std::string_view, RigidbodyType2D>> table{
      {"Dynamic", RigidbodyType2D::Dynamic},
      {"Kinematic", RigidbodyType2D::Kinematic},
      {"Static", RigidbodyType2D::Static}};
  return table;
}

const std::vector<std::pair<std::string_view, RigidbodyConstraints2D>>& EnumNames<RigidbodyConstraints2D>::Table() {
  static const std::vector<std::pair<std::string_view, RigidbodyConstraints2D>> table{
      {"None", RigidbodyConstraints2D::None},
      {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
      {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
      {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
      {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
      {"FreezeAll", RigidbodyConstraints2D::FreezeAll}};
  return table;
}

Rigidbody2D::Rigidbody2D() : physics_(std::make_unique<physics::BodyState>()) {}

// The unique_ptr needs the complete BodyState to delete it, so the destructor is defined where
// that type is known.
Rigidbody2D::~Rigidbody2D() = default;

// The velocities are not visited here, so a visitor sees only the settings.
void Rigidbody2D::Fields(FieldVisitor& f) {
  f("bodyType", bodyType);
  f("mass", mass);
  f("drag", drag);
  f("angularDrag", angularDrag);
  f("gravityScale", gravityScale);
  f("constraints", constraints);
  f("sharedMaterial", sharedMaterial);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().AddBody(this); }

void Rigidbody2D::OnDisable() {
  // Find, unlike Get, does not make a world just to leave it.
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveBody(this);
}

void Rigidbody2D::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveBody(this);
}

Vector2 Rigidbody2D::position() const {
  // A transform moved since the last step does not show here until the next step places the body.
  if (physics_->body) return physics::FromB2(physics_->body->GetPosition());
  const Vector3 p = transform()->position();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  if (physics_->body) return physics_->body->GetAngle() * Mathf::Rad2Deg;
  const Transform* t = transform();
  // Both paths start from radians, while callers get degrees.
  return physics::PoseOf(t, physics::WorldAffine(t)).angle * Mathf::Rad2Deg;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!physics::IsFinite(force)) {
    Debug::LogError("a force ({}, {}) on '{}' is not finite", force.x, force.y, name);
    return;
  }
  if (bodyType != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    // An impulse of 6 on mass 2 adds 3 to the velocity; a mass of zero or less counts as 0.0001,
    // which avoids dividing by zero.
    const float m = mass > 0.0f ? mass : 0.0001f;
    velocity += force / m;
  } else {
    physics_->pendingForce += force;
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!std::isfinite(torque) || bodyType != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    // Without a body the inertia reads 0 and the impulse is dropped. Torque 2 on inertia 4 adds
    // 0.5 rad/s, stored as about 28.6 degrees per second.
    const float inertia = physics_->body ? physics_->body->GetInertia() : 0.0f;
    if (inertia > 0.0f) angularVelocity += torque / inertia * Mathf::Rad2Deg;
  } else {
    physics_->pendingTorque += torque;
  }
}

void Rigidbody2D::MovePosition(Vector2 target) {
  if (!physics::IsFinite(target)) {
    Debug::LogError("'{}' can't move to a place that is not finite", name);
    return;
  }
  // The flag marks a request, since (0, 0) is itself a valid target.
  physics_->hasMovePosition = true;
  physics_->movePosition = target;
}

void Rigidbody2D::MoveRotation(float angleDegrees) {
  if (!std::isfinite(angleDegrees)) return;
  physics_->hasMoveRotation = true;
  physics_->moveRotation = angleDegrees;
}

bool Rigidbody2D::IsAwake() const { return physics_->body && physics_->body->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (physics_->body) physics_->body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
  if (physics_->body) physics_->body->SetAwake(false);
}

}  // namespace engine
