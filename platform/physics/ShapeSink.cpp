/*
 * Turns collider geometry into Box2D fixtures and holds the 2D transform maths that places it.
 * Each public shape method maps its local points through toBody_, filters them and ends in Add,
 * which creates the fixture and appends it to the caller's list. Boxes and polygons get there by
 * way of Convex and ConvexHull, while circles, edges and loops check their own values. Shapes that
 * fail are counted in rejected_ and never reach Box2D.
 */
#include "platform/physics/ShapeSink.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace engine::physics {

namespace {
// Box2D merges polygon points closer than half its linear slop; stay clear of that.
constexpr float kWeld = 0.75f * b2_linearSlop;
constexpr float kMinArea = 1e-6f;

// Twice the signed area of triangle o, a, b, positive when b lies left of the line from o to a:
// (0, 0), (1, 0), (0, 1) gives 1.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool FinitePoint(b2Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Shoelace sum, positive for a counter-clockwise outline: the unit square gives 1, or -1 when
// listed clockwise.
float SignedArea(const std::vector<Vector2>& pts) {
  float area = 0.0f;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Vector2& p = pts[i];
    const Vector2& q = pts[(i + 1) % pts.size()];
    area += p.x * q.y - q.x * p.y;
  }
  return area * 0.5f;
}
}  // namespace

bool Affine2::IsFinite() const {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(tx) &&
         std::isfinite(ty);
}

// Each column is where a unit axis lands, so a scale of 2 by 3 gives 3 however the object is then
// turned.
float Affine2::MaxAxisScale() const {
  return std::max(std::sqrt(a * a + c * c), std::sqrt(b * b + d * d));
}

Affine2 operator*(const Affine2& l, const Affine2& r) {
  Affine2 o;
  o.a = l.a * r.a + l.b * r.c;
  o.b = l.a * r.b + l.b * r.d;
  o.c = l.c * r.a + l.d * r.c;
  o.d = l.c * r.b + l.d * r.d;
  // The offset of r passes through l before l's own is added: with l doubling and shifting x by 1,
  // an r.tx of 3 becomes 7.
  o.tx = l.a * r.tx + l.b * r.ty + l.tx;
  o.ty = l.c * r.tx + l.d * r.ty + l.ty;
  return o;
}

bool NearlyEqual(const Affine2& l, const Affine2& r, float tolerance) {
  const float lv[6] = {l.a, l.b, l.c, l.d, l.tx, l.ty};
  const float rv[6] = {r.a, r.b, r.c, r.d, r.tx, r.ty};
  for (int i = 0; i < 6; ++i) {
    // The added 1 makes the tolerance absolute near zero and relative for large values.
    const float scale = 1.0f + std::max(std::fabs(lv[i]), std::fabs(rv[i]));
    // Written as a negated <= so that a NaN difference counts as unequal.
    if (!(std::fabs(lv[i] - rv[i]) <= tolerance * scale)) return false;
  }
  return true;
}

Affine2 WorldAffine(const Transform* t) {
  const Matrix4x4 m = t->localToWorldMatrix();
  return {m.m[0], m.m[4], m.m[1], m.m[5], m.m[12], m.m[13]};
}

Pose2 PoseOf(const Transform* t, const Affine2& world) {
  Pose2 pose;
  pose.p = {world.tx, world.ty};
  const Vector3 right = t->rotation() * Vector3::right();
  // When the turned x axis points straight along z it has no direction in the plane, and the angle
  // stays 0. A half turn about y gives (-1, 0), so an angle of pi.
  if (right.x * right.x + right.y * right.y > 1e-12f) pose.angle = std::atan2(right.y, right.x);
  return pose;
}

void LocalKey::Take(const Transform* t) {
  // Only a root qualifies, since a child can move with its parent while its local fields stay the
  // same. The fields are still taken for SameLocal, which ignores this flag.
  valid = t->parent() == nullptr;
  position = t->localPosition;
  rotation = t->localRotation;
  scale = t->localScale;
}

Affine2 InverseOf(const Pose2& pose) {
  const float c = std::cos(pose.angle);
  const float s = std::sin(pose.angle);
  // The inverse of a turn is its transpose, and the offset is the pose's position turned back and
  // negated. For a pose at (2, 0) turned 90 degrees, world (2, 1) becomes (1, 0).
  Affine2 o{c, s, -s, c, 0.0f, 0.0f};
  o.tx = -(c * pose.p.x + s * pose.p.y);
  o.ty = -(-s * pose.p.x + c * pose.p.y);
  return o;
}

