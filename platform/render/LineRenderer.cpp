/*
 * Turns a list of points into a coloured band of triangles. WorldPoints brings the points into
 * world space for both bounds and Render, so the two agree on where the line is. Render then
 * builds a separate quad for each segment and submits them in one call.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RenderContext.h"

namespace engine {

void LineRenderer::Fields(FieldVisitor& f) {
  Renderer::Fields(f);
  f("positions", positions);
  f("startWidth", startWidth);
  f("endWidth", endWidth);
  f("widthMultiplier", widthMultiplier);
  f("startColor", startColor);
  f("endColor", endColor);
  f("useWorldSpace", useWorldSpace);
  f("loop", loop);
}

// Negative counts become 0 before the cast, which would otherwise turn them into a huge unsigned
// size.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(0, count))); }

// Does not grow the list; SetPositionCount or SetPositions must make room first.
void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError(
        fmt::format("line '{}': point {} is out of range ({} points)", gameObject()->name, index, positionCount()));
    return;
  }
  positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError(
        fmt::format("line '{}': point {} is out of range ({} points)", gameObject()->name, index, positionCount()));
    return {};
  }
  return positions[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
  if (useWorldSpace) return positions;
  std::vector<Vector3> out;
  out.reserve(positions.size());
  const Matrix4x4 m = transform()->localToWorldMatrix();
  for (const Vector3& p : positions) out.push_back(m.MultiplyPoint(p));
  return out;
}

Bounds LineRenderer::bounds() const {
  std::vector<Vector3> points = WorldPoints();
  if (points.empty()) return Bounds(transform()->position(), {0, 0, 0});
  Bounds b(points.front(), {0, 0, 0});
  for (const Vector3& p : points) b.Encapsulate(p);
  // Half the larger width is added on each side, so the band's edges are covered and not just its
  // centre line. Widths 0.1 and 0.4 with multiplier 2 add 0.4 to the x and y extents.
  const float w = std::max(startWidth, endWidth) * widthMultiplier;
  b.extents += Vector3{w * 0.5f, w * 0.5f, 0.0f};
  return b;
}

void LineRenderer::Render(RenderContext& context) {
  std::vector<Vector3> points = WorldPoints();
  // With two points the closing segment would just retrace the first, so a loop needs at least
  // three.
  if (loop && points.size() > 2) points.push_back(points.front());
  if (points.size() < 2) return;
  // One quad per segment; width and colour follow the fraction of the points passed.
  std::vector<DrawVertex> vertices;
  vertices.reserve((points.size() - 1) * 6);
  // The number of segments, including the closing one; the early return above keeps it at least 1,
  // so the divisions by it are valid.
  const float last = static_cast<float>(points.size() - 1);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector3 a = points[i];
    const Vector3 b = points[i + 1];
    Vector3 d = b - a;
    // Length is measured in x and y alone. A segment with no length there has no sideways
    // direction and is skipped, yet it still uses up its share of the fraction.
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= 1e-6f) continue;
    // The unit vector to the left of the segment; each end is pushed out along it both ways by
    // half the width.
    const Vector3 n{-d.y / len, d.x / len, 0.0f};
    // The fraction counts points, not distance. With five points the second segment runs from 0.25
    // to 0.5, so widths 0.1 to 0.5 give 0.2 at its start and 0.3 at its end.
    const float ta = static_cast<float>(i) / last;
    const float tb = static_cast<float>(i + 1) / last;
    const float wa = (startWidth + (endWidth - startWidth) * ta) * widthMultiplier * 0.5f;
    const float wb = (startWidth + (endWidth - startWidth) * tb) * widthMultiplier * 0.5f;
    const Color ca = Color::Lerp(startColor, endColor, ta);
    const Color cb = Color::Lerp(startColor, endColor, tb);
    const DrawVertex a0{a + n * wa, ca, {0, 0}};
    const DrawVertex a1{a - n * wa, ca, {0, 1}};
    const DrawVertex b0{b + n * wb, cb, {1, 0}};
    const DrawVertex b1{b - n * wb, cb, {1, 1}};
    // Two triangles share the diagonal from a1 to b0.
    vertices.insert(vertices.end(), {a0, a1, b0, b0, a1, b1});
  }
  if (!vertices.empty()) context.DrawTriangles("", vertices);
}

}  // namespace engine
