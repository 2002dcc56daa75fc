/*
 * Enters the eight physics component types into the engine's component registry, each under its
 * own kTypeName, so that scene data can name them.
 */
#include "platform/physics/PhysicsComponents.h"

#include <mutex>

#include "platform/engine/Registry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ConstantForce2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TileColliders.h"

namespace engine {

void RegisterPhysicsComponents() {
  static std::once_flag once;
  // The first caller does the work while callers on other threads wait for it, so a repeated or
  // concurrent call never registers a type twice.
  std::call_once(once, [] {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<Rigidbody2D>(Rigidbody2D::kTypeName);
    r.Register<BoxCollider2D>(BoxCollider2D::kTypeName);
    r.Register<CircleCollider2D>(CircleCollider2D::kTypeName);
    r.Register<PolygonCollider2D>(PolygonCollider2D::kTypeName);
    r.Register<EdgeCollider2D>(EdgeCollider2D::kTypeName);
    r.Register<TileColliders>(TileColliders::kTypeName);
    r.Register<HingeJoint2D>(HingeJoint2D::kTypeName);
    r.Register<ConstantForce2D>(ConstantForce2D::kTypeName);
  });
}

}  // namespace engine
