#pragma once
// Quads that draw a sprite over a rectangle bigger or smaller than its picture: sliced (corners
// kept, edges and middle stretched) or tiled (the picture repeated from the top left, cut at
// the right and bottom edges). Vertices are in the rectangle's own units; uv runs over the
// sprite's picture.
#include <vector>

#include "platform/render/Rect.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

struct SpriteMesh final {
  // `unitsPerPixel`: how long one picture pixel is in the rectangle's units.
  static std::vector<DrawVertex> Build(const SpriteInfo& sprite, Rect rect, SpriteDrawMode mode, float unitsPerPixel,
                                       Color color);
  // Tiles beyond this many are drawn as one stretched quad, so a huge rectangle stays cheap.
  static constexpr int kMaxTiles = 4096;
};

}  // namespace engine
