#pragma once
// Inside the physics layer only: 2D placement maths and the turning of a collider's local
// geometry into Box2D fixtures on its body. Everything Box2D would assert on (degenerate
// polygons, too many vertices, points too close together, values that are not finite) is
// filtered out here, since a bad scale or bad data must never stop the game.
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace engine::physics {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// x' = a x + b y + tx, y' = c x + d y + ty: the 2D part of a transform.
struct Affine2 {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  float Det() const { return a * d - b * c; }
  bool IsFinite() const;
  // The larger of the two axis lengths, for circle radii.
  float MaxAxisScale() const;
  friend Affine2 operator*(const Affine2& l, const Affine2& r);  // r first, then l
  friend bool operator==(const Affine2& l, const Affine2& r) = default;
};

// Exactly equal up to float noise of about `tolerance` relative to the values.
bool NearlyEqual(const Affine2& l, const Affine2& r, float tolerance);

// The object's placement in the plane, from its world matrix.
Affine2 WorldAffine(const Transform* t);

// A body's position and turn: the object's world origin and the direction its rotation (not its
// scale) gives the x axis, so flipping the scale to face the other way does not turn the body.
struct Pose2 {
  Vector2 p;
  float angle = 0.0f;  // radians
};
Pose2 PoseOf(const Transform* t, const Affine2& world);
// From world space into the space of a body at `pose`.
Affine2 InverseOf(const Pose2& pose);

// The local placement of a root object, to tell without matrix work that it has not moved.
struct LocalKey {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
  bool valid = false;

  bool Matches(const Transform* t) const { return valid && !t->parent() && SameLocal(t); }  // a root object still placed as taken
  bool SameLocal(const Transform* t) const;  // the local fields as taken, at any depth
  void Take(const Transform* t);
};

inline bool LocalKey::SameLocal(const Transform* t) const {
  const Vector3& p = t->localPosition;
  const Quaternion& r = t->localRotation;
  const Vector3& s = t->localScale;
  return p.x == position.x && p.y == position.y && p.z == position.z && r.x == rotation.x && r.y == rotation.y &&
         r.z == rotation.z && r.w == rotation.w && s.x == scale.x && s.y == scale.y && s.z == scale.z;
}

struct FixtureSettings {
  float friction = 0.4f;
  float restitution = 0.0f;
  bool sensor = false;
  Collider2D* collider = nullptr;
};

// Collects a collider's shapes: geometry comes in the collider object's local space and goes onto
// the body through `toBody`.
class ShapeSink final {
 public:
  ShapeSink(b2Body* body, const Affine2& toBody, const FixtureSettings& settings, std::vector<b2Fixture*>& out);

  void Box(Vector2 center, Vector2 size);
  void Circle(Vector2 center, float radius);
  // A closed outline, convex or not.
  void Polygon(const std::vector<Vector2>& points);
  // Two-sided segments along an open line.
  void Edges(const std::vector<Vector2>& points);
  // A closed chain that collides from its right-hand side only (solid on the left).
  void Loop(const std::vector<Vector2>& points);

  // Shapes left out because they were too small or broken.
  int Rejected() const { return rejected_; }

 private:
  void Convex(const std::vector<b2Vec2>& bodyPoints);
  void Add(const b2Shape& shape);

  b2Body* body_;
  Affine2 toBody_;
  FixtureSettings settings_;
  std::vector<b2Fixture*>& out_;
  int rejected_ = 0;
};

// Convex hull of the points (counter-clockwise), with points closer than Box2D's weld distance
// merged and straight corners dropped. Fewer than 3 points means there is no area.
std::vector<b2Vec2> ConvexHull(std::vector<b2Vec2> points);
// Ear clipping of a simple polygon into triangles (any winding).
std::vector<std::vector<Vector2>> Triangulate(const std::vector<Vector2>& polygon);

}  // namespace engine::physics
