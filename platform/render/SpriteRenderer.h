#pragma once
// A sprite by name at the object's transform. A name without a picture draws a flat placeholder
// coloured from the name and sized from, in turn: `size`, the sprite's data, the object's
// collider, one unit square, so that every object is visible. Sliced and tiled sprites fill
// `size` (sliced keeps the sprite's border, tiled repeats the picture); simple ones keep their
// picture's size.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteMesh.h"

namespace engine {

class SpriteRenderer final : public Renderer {
 public:
  std::string sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  // Placeholder size in local units; zero means "from the sprite data or the collider".
  Vector2 size;
  bool grayscale = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;

  // The drawn size in local units (before the transform's scale).
  Vector2 LocalSize() const;
  // Local rectangle of the drawn quad, pivot included.
  Rect LocalRect() const;
  Bounds bounds() const override;
  void Render(RenderContext& context) override;
  void Fields(FieldVisitor& f) override;

  // Where a placeholder without sprite data takes its size: the object's collider, when the
  // physics part answers (local units, before the transform's scale).
  using ColliderSizeQuery = std::function<std::optional<Vector2>(const GameObject&)>;
  static void SetColliderSizeQuery(ColliderSizeQuery query);
};

}  // namespace engine
