/*
 * Draws one picture repeatedly across the main camera's view. Render works out where the strip's
 * copies sit from the camera's position, asks CopiesCovering for the left edges that reach into
 * view, and draws the stacked rows at each edge. The object's own transform supplies just the
 * depth once a camera and picture are found.
 */
#include "platform/render/Backdrop.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"

namespace engine {

std::vector<float> Backdrop::CopiesCovering(float origin, float width, float left, float right) {
  std::vector<float> out;
  // Written as negated comparisons so that NaN also fails; the ratio limit caps the list at about
  // a thousand copies.
  if (!(width > 0.0f) || !(right >= left) || !std::isfinite(origin) || (right - left) / width > 1000.0f) return out;
  // Origin 0.5, width 4 and view -3 to 5 give floor(-0.875) = -1, so copies start at -3.5, 0.5 and
  // 4.5.
  for (float x = origin + std::floor((left - origin) / width) * width; x < right; x += width) out.push_back(x);
  return out;
}

void Backdrop::Render(RenderContext& context) {
  const Camera* camera = Camera::main();
  auto info = Sprites::Find(sprite);
  if (!camera || !info || !info->HasPicture()) {
    if (!info || !info->HasPicture()) context.DrawSprite(sprite, transform()->localToWorldMatrix(), color);
    return;
  }
  const Vector3 c = camera->transform()->position();
  const float halfWidth = camera->orthographicSize * camera->aspect();
  const Vector2 size = info->size();
  const float y = c.y + offset.y;
  const int stacked = std::clamp(rows, 1, 64);
  for (float x : CopiesCovering(c.x * parallax + offset.x, size.x, c.x - halfWidth, c.x + halfWidth)) {
    for (int row = 0; row < stacked; ++row) {
      const float bottom = y + static_cast<float>(row) * size.y;
      // The matrix places the pivot, so the pivot's share of the size is added to put the
      // picture's left and bottom edges on x and bottom.
      const Matrix4x4 m =
          Matrix4x4::TRS({x + info->pivot.x * size.x, bottom + info->pivot.y * size.y, transform()->position().z},
                         Quaternion::identity(), Vector3::one());
      context.DrawSprite(sprite, m, color);
    }
  }
}

void Backdrop::Fields(FieldVisitor& f) {
  f("sprite", sprite);
  f("parallax", parallax);
  f("offset", offset);
  f("rows", rows);
  f("color", color);
  Renderer::Fields(f);
}

}  // namespace engine
