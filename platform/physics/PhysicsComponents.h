#pragma once
// Makes the physics components known to scene data by type name.
namespace engine {

// Rigidbody2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D, EdgeCollider2D, TileColliders,
// HingeJoint2D, ConstantForce2D. Safe to call more than once.
void RegisterPhysicsComponents();

}  // namespace engine