std::vector<b2Vec2> ConvexHull(std::vector<b2Vec2> pts) {
  // This must come before the sort, because NaN breaks the ordering std::sort relies on.
  pts.erase(std::remove_if(pts.begin(), pts.end(), [](b2Vec2 p) { return !FinitePoint(p); }), pts.end());
  std::sort(pts.begin(), pts.end(), [](b2Vec2 l, b2Vec2 r) { return l.x < r.x || (l.x == r.x && l.y < r.y); });
  std::vector<b2Vec2> unique;
  for (b2Vec2 p : pts) {
    bool close = false;
    // Checks all kept points, not just the last: two points almost level in x can have a distant
    // one sorted between them.
    for (b2Vec2 q : unique) {
      if (b2DistanceSquared(p, q) < kWeld * kWeld) {
        close = true;
        break;
      }
    }
    if (!close) unique.push_back(p);
  }
  if (unique.size() < 3) return {};
  // Monotone chain; straight corners are dropped (cross <= 0).
  std::vector<b2Vec2> hull(2 * unique.size());
  std::size_t k = 0;
  for (b2Vec2 p : unique) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
    hull[k++] = p;
  }
  // The way back builds the upper chain from the second-last point leftwards. `lower` stops the
  // pops from eating into the finished lower chain.
  for (std::size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
    b2Vec2 p = unique[i];
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
    hull[k++] = p;
  }
  // The upper chain ends on the starting point again, so that last copy is dropped.
  hull.resize(k > 0 ? k - 1 : 0);
  if (hull.size() < 3) return {};
  float area = 0.0f;
  // A fan of triangles around hull[0] sums to twice the area, hence the half in the test. A long
  // sliver can survive the welding and still fail here.
  for (std::size_t i = 1; i + 1 < hull.size(); ++i) area += Cross(hull[0], hull[i], hull[i + 1]);
  if (area * 0.5f < kMinArea) return {};
  for (std::size_t i = 0; i < hull.size(); ++i) {
    if (b2DistanceSquared(hull[i], hull[(i + 1) % hull.size()]) < kWeld * kWeld) return {};
  }
  return hull;
}

