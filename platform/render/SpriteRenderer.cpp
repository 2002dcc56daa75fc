/*
 * Works out how big a named sprite is and where it lies around the object's origin, then draws it.
 * LocalSize picks the size, LocalRect places it by the pivot, and bounds and the sliced or tiled
 * path of Render build on that rectangle. The sprite is looked up by name on each call, so changes
 * to the catalog take effect at once.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/PhysicsView.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"

namespace engine {

template <>
struct EnumNames<SpriteDrawMode> {
  // Built on the first call and then shared by reference.
  static const std::vector<std::pair<std::string_view, SpriteDrawMode>>& Table() {
    static const std::vector<std::pair<std::string_view, SpriteDrawMode>> t{
        {"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}, {"Tiled", SpriteDrawMode::Tiled}};
    return t;
  }
};

namespace {
SpriteRenderer::ColliderSizeQuery& ColliderQuery() {
  // Set from the start, so a placeholder takes its collider's size before any drawing begins.
  static SpriteRenderer::ColliderSizeQuery query = ColliderSizeOf;
  return query;
}
}  // namespace

// An empty function turns the collider lookup off, since LocalSize tests it before calling.
void SpriteRenderer::SetColliderSizeQuery(ColliderSizeQuery query) { ColliderQuery() = std::move(query); }

// A simple sprite with a picture ignores the size field. A size counts only when both sides are
// positive; otherwise the search moves on to the next source.
Vector2 SpriteRenderer::LocalSize() const {
  if (auto info = Sprites::Find(sprite)) {
    if (info->HasPicture() && drawMode != SpriteDrawMode::Simple && size.x > 0.0f && size.y > 0.0f) return size;
    if (info->HasPicture()) return info->size();
    if (size.x > 0.0f && size.y > 0.0f) return size;
    Vector2 s = info->size();
    if (s.x > 0.0f && s.y > 0.0f) return s;
  } else if (size.x > 0.0f && size.y > 0.0f) {
    return size;
  }
  if (ColliderQuery() && gameObject()) {
    if (std::optional<Vector2> s = ColliderQuery()(*gameObject()); s && s->x > 0.0f && s->y > 0.0f) return *s;
  }
  return {1.0f, 1.0f};
}

Rect SpriteRenderer::LocalRect() const {
  const Vector2 s = LocalSize();
  Vector2 pivot{0.5f, 0.5f};
  if (auto info = Sprites::Find(sprite); info && info->HasPicture()) pivot = info->pivot;
  // The pivot is mirrored with the picture: 0.25 becomes 0.75, so at width 2 the rectangle starts
  // at -1.5 instead of -0.5 and the sprite turns about the same point.
  if (flipX) pivot.x = 1.0f - pivot.x;
  if (flipY) pivot.y = 1.0f - pivot.y;
  return Rect(-pivot.x * s.x, -pivot.y * s.y, s.x, s.y);
}

Bounds SpriteRenderer::bounds() const {
  const Rect r = LocalRect();
  const Matrix4x4 m = transform()->localToWorldMatrix();
  const Vector3 p0 = m.MultiplyPoint(Vector3(r.xMin(), r.yMin(), 0));
  // Starts at a real corner, not the origin, which might lie outside the sprite. All four corners
  // are needed because under rotation any of them can be the outermost.
  Bounds b(p0, Vector3::zero());
  b.Encapsulate(m.MultiplyPoint(Vector3(r.xMax(), r.yMin(), 0)));
  b.Encapsulate(m.MultiplyPoint(Vector3(r.xMin(), r.yMax(), 0)));
  b.Encapsulate(m.MultiplyPoint(Vector3(r.xMax(), r.yMax(), 0)));
  return b;
}

void SpriteRenderer::Render(RenderContext& context) {
  if (drawMode != SpriteDrawMode::Simple && size.x > 0.0f && size.y > 0.0f) {
    // The pixelsPerUnit test guards the division below. Missing sprites and placeholders go on to
    // DrawSprite.
    if (auto info = Sprites::Find(sprite); info && info->HasPicture() && info->pixelsPerUnit > 0.0f) {
      const Rect r = LocalRect();
      std::vector<DrawVertex> v = SpriteMesh::Build(*info, r, drawMode, 1.0f / info->pixelsPerUnit, color);
      const Matrix4x4 m = transform()->localToWorldMatrix();
      for (DrawVertex& d : v) {
        // Only uv is mirrored here; LocalRect has already moved the rectangle for the flip.
        if (flipX) d.uv.x = 1.0f - d.uv.x;
        if (flipY) d.uv.y = 1.0f - d.uv.y;
        d.position = m.MultiplyPoint(d.position);
      }
      context.DrawTriangles(sprite, v, grayscale);
      return;
    }
  }
  context.DrawSprite(sprite, transform()->localToWorldMatrix(), color, flipX, flipY, LocalSize(), grayscale);
}

// The strings are the names the visitor is given for the members; the base class adds its own
// fields last.
void SpriteRenderer::Fields(FieldVisitor& f) {
  f("sprite", sprite);
  f("color", color);
  f("flipX", flipX);
  f("flipY", flipY);
  f("size", size);
  f("grayscale", grayscale);
  f("drawMode", drawMode);
  Renderer::Fields(f);
}

}  // namespace engine
