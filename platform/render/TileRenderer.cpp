/*
 * Draws a list of tiles, each set by its centre in the object's local space, and gives the world
 * box built from their cells.
 */
#include "platform/render/TileRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/render/RenderContext.h"

namespace engine {

Bounds TileRenderer::bounds() const {
  const Matrix4x4 m = transform()->localToWorldMatrix();
  if (tiles.empty()) return Bounds(m.MultiplyPoint(Vector3::zero()), Vector3::zero());
  // Starts at a real tile, so a layer far from the object's origin doesn't stretch its box back to
  // it.
  Bounds b(m.MultiplyPoint({tiles[0].center.x, tiles[0].center.y, 0}), Vector3::zero());
  for (const Tile& t : tiles) {
    b.Encapsulate(m.MultiplyPoint({t.center.x - 0.5f, t.center.y - 0.5f, 0}));
    b.Encapsulate(m.MultiplyPoint({t.center.x + 0.5f, t.center.y + 0.5f, 0}));
  }
  return b;
}

void TileRenderer::Render(RenderContext& context) {
  const Matrix4x4 m = transform()->localToWorldMatrix();
  for (const Tile& t : tiles) {
    const Matrix4x4 at = m * Matrix4x4::TRS({t.center.x, t.center.y, 0}, Quaternion::identity(), Vector3::one());
    context.DrawSprite(t.sprite, at, color);
  }
}

}  // namespace engine
