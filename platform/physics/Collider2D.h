#pragma once
// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or above
// it; without one it is static (moving its transform still moves it). Its shapes follow its world
// placement and scale relative to that body; negative scale and a half turn about y mirror them.
//
// Fields (isTrigger, offset, sharedMaterial and each shape's own) take effect at the next physics
// step; enabling, disabling and deactivating take effect at once. The fields tell the collider when
// they change, so a step looks only at colliders that changed or moved; write them whole
// (`box->size = {1, 2};`).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tracked.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/render/Rect.h"

namespace engine {

class Rigidbody2D;

namespace physics {
struct ColliderState;
class ShapeSink;
}  // namespace physics

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Tracked<bool, Collider2D> isTrigger{this, false};
  Tracked<Vector2, Collider2D> offset{this};
  Tracked<std::shared_ptr<PhysicsMaterial2D>, Collider2D> sharedMaterial{this};

  // The nearest active Rigidbody2D on this object or above it; nullptr for a static collider.
  Rigidbody2D* attachedRigidbody() const;
  // World box around the shapes as the simulation has them; empty at the object when it has none.
  Bounds bounds() const;
  bool OverlapPoint(Vector2 point) const;
  // Contacts and trigger overlaps as of the last physics step.
  bool IsTouching(const Collider2D* other) const;
  bool IsTouchingLayers(int layerMask = ~0) const;

  void Fields(FieldVisitor& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider2D();
  // The shapes in the object's local space, offset included.
  virtual void BuildShapes(physics::ShapeSink& sink) const = 0;
  // Every number the shapes depend on, so that a change is seen at the next step.
  virtual void ShapeParams(std::vector<float>& out) const = 0;
  // A point inside the collider's area; by default the inside of its polygons and circles.
  virtual bool ContainsWorldPoint(Vector2 point) const;
  // True when the shapes are only an outline around the area, so point tests must ask
  // ContainsWorldPoint even far from any shape.
  virtual bool IsHollow() const { return false; }
  // True when the shapes depend on more than the collider's own fields, so every step looks again.
  virtual bool ShapesFromOutside() const { return false; }
  // Called by the fields when game code changes one.
  void FieldChanged();

 private:
  friend class PhysicsWorld;
  template <class, class>
  friend class Tracked;
  std::unique_ptr<physics::ColliderState> physics_;
};

}  // namespace engine