// Cuts off one convex corner at a time, so a simple outline of 6 corners gives 4 triangles. They
// come out counter-clockwise for either winding of the input.
std::vector<std::vector<Vector2>> Triangulate(const std::vector<Vector2>& polygon) {
  std::vector<std::vector<Vector2>> out;
  std::vector<Vector2> pts = polygon;
  if (pts.size() < 3) return out;
  // The ear test reads a positive cross as a convex corner, which holds only for counter-clockwise
  // points.
  if (SignedArea(pts) < 0.0f) std::reverse(pts.begin(), pts.end());
  auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  auto inside = [&cross](Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
  };
  std::size_t guard = pts.size() * pts.size() + 8;
  while (pts.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const Vector2 a = pts[(i + pts.size() - 1) % pts.size()];
      const Vector2 b = pts[i];
      const Vector2 c = pts[(i + 1) % pts.size()];
      if (cross(a, b, c) <= 0.0f) continue;  // a reflex or straight corner is no ear
      bool empty = true;
      for (std::size_t j = 0; j < pts.size() && empty; ++j) {
        const Vector2 p = pts[j];
        // Compared by value, so another point lying exactly on a corner of the ear does not block
        // it.
        if (p == a || p == b || p == c) continue;
        if (inside(p, a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.push_back({a, b, c});
      pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // self-crossing outline: keep what was found
  }
  if (pts.size() == 3) out.push_back(pts);
  return out;
}

// Neither the body nor `out` is owned: both must outlive the sink, and fixtures are appended to
// what `out` already holds.
ShapeSink::ShapeSink(b2Body* body, const Affine2& toBody, const FixtureSettings& settings,
                     std::vector<b2Fixture*>& out)
    : body_(body), toBody_(toBody), settings_(settings), out_(out) {}

// CreateFixture clones the shape, so callers can pass one that lives on their stack.
void ShapeSink::Add(const b2Shape& shape) {
  b2FixtureDef def;
  def.shape = &shape;
  def.friction = settings_.friction;
  def.restitution = settings_.restitution;
  def.isSensor = settings_.sensor;
  // Triggers add no mass, so a body's mass centre stays where its solid shapes put it.
  def.density = settings_.sensor ? 0.0f : 1.0f;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(settings_.collider);
  out_.push_back(body_->CreateFixture(&def));
}

// The order of the points does not matter, as the hull sorts them and winds them anew; this also
// absorbs mirroring in toBody_.
void ShapeSink::Convex(const std::vector<b2Vec2>& bodyPoints) {
  std::vector<b2Vec2> hull = ConvexHull(bodyPoints);
  if (hull.size() < 3) {
    ++rejected_;
    return;
  }
  // Box2D takes at most 8 corners: fan a larger hull into chunks that share hull[0].
  std::size_t start = 1;
  // With 10 corners and a limit of 8, the first chunk takes 0 to 7 and the second 0, 7, 8, 9.
  // Starting again at `end` makes neighbours share an edge, leaving no gap.
  while (start + 1 < hull.size()) {
    const std::size_t end = std::min(hull.size() - 1, start + b2_maxPolygonVertices - 2);
    std::vector<b2Vec2> chunk{hull[0]};
    for (std::size_t i = start; i <= end; ++i) chunk.push_back(hull[i]);
    // A chunk can be too thin even when the whole hull is not, so each is checked and rejected by
    // itself.
    std::vector<b2Vec2> checked = ConvexHull(chunk);
    if (checked.size() >= 3) {
      b2PolygonShape shape;
      shape.Set(checked.data(), static_cast<int32>(checked.size()));
      Add(shape);
    } else {
      ++rejected_;
    }
    start = end;
  }
}

void ShapeSink::Box(Vector2 center, Vector2 size) {
  const Vector2 h{size.x * 0.5f, size.y * 0.5f};
  const Vector2 corners[4] = {{center.x - h.x, center.y - h.y},
                              {center.x + h.x, center.y - h.y},
                              {center.x + h.x, center.y + h.y},
                              {center.x - h.x, center.y + h.y}};
  std::vector<b2Vec2> pts;
  for (const Vector2& c : corners) pts.push_back(ToB2(toBody_.Apply(c)));
  Convex(pts);
}

void ShapeSink::Circle(Vector2 center, float radius) {
  // The result stays a circle under uneven scale: radius 1 scaled 2 by 3 becomes radius 3.
  const float r = radius * toBody_.MaxAxisScale();
  const b2Vec2 c = ToB2(toBody_.Apply(center));
  if (!(r > 0.0f) || !std::isfinite(r) || !FinitePoint(c)) {
    ++rejected_;
    return;
  }
  b2CircleShape shape;
  shape.m_p = c;
  shape.m_radius = r;
  Add(shape);
}

void ShapeSink::Polygon(const std::vector<Vector2>& points) {
  if (points.size() < 3) {
    ++rejected_;
    return;
  }
  // A convex outline of up to 8 corners stays one shape; anything else goes as triangles.
  bool convex = points.size() <= static_cast<std::size_t>(b2_maxPolygonVertices);
  // Multiplying by the winding's sign lets one test serve both directions. Straight corners give 0
  // and pass; the hull drops them later.
  const float sign = SignedArea(points) >= 0.0f ? 1.0f : -1.0f;
  for (std::size_t i = 0; i < points.size() && convex; ++i) {
    const Vector2 a = points[i];
    const Vector2 b = points[(i + 1) % points.size()];
    const Vector2 c = points[(i + 2) % points.size()];
    const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (turn * sign < 0.0f) convex = false;
  }
  if (convex) {
    std::vector<b2Vec2> pts;
    for (const Vector2& p : points) pts.push_back(ToB2(toBody_.Apply(p)));
    Convex(pts);
    return;
  }
  // Cutting in local space is enough, because an affine map keeps triangles triangles.
  for (const auto& tri : Triangulate(points)) {
    std::vector<b2Vec2> pts;
    for (const Vector2& p : tri) pts.push_back(ToB2(toBody_.Apply(p)));
    Convex(pts);
  }
}

void ShapeSink::Edges(const std::vector<Vector2>& points) {
  if (points.size() < 2) {
    ++rejected_;
    return;
  }
  // Each segment becomes its own fixture, and a bad one is left out without losing the rest. The
  // last point is not joined to the first.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const b2Vec2 a = ToB2(toBody_.Apply(points[i]));
    const b2Vec2 b = ToB2(toBody_.Apply(points[i + 1]));
    // The factor 4 applies to squared lengths, so segments shorter than twice the slop are
    // refused.
    if (!FinitePoint(a) || !FinitePoint(b) || b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop * 4.0f) {
      ++rejected_;
      continue;
    }
    b2EdgeShape shape;
    shape.SetTwoSided(a, b);
    Add(shape);
  }
}

void ShapeSink::Loop(const std::vector<Vector2>& points) {
  std::vector<b2Vec2> pts;
  for (const Vector2& p : points) {
    const b2Vec2 q = ToB2(toBody_.Apply(p));
    if (!FinitePoint(q)) {
      // One bad point drops the whole loop, since skipping it would change the outline.
      ++rejected_;
      return;
    }
    if (!pts.empty() && b2DistanceSquared(pts.back(), q) < b2_linearSlop * b2_linearSlop * 4.0f) continue;
    pts.push_back(q);
  }
  // CreateLoop joins the last point to the first by itself, so that pair needs the same spacing,
  // and a repeated first point has to go.
  while (pts.size() > 1 && b2DistanceSquared(pts.back(), pts.front()) < b2_linearSlop * b2_linearSlop * 4.0f) {
    pts.pop_back();
  }
  if (pts.size() < 3) {
    ++rejected_;
    return;
  }
  // A mirroring placement turns the winding around; the solid must stay on the left.
  if (toBody_.Det() < 0.0f) std::reverse(pts.begin(), pts.end());
  b2ChainShape shape;
  shape.CreateLoop(pts.data(), static_cast<int32>(pts.size()));
  Add(shape);
}

}  // namespace engine::physics
