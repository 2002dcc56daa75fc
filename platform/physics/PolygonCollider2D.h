#pragma once
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/Collider2D.h"

namespace engine {

// One closed outline, convex or not (a concave one is split into triangles).
class PolygonCollider2D final : public Collider2D {
 public:
  Tracked<std::vector<Vector2>, Collider2D> points{this, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};

  void Fields(FieldVisitor& f) override;
  static constexpr const char* kTypeName = "PolygonCollider2D";

 protected:
  void BuildShapes(physics::ShapeSink& sink) const override;
  void ShapeParams(std::vector<float>& out) const override;
};

}  // namespace engine
