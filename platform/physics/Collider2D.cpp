/*
 * Keeps a collider listed with the physics world while it is enabled, and answers bounds and point
 * queries from the Box2D fixtures held in its state. Touch queries are left to the world. Removal
 * and queries look the world up with Find and do without it when there is none.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsState.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeSink.h"

namespace engine {

Collider2D::Collider2D() : physics_(std::make_unique<physics::ColliderState>()) {}

// Defined here because the header only declares ColliderState, and unique_ptr needs the complete
// type to delete it.
Collider2D::~Collider2D() = default;

void Collider2D::Fields(FieldVisitor& f) {
  f("isTrigger", isTrigger);
  f("offset", offset);
  f("sharedMaterial", sharedMaterial);
}

void Collider2D::OnEnable() { PhysicsWorld::Get().AddCollider(this); }

void Collider2D::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveCollider(this);
}

void Collider2D::OnDestroy() {
  // The same removal as in OnDisable. When both run for one collider, RemoveCollider is handed it
  // a second time and has to accept that.
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveCollider(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const Transform* t = transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject()->Components()) {
      auto* rb = dynamic_cast<Rigidbody2D*>(c.get());
      // A body that is destroyed or has no Box2D body is passed over, and the search goes on to
      // the parents.
      if (rb && !rb->IsDestroyed() && rb->physics_->body) return rb;
    }
  }
  return nullptr;
}

Bounds Collider2D::bounds() const {
  bool any = false;
  b2Vec2 lo{0.0f, 0.0f};
  b2Vec2 hi{0.0f, 0.0f};
  auto add = [&](b2Vec2 p) {
    // The first point sets both corners. Starting from the zero vectors instead would stretch
    // every box to the world origin.
    if (!any) {
      lo = hi = p;
      any = true;
      return;
    }
    lo = b2Min(lo, p);
    hi = b2Max(hi, p);
  };
  // The shapes themselves, without Box2D's thin skin around polygons.
  for (const b2Fixture* f : physics_->fixtures) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    const b2Shape* shape = f->GetShape();
    switch (shape->GetType()) {
      case b2Shape::e_circle: {
        const auto* c = static_cast<const b2CircleShape*>(shape);
        const b2Vec2 p = b2Mul(xf, c->m_p);
        // Two opposite corners are enough for a circle: centre (2, 3) with radius 0.5 adds (1.5,
        // 2.5) and (2.5, 3.5).
        add(p - b2Vec2(c->m_radius, c->m_radius));
        add(p + b2Vec2(c->m_radius, c->m_radius));
        break;
      }
      case b2Shape::e_polygon: {
        const auto* poly = static_cast<const b2PolygonShape*>(shape);
        for (int32 i = 0; i < poly->m_count; ++i) add(b2Mul(xf, poly->m_vertices[i]));
        break;
      }
      case b2Shape::e_edge: {
        const auto* e = static_cast<const b2EdgeShape*>(shape);
        add(b2Mul(xf, e->m_vertex1));
        add(b2Mul(xf, e->m_vertex2));
        break;
      }
      case b2Shape::e_chain: {
        const auto* ch = static_cast<const b2ChainShape*>(shape);
        for (int32 i = 0; i < ch->m_count; ++i) add(b2Mul(xf, ch->m_vertices[i]));
        break;
      }
      default:
        break;
    }
  }
  const Vector3 at = transform()->position();
  if (!any) return Bounds(at, Vector3::zero());
  return Bounds(Vector3{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, at.z}, Vector3{hi.x - lo.x, hi.y - lo.y, 0.0f});
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (!physics_->registered) return false;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Prepare();
  return ContainsWorldPoint(point);
}

bool Collider2D::ContainsWorldPoint(Vector2 point) const {
  const b2Vec2 p = physics::ToB2(point);
  // Box2D's TestPoint is false for edges and chains, so only polygons and circles can contain the
  // point.
  return std::any_of(physics_->fixtures.begin(), physics_->fixtures.end(),
                     [p](const b2Fixture* f) { return f->TestPoint(p); });
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  const PhysicsWorld* w = PhysicsWorld::Find();
  return w && w->IsTouching(this, other);
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
  const PhysicsWorld* w = PhysicsWorld::Find();
  return w && w->IsTouchingLayers(this, layerMask);
}

}  // namespace engine
