/*
 * Turns a sprite and a target rectangle into a plain triangle list, six vertices to a quad. Sliced
 * mode cuts both the rectangle and the uv square into a 3 by 3 grid, tiled mode lays whole and cut
 * copies, and whatever neither mode can handle ends as one stretched quad. Nothing is kept between
 * calls.
 */
#include "platform/render/SpriteMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// An empty rectangle adds nothing, so callers need not test for vanished borders or slivers.
void Quad(std::vector<DrawVertex>& out, Rect r, Rect uv, Color c) {
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const DrawVertex a{{r.xMin(), r.yMin(), 0}, c, {uv.xMin(), uv.yMin()}};
  const DrawVertex b{{r.xMax(), r.yMin(), 0}, c, {uv.xMax(), uv.yMin()}};
  const DrawVertex d{{r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()}};
  const DrawVertex e{{r.xMin(), r.yMax(), 0}, c, {uv.xMin(), uv.yMax()}};
  out.insert(out.end(), {a, b, d, a, d, e});
}

// Cuts [0, length] at the start and end pieces, shrinking both alike when the length is
// shorter than they are together.
void Cuts(float length, float start, float end, float (&pos)[4]) {
  // With length 10, start 8 and end 12 the factor is 0.5, giving cuts at 0, 4, 4 and 10: the
  // middle piece is empty and the ends meet.
  if (start + end > length && start + end > 0.0f) {
    const float k = length / (start + end);
    start *= k;
    end *= k;
  }
  pos[0] = 0.0f;
  pos[1] = start;
  pos[2] = length - end;
  pos[3] = length;
}

}  // namespace

std::vector<DrawVertex> SpriteMesh::Build(const SpriteInfo& sprite, Rect rect, SpriteDrawMode mode, float unitsPerPixel,
                                          Color color) {
  std::vector<DrawVertex> out;
  if (rect.width <= 0.0f || rect.height <= 0.0f) return out;
  const float pw = sprite.rect.width, ph = sprite.rect.height;
  if (mode == SpriteDrawMode::Sliced && unitsPerPixel > 0.0f) {
    // Border pixels keep their length; uv cuts come from the picture's own pixels.
    const float l = sprite.border.left, b = sprite.border.bottom, r = sprite.border.right, t = sprite.border.top;
    float xs[4], ys[4];
    float us[4] = {0, 0, 1, 1}, vs[4] = {0, 0, 1, 1};
    Cuts(rect.width, l * unitsPerPixel, r * unitsPerPixel, xs);
    Cuts(rect.height, b * unitsPerPixel, t * unitsPerPixel, ys);
    // Borders of 8 in a 24 pixel picture cut uv at 1/3 and 2/3. The lower clamp of the second cut
    // keeps the cuts in order when the borders exceed the picture.
    us[1] = pw > 0.0f ? std::clamp(l / pw, 0.0f, 1.0f) : 0.0f;
    us[2] = pw > 0.0f ? std::clamp(1.0f - r / pw, us[1], 1.0f) : 1.0f;
    vs[1] = ph > 0.0f ? std::clamp(b / ph, 0.0f, 1.0f) : 0.0f;
    vs[2] = ph > 0.0f ? std::clamp(1.0f - t / ph, vs[1], 1.0f) : 1.0f;
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        Quad(out, Rect::MinMaxRect(rect.x + xs[i], rect.y + ys[j], rect.x + xs[i + 1], rect.y + ys[j + 1]),
             Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]), color);
      }
    }
    return out;
  }
  const float tw = pw * unitsPerPixel, th = ph * unitsPerPixel;
  if (mode == SpriteDrawMode::Tiled && tw > 0.0f && th > 0.0f) {
    // The small allowance stops a rounding error, such as 3.00001 tiles, from adding a sliver of a
    // fourth.
    const float nx = std::ceil(rect.width / tw - 1e-4f), ny = std::ceil(rect.height / th - 1e-4f);
    // Compared as floats, before any cast to int, so a huge count can't overflow; too many tiles
    // fall through to the single quad.
    if (nx * ny <= static_cast<float>(kMaxTiles)) {
      for (int j = 0; j < static_cast<int>(ny); ++j) {
        for (int i = 0; i < static_cast<int>(nx); ++i) {
          // Rows hang from the top, so ground keeps its grass and a cut row is the bottom one.
          const float x0 = rect.x + static_cast<float>(i) * tw, y1 = rect.yMax() - static_cast<float>(j) * th;
          const float x1 = std::min(x0 + tw, rect.xMax()), y0 = std::max(y1 - th, rect.yMin());
          // The part of the tile's height that fits. At 0.25, uv runs from 0.75 to 1, so a cut row
          // shows the top of the picture.
          const float v = (y1 - y0) / th;
          Quad(out, Rect::MinMaxRect(x0, y0, x1, y1), Rect(0, 1.0f - v, (x1 - x0) / tw, v), color);
        }
      }
      return out;
    }
  }
  Quad(out, rect, Rect(0, 0, 1, 1), color);
  return out;
}

}  // namespace engine
