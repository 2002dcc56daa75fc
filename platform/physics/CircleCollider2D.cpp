/*
 * Passes a circle at the inherited offset to the shape sink, and reports the radius as its only
 * number of its own.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/physics/ShapeSink.h"

namespace engine {

void CircleCollider2D::Fields(FieldVisitor& f) {
  Collider2D::Fields(f);
  f("radius", radius);
}

void CircleCollider2D::BuildShapes(physics::ShapeSink& sink) const { sink.Circle(offset, radius); }

void CircleCollider2D::ShapeParams(std::vector<float>& out) const { out.push_back(radius); }

}  // namespace engine
