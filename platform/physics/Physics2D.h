#pragma once
// Casts, overlap tests and the layer collision matrix of the 2D physics, in the engine's spelling.
//
// Casts and overlaps see trigger colliders too, and a cast that starts inside a collider reports
// it at once (fraction 0, the start point, the normal against the cast). They see colliders where
// the last physics step left them; colliders made since are seen at once.
//
// The layer collision matrix belongs to the run, not to a scene: a pair switched with
// IgnoreLayerCollision stays switched across scene loads until some code switches it back (the
// last switch wins). A switch acts on existing contacts at the next step, before anything is
// solved: contacts and trigger overlaps between the two layers end there and their exit callbacks
// follow that step.
//
// Resting bodies read a vertical velocity of exactly 0: after each step a dynamic body that is held
// up by a solid contact (its normal within 45 degrees of straight up) and moves vertically slower
// than Physics2D::kRestSpeed gets its vertical velocity set to 0, in the simulation and in
// Rigidbody2D::velocity. A body riding a platform as its child reads 0 too; one pushed by a body
// moving through its velocity reads that speed.
#include <limits>
#include <string_view>

#include "platform/engine/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  Vector2 centroid;  // where the cast shape's centre was at the hit (the point for rays)
  float fraction = 0.0f;  // of the cast's length
  float distance = 0.0f;

  explicit operator bool() const { return collider != nullptr; }
  // The collider's own object.
  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody2D* rigidbody() const;
};

class Physics2D final {
 public:
  Physics2D() = delete;

  static constexpr int AllLayers = ~0;
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Vertical speed below which a supported body counts as resting (m/s).
  static constexpr float kRestSpeed = 0.01f;
  // Casts of infinite length stop this far away.
  static constexpr float kMaxCastDistance = 100000.0f;

  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              int layerMask = DefaultRaycastLayers);
  // Against the one layer of that name; an unknown name hits nothing (and logs an error once).
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, std::string_view layerName);
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers);
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, std::string_view layerName);
  // A box of `size` turned by `angle` degrees, swept from `origin` along `direction`.
  static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                              float distance = kInfinity, int layerMask = DefaultRaycastLayers);

  // The first collider found (the oldest when several), or nullptr.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);
  // The axis-aligned box with corners `pointA` and `pointB`.
  static Collider2D* OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask = DefaultRaycastLayers);

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // The layers that `layer` collides with, as a mask.
  static int GetLayerCollisionMask(int layer);

  static Vector2 gravity();
  static void SetGravity(Vector2 value);

  // 1 << layer of that name, 0 (and an error, once per name) when no layer has it.
  static int MaskOfLayer(std::string_view layerName);
};

}  // namespace engine
