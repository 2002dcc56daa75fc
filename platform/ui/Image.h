#pragma once
// An interface picture: a sprite by name (placeholder when missing), tinted by its colour, drawn
// whole, sliced (its border kept), tiled, or filled part way (horizontal, vertical or radial), in
// colour or grey scale.
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace engine {

class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
  enum class Origin { First = 0, Second = 1, Third = 2, Fourth = 3 };

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  // Always within 0..1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // The sprite's own size in canvas units (100 pixels per unit sprites at one pixel each).
  void SetNativeSize();
  bool HasSprite() const;

  // The drawn part as a polygon in local units (corners in order); the whole rectangle unless filled.
  std::vector<Vector2> FilledPolygon() const;

  void Draw(RenderContext& context, Color drawColor) override;
  void Fields(FieldVisitor& f) override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
