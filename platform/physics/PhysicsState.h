#pragma once
// Inside the physics layer only: what PhysicsWorld keeps on each body and collider.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeSink.h"

namespace engine {
class Collider2D;
class PhysicsWorld;
class Transform;
}

namespace engine::physics {

struct BodyState {
  b2Body* body = nullptr;
  std::size_t index = 0;  // in PhysicsWorld's list
  int depth = 0;          // parents above the object, so parents are written before children

  Affine2 syncedWorld;  // the transform's placement that the body last matched
  Pose2 syncedPose;
  Affine2 syncedInverse;  // world to body space at syncedPose
  LocalKey local;         // of syncedWorld, for root objects
  Affine2 stepWorld;      // the transform's placement at this step's start
  Pose2 stepPose;
  Affine2 stepInverse;
  std::uint64_t stepStamp = 0;

  // Values as last given to Box2D (or read back from it), to see what game code changed.
  RigidbodyType2D type = RigidbodyType2D::Dynamic;
  Vector2 velocity;
  float angularVelocity = 0.0f;
  float gravityScale = 1.0f;
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool massDirty = true;

  Vector2 pendingForce;
  float pendingTorque = 0.0f;
  bool hasMovePosition = false;
  Vector2 movePosition;
  bool hasMoveRotation = false;
  float moveRotation = 0.0f;  // degrees, as given

  // This step only.
  bool teleported = false;   // moved to match its transform
  bool carried = false;      // moved along with a platform
  bool restore = false;      // velocity borrowed for a MovePosition
  b2Vec2 restoreVelocity{0.0f, 0.0f};
  float restoreAngular = 0.0f;
  bool snapPosition = false;
  b2Vec2 snapTarget{0.0f, 0.0f};
  bool snapAngle = false;
  float snapAngleTarget = 0.0f;
  b2Vec2 frozen{0.0f, 0.0f};
  Pose2 prePose;             // just before the step
  Pose2 teleportFrom;        // where a non-dynamic body was before its transform moved it

  // The colliders whose fixtures live on this body, and what of the body they depend on: its
  // world axes (turn and scale) and its material, as of the last step.
  std::vector<Collider2D*> attached;
  std::array<float, 4> axes{};
  bool axesKnown = false;
  const PhysicsMaterial2D* material = nullptr;
};

struct ColliderState {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  bool registered = false;
  bool dirty = true;  // fixtures must be made again
  std::size_t index = 0;
  PhysicsWorld* world = nullptr;  // while registered
  bool queued = false;            // a field changed: in the world's list for the next step
  std::uint64_t syncStamp = 0;    // the step that last chose it for syncing
  std::size_t alwaysIndex = kNone;  // in the world's list of colliders it looks at every step
  bool follows = false;             // not on its body's own object: chosen when a followed transform moves

  b2Body* body = nullptr;     // where the fixtures live
  b2Body* ownBody = nullptr;  // a static body of its own while no Rigidbody2D owns it
  Rigidbody2D* owner = nullptr;
  std::vector<const Transform*> chain;  // from the object up to the owner's object (or the root)
  std::uint64_t ownersVersion = 0;
  std::vector<b2Fixture*> fixtures;

  Affine2 builtToBody;
  std::vector<float> builtParams;
  // On a body: builtToBody holds while the owner's world axes and the local placements from this
  // object up to the owner's stay exactly these.
  bool relativeKnown = false;
  std::array<float, 4> ownerAxes{};
  std::vector<LocalKey> relativeLocals;
  Affine2 syncedWorld;  // own static body: the placement it last matched
  Pose2 syncedPose;
  Affine2 syncedInverse;
  Affine2 lastWorld;  // the object's placement as last read
  LocalKey local;     // of lastWorld, for root objects
  bool movedThisStep = false;
  Pose2 teleportFrom;
  Pose2 teleportTo;

  int layer = 0;
  bool sensor = false;
  float friction = 0.4f;
  float restitution = 0.0f;
};

}  // namespace engine::physics
