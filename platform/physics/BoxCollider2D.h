/*
 * A collider whose one field of its own is a tracked size, 1 by 1 until set, which reports writes
 * to the base class.
 */
#pragma once
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  Tracked<Vector2, Collider2D> size{this, {1.0f, 1.0f}};

  void Fields(FieldVisitor& f) override;
  static constexpr const char* kTypeName = "BoxCollider2D";

 protected:
  void BuildShapes(physics::ShapeSink& sink) const override;
  void ShapeParams(std::vector<float>& out) const override;
};

}  // namespace engine
