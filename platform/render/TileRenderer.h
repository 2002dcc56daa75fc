#pragma once
// Many one-cell sprites under one object, as a map's tile layer shows them: each tile is a sprite
// by name centred on a point of the object's local space, drawn with its own size and pivot.
// One renderer for a whole layer keeps the frame's list of renderers short.
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

class TileRenderer final : public Renderer {
 public:
  struct Tile {
    Vector2 center;  // local units
    std::string sprite;
  };
  std::vector<Tile> tiles;
  Color color = Color::white();

  Bounds bounds() const override;
  void Render(RenderContext& context) override;
};

}  // namespace engine
