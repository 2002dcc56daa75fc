#pragma once
// A strip behind a level that repeats sideways across the main camera's view and moves slower
// than the world: parallax 0 moves with the world, 1 stays on the screen (as if far away). Its
// height follows the camera at `offset` from the view's centre (the strip's bottom edge).
// Sorted with the world's renderers: give it an order below theirs.
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

class Backdrop final : public Renderer {
 public:
  std::string sprite;
  float parallax = 0.5f;
  Vector2 offset;
  int rows = 1;  // copies stacked upwards, for walls that fill the view
  Color color = Color::white();

  // Left edges of the copies that cover [left, right] for a strip of `width` whose copies sit at
  // `origin` + k * width.
  static std::vector<float> CopiesCovering(float origin, float width, float left, float right);

  void Render(RenderContext& context) override;
  void Fields(FieldVisitor& f) override;
};

}  // namespace engine
