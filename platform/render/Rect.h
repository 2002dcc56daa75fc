/*
 * Holds two small value types for axis-aligned areas: Rect keeps a corner and a size in 2D, Bounds
 * a centre and half size in 3D. Neither checks the sizes it is given. Their edge rules differ: a
 * point on the maximum side is outside a Rect but inside a Bounds.
 */
#pragma once
// An axis-aligned rectangle: position of the minimum corner and size, y up.
#include <algorithm>

#include "platform/engine/Math.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  // Takes two corners instead of a size: (1, 2, 4, 6) gives width 3 and height 4. The corners are
  // not reordered, so swapped ones give a negative size, and such a Rect contains no point.
  static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 position() const { return {x, y}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included on the minimum side, excluded on the maximum side.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // The comparisons are strict, so rectangles that only share an edge do not overlap: x 0..1
  // beside x 1..2 gives false.
  bool Overlaps(const Rect& o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }
  // The size is held at zero or more, so rectangles that miss each other give an empty result, not
  // a negative one: x 0..2 with x 5..6 gives x 5, width 0.
  Rect Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  // Equality is within a tolerance, so it does not suit exact keys: a may equal b and b equal c
  // while a differs from c.
  friend bool operator==(const Rect& a, const Rect& b) {
    return Mathf::Approximately(a.x, b.x) && Mathf::Approximately(a.y, b.y) && Mathf::Approximately(a.width, b.width) &&
           Mathf::Approximately(a.height, b.height);
  }
};

// World-space bounding box, as renderers and colliders report it.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  Bounds() = default;
  // The second argument is the full size; only half is stored, so size 4 becomes extents 2.
  Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  // All faces are included, so a box with no depth still contains points lying exactly on its
  // plane.
  bool Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Grows the box just enough to reach the point: x -1..1 with a point at 3 becomes -1..3, centre
  // 1 and extents 2. The old box stays covered, so start from the first point when enclosing a
  // set.
  void Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }
};

}  // namespace engine
