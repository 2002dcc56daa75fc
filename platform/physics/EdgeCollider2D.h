#pragma once
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/Collider2D.h"

namespace engine {

// An open line of segments that collides on both sides; it has no inside.
class EdgeCollider2D final : public Collider2D {
 public:
  Tracked<std::vector<Vector2>, Collider2D> points{this, {{-0.5f, 0.0f}, {0.5f, 0.0f}}};

  void Fields(FieldVisitor& f) override;
  static constexpr const char* kTypeName = "EdgeCollider2D";

 protected:
  void BuildShapes(physics::ShapeSink& sink) const override;
  void ShapeParams(std::vector<float>& out) const override;
  bool ContainsWorldPoint(Vector2) const override { return false; }
};

}  // namespace engine
