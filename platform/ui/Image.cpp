/*
 * Builds the shape of an interface picture and sends it to the renderer as triangles.
 * FilledPolygon fits the rectangle to the sprite's proportions and cuts it to the fill amount, in
 * the element's local units; Draw adds colour, texture coordinates and world positions to that
 * outline. Sliced and tiled sprites with a picture take another path, through SpriteMesh over the
 * full rectangle. The fill amount is kept within 0 to 1 by SetFillAmount, which loading from data
 * also goes through.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMesh.h"
#include "platform/ui/RectTransform.h"

namespace engine {

template <>
struct EnumNames<Image::Type> {
  static const std::vector<std::pair<std::string_view, Image::Type>>& Table() {
    static const std::vector<std::pair<std::string_view, Image::Type>> t{
        {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Tiled", Image::Type::Tiled},
        {"Filled", Image::Type::Filled}};
    return t;
  }
};

template <>
struct EnumNames<Image::FillMethod> {
  static const std::vector<std::pair<std::string_view, Image::FillMethod>>& Table() {
    static const std::vector<std::pair<std::string_view, Image::FillMethod>> t{
        {"Horizontal", Image::FillMethod::Horizontal}, {"Vertical", Image::FillMethod::Vertical},
        {"Radial90", Image::FillMethod::Radial90},     {"Radial180", Image::FillMethod::Radial180},
        {"Radial360", Image::FillMethod::Radial360}};
    return t;
  }
};

namespace {

// Where a ray from `c` along angle `a` (radians) leaves the rectangle.
Vector2 RayToEdge(const Rect& r, Vector2 c, float a) {
  const float dx = std::cos(a), dy = std::sin(a);
  float t = 1e30f;
  // Directions within a millionth of zero are skipped. A ray running along a side from a corner
  // has a tiny rounding error in the other direction, and testing that side would give a distance
  // of 0 and shrink the ray to its start.
  if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
  if (t > 1e29f || t < 0.0f) t = 0.0f;
  return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

// NaN and infinities become 0, so a filled image shows nothing instead of carrying an undefined
// value into its outline.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? Mathf::Clamp01(amount) : 0.0f; }

bool Image::HasSprite() const { return Sprites::Exists(sprite); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  auto info = Sprites::Find(sprite);
  if (!rt || !info || !info->HasPicture()) return;
  // With the anchors together, the size delta is the element's whole size instead of an addition
  // to the span between the anchors.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = {info->rect.width, info->rect.height};
}

std::vector<Vector2> Image::FilledPolygon() const {
  const RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect();
  if (preserveAspect) {
    if (auto info = Sprites::Find(sprite); info && info->rect.height > 0 && r.height > 0) {
      const float spriteAspect = info->rect.width / info->rect.height;
      // The direction with room to spare is shrunk about the middle. A square sprite in a 200 by
      // 100 rectangle gives w = 100 and leaves 50 free on the left and on the right.
      if (r.width / r.height > spriteAspect) {
        const float w = r.height * spriteAspect;
        r = Rect(r.center().x - w * 0.5f, r.y, w, r.height);
      } else {
        const float h = r.width / spriteAspect;
        r = Rect(r.x, r.center().y - h * 0.5f, r.width, h);
      }
    }
  }
  const std::vector<Vector2> whole{{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
  if (type != Type::Filled) return whole;
  const float f = fillAmount_;
  if (f <= 0.0f) return {};
  if (f >= 1.0f) return whole;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      const float w = r.width * f;
      const float x0 = fillOrigin == 1 ? r.xMax() - w : r.xMin();
      return {{x0, r.yMin()}, {x0 + w, r.yMin()}, {x0 + w, r.yMax()}, {x0, r.yMax()}};
    }
    case FillMethod::Vertical: {
      const float h = r.height * f;
      const float y0 = fillOrigin == 1 ? r.yMax() - h : r.yMin();
      return {{r.xMin(), y0}, {r.xMax(), y0}, {r.xMax(), y0 + h}, {r.xMin(), y0 + h}};
    }
    case FillMethod::Radial90:
    case FillMethod::Radial180:
    case FillMethod::Radial360:
      break;
  }
  // Radial fills sweep from a start direction about a centre: the middle (360), an edge's
  // middle (180) or a corner (90).
  Vector2 c = r.center();
  float start = 0.0f;
  float sweep = 2.0f * Mathf::PI;
  const int o = std::clamp(fillOrigin, 0, 3);
  if (fillMethod == FillMethod::Radial360) {
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    start = kStart[o] * Mathf::Deg2Rad;
  } else if (fillMethod == FillMethod::Radial180) {
    sweep = Mathf::PI;
    static constexpr float kEdgeX[4] = {0.5f, 0.0f, 0.5f, 1.0f};  // bottom, left, top, right
    static constexpr float kEdgeY[4] = {0.0f, 0.5f, 1.0f, 0.5f};
    // Angles count counter-clockwise from the right, in degrees. For the bottom edge, a clockwise
    // fill starts at 180, pointing left along the edge, passes straight up and ends at 0, pointing
    // right.
    static constexpr float kStartClockwise[4] = {180.0f, 90.0f, 0.0f, 270.0f};
    c = {r.x + r.width * kEdgeX[o], r.y + r.height * kEdgeY[o]};
    start = kStartClockwise[o] * Mathf::Deg2Rad;
  } else {
    sweep = 0.5f * Mathf::PI;
    static constexpr float kCornerX[4] = {0.0f, 0.0f, 1.0f, 1.0f};  // bottom left, top left, top right, bottom right
    static constexpr float kCornerY[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    static constexpr float kStartClockwise[4] = {90.0f, 0.0f, 270.0f, 180.0f};
    c = {r.x + r.width * kCornerX[o], r.y + r.height * kCornerY[o]};
    start = kStartClockwise[o] * Mathf::Deg2Rad;
  }
  const float dir = fillClockwise ? -1.0f : 1.0f;
  if (fillMethod != FillMethod::Radial360 && !fillClockwise) {
    // Counter-clockwise fills of a part circle grow from the other end of the same sweep.
    start -= sweep;
  }
  // A full-circle fill from the bottom, clockwise, at 0.25 gives an end of 90 degrees. On a square
  // the bottom left corner lies 45 degrees into the sweep, so the outline is centre, bottom
  // middle, bottom left corner, left middle.
  const float end = sweep * f;
  // The sweep's own ends, plus every corner of the rectangle it passes, so the outline is exact.
  std::vector<float> at{0.0f, end};
  for (const Vector2 corner : whole) {
    const Vector2 d = corner - c;
    // In a corner fill the centre is itself one of the corners and has no angle.
    if (d.sqrMagnitude() < 1e-8f) continue;
    float a = std::atan2(d.y, d.x) - start;  // from the start, in the sweep's direction
    a *= dir;
    a = std::fmod(a, 2.0f * Mathf::PI);
    if (a < 0.0f) a += 2.0f * Mathf::PI;
    // The margin keeps out a corner that coincides with an end of the sweep, which is already in
    // the list.
    if (a > 1e-5f && a < end - 1e-5f) at.push_back(a);
  }
  std::sort(at.begin(), at.end());
  std::vector<Vector2> poly{c};
  for (float a : at) poly.push_back(RayToEdge(r, c, start + dir * a));
  return poly;
}

void Image::Draw(RenderContext& context, Color drawColor) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const std::vector<Vector2> poly = FilledPolygon();
  if (poly.size() < 3) return;
  const Rect r = rt->rect();
  const Matrix4x4 m = transform()->localToWorldMatrix();
  auto info = Sprites::Find(sprite);
  Color c = drawColor;
  // No sprite: a plain panel of its colour; a name without a picture: its placeholder colour.
  const bool textured = info && info->HasPicture();
  if (!sprite.empty() && !textured) {
    const Color p = Sprites::PlaceholderColor(sprite);
    c = {c.r * p.r, c.g * p.g, c.b * p.b, c.a};
  }
  // The luminance is worked out here for flat colours, as there is no picture to take it from:
  // pure red becomes 0.299 in all three channels.
  if (material.grayscale() && !textured) {
    const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    c = {l, l, l, c.a};
  }
  // With a picture, these two types cover the full rectangle, so preserveAspect has no effect on
  // them. A sprite at 50 pixels per unit passes a factor of 2. Without a picture they fall through
  // to the flat outline below.
  if (textured && (type == Type::Sliced || type == Type::Tiled) && info->pixelsPerUnit > 0.0f) {
    // Canvas units count 100 to a sprite unit, as a sprite's own size reads on a canvas.
    std::vector<DrawVertex> v = SpriteMesh::Build(*info, r, type == Type::Sliced ? SpriteDrawMode::Sliced : SpriteDrawMode::Tiled,
                                                  100.0f / info->pixelsPerUnit, c);
    for (DrawVertex& d : v) d.position = m.MultiplyPoint(d.position);
    context.DrawTriangles(sprite, v, material.grayscale());
    return;
  }
  // uv over the whole (aspect-kept) picture area.
  Rect area = r;
  // Must match the fitting in FilledPolygon. As the coordinates refer to the whole area and not to
  // the filled part, a half fill from the left runs from 0 to 0.5 across and crops the picture
  // instead of squeezing it.
  if (preserveAspect && info && info->rect.height > 0 && r.height > 0) {
    const float aspect = info->rect.width / info->rect.height;
    if (r.width / r.height > aspect) {
      area = Rect(r.center().x - r.height * aspect * 0.5f, r.y, r.height * aspect, r.height);
    } else {
      area = Rect(r.x, r.center().y - r.width / aspect * 0.5f, r.width, r.width / aspect);
    }
  }
  std::vector<DrawVertex> v;
  v.reserve((poly.size() - 2) * 3);
  auto vert = [&](Vector2 p) {
    const Vector2 uv{area.width > 0 ? (p.x - area.x) / area.width : 0.0f, area.height > 0 ? (p.y - area.y) / area.height : 0.0f};
    return DrawVertex{m.MultiplyPoint({p.x, p.y, 0}), c, uv};
  };
  // A fan from the first point: the centre for radial fills, a corner otherwise. The rim points
  // follow each other in angle around the centre, so sweeps over half a turn, which are not
  // convex, also come out right. Four corners give two triangles.
  for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
    v.push_back(vert(poly[0]));
    v.push_back(vert(poly[i]));
    v.push_back(vert(poly[i + 1]));
  }
  context.DrawTriangles(textured ? std::string_view(sprite) : std::string_view(), v, material.grayscale());
}

void Image::Fields(FieldVisitor& f) {
  f("sprite", sprite);
  f("imageType", type);  // "type" names the component in data
  f("fillMethod", fillMethod);
  f("fillOrigin", fillOrigin);
  f("fillClockwise", fillClockwise);
  f("preserveAspect", preserveAspect);
  f("fillAmount", fillAmount_);
  // Data may hold a value outside the range; 1.5 becomes 1.
  if (f.reading()) SetFillAmount(fillAmount_);
  Graphic::Fields(f);
}

}  // namespace engine
