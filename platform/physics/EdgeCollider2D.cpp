/*
 * Builds an open line from the points, each moved by the offset first because Edges takes points
 * alone. ShapeParams lists them as x, y pairs in order.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/physics/ShapeSink.h"

namespace engine {

void EdgeCollider2D::Fields(FieldVisitor& f) {
  Collider2D::Fields(f);
  f("points", points);
}

void EdgeCollider2D::BuildShapes(physics::ShapeSink& sink) const {
  std::vector<Vector2> moved;
  moved.reserve(points.size());
  for (const Vector2& p : points) moved.push_back(p + offset);
  sink.Edges(moved);
}

void EdgeCollider2D::ShapeParams(std::vector<float>& out) const {
  for (const Vector2& p : points) {
    out.push_back(p.x);
    out.push_back(p.y);
  }
}

}  // namespace engine
