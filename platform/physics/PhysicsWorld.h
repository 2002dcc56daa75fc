#pragma once
// The 2D simulation of one engine run, on Box2D: 1 unit = 1 m, gravity (0, -9.81), 8 velocity and
// 3 position iterations per fixed step. The engine owns it (Engine::Service<PhysicsWorld>) and
// calls OnPhysicsStep after every component's FixedUpdate. Each step:
//
//   1. transforms to bodies: a body or static collider whose transform was moved since the last
//      step is put there (teleported); a kinematic or static one moved that way also carries the
//      dynamic bodies resting on it and pushes those it touches from the side; changed body and
//      collider fields are applied. Only colliders that can have changed are looked at: those
//      whose fields were written, those not on their body's own object whose object or a
//      parent up to the body's was moved or reparented (the step follows those transforms),
//      those whose object changed layer, those of a body that turned, flipped or changed
//      material, those shaped by outside data (tile grids); after a body came or went, or a
//      material value changed, all of them;
//   2. the Box2D step;
//   3. bodies to transforms (parents first), velocities back into Rigidbody2D, resting bodies'
//      vertical velocity set to exactly 0 (see Physics2D.h);
//   4. trigger overlaps that Box2D does not make: a trigger on a kinematic body with static or
//      kinematic colliders, and static or kinematic triggers with a kinematic body's colliders
//      (two static colliders never meet);
//   5. contact callbacks: exits, then enters and stays, in a stable order, each one checked
//      against objects destroyed or switched off by the callbacks before it. They go to the
//      components of the collider's own object and of its body's object, enabled or not, while
//      that object is active. A disabled or deactivated collider ends its contacts with exits; a
//      destroyed one ends them silently, since nothing is left to name.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"

class b2Body;
class b2Contact;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class ConstantForce2D;
class HingeJoint2D;
class Rigidbody2D;

namespace physics {
struct Affine2;
struct BodyState;
struct ColliderState;
struct Pose2;
}  // namespace physics

class PhysicsWorld final : public EngineSystem {
 public:
  static constexpr float kGravityY = -9.81f;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  // A transform move longer than this in one step is a jump: it carries nothing along.
  static constexpr float kMaxCarryDistance = 1.0f;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // This engine's world, made on first use.
  static PhysicsWorld& Get();
  // nullptr while nothing in this engine has used physics.
  static PhysicsWorld* Find();

  void OnPhysicsStep(float fixedDeltaTime) override;

  Vector2 gravity() const;
  void SetGravity(Vector2 value);

  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;
  bool LayersCollide(int layer1, int layer2) const;
  int GetLayerCollisionMask(int layer) const;

  RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask);
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
  RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance, int layerMask);
  Collider2D* OverlapPoint(Vector2 point, int layerMask);
  Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask);
  Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask);
  int MaskOfLayer(std::string_view layerName);

  bool IsTouching(const Collider2D* a, const Collider2D* b) const;
  bool IsTouchingLayers(const Collider2D* c, int layerMask) const;

  std::size_t BodyCount() const;      // Rigidbody2D components in the simulation
  std::size_t ColliderCount() const;
  std::size_t SimulatedBodyCount() const;  // Box2D bodies: one per Rigidbody2D or static collider
  // Touching pairs (contacts and trigger overlaps) after the last step.
  std::size_t ContactCount() const;
  // The Box2D world underneath, read-only: for benchmarks that measure our layer against it.
  const b2World& Box2DWorld() const { return *world_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class HingeJoint2D;
  friend class ConstantForce2D;
  class Filter;
  class Listener;
  class Follower;
  struct Pair;

  // Registration from the components' enable and disable calls.
  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void AddCollider(Collider2D* c);
  void RemoveCollider(Collider2D* c);
  void AddJoint(HingeJoint2D* j);
  void RemoveJoint(HingeJoint2D* j);
  void AddForce(ConstantForce2D* f);
  void RemoveForce(ConstantForce2D* f);

  // Colliders made since the last step get their shapes; tile layers get their ground.
  void Prepare();
  void DiscoverTileGrids();
  void Compact();

  void SyncBody(Rigidbody2D& rb, float dt);
  void SyncColliders();
  void Choose(Collider2D* c);
  void AfterSync(Collider2D& c);
  void ChooseUnder(const Transform& t);
  void SetOwner(Collider2D& c, Rigidbody2D* owner);
  void StopAlways(Collider2D& c);
  void FieldChanged(Collider2D& c);
  void SyncCollider(Collider2D& c);
  void SyncFields(Collider2D& c, const physics::Affine2* toBody);
  bool RelativeHolds(const Collider2D& c, const Rigidbody2D* owner) const;
  void RememberRelative(Collider2D& c, const Rigidbody2D* owner);
  void Rebuild(Collider2D& c, const physics::Affine2& toBody, const std::vector<float>& params);
  void DetachFixtures(Collider2D& c);
  void ApplyMass(Rigidbody2D& rb);
  void SyncJoint(HingeJoint2D& j);
  void DestroyJoint(HingeJoint2D& j);
  void Carry(b2Body* mover, const physics::Pose2& from, const physics::Pose2& to);
  void FinishBody(Rigidbody2D& rb);
  void WriteBack(Rigidbody2D& rb);
  bool Supported(b2Body* body) const;
  Rigidbody2D* ResolveOwner(const Collider2D& c, std::vector<const Transform*>& chain) const;

  bool FixturesCollide(b2Fixture* a, b2Fixture* b) const;
  // Box2D's own begin and end of touching, kept in pairs_ as they happen.
  void BeginTouch(b2Contact* contact);
  void EndTouch(b2Contact* contact);
  Pair& PairOf(Collider2D* x, Collider2D* y, bool trigger);
  void SettlePairs();
  void GatherKinematicTriggers();
  void NoteSensors(const physics::ColliderState& s, const b2Body* body);
  void IndexSensors();
  void Deliver();
  void DeliverPair(const Pair& p, int phase);
  void DeliverSide(Collider2D* self, Collider2D* other, const Pair& p, bool selfIsLo, int phase);
  Rigidbody2D* OwnerOf(const Collider2D* c) const;

  Collider2D* ColliderAt(Vector2 point, int layerMask);
  // The oldest of `best` and the outline colliders in the mask that contain the point.
  Collider2D* OldestContaining(Collider2D* best, Vector2 point, int layerMask) const;
  float FrictionOf(const Collider2D& c) const;
  float RestitutionOf(const Collider2D& c) const;

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Filter> filter_;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<Follower> follower_;
  b2Body* ground_ = nullptr;  // what joints without a connected body hang on

  std::vector<Rigidbody2D*> bodies_;      // registration order; removed ones are null until compacted
  std::vector<Collider2D*> colliders_;
  std::vector<HingeJoint2D*> joints_;
  std::vector<ConstantForce2D*> forces_;
  std::vector<Collider2D*> hollow_;        // outline colliders, asked directly by point tests
  std::vector<Rigidbody2D*> writeOrder_;  // bodies by depth, parents first
  bool orderDirty_ = true;
  bool needsCompact_ = false;
  bool syncing_ = false;
  bool typeChanged_ = false;  // a body changed kind since the last step  // inside a step's first phase, where this step's placements are known
  bool anyDirty_ = false;
  std::uint64_t ownersVersion_ = 1;       // bumped whenever a body comes or goes
  std::uint64_t stepStamp_ = 0;
  std::uint64_t lastProbeId_ = 0;
  std::vector<float> paramsScratch_;
  std::vector<Collider2D*> movedStatics_;  // this step's static colliders moved by their transforms

  // What the step syncs: colliders with changed fields (in the order written), those under the
  // followed transforms moved since the last step, the ones it looks at every step, and this
  // step's choice (synced in registration order).
  std::vector<Collider2D*> changed_;
  std::vector<Transform*> moved_;
  // Sensors on static bodies, by the left edge of their boxes, and sensors on kinematic bodies:
  // what a solid kinematic fixture can overlap without Box2D telling (made again when one of
  // them is made, moved or freed, or a body changes kind).
  struct FixedSensor;
  std::vector<FixedSensor> fixedSensors_;
  std::vector<FixedSensor> movingSensors_;
  float fixedSensorWidth_ = 0.0f;
  bool sensorsDirty_ = true;
  std::vector<Collider2D*> always_;
  std::vector<Collider2D*> chosen_;
  bool fullSync_ = true;
  std::uint64_t syncedOwners_ = 0;
  std::uint64_t seenMaterials_ = 0;

  std::array<std::uint32_t, 32> layerMasks_{};  // bit b of entry a: layers a and b collide

  // Touching pairs, sorted: as of the last step, plus those that began or ended since (settled at
  // the next step). Points of collisions live in points_; pairs that ended at the last step in exits_.
  std::vector<Pair> pairs_;
  std::vector<Pair> exits_;
  std::vector<ContactPoint2D> points_;
  Collision2D scratch_;
  std::set<std::string, std::less<>> unknownLayers_;
};

}  // namespace engine
