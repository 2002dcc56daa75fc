#pragma once
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  Tracked<float, Collider2D> radius{this, 0.5f};  // scaled by the larger of the object's x and y scale

  void Fields(FieldVisitor& f) override;
  static constexpr const char* kTypeName = "CircleCollider2D";

 protected:
  void BuildShapes(physics::ShapeSink& sink) const override;
  void ShapeParams(std::vector<float>& out) const override;
};

}  // namespace engine
