#pragma once
// A platform held by a hinge that swings down when the hero lands on it from above.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class BoxCollider2D;
class HingeJoint2D;
class Rigidbody2D;
}  // namespace engine

class Collapsed final : public engine::Component {
 public:
  static constexpr float kDampedDrag = 10.0f;

  void Start() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

 private:
  void Damp();

  engine::Handle<engine::Rigidbody2D> rb;
  engine::Handle<engine::HingeJoint2D> hinge;
  engine::Handle<engine::BoxCollider2D> box;
};
