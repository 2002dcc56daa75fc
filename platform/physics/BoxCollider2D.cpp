/*
 * Passes the box's offset and size to the shape sink, and reports width and height so a change to
 * either is noticed.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/physics/ShapeSink.h"

namespace engine {

void BoxCollider2D::Fields(FieldVisitor& f) {
  Collider2D::Fields(f);
  f("size", size);
}

void BoxCollider2D::BuildShapes(physics::ShapeSink& sink) const { sink.Box(offset, size); }

void BoxCollider2D::ShapeParams(std::vector<float>& out) const {
  out.push_back(size.x);
  out.push_back(size.y);
}

}  // namespace engine
