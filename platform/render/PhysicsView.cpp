/*
 * Supplies two callbacks that link colliders to drawing: one outlines the live colliders through
 * DebugDraw, the other answers size queries from SpriteRenderer. ConnectPhysicsView registers
 * both, and after that the drawing side calls them. Both skip disabled colliders and pick the
 * shape by trying casts in a fixed order. Box, polygon and edge points go through ToWorld, while
 * circles and unrecognised shapes take simpler routes.
 */
#include "platform/render/PhysicsView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

// The offset is added before the matrix, so it turns and scales with the object. At scale 2, point
// (1, 0) with offset (0, 2) becomes (1, 2) locally and lands at (2, 4) from the object's position.
// The resulting z is dropped.
std::vector<Vector2> ToWorld(const Transform* t, const std::vector<Vector2>& local, Vector2 offset) {
  const Matrix4x4 m = t->localToWorldMatrix();
  std::vector<Vector2> out;
  out.reserve(local.size());
  for (const Vector2& p : local) {
    const Vector3 w = m.MultiplyPoint(Vector3(p.x + offset.x, p.y + offset.y, 0));
    out.emplace_back(w.x, w.y);
  }
  return out;
}

void DrawColliders() {
  Engine* e = Engine::Current();
  if (!e) return;
  for (Collider2D* c : e->FindObjectsOfType<Collider2D>()) {
    if (!c->enabled()) continue;
    const Color colour = c->isTrigger ? DebugDraw::kTrigger : DebugDraw::kCollider;
    const Transform* t = c->transform();
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(c)) {
      // Corners run counter-clockwise around the offset: size (2, 1) gives x of -1 and 1, y of
      // -0.5 and 0.5.
      const float hx = box->size.x * 0.5f, hy = box->size.y * 0.5f;
      DebugDraw::Polygon(ToWorld(t, {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}, box->offset), colour);
    } else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(c)) {
      // A circle stays a circle under uneven scale, using the larger axis. The absolute value
      // handles mirrored objects: radius 0.5 at scale (-3, 2) draws with radius 1.5.
      const Vector3 s = t->lossyScale();
      const Vector3 centre = t->TransformPoint(Vector3(circle->offset.x, circle->offset.y, 0));
      DebugDraw::Circle({centre.x, centre.y}, circle->radius * std::max(std::fabs(s.x), std::fabs(s.y)), colour);
    } else if (const auto* poly = dynamic_cast<const PolygonCollider2D*>(c)) {
      DebugDraw::Polygon(ToWorld(t, poly->points, poly->offset), colour);
    } else if (const auto* edge = dynamic_cast<const EdgeCollider2D*>(c)) {
      DebugDraw::Polygon(ToWorld(t, edge->points, edge->offset), colour, false);
    } else {
      // Other collider types show their world bounds. These already lie along the world axes,
      // hence the angle of 0.
      const Bounds b = c->bounds();
      DebugDraw::Box({b.center.x, b.center.y}, {b.size().x, b.size().y}, 0.0f, colour);
    }
  }
}

}  // namespace

// The size is the collider's own, before the object's scale. A circle counts as the square around
// it, so radius 0.5 gives (1, 1). Other shapes are passed over, so a box listed after a polygon is
// still found.
std::optional<Vector2> ColliderSizeOf(const GameObject& go) {
  for (Collider2D* c : go.GetComponents<Collider2D>()) {
    if (!c->enabled()) continue;
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(c)) return box->size;
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(c)) return Vector2(2 * circle->radius, 2 * circle->radius);
  }
  return std::nullopt;
}

// The static id remembers the last registration, so a repeated call replaces the source instead of
// outlining every collider twice.
void ConnectPhysicsView() {
  static int source = 0;
  DebugDraw::RemoveSource(source);
  source = DebugDraw::AddSource(DrawColliders);
  SpriteRenderer::SetColliderSizeQuery(ColliderSizeOf);
}

}  // namespace engine
