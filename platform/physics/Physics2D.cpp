/*
 * A static front for physics queries, gravity and layer switches that passes each call to the
 * world returned by PhysicsWorld::Get. Layer names become masks on the way, and an area given by
 * two corners becomes a box. A hit finds its object, transform and body through its collider.
 */
#include "platform/physics/Physics2D.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }
// Looked up anew at each call by walking up from the collider, so it follows the hierarchy as it
// is now and not as it was at the hit. A static collider gives nullptr.
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  return PhysicsWorld::Get().Raycast(origin, direction, distance, layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::string_view layerName) {
  PhysicsWorld& w = PhysicsWorld::Get();
  return w.Raycast(origin, direction, distance, w.MaskOfLayer(layerName));
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
  return PhysicsWorld::Get().Linecast(start, end, layerMask);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, std::string_view layerName) {
  PhysicsWorld& w = PhysicsWorld::Get();
  return w.Linecast(start, end, w.MaskOfLayer(layerName));
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask) {
  return PhysicsWorld::Get().BoxCast(origin, size, angle, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  return PhysicsWorld::Get().OverlapPoint(point, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
  return PhysicsWorld::Get().OverlapCircle(point, radius, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
  return PhysicsWorld::Get().OverlapBox(point, size, angle, layerMask);
}

Collider2D* Physics2D::OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask) {
  // Corners (1, 1) and (5, 3) become a box centred on (3, 2) with size (4, 2). The angle of 0
  // keeps its sides along the world axes.
  const Vector2 center = (pointA + pointB) * 0.5f;
  const Vector2 size{pointB.x - pointA.x, pointB.y - pointA.y};
  return PhysicsWorld::Get().OverlapBox(center, size, 0.0f, layerMask);
}

// LayerMatrix::Apply comes through here too and sets every pair, so a later Apply replaces
// switches made by game code.
void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
  return PhysicsWorld::Get().GetIgnoreLayerCollision(layer1, layer2);
}

int Physics2D::GetLayerCollisionMask(int layer) { return PhysicsWorld::Get().GetLayerCollisionMask(layer); }

Vector2 Physics2D::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics2D::SetGravity(Vector2 value) { PhysicsWorld::Get().SetGravity(value); }

// The same lookup the name-taking casts use. It lets queries that accept only a number, such as
// OverlapCircle, be limited to a named layer.
int Physics2D::MaskOfLayer(std::string_view layerName) { return PhysicsWorld::Get().MaskOfLayer(layerName); }

}  // namespace engine
