#pragma once
// What a contact callback is told. Seen from the receiving side: `collider()` is the other
// collider, `otherCollider()` the receiver's own, and contact normals point from the other
// collider towards the receiver (up for a body landing on the ground).
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;
  float separation = 0.0f;  // negative while the shapes overlap
  float normalImpulse = 0.0f;
  float tangentImpulse = 0.0f;
  Vector2 relativeVelocity;
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // the receiver's own
  Rigidbody2D* rigidbody = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
};

class Collision2D final {
 public:
  Collider2D* collider() const { return collider_; }
  Collider2D* otherCollider() const { return otherCollider_; }
  Rigidbody2D* rigidbody() const { return rigidbody_; }
  Rigidbody2D* otherRigidbody() const { return otherRigidbody_; }
  // The other collider's own object, also when its body sits on a parent.
  GameObject* gameObject() const;
  Transform* transform() const;
  // The other body's velocity minus the receiver's.
  Vector2 relativeVelocity() const { return relativeVelocity_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  // A default point (and an error) when out of range.
  ContactPoint2D GetContact(int index) const;
  const std::vector<ContactPoint2D>& contacts() const { return contacts_; }

 private:
  friend class PhysicsWorld;
  Collider2D* collider_ = nullptr;
  Collider2D* otherCollider_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  Rigidbody2D* otherRigidbody_ = nullptr;
  Vector2 relativeVelocity_;
  std::vector<ContactPoint2D> contacts_;  // empty on exit
};

}  // namespace engine
