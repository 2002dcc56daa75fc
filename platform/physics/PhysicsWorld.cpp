/*
 * Runs the Box2D world behind the engine's bodies, colliders, hinges and constant forces, and
 * answers casts and overlap tests from it. A step takes transforms and game-side values into
 * Box2D, moves along what rests on shifted platforms, solves, reads the results back and then
 * calls the components' contact hooks. Adding and removing components mostly sets dirty flags;
 * Prepare does the waiting work before a step or a query. Box2D's begin and end callbacks keep a
 * sorted list of touching pairs, which delivery and the IsTouching queries share. The registration
 * lists may have null holes until Compact closes them, so loops over them skip nulls.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <tuple>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TileGrid.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ConstantForce2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsState.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeSink.h"
#include "platform/physics/TileColliders.h"

namespace engine {

using physics::Affine2;
using physics::FromB2;
using physics::IsFinite;
using physics::Pose2;
using physics::ToB2;

namespace {

// Given to NearlyEqual when a collider's placement on its body is compared with the one its
// fixtures were built for. Rounding noise in that matrix must not cause a rebuild, which throws
// away the running contacts.
constexpr float kShapeTolerance = 1e-5f;
// A contact normal this close to straight up means the body stands on what it touches.
constexpr float kSupportNormal = 0.7f;
// A platform that turns further than this in one step counts as having jumped and takes nothing
// along. 0.5 is about 28.6 degrees: a turn of 20 degrees (0.349) still carries, one of 30 (0.524)
// does not.
constexpr float kMaxCarryTurn = 0.5f;  // radians per step
// Compared with the rider's own speed along the contact normal, not its speed relative to the
// platform: 0.4 is carried, 0.6 is left behind.
constexpr float kLeavingSpeed = 0.5f;  // m/s up and away: a jump off the platform

// The values index the columns of the name table in HookName, so the two must keep the same order.
enum Phase { kExit = 0, kEnter = 1, kStay = 2 };

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
// AddBody is what stores a pointer here. The ground body and the static bodies of lone colliders
// leave it at 0, so the result can be null.
Rigidbody2D* BodyOf(b2Body* b) { return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer); }

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// Compares exactly: the smallest move counts as a move, and a pose with a NaN in it equals
// nothing, not even itself.
bool SamePose(const Pose2& a, const Pose2& b) { return a.p.x == b.p.x && a.p.y == b.p.y && a.angle == b.angle; }
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// Reads the object's present layer, not the copy in ColliderState, so queries see a layer change
// at once while contacts see it after the next sync. A layer outside 0 to 31 is in no mask. With
// DefaultRaycastLayers bit 2 is clear, so an object on layer 2 is passed over.
bool InMask(const Collider2D* c, int mask) {
  const int layer = c->gameObject()->layer;
  return ValidLayer(layer) && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

int DepthOf(const Transform* t) {
  int depth = 0;
  for (const Transform* p = t->parent(); p; p = p->parent()) ++depth;
  return depth;
}

// Brings a difference of angles to the short way round: from 3.0 to -3.0 radians is -6.0, which
// becomes about 0.283.
float WrapAngle(float a) {
  while (a > b2_pi) a -= 2.0f * b2_pi;
  while (a < -b2_pi) a += 2.0f * b2_pi;
  return a;
}

// Walks `chain` from the collider's object upwards; true when the hierarchy is still the one the
// owner was found in.
bool ChainHolds(const Transform* t, const std::vector<const Transform*>& chain, bool hasOwner) {
  // Empty before the first lookup and after DetachFixtures; the owner has to be searched for then.
  if (chain.empty()) return false;
  const Transform* at = t;
  for (const Transform* expected : chain) {
    if (at != expected) return false;
    at = at->parent();
  }
  // Without an owner the walk must have ended at a root, since a parent put above it later could
  // bring a body with it.
  return hasOwner || at == nullptr;
}

const char* HookName(bool trigger, int phase) {
  static const char* const names[2][3] = {{"OnCollisionExit2D", "OnCollisionEnter2D", "OnCollisionStay2D"},
                                          {"OnTriggerExit2D", "OnTriggerEnter2D", "OnTriggerStay2D"}};
  return names[trigger ? 1 : 0][phase];
}

// Broad-phase walks with the child index of every proxy, which b2World's own query hides.
template <class F>
void QueryProxies(const b2World& world, const b2AABB& box, F&& visit) {
  // A visitor returns true to go on, as the ones here do, because they want the best match or all
  // matches and not the first. The broad phase tests enlarged boxes, so a visit names a candidate
  // and the visitor has to test the shapes itself where that matters.
  struct Walker {
    const b2BroadPhase* bp;
    F* fn;
    bool QueryCallback(int32 proxyId) {
      return (*fn)(*static_cast<const b2FixtureProxy*>(bp->GetUserData(proxyId)));
    }
  };
  const b2BroadPhase& bp = world.GetContactManager().m_broadPhase;
  Walker w{&bp, &visit};
  bp.Query(&w, box);
}

// Box2D does not wake a sleeping body whose contact goes away under it; do that here.
void WakeTouching(b2Body* body, const Collider2D* only) {
  // With `only` set, just the neighbours of that collider are woken, with null those of the whole
  // body. Has to run before the fixtures are destroyed, because their contact edges go with them.
  // The list also has contacts whose boxes overlap while the shapes don't touch, so a near
  // neighbour may wake too.
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
    if (only && ColliderOf(e->contact->GetFixtureA()) != only && ColliderOf(e->contact->GetFixtureB()) != only) continue;
    e->other->SetAwake(true);
  }
}

b2AABB BoxAround(Vector2 p, float r) {
  b2AABB box;
  box.lowerBound = {p.x - r, p.y - r};
  box.upperBound = {p.x + r, p.y + r};
  return box;
}

}  // namespace

// ----------------------------------------------------------------------------- records

struct PhysicsWorld::Pair {
  // pairs_ is sorted by lo, hi and trigger and searched by halves, so these three must not change
  // once a pair is in the list. As `trigger` is part of the key, a collider that becomes a trigger
  // ends its solid pair and begins another.
  std::uint64_t lo = 0;  // instance ids; `a` is the collider with the lower one
  std::uint64_t hi = 0;
  bool trigger = false;
  Handle<Collider2D> a;
  Handle<Collider2D> b;
  std::uint32_t first = 0;  // contact points in points_, normals from a towards b
  std::uint32_t count = 0;
  // A collider with several fixtures can have several contacts with the same partner, and the pair
  // lasts until the last of them is gone. Box2D owns the contacts; EndTouch takes a pointer out
  // before Box2D frees it.
  std::vector<b2Contact*> contacts;  // Box2D's touching contacts between the two, in the order they began
  std::uint64_t kinematicStep = 0;   // the step that last found it as a kinematic trigger overlap
  bool fresh = true;                 // not yet told: its next callback is an enter

  // Pairs known to Box2D live by their contacts. Overlaps between kinematic bodies and triggers
  // have none, so they must be found and stamped anew in each step or they end.
  bool Live(std::uint64_t step) const { return !contacts.empty() || kinematicStep == step; }
};

// One child shape of a trigger on a static or kinematic body. Box2D makes no contact unless one of
// the two bodies is dynamic, so a kinematic body's overlaps with these need a search of their own.
// The fixture pointer holds until fixtures change; NoteSensors then has the index made again
// before its next use.
struct PhysicsWorld::FixedSensor {
  b2Fixture* fixture = nullptr;
  int32 child = 0;
  b2AABB box{};  // for the static ones
};

// Hears of moved transforms and changed layers for the step.
class PhysicsWorld::Follower final : public ChangeListener {
 public:
  explicit Follower(PhysicsWorld& world) : world_(world) {}
  void TransformChanged(Transform& t) override { world_.moved_.push_back(&t); }
  // moved_ holds plain pointers, so a transform that goes away must leave the list before
  // SyncColliders walks it.
  void TransformGone(Transform& t) override { std::erase(world_.moved_, &t); }
  // Queues the object's colliders; SyncFields then notices the new layer at the next step and has
  // their contacts filtered again.
  void LayerChanged(GameObject& go) override {
    for (const auto& comp : go.Components()) {
      if (auto* c = ComponentAs<Collider2D>(comp.get())) world_.FieldChanged(*c);
    }
  }

 private:
  PhysicsWorld& world_;
};

namespace {

struct PairKey {
  std::uint64_t lo = 0;
  std::uint64_t hi = 0;
  bool trigger = false;
};

// Orders by lower id, then higher id, then solid before trigger. IsTouching relies on a trigger
// pair standing right behind the solid pair of the same two colliders.
template <class P>
bool KeyLess(const P& p, const PairKey& k) {
  return std::tie(p.lo, p.hi, p.trigger) < std::tie(k.lo, k.hi, k.trigger);
}

bool IsTrigger(const b2Contact* c) { return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(); }

}  // namespace

class PhysicsWorld::Filter final : public b2ContactFilter {
 public:
  explicit Filter(const PhysicsWorld& world) : world_(world) {}
  // Takes the place of Box2D's own test by category and mask bits. Box2D asks when two boxes begin
  // to overlap, and again for contacts marked by Refilter.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world_.FixturesCollide(a, b); }

 private:
  const PhysicsWorld& world_;
};

class PhysicsWorld::Listener final : public b2ContactListener {
 public:
  explicit Listener(PhysicsWorld& world) : world_(world) {}
  // Box2D calls these while the world is locked inside Step, and EndContact also when fixtures are
  // destroyed between steps. They therefore just update the pair list; game code is told later, by
  // Deliver.
  void BeginContact(b2Contact* contact) override { world_.BeginTouch(contact); }
  void EndContact(b2Contact* contact) override { world_.EndTouch(contact); }

 private:
  PhysicsWorld& world_;
};

bool PhysicsWorld::FixturesCollide(b2Fixture* a, b2Fixture* b) const {
  const Collider2D* ca = ColliderOf(a);
  const Collider2D* cb = ColliderOf(b);
  // A fixture that names no collider has no layer to look up, so nothing is filtered out for it.
  if (!ca || !cb) return true;
  return LayersCollide(ca->physics_->layer, cb->physics_->layer);
}

// ----------------------------------------------------------------------------- the world

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, kGravityY))),
      filter_(std::make_unique<Filter>(*this)),
      listener_(std::make_unique<Listener>(*this)),
      follower_(std::make_unique<Follower>(*this)) {
  Transform::ForgetFollowed();
  Transform::SetListener(follower_.get());
  // Each bit set means that all layers collide with each other until IgnoreLayerCollision clears a
  // pair.
  layerMasks_.fill(0xFFFFFFFFu);
  world_->SetContactFilter(filter_.get());
  world_->SetContactListener(listener_.get());
  // A static body without shapes at the origin. Hinges with no connected body hang on it, and
  // SimulatedBodyCount leaves it out.
  b2BodyDef def;
  ground_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
  world_->SetContactListener(nullptr);
  // The listener is shared by all transforms. If another one has been set in the meantime, it is
  // not this world's to clear.
  if (Transform::listener() == follower_.get()) Transform::SetListener(nullptr);
  Transform::ForgetFollowed();
  // Whatever is still registered lets go of its Box2D pointers before the world goes.
  for (Collider2D* c : colliders_) {
    if (!c) continue;
    // The component may live on after the world. With these reset, its later removal finds nothing
    // registered and returns before it touches Box2D.
    physics::ColliderState& s = *c->physics_;
    s.fixtures.clear();
    s.body = s.ownBody = nullptr;
    s.owner = nullptr;
    s.registered = false;
    s.world = nullptr;
    s.queued = false;
    s.follows = false;
    s.alwaysIndex = physics::ColliderState::kNone;
  }
  for (Rigidbody2D* rb : bodies_) {
    if (!rb) continue;
    rb->physics_->body = nullptr;
    rb->physics_->attached.clear();
  }
  for (HingeJoint2D* j : joints_) {
    if (!j) continue;
    j->joint_ = nullptr;
    j->registered_ = false;
  }
  for (ConstantForce2D* f : forces_) {
    if (f) f->registered_ = false;
  }
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().Service<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() {
  Engine* e = Engine::Current();
  return e ? e->FindService<PhysicsWorld>() : nullptr;
}

Vector2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vector2 value) {
  if (!IsFinite(value)) {
    Debug::LogError("gravity ({}, {}) is not finite; it stays as it was", value.x, value.y);
    return;
  }
  world_->SetGravity(ToB2(value));
  // A sleeping body is not moved by gravity, so without this it would hang where it is under the
  // new value.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

std::size_t PhysicsWorld::BodyCount() const {
  return static_cast<std::size_t>(std::count_if(bodies_.begin(), bodies_.end(), [](auto* b) { return b; }));
}

std::size_t PhysicsWorld::ColliderCount() const {
  return static_cast<std::size_t>(std::count_if(colliders_.begin(), colliders_.end(), [](auto* c) { return c; }));
}

// Counts touching pairs of colliders, trigger overlaps included, not Box2D's contacts. A pair
// whose contacts ended since the last step is still counted until the next step settles the list.
std::size_t PhysicsWorld::ContactCount() const { return pairs_.size(); }

std::size_t PhysicsWorld::SimulatedBodyCount() const {
  return static_cast<std::size_t>(world_->GetBodyCount()) - 1;  // less the joints' anchor
}

// ----------------------------------------------------------------------------- layer matrix

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
  // Layers without a row in the matrix collide with everything.
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return true;
  return ((layerMasks_[static_cast<std::size_t>(layer1)] >> layer2) & 1u) != 0;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
    Debug::LogError("layer collision {}/{}: layers are 0 to 31", layer1, layer2);
    return false;
  }
  return !LayersCollide(layer1, layer2);
}

int PhysicsWorld::GetLayerCollisionMask(int layer) const {
  if (!ValidLayer(layer)) {
    Debug::LogError("layer collision mask of {}: layers are 0 to 31", layer);
    return 0;
  }
  // A row with all bits set comes back as -1, which equals Physics2D::AllLayers.
  return static_cast<int>(layerMasks_[static_cast<std::size_t>(layer)]);
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
    Debug::LogError("layer collision {}/{}: layers are 0 to 31", layer1, layer2);
    return;
  }
  const bool collide = !ignore;
  // Already in that state: leaving here also spares the walk over all colliders and the filtering
  // of their contacts.
  if (LayersCollide(layer1, layer2) == collide) return;
  // Called for both orders so that the matrix stays symmetric, which lets LayersCollide read one
  // row. Ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5; for a layer against itself
  // both calls set the same bit.
  auto set = [this, collide](int a, int b) {
    std::uint32_t& mask = layerMasks_[static_cast<std::size_t>(a)];
    mask = collide ? (mask | (1u << b)) : (mask & ~(1u << b));
  };
  set(layer1, layer2);
  set(layer2, layer1);
  // Contacts that exist are filtered again at the next step, before anything is solved.
  for (Collider2D* c : colliders_) {
    if (!c) continue;
    const physics::ColliderState& s = *c->physics_;
    // s.layer is the layer the filter compares, as of the last sync. An object that changed its
    // layer since then gets its own Refilter in SyncFields.
    if (s.layer != layer1 && s.layer != layer2) continue;
    for (b2Fixture* f : s.fixtures) f->Refilter();
  }
}

int PhysicsWorld::MaskOfLayer(std::string_view layerName) {
  const int layer = LayerMask::NameToLayer(layerName);
  if (layer < 0) {
    if (unknownLayers_.emplace(layerName).second) Debug::LogError("no physics layer is named '{}'", layerName);
    return 0;
  }
  return static_cast<int>(1u << layer);
}

// ----------------------------------------------------------------------------- registration

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
  physics::BodyState& s = *rb->physics_;
  if (s.body) return;
  Transform* t = rb->transform();
  const Affine2 world = physics::WorldAffine(t);
  Pose2 pose = physics::PoseOf(t, world);
  if (!world.IsFinite() || !IsFinite(pose.p) || !std::isfinite(pose.angle)) {
    Debug::LogError("the body of '{}' is not at a finite place; it starts at the origin", rb->name);
    // Box2D asserts on a position that is not finite. syncedWorld below still takes the broken
    // matrix, so once the transform has a finite place SyncBody finds it changed and moves the
    // body there.
    pose = {};
  }
  b2BodyDef def;
  def.type = ToB2(rb->bodyType);
  def.position = ToB2(pose.p);
  def.angle = pose.angle;
  // Box2D also asserts on speeds and damping that are not finite and on negative damping. A bad
  // value leaves the definition's default in place, and negative damping is raised to 0.
  if (IsFinite(rb->velocity)) def.linearVelocity = ToB2(rb->velocity);
  if (std::isfinite(rb->angularVelocity)) def.angularVelocity = rb->angularVelocity * Mathf::Deg2Rad;
  if (std::isfinite(rb->gravityScale)) def.gravityScale = rb->gravityScale;
  if (std::isfinite(rb->drag)) def.linearDamping = std::max(0.0f, rb->drag);
  if (std::isfinite(rb->angularDrag)) def.angularDamping = std::max(0.0f, rb->angularDrag);
  def.fixedRotation = HasConstraint(rb->constraints, RigidbodyConstraints2D::FreezeRotation);
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(rb);
  s.body = world_->CreateBody(&def);
  s.syncedWorld = world;
  s.syncedPose = pose;
  s.syncedInverse = physics::InverseOf(pose);
  s.local.Take(t);
  s.type = rb->bodyType;
  s.velocity = rb->velocity;
  s.angularVelocity = rb->angularVelocity;
  s.gravityScale = rb->gravityScale;
  s.mass = rb->mass;
  s.drag = rb->drag;
  s.angularDrag = rb->angularDrag;
  s.massDirty = true;
  s.depth = DepthOf(t);
  s.index = bodies_.size();
  bodies_.push_back(rb);
  orderDirty_ = true;
  anyDirty_ = true;
  // The new body may stand between a collider and the body it belonged to so far, so each collider
  // has to look up its owner again.
  ++ownersVersion_;
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
  physics::BodyState& s = *rb->physics_;
  if (!s.body) return;
  // Box2D frees a body's joints together with the body. Destroying them here first keeps joint_
  // from pointing at freed memory, and a hinge is made again when both of its bodies exist.
  for (HingeJoint2D* j : joints_) {
    if (j && j->joint_ && (j->joint_->GetBodyA() == s.body || j->joint_->GetBodyB() == s.body)) DestroyJoint(*j);
  }
  // Its colliders fall to the next body above them, or stand alone, at the next sync.
  for (Collider2D* c : std::vector<Collider2D*>(s.attached)) DetachFixtures(*c);
  WakeTouching(s.body, nullptr);
  world_->DestroyBody(s.body);
  s.body = nullptr;
  // Forces and moves that were asked for but not yet applied go with the body, so one made later
  // for the same component starts without them.
  s.pendingForce = {};
  s.pendingTorque = 0.0f;
  s.hasMovePosition = s.hasMoveRotation = false;
  // Leaves a hole instead of erasing, so the indices held by the other bodies stay right until
  // Compact renumbers them.
  if (s.index < bodies_.size() && bodies_[s.index] == rb) bodies_[s.index] = nullptr;
  needsCompact_ = true;
  orderDirty_ = true;
  anyDirty_ = true;
  ++ownersVersion_;
}

void PhysicsWorld::AddCollider(Collider2D* c) {
  physics::ColliderState& s = *c->physics_;
  if (s.registered) return;
  s.registered = true;
  // No fixtures are made here. The next Prepare or step does it, so it doesn't matter whether a
  // collider or the body above it registers first.
  s.dirty = true;
  s.world = this;
  s.queued = false;
  s.ownersVersion = 0;
  s.layer = c->gameObject()->layer;
  s.index = colliders_.size();
  colliders_.push_back(c);
  if (c->IsHollow()) hollow_.push_back(c);
  anyDirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
  physics::ColliderState& s = *c->physics_;
  if (!s.registered) return;
  // Comes first, while the collider is still whole: destroying its fixtures makes Box2D call
  // EndTouch, which reads the collider and its id through them.
  DetachFixtures(*c);
  if (s.ownBody) {
    world_->DestroyBody(s.ownBody);
    s.ownBody = nullptr;
  }
  s.body = nullptr;
  s.registered = false;
  s.world = nullptr;
  StopAlways(*c);
  s.follows = false;
  // changed_ keeps plain pointers, so the entry can't be left for the next step to find.
  if (s.queued) std::erase(changed_, c);
  s.queued = false;
  if (s.index < colliders_.size() && colliders_[s.index] == c) {
    colliders_[s.index] = nullptr;
  }
  hollow_.erase(std::remove(hollow_.begin(), hollow_.end(), c), hollow_.end());
  needsCompact_ = true;
}

// Takes a collider off its body but leaves it registered, so the next sync finds it another body
// or gives it a static one. Waking the neighbours and noting sensors come before the fixtures are
// destroyed: the first walks their contacts, the second does nothing for a collider without
// fixtures.
void PhysicsWorld::DetachFixtures(Collider2D& c) {
  physics::ColliderState& s = *c.physics_;
  if (s.body) {
    WakeTouching(s.body, &c);
    NoteSensors(s, s.body);
    for (b2Fixture* f : s.fixtures) s.body->DestroyFixture(f);
  }
  s.fixtures.clear();
  // The body's centre and inertia come from its fixtures, so they are due again when some are
  // lost.
  if (s.owner && s.owner->physics_->body) s.owner->physics_->massDirty = true;
  SetOwner(c, nullptr);
  s.body = s.ownBody;
  s.chain.clear();
  s.ownersVersion = 0;
  s.dirty = true;
  anyDirty_ = true;
}

void PhysicsWorld::AddJoint(HingeJoint2D* j) {
  if (j->registered_) return;
  j->registered_ = true;
  joints_.push_back(j);
  anyDirty_ = true;
}

void PhysicsWorld::RemoveJoint(HingeJoint2D* j) {
  if (!j->registered_) return;
  DestroyJoint(*j);
  j->registered_ = false;
  std::replace(joints_.begin(), joints_.end(), j, static_cast<HingeJoint2D*>(nullptr));
  needsCompact_ = true;
}

void PhysicsWorld::AddForce(ConstantForce2D* f) {
  if (f->registered_) return;
  f->registered_ = true;
  // Needs no dirty flag: each step looks up the force's body and reads its values afresh.
  forces_.push_back(f);
}

void PhysicsWorld::RemoveForce(ConstantForce2D* f) {
  if (!f->registered_) return;
  f->registered_ = false;
  std::replace(forces_.begin(), forces_.end(), f, static_cast<ConstantForce2D*>(nullptr));
  needsCompact_ = true;
}

void PhysicsWorld::Compact() {
  // Entries shift and get new indices here, which would make a running loop skip some. Prepare
  // calls this before it walks any of the lists.
  needsCompact_ = false;
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), nullptr), bodies_.end());
  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->physics_->index = i;
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), nullptr), colliders_.end());
  for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->physics_->index = i;
  joints_.erase(std::remove(joints_.begin(), joints_.end(), nullptr), joints_.end());
  forces_.erase(std::remove(forces_.begin(), forces_.end(), nullptr), forces_.end());
  orderDirty_ = true;
}

// ----------------------------------------------------------------------------- preparing

void PhysicsWorld::DiscoverTileGrids() {
  // Every object takes the next instance id, so a probe tells whether anything was made since.
  const Object probe;
  const std::uint64_t id = probe.GetInstanceID();
  // The probe uses up one id itself: after a last id of 40, a 41 means that nothing was made in
  // between, a 43 that two objects were. Components added below take ids too, so the following
  // call searches once more and finds nothing left to add.
  const bool nothingNew = id == lastProbeId_ + 1;
  lastProbeId_ = id;
  if (nothingNew) return;
  for (TileGrid* grid : Engine::Get().FindObjectsOfType<TileGrid>(true)) {
    if (grid->GetComponent<TileColliders>()) continue;
    grid->gameObject()->AddComponent<TileColliders>();
  }
}

// Brings the structure of the simulation up to date, and costs little when nothing changed. Tile
// grids come first because they may add colliders, masses last because they are worked out from
// the built fixtures. Queries call it as well, which is why they see a new collider at once; a
// built collider that moved since waits for the step.
void PhysicsWorld::Prepare() {
  DiscoverTileGrids();
  if (needsCompact_) Compact();
  if (!anyDirty_) return;
  anyDirty_ = false;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    if (c && c->physics_->dirty) {
      SyncCollider(*c);
      AfterSync(*c);
    }
  }
  for (HingeJoint2D* j : joints_) {
    if (j && !j->joint_) SyncJoint(*j);
  }
  for (Rigidbody2D* rb : bodies_) {
    if (rb && rb->physics_->massDirty) ApplyMass(*rb);
  }
}

// Finds the nearest body on the collider's object or above it, passing over components that have
// no Box2D body at the moment. `chain` collects the transforms on the way, so that ChainHolds can
// later tell whether a changed hierarchy calls for a new search.
Rigidbody2D* PhysicsWorld::ResolveOwner(const Collider2D& c, std::vector<const Transform*>& chain) const {
  chain.clear();
  for (const Transform* t = c.transform(); t; t = t->parent()) {
    chain.push_back(t);
    for (const auto& comp : t->gameObject()->Components()) {
      auto* rb = dynamic_cast<Rigidbody2D*>(comp.get());
      if (rb && !rb->IsDestroyed() && rb->physics_->body) return rb;
    }
  }
  return nullptr;
}

// The collider's own material decides, then that of its body, then the defaults of a new material.
// A chosen material with a bad value gives the default friction of 0.4 and does not fall through
// to the body's material.
float PhysicsWorld::FrictionOf(const Collider2D& c) const {
  const PhysicsMaterial2D* m = c.sharedMaterial.get().get();
  if (!m && c.physics_->owner) m = c.physics_->owner->sharedMaterial.get();
  if (!m || !std::isfinite(m->friction) || m->friction < 0.0f) return PhysicsMaterial2D{}.friction;
  return m->friction;
}

// Same choice as in FrictionOf; the default bounciness is 0.
float PhysicsWorld::RestitutionOf(const Collider2D& c) const {
  const PhysicsMaterial2D* m = c.sharedMaterial.get().get();
  if (!m && c.physics_->owner) m = c.physics_->owner->sharedMaterial.get();
  if (!m || !std::isfinite(m->bounciness) || m->bounciness < 0.0f) return PhysicsMaterial2D{}.bounciness;
  return m->bounciness;
}

// ----------------------------------------------------------------------------- transforms to bodies

void PhysicsWorld::SyncBody(Rigidbody2D& rb, float dt) {
  // Takes one body's game-side state into Box2D. Each value is compared with the copy last
  // exchanged, so results of the solver are not written again and a resting body is not woken for
  // nothing. The order counts: forces and scripted moves depend on the body type set first, and a
  // MovePosition is measured from where the transform has just put the body.
  physics::BodyState& s = *rb.physics_;
  b2Body* b = s.body;
  if (!b) return;
  s.teleported = s.carried = s.restore = s.snapPosition = s.snapAngle = false;
  Transform* t = rb.transform();
  const int depth = DepthOf(t);
  if (depth != s.depth) {
    s.depth = depth;
    orderDirty_ = true;
  }

  if (rb.bodyType != s.type) {
    b->SetType(ToB2(rb.bodyType));
    s.type = rb.bodyType;
    s.massDirty = true;
    typeChanged_ = true;
    // The sensor index covers static and kinematic bodies and keeps the two apart, so a change of
    // kind makes it stale.
    sensorsDirty_ = true;
  }
  const bool fixRotation = HasConstraint(rb.constraints, RigidbodyConstraints2D::FreezeRotation);
  if (b->IsFixedRotation() != fixRotation) {
    b->SetFixedRotation(fixRotation);
    s.massDirty = true;
  }
  if (fixRotation) rb.angularVelocity = 0.0f;  // a frozen turn takes no spin either
  if (rb.gravityScale != s.gravityScale) {
    if (std::isfinite(rb.gravityScale)) {
      b->SetGravityScale(rb.gravityScale);
      b->SetAwake(true);
      s.gravityScale = rb.gravityScale;
    } else {
      Debug::LogError("gravity scale of '{}' is not finite; it stays {}", rb.name, s.gravityScale);
      rb.gravityScale = s.gravityScale;
    }
  }
  if (rb.drag != s.drag) {
    if (std::isfinite(rb.drag)) b->SetLinearDamping(std::max(0.0f, rb.drag));
    s.drag = rb.drag;
  }
  if (rb.angularDrag != s.angularDrag) {
    if (std::isfinite(rb.angularDrag)) b->SetAngularDamping(std::max(0.0f, rb.angularDrag));
    s.angularDrag = rb.angularDrag;
  }
  if (rb.mass != s.mass) {
    s.mass = rb.mass;
    s.massDirty = true;
  }

  // The transform is the truth between steps: follow it when game code moved it.
  Affine2 world = s.syncedWorld;
  // The cheap test comes first; the world matrix is worked out and compared only when the key
  // doesn't match.
  if (!s.local.Matches(t)) {
    world = physics::WorldAffine(t);
    s.local.Take(t);
  }
  // Tells SyncCollider that the step values set below belong to this step and may be used in place
  // of the transform.
  s.stepStamp = stepStamp_;
  if (!(world == s.syncedWorld)) {
    const Pose2 pose = physics::PoseOf(t, world);
    if (!world.IsFinite() || !IsFinite(pose.p) || !std::isfinite(pose.angle)) {
      Debug::LogError("'{}' is not at a finite place; its body stays where it was", rb.name);
    } else {
      // A change of scale alone can leave the pose as it was. The body then stays untouched, and
      // the comparison of axes further down sends its colliders to be looked at.
      if (!SamePose(pose, s.syncedPose)) {
        s.teleportFrom = {FromB2(b->GetPosition()), b->GetAngle()};
        b->SetTransform(ToB2(pose.p), pose.angle);
        // Static triggers are indexed by their boxes, which have just moved.
        for (Collider2D* c : s.attached) NoteSensors(*c->physics_, b);
        b->SetAwake(true);
        s.teleported = true;
        s.syncedInverse = physics::InverseOf(pose);
      }
      s.syncedWorld = world;
      s.syncedPose = pose;
    }
  }
  // A copy that holds for the rest of the step: colliders are placed against it, and Carry takes
  // stepPose as the platform's new place.
  s.stepWorld = s.syncedWorld;
  s.stepPose = s.syncedPose;
  s.stepInverse = s.syncedInverse;
  // Its colliders' shapes sit on it through its axes and may wear its material.
  const std::array<float, 4> axes{s.stepWorld.a, s.stepWorld.b, s.stepWorld.c, s.stepWorld.d};
  const PhysicsMaterial2D* material = rb.sharedMaterial.get();
  // A body that merely shifts does not need its colliders looked at, since shapes are fixed
  // relative to it. A turn does change the axes, but usually the placement on the body then comes
  // out equal within tolerance and nothing is rebuilt.
  if (!s.axesKnown || axes != s.axes || material != s.material) {
    s.axes = axes;
    s.axesKnown = true;
    s.material = material;
    for (Collider2D* c : s.attached) Choose(c);
  }

  if (!Same(rb.velocity, s.velocity)) {
    if (IsFinite(rb.velocity)) {
      b->SetLinearVelocity(ToB2(rb.velocity));
      b->SetAwake(true);
      s.velocity = rb.velocity;
    } else {
      Debug::LogError("velocity of '{}' is not finite; it stays as it was", rb.name);
      rb.velocity = s.velocity;
    }
  }
  if (rb.angularVelocity != s.angularVelocity) {
    if (std::isfinite(rb.angularVelocity)) {
      b->SetAngularVelocity(rb.angularVelocity * Mathf::Deg2Rad);
      b->SetAwake(true);
      s.angularVelocity = rb.angularVelocity;
    } else {
      rb.angularVelocity = s.angularVelocity;
    }
  }

  // The force gathered since the last step acts during this one. Bodies that are not dynamic drop
  // theirs, because the clearing below happens in any case; nothing is saved up for a later change
  // of type.
  if (b->GetType() == b2_dynamicBody) {
    if (s.pendingForce.x != 0.0f || s.pendingForce.y != 0.0f) b->ApplyForceToCenter(ToB2(s.pendingForce), true);
    if (s.pendingTorque != 0.0f) b->ApplyTorque(s.pendingTorque, true);
  }
  s.pendingForce = {};
  s.pendingTorque = 0.0f;

  // Scripted moves borrow a velocity for one step, so what is in the way gets pushed.
  if ((s.hasMovePosition || s.hasMoveRotation) && b->GetType() != b2_staticBody) {
    // Read after the game's own velocity was taken over above, so that is the speed FinishBody
    // gives back.
    s.restore = true;
    s.restoreVelocity = b->GetLinearVelocity();
    s.restoreAngular = b->GetAngularVelocity();
    const bool kinematic = b->GetType() == b2_kinematicBody;
    if (s.hasMovePosition) {
      const b2Vec2 target = ToB2(s.movePosition);
      // The speed that covers the way in exactly one step: from x = 2 to x = 2.5 with dt = 0.02 it
      // is 25 m/s.
      b->SetLinearVelocity((1.0f / dt) * (target - b->GetPosition()));
      // A kinematic body is put exactly on its target after the step. A dynamic one stays where
      // the solver left it, since something may have stood in its way.
      s.snapPosition = kinematic;
      s.snapTarget = target;
    }
    if (s.hasMoveRotation) {
      const float target = s.moveRotation * Mathf::Deg2Rad;
      // The difference is not wrapped: a body at 10 degrees told to go to 350 turns 340 forwards,
      // not 20 back.
      b->SetAngularVelocity((target - b->GetAngle()) / dt);
      s.snapAngle = kinematic;
      s.snapAngleTarget = target;
    }
    b->SetAwake(true);
  }
  s.hasMovePosition = s.hasMoveRotation = false;
}

void Collider2D::FieldChanged() {
  // While unregistered there is nobody to tell, and nothing is lost: AddCollider marks the whole
  // collider dirty.
  if (physics_->world) physics_->world->FieldChanged(*this);
}

void PhysicsWorld::FieldChanged(Collider2D& c) {
  physics::ColliderState& s = *c.physics_;
  // However many fields change between two steps, the collider is in the list once.
  if (!s.registered || s.queued) return;
  s.queued = true;
  changed_.push_back(&c);
}

void PhysicsWorld::Choose(Collider2D* c) {
  physics::ColliderState& s = *c->physics_;
  // A changed field, a moved parent and the body's axes may all put the same collider forward in
  // one step; the stamp lets it in once.
  if (!s.registered || s.syncStamp == stepStamp_) return;
  s.syncStamp = stepStamp_;
  chosen_.push_back(c);
}

// Keeps the collider's `owner` and the body's `attached` list in agreement. SyncBody and
// RemoveBody reach colliders through that list, so an owner set past this function would leave a
// collider behind.
void PhysicsWorld::SetOwner(Collider2D& c, Rigidbody2D* owner) {
  physics::ColliderState& s = *c.physics_;
  if (s.owner == owner) return;
  if (s.owner) std::erase(s.owner->physics_->attached, &c);
  s.owner = owner;
  if (owner) owner->physics_->attached.push_back(&c);
}

// Fills the gap with the last entry and corrects that entry's index: removing A from A, B, C
// leaves C, B with C at 0. The lost order does no harm, because SyncColliders sorts what it has
// chosen.
void PhysicsWorld::StopAlways(Collider2D& c) {
  physics::ColliderState& s = *c.physics_;
  if (s.alwaysIndex == physics::ColliderState::kNone) return;
  const std::size_t at = s.alwaysIndex;
  s.alwaysIndex = physics::ColliderState::kNone;
  if (at + 1 != always_.size()) {
    always_[at] = always_.back();
    always_[at]->physics_->alwaysIndex = at;
  }
  always_.pop_back();
}

// Where the step must look at this collider again. On its body's own object it moves and turns
// with the body, so only the body's axes and material (seen per body) and its own fields matter.
// Anywhere else its placement hangs on its object and the parents up to its body's object (or
// the root): those are followed, and a move of any of them chooses it. Shapes made from outside
// data are looked at every step.
void PhysicsWorld::AfterSync(Collider2D& c) {
  physics::ColliderState& s = *c.physics_;
  if (!s.registered) return;
  // Not built yet (a broken placement), or synced between steps: look again at the next step.
  if (s.dirty || !syncing_) FieldChanged(c);
  const Transform* top = s.owner ? s.owner->transform() : nullptr;
  // Also true for a collider without an owner, where `top` is null and the whole path up to the
  // root is followed.
  s.follows = c.transform() != top;
  for (Transform* at = c.transform(); at && at != top; at = at->parent()) at->Follow();
  if (c.ShapesFromOutside()) {
    if (s.alwaysIndex == physics::ColliderState::kNone) {
      s.alwaysIndex = always_.size();
      always_.push_back(&c);
    }
  } else {
    StopAlways(c);
  }
}

// A moved transform moves everything below it. The descent goes through followed children alone,
// because AfterSync marks the whole path from a collider upwards: below an unfollowed child there
// is either no collider waiting for this, or a body whose own sync sees the move.
void PhysicsWorld::ChooseUnder(const Transform& t) {
  for (const auto& comp : t.gameObject()->Components()) {
    if (auto* c = ComponentAs<Collider2D>(comp.get()); c && c->physics_->follows) Choose(c);
  }
  for (const Transform* child : t.Children()) {
    if (child->followed()) ChooseUnder(*child);
  }
}

// Decides which colliders are worth a look in this step. When a body came or went, or a number in
// some material changed, that is all of them. Otherwise it is those with changed fields, those
// under moved transforms, those fed from outside, and those SyncBody has already chosen.
void PhysicsWorld::SyncColliders() {
  const std::uint64_t materials = MaterialValue::Changes();
  const bool full = fullSync_ || syncedOwners_ != ownersVersion_ || materials != seenMaterials_;
  fullSync_ = false;
  syncedOwners_ = ownersVersion_;
  seenMaterials_ = materials;
  for (Collider2D* c : changed_) {
    c->physics_->queued = false;
    Choose(c);
  }
  // Emptied before the syncing starts, because AfterSync may queue a collider again for the next
  // step.
  changed_.clear();
  if (full) {
    // Everything is synced and follows its parents afresh.
    moved_.clear();
    Transform::ForgetFollowed();
    chosen_.clear();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
      if (Collider2D* c = colliders_[i]) {
        SyncCollider(*c);
        AfterSync(*c);
      }
    }
    return;
  }
  for (Transform* t : moved_) {
    t->TakeNews();
    ChooseUnder(*t);
  }
  moved_.clear();
  for (Collider2D* c : always_) Choose(c);
  // Back to the order of registration, the same as in a full sync, so the order in which fixtures
  // and bodies are made does not depend on how a collider came to be chosen.
  std::sort(chosen_.begin(), chosen_.end(),
            [](const Collider2D* l, const Collider2D* r) { return l->physics_->index < r->physics_->index; });
  for (Collider2D* c : chosen_) {
    if (!c->physics_->registered) continue;
    SyncCollider(*c);
    AfterSync(*c);
  }
  chosen_.clear();
}

// Settles which Box2D body carries the collider and where on it the shapes sit, then lets
// SyncFields decide whether they must be built again. A collider's fixtures are either on its
// owner's body or on a static body of its own; each change between the two destroys the old
// fixtures and marks the collider dirty.
void PhysicsWorld::SyncCollider(Collider2D& c) {
  physics::ColliderState& s = *c.physics_;
  if (!s.registered) return;
  s.movedThisStep = false;
  Transform* t = c.transform();

  Rigidbody2D* owner = s.owner;
  if (s.ownersVersion != ownersVersion_ || !ChainHolds(t, s.chain, owner != nullptr)) {
    owner = ResolveOwner(c, s.chain);
    s.ownersVersion = ownersVersion_;
  }

  // False when Prepare calls between steps. The owner's step values may be out of date then, so
  // its placement is read from the transforms instead.
  const bool ownerFresh = owner && syncing_ && owner->physics_->stepStamp == stepStamp_;
  // Most colliders did not move against their body, or, alone, did not move at all: only their
  // fields can have changed.
  if (!s.dirty && owner == s.owner) {
    if (owner ? ownerFresh && RelativeHolds(c, owner) : s.ownBody && s.local.Matches(t)) {
      SyncFields(c, nullptr);
      return;
    }
  }
  // SyncBody has already worked out this object's matrix in this step.
  const bool onOwnerObject = ownerFresh && owner->transform() == t;
  bool unmoved = false;
  Affine2 world;
  if (onOwnerObject) {
    world = owner->physics_->stepWorld;
  } else if (s.local.Matches(t)) {
    world = s.lastWorld;
    unmoved = true;
  } else {
    world = physics::WorldAffine(t);
    s.local.Take(t);
    s.lastWorld = world;
  }
  if (!world.IsFinite()) return;  // a broken placement keeps the last shapes

  Affine2 toBodyInverse;
  if (owner) {
    // The collider stood alone until now. Its fixtures go before its static body, so s.fixtures
    // never holds freed ones.
    if (s.ownBody) {
      NoteSensors(s, s.ownBody);
      for (b2Fixture* f : s.fixtures) s.ownBody->DestroyFixture(f);
      s.fixtures.clear();
      world_->DestroyBody(s.ownBody);
      s.ownBody = nullptr;
      s.body = nullptr;
      s.dirty = true;
    }
    b2Body* ownerBody = owner->physics_->body;
    // A body left behind is still alive at this point, because RemoveBody detaches its colliders
    // before it destroys one. It loses fixtures, so its mass is due again.
    if (s.body != ownerBody || s.owner != owner) {
      if (s.body) {
        NoteSensors(s, s.body);
        for (b2Fixture* f : s.fixtures) s.body->DestroyFixture(f);
      }
      s.fixtures.clear();
      if (s.owner && s.owner->physics_->body) s.owner->physics_->massDirty = true;
      s.body = ownerBody;
      SetOwner(c, owner);
      s.dirty = true;
    }
    // The inverse is that of position and turn alone, since a Box2D body has no scale. The scale
    // thus stays in toBody: under an owner scaled by 2 the shapes come out twice as large.
    if (ownerFresh) {
      toBodyInverse = owner->physics_->stepInverse;
    } else {
      const Transform* ot = owner->transform();
      toBodyInverse = physics::InverseOf(physics::PoseOf(ot, physics::WorldAffine(ot)));
    }
  } else {
    // The body above is gone or no longer above. ownBody is null here, so the next block makes a
    // static body.
    if (s.owner) {
      if (s.body) {
        NoteSensors(s, s.body);
        for (b2Fixture* f : s.fixtures) s.body->DestroyFixture(f);
      }
      s.fixtures.clear();
      SetOwner(c, nullptr);
      s.body = s.ownBody;
      s.dirty = true;
    }
    if (!s.ownBody) {
      const Pose2 pose = physics::PoseOf(t, world);
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = ToB2(pose.p);
      def.angle = pose.angle;
      s.ownBody = world_->CreateBody(&def);
      s.body = s.ownBody;
      s.syncedWorld = world;
      s.syncedPose = pose;
      s.syncedInverse = physics::InverseOf(pose);
      s.dirty = true;
    } else if (!unmoved && !(world == s.syncedWorld)) {
      const Pose2 pose = physics::PoseOf(t, world);
      if (!SamePose(pose, s.syncedPose)) {
        // Both ends of the move are kept for Carry, which takes along what stands on a platform
        // without a Rigidbody2D.
        s.teleportFrom = {FromB2(s.ownBody->GetPosition()), s.ownBody->GetAngle()};
        s.teleportTo = pose;
        s.ownBody->SetTransform(ToB2(pose.p), pose.angle);
        NoteSensors(s, s.ownBody);
        s.movedThisStep = true;
        if (syncing_) movedStatics_.push_back(&c);
        s.syncedInverse = physics::InverseOf(pose);
      }
      s.syncedWorld = world;
      s.syncedPose = pose;
    } else {
      // The matrix was worked out anew but equals the last one, so the placement the shapes were
      // built with still holds.
      unmoved = true;
    }
    toBodyInverse = s.syncedInverse;
  }

  // For a lone collider the body moves with the object, so its own scale is what remains: an
  // object at (3, 4) with scale 2 and no turn gives a toBody that doubles sizes around the body's
  // origin.
  const Affine2 toBody = !owner && unmoved && !s.dirty ? s.builtToBody : toBodyInverse * world;
  if (owner) {
    if (ownerFresh) RememberRelative(c, owner);
    else s.relativeKnown = false;
  }
  SyncFields(c, &toBody);
}

namespace {

std::array<float, 4> AxesOf(const Affine2& m) { return {m.a, m.b, m.c, m.d}; }

}  // namespace

// The collider's shapes sit on the body through the owner's axes (its turn and scale) and the
// local placements between the two objects; where neither changed, neither did the shapes.
bool PhysicsWorld::RelativeHolds(const Collider2D& c, const Rigidbody2D* owner) const {
  const physics::ColliderState& s = *c.physics_;
  if (!s.relativeKnown || s.body != owner->physics_->body || AxesOf(owner->physics_->stepWorld) != s.ownerAxes) {
    return false;
  }
  const Transform* top = owner->transform();
  const Transform* t = c.transform();
  // The path has to match from end to end. Meeting `top` early means it became shorter, and
  // stopping below it means it became longer. A collider on the body's own object has no entries,
  // so for it the axes alone decide.
  for (const physics::LocalKey& k : s.relativeLocals) {
    if (!t || t == top || !k.SameLocal(t)) return false;
    t = t->parent();
  }
  return t == top;
}

// Stores what RelativeHolds compares in later steps: the owner's axes and one key for each object
// from the collider's up to, but not including, the owner's. Needs an owner synced in this step,
// because the axes come from stepWorld.
void PhysicsWorld::RememberRelative(Collider2D& c, const Rigidbody2D* owner) {
  physics::ColliderState& s = *c.physics_;
  s.ownerAxes = AxesOf(owner->physics_->stepWorld);
  s.relativeLocals.clear();
  const Transform* top = owner->transform();
  for (const Transform* t = c.transform(); t && t != top; t = t->parent()) {
    physics::LocalKey k;
    k.Take(t);
    s.relativeLocals.push_back(k);
  }
  s.relativeKnown = true;
}

// `toBody` is null when the shapes are known to sit where they were built.
void PhysicsWorld::SyncFields(Collider2D& c, const Affine2* toBody) {
  physics::ColliderState& s = *c.physics_;
  const int layer = c.gameObject()->layer;
  if (layer != s.layer) {
    s.layer = layer;
    // s.layer is set before this, because FixturesCollide reads it when Box2D filters the contacts
    // again.
    for (b2Fixture* f : s.fixtures) f->Refilter();
  }

  // Describes the shapes as a flat row of numbers: those of the collider itself, then the offset,
  // then 1 or 0 for a trigger. A solid collider with offset (1, 0) ends in 1, 0, 0. Any difference
  // from the row of the last build, in value or in length, means new fixtures.
  paramsScratch_.clear();
  c.ShapeParams(paramsScratch_);
  paramsScratch_.push_back(c.offset.x);
  paramsScratch_.push_back(c.offset.y);
  paramsScratch_.push_back(c.isTrigger ? 1.0f : 0.0f);
  if (s.dirty || paramsScratch_ != s.builtParams ||
      (toBody && !physics::NearlyEqual(*toBody, s.builtToBody, kShapeTolerance))) {
    Rebuild(c, toBody ? *toBody : s.builtToBody, paramsScratch_);
    return;
  }

  // A changed surface needs no new fixtures, so running contacts go on.
  const float friction = FrictionOf(c);
  const float restitution = RestitutionOf(c);
  if (friction != s.friction || restitution != s.restitution) {
    s.friction = friction;
    s.restitution = restitution;
    for (b2Fixture* f : s.fixtures) {
      f->SetFriction(friction);
      f->SetRestitution(restitution);
    }
    // Contacts mix the two surfaces when they begin; mix again for those that go on.
    for (b2ContactEdge* e = s.body->GetContactList(); e; e = e->next) {
      if (ColliderOf(e->contact->GetFixtureA()) == &c || ColliderOf(e->contact->GetFixtureB()) == &c) {
        e->contact->ResetFriction();
        e->contact->ResetRestitution();
      }
    }
  }
}

// Replaces the fixtures. The old contacts end at once, but their pairs stay in pairs_ until the
// next step settles them. If the new shapes touch the same collider in that step, the contact
// joins the old pair and components are told of a stay, not of an exit and an enter.
void PhysicsWorld::Rebuild(Collider2D& c, const Affine2& toBody, const std::vector<float>& params) {
  physics::ColliderState& s = *c.physics_;
  if (!s.body) return;
  WakeTouching(s.body, &c);
  NoteSensors(s, s.body);
  for (b2Fixture* f : s.fixtures) s.body->DestroyFixture(f);
  s.fixtures.clear();
  physics::FixtureSettings settings;
  settings.friction = FrictionOf(c);
  settings.restitution = RestitutionOf(c);
  settings.sensor = c.isTrigger;
  settings.collider = &c;
  physics::ShapeSink sink(s.body, toBody, settings, s.fixtures);
  c.BuildShapes(sink);
  s.friction = settings.friction;
  s.restitution = settings.restitution;
  s.sensor = settings.sensor;
  // Noted a second time, because the first call saw the old fixtures and the old trigger flag and
  // this one sees the new.
  NoteSensors(s, s.body);
  s.builtToBody = toBody;
  s.builtParams = params;
  s.dirty = false;
  if (s.owner) s.owner->physics_->massDirty = true;
  // A static collider that appears under a sleeping body must wake it.
  for (b2Fixture* f : s.fixtures) {
    // Compares boxes, not shapes, so a body that is merely close may be woken as well.
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, s.body->GetTransform(), i);
      QueryProxies(*world_, box, [](const b2FixtureProxy& p) {
        b2Body* other = p.fixture->GetBody();
        if (other->GetType() == b2_dynamicBody) other->SetAwake(true);
        return true;
      });
    }
  }
}

// Gives the body the mass the game asks for while the shapes keep deciding the centre and how the
// mass is spread. Runs after the fixtures are in place, since ResetMassData reads them.
void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
  physics::BodyState& s = *rb.physics_;
  s.massDirty = false;
  b2Body* b = s.body;
  if (!b || b->GetType() != b2_dynamicBody) return;
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  float mass = rb.mass;
  if (!std::isfinite(mass) || mass <= 0.0f) {
    Debug::LogError("mass of '{}' must be above 0; it is taken as 0.0001", rb.name);
    mass = 0.0001f;
  }
  mass = std::clamp(mass, 0.0001f, 1000000.0f);
  // Box2D's inertia from the shapes, scaled to the mass the game sets.
  const float centre = b2Dot(md.center, md.center);
  // md.I is taken about the body's origin, so the centre's share comes off before scaling and goes
  // back on with the new mass. With mass 2, centre 1 away and I = 3, 1 remains about the centre;
  // for a mass of 4 that becomes 2, and 2 + 4 * 1 = 6 about the origin.
  float inertia = md.mass > 0.0f ? (md.I - md.mass * centre) * (mass / md.mass) : 0.0f;
  // SetMassData takes the centre's share off again and asserts that something above 0 remains. A
  // body without shapes or with frozen rotation has next to nothing left, and gets 0, which tells
  // Box2D to leave its inertia unset.
  md.I = inertia > 1e-7f ? inertia + mass * centre : 0.0f;
  md.mass = mass;
  b->SetMassData(&md);
}

// Makes the Box2D hinge as soon as both bodies exist; each step tries again until then. Once it is
// made, only the limits are followed. The anchors, the connected body and enableCollision are read
// when the joint is made.
void PhysicsWorld::SyncJoint(HingeJoint2D& j) {
  if (!j.registered_) return;
  if (j.joint_) {
    auto* hinge = static_cast<b2RevoluteJoint*>(j.joint_);
    if (hinge->IsLimitEnabled() != j.useLimits) hinge->EnableLimit(j.useLimits);
    if (j.limits.min != j.appliedRange_.min || j.limits.max != j.appliedRange_.max) {
      j.appliedRange_ = j.limits;
      if (std::isfinite(j.limits.min) && std::isfinite(j.limits.max)) {
        hinge->SetLimits(std::min(j.limits.min, j.limits.max) * Mathf::Deg2Rad,
                         std::max(j.limits.min, j.limits.max) * Mathf::Deg2Rad);
      }
    }
    return;
  }
  Rigidbody2D* own = j.GetComponent<Rigidbody2D>();
  if (!own || !own->physics_->body) return;  // waits for its body
  b2Body* bodyB = own->physics_->body;
  // Without a connected body the hinge hangs on the ground body. otherPose stays at the origin
  // then, so the connected anchor is a point in world coordinates.
  b2Body* bodyA = ground_;
  Rigidbody2D* other = j.connectedBody.Get();
  Pose2 otherPose;
  if (other) {
    if (!other->physics_->body) return;
    bodyA = other->physics_->body;
    const Transform* ot = other->transform();
    otherPose = physics::PoseOf(ot, physics::WorldAffine(ot));
  }
  if (bodyA == bodyB) {
    Debug::LogError("the hinge of '{}' is connected to its own body", j.name);
    return;
  }
  const Transform* t = j.transform();
  const Pose2 ownPose = physics::PoseOf(t, physics::WorldAffine(t));
  const Vector3 anchorWorld = t->TransformPoint({j.anchor.x, j.anchor.y, 0.0f});
  const Vector2 worldAnchor{anchorWorld.x, anchorWorld.y};
  if (!IsFinite(worldAnchor)) return;
  b2RevoluteJointDef def;
  def.bodyA = bodyA;
  def.bodyB = bodyB;
  // TransformPoint has applied the object's scale, which a body doesn't have, so the anchor goes
  // back through the pose alone.
  def.localAnchorB = ToB2(physics::InverseOf(ownPose).Apply(worldAnchor));
  if (j.autoConfigureConnectedAnchor) {
    const Vector2 local = physics::InverseOf(otherPose).Apply(worldAnchor);
    def.localAnchorA = ToB2(local);
    j.connectedAnchor = local;
  } else {
    def.localAnchorA = ToB2(j.connectedAnchor);
  }
  // Makes the present placement the joint's zero, from which the limits are counted: with this
  // body at 30 degrees and the other at 10 it is 20, and the joint starts at angle 0.
  def.referenceAngle = ownPose.angle - otherPose.angle;
  const bool finiteLimits = std::isfinite(j.limits.min) && std::isfinite(j.limits.max);
  def.enableLimit = j.useLimits && finiteLimits;
  if (finiteLimits) {
    // Accepts limits given in either order, since Box2D asserts that the lower one is not above
    // the upper: 45 and -45 become -45 to 45.
    def.lowerAngle = std::min(j.limits.min, j.limits.max) * Mathf::Deg2Rad;
    def.upperAngle = std::max(j.limits.min, j.limits.max) * Mathf::Deg2Rad;
  }
  def.collideConnected = j.enableCollision;
  j.joint_ = world_->CreateJoint(&def);
  j.appliedRange_ = j.limits;
  bodyB->SetAwake(true);
}

void PhysicsWorld::DestroyJoint(HingeJoint2D& j) {
  if (!j.joint_) return;
  world_->DestroyJoint(j.joint_);
  j.joint_ = nullptr;
  anyDirty_ = true;  // made again once both bodies are there
}

// Shifts dynamic bodies that touch a platform which its transform has moved, before anything is
// solved. Those on top follow the whole move; those at its sides or below are pushed just by the
// part along the contact normal. It goes by the contacts of the last step, so a body that lands in
// this step rides from the next one on.
void PhysicsWorld::Carry(b2Body* mover, const Pose2& from, const Pose2& to) {
  const Vector2 d = to.p - from.p;
  const float turn = WrapAngle(to.angle - from.angle);
  // Written as negated comparisons so that a NaN counts as a jump too. A jump carries nothing, but
  // the waking further down still happens.
  const bool jump = !(d.magnitude() <= kMaxCarryDistance) || !(std::fabs(turn) <= kMaxCarryTurn);
  const b2Rot rot(turn);
  for (b2ContactEdge* e = jump ? nullptr : mover->GetContactList(); e; e = e->next) {
    b2Contact* contact = e->contact;
    if (!contact->IsTouching() || contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) continue;
    b2Body* other = e->other;
    if (other->GetType() != b2_dynamicBody) continue;
    Rigidbody2D* rb = BodyOf(other);
    if (!rb) continue;
    physics::BodyState& os = *rb->physics_;
    // Leaves out bodies placed by their own transform. It also moves a body once per step even if
    // it touches this platform through several contacts or stands on two platforms; the first to
    // reach it wins.
    if (os.teleported || os.carried) continue;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const b2Vec2 n = contact->GetFixtureA()->GetBody() == mover ? wm.normal : -wm.normal;  // mover to other
    const b2Vec2 start = other->GetPosition();
    b2Vec2 pos = start;
    float angle = other->GetAngle();
    if (n.y > kSupportNormal) {
      // A body jumping off is not taken along.
      if (b2Dot(other->GetLinearVelocity(), n) > kLeavingSpeed) continue;
      // Turns the rider's offset from the platform and sets it down at the new place. A platform
      // going from (0, 0) to (1, 0) without a turn takes a rider from (0.5, 1) to (1.5, 1).
      pos = ToB2(to.p) + b2Mul(rot, start - ToB2(from.p));
      if (!other->IsFixedRotation()) angle += turn;
    } else {
      // A platform moving by (0.3, 0.1) against a body on its right, normal (1, 0), pushes it 0.3
      // to the right and not up. A move away from the body gives a negative value and leaves it
      // alone.
      const float push = d.x * n.x + d.y * n.y;
      if (push <= 0.0f) continue;
      pos += push * n;
    }
    if (HasConstraint(rb->constraints, RigidbodyConstraints2D::FreezePositionX)) pos.x = start.x;
    if (HasConstraint(rb->constraints, RigidbodyConstraints2D::FreezePositionY)) pos.y = start.y;
    other->SetTransform(pos, angle);
    other->SetAwake(true);
    os.carried = true;
  }
  // Whatever it left or was moved into wakes up and takes notice. Box2D sees that itself for a
  // kinematic mover, whose contacts stay awake; a static one must be helped.
  WakeTouching(mover, nullptr);
  if (mover->GetType() != b2_staticBody) return;
  for (b2Fixture* f = mover->GetFixtureList(); f; f = f->GetNext()) {
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, mover->GetTransform(), i);
      QueryProxies(*world_, box, [](const b2FixtureProxy& p) {
        b2Body* body = p.fixture->GetBody();
        if (body->GetType() == b2_dynamicBody && !body->IsAwake()) body->SetAwake(true);
        return true;
      });
    }
  }
}

// ----------------------------------------------------------------------------- the step

void PhysicsWorld::OnPhysicsStep(float fixedDeltaTime) {
  // The negated test refuses a NaN as well. A step of 0 would divide by zero in the scripted
  // moves.
  if (!(fixedDeltaTime > 0.0f) || !std::isfinite(fixedDeltaTime)) return;
  Prepare();
  // A new number makes the marks of earlier steps on bodies, colliders and pairs stale at once,
  // with nothing to clear.
  ++stepStamp_;
  const float dt = fixedDeltaTime;

  syncing_ = true;
  movedStatics_.clear();
  chosen_.clear();
  // Bodies go before colliders, because a collider is placed against the step values that SyncBody
  // fills in.
  for (Rigidbody2D* rb : bodies_) {
    if (rb) SyncBody(*rb, dt);
  }
  SyncColliders();
  syncing_ = false;
  for (HingeJoint2D* j : joints_) {
    if (j) SyncJoint(*j);
  }
  for (ConstantForce2D* f : forces_) {
    if (!f) continue;
    Rigidbody2D* rb = f->GetComponent<Rigidbody2D>();
    b2Body* b = rb ? rb->physics_->body : nullptr;
    if (!b || b->GetType() != b2_dynamicBody) continue;
    // `force` points in world directions, `relativeForce` turns with the body: at 90 degrees a
    // relative (1, 0) pushes along (0, 1).
    const b2Vec2 push = ToB2(f->force) + b2Mul(b->GetTransform().q, ToB2(f->relativeForce));
    if (std::isfinite(push.x) && std::isfinite(push.y)) b->ApplyForceToCenter(push, true);
    if (std::isfinite(f->torque) && f->torque != 0.0f) b->ApplyTorque(f->torque, true);
  }
  // After the colliders, because rebuilt fixtures and changed body types have marked masses on the
  // way.
  for (Rigidbody2D* rb : bodies_) {
    if (rb && rb->physics_->massDirty) ApplyMass(*rb);
  }

  // Platforms moved by their transforms take along what stands on them.
  for (Rigidbody2D* rb : bodies_) {
    if (!rb) continue;
    // All bodies are synced by now, so Carry can tell which riders were placed by their own
    // transforms.
    physics::BodyState& s = *rb->physics_;
    if (s.teleported && s.body->GetType() != b2_dynamicBody) Carry(s.body, s.teleportFrom, s.stepPose);
  }
  for (Collider2D* c : movedStatics_) {
    if (c->physics_->movedThisStep) Carry(c->physics_->ownBody, c->physics_->teleportFrom, c->physics_->teleportTo);
  }
  movedStatics_.clear();

  for (Rigidbody2D* rb : bodies_) {
    if (!rb) continue;
    physics::BodyState& s = *rb->physics_;
    b2Body* b = s.body;
    const bool fx = HasConstraint(rb->constraints, RigidbodyConstraints2D::FreezePositionX);
    const bool fy = HasConstraint(rb->constraints, RigidbodyConstraints2D::FreezePositionY);
    if ((fx || fy) && b->GetType() != b2_staticBody) {
      // Remembered because contacts can still push a frozen axis while solving, even with its
      // speed cleared here. FinishBody puts the coordinate back.
      s.frozen = b->GetPosition();
      b2Vec2 v = b->GetLinearVelocity();
      if (fx) v.x = 0.0f;
      if (fy) v.y = 0.0f;
      b->SetLinearVelocity(v);
    }
    // Taken after teleports and carrying, so WriteBack compares against it to see what the solver
    // itself did.
    s.prePose = {FromB2(b->GetPosition()), b->GetAngle()};
  }

  if (typeChanged_) {
    // Box2D drops a body's contacts when its kind changes and finds them again only after the
    // step; find them now, so a body switched back to dynamic is still held this step.
    typeChanged_ = false;
    // The cast is needed because b2World hands out its contact manager as const.
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
  }
  world_->Step(dt, kVelocityIterations, kPositionIterations);

  for (Rigidbody2D* rb : bodies_) {
    if (rb) FinishBody(*rb);
  }
  if (orderDirty_) {
    orderDirty_ = false;
    writeOrder_.clear();
    for (Rigidbody2D* rb : bodies_) {
      if (rb) writeOrder_.push_back(rb);
    }
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [](const Rigidbody2D* l, const Rigidbody2D* r) { return l->physics_->depth < r->physics_->depth; });
  }
  // Parents go first. SetPosition sets a place in the world, and a parent written later would drag
  // along the children already placed.
  for (Rigidbody2D* rb : writeOrder_) WriteBack(*rb);

  // Contact hooks run last, when transforms and velocities already show the result of this step.
  SettlePairs();
  Deliver();
}

bool PhysicsWorld::Supported(b2Body* body) const {
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (!c->IsTouching() || !c->IsEnabled() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // Box2D's normal runs from A to B; turn it to run from the other body to this one.
    const float up = c->GetFixtureB()->GetBody() == body ? wm.normal.y : -wm.normal.y;
    // On a flat floor `up` is 1 and at a wall 0. A 45 degree slope gives 0.707 and still holds the
    // body up, one of 50 degrees gives 0.643 and does not.
    if (up > kSupportNormal) return true;
  }
  return false;
}

// Undoes what was borrowed for the step, then reads the velocities back. Runs for all bodies
// before the first WriteBack, because snapping and frozen axes change the position that is written
// to the transform.
void PhysicsWorld::FinishBody(Rigidbody2D& rb) {
  physics::BodyState& s = *rb.physics_;
  b2Body* b = s.body;
  if (!b) return;
  if (s.restore) {
    b->SetLinearVelocity(s.restoreVelocity);
    b->SetAngularVelocity(s.restoreAngular);
    s.restore = false;
  }
  if (s.snapPosition || s.snapAngle) {
    const b2Vec2 p = s.snapPosition ? s.snapTarget : b->GetPosition();
    const float a = s.snapAngle ? s.snapAngleTarget : b->GetAngle();
    b->SetTransform(p, a);
  }
  const bool fx = HasConstraint(rb.constraints, RigidbodyConstraints2D::FreezePositionX);
  const bool fy = HasConstraint(rb.constraints, RigidbodyConstraints2D::FreezePositionY);
  if ((fx || fy) && b->GetType() != b2_staticBody) {
    b2Vec2 p = b->GetPosition();
    b2Vec2 v = b->GetLinearVelocity();
    if (fx) {
      p.x = s.frozen.x;
      v.x = 0.0f;
    }
    if (fy) {
      p.y = s.frozen.y;
      v.y = 0.0f;
    }
    // Compared first, so a body that did not drift is not placed again, which would make Box2D
    // update its boxes.
    if (p.x != b->GetPosition().x || p.y != b->GetPosition().y) b->SetTransform(p, b->GetAngle());
    if (v.x != b->GetLinearVelocity().x || v.y != b->GetLinearVelocity().y) b->SetLinearVelocity(v);
  }
  if (b->GetType() == b2_dynamicBody && b->IsAwake()) {
    b2Vec2 v = b->GetLinearVelocity();
    if (v.y != 0.0f && std::fabs(v.y) < Physics2D::kRestSpeed && Supported(b)) {
      v.y = 0.0f;
      // Box2D wakes a body given any speed, which would keep a resting one from ever sleeping;
      // a crawl below its sleep tolerance goes to rest whole.
      if (std::fabs(v.x) < b2_linearSleepTolerance) v.x = 0.0f;
      b->SetLinearVelocity(v);
    }
  }
  // The component and the stored copy get the same value, so at the next sync a difference means
  // that game code wrote a velocity.
  rb.velocity = FromB2(b->GetLinearVelocity());
  s.velocity = rb.velocity;
  rb.angularVelocity = b->GetAngularVelocity() * Mathf::Rad2Deg;
  s.angularVelocity = rb.angularVelocity;
}

void PhysicsWorld::WriteBack(Rigidbody2D& rb) {
  physics::BodyState& s = *rb.physics_;
  b2Body* b = s.body;
  if (!b || b->GetType() == b2_staticBody) return;
  const Pose2 after{FromB2(b->GetPosition()), b->GetAngle()};
  // A body the solver left in place costs no write to its transform. A carried one would look
  // unmoved too, as prePose was taken after the carrying, so the flag has it written.
  if (SamePose(after, s.prePose) && !s.carried) return;
  Transform* t = rb.transform();
  const float z = t->parent() ? t->position().z : t->localPosition.z;
  t->SetPosition({after.p.x, after.p.y, z});
  // Only the turn made during the step is applied, in front of the present rotation, so a tilt of
  // the object about x or y survives.
  const float turn = after.angle - s.prePose.angle;
  if (turn != 0.0f) t->SetRotation(Quaternion::Euler(0.0f, 0.0f, turn * Mathf::Rad2Deg) * t->rotation());
  const physics::LocalKey& k = s.local;
  const Quaternion& r = t->localRotation;
  const Vector3& sc = t->localScale;
  if (turn == 0.0f && !t->parent() && k.valid && r.x == k.rotation.x && r.y == k.rotation.y && r.z == k.rotation.z &&
      r.w == k.rotation.w && sc.x == k.scale.x && sc.y == k.scale.y && sc.z == k.scale.z && s.syncedWorld.IsFinite()) {
    // A root object that only moved: its axes, its turn and the turn of its inverse stay as synced.
    const Vector3& p = t->localPosition;
    s.syncedWorld.tx = p.x;
    s.syncedWorld.ty = p.y;
    s.syncedPose.p = {p.x, p.y};
    // The cosine and sine of the turn, read from the stored inverse, whose shift alone has to
    // follow the new place. At (3, 4) without a turn the shift is (-3, -4); at 90 degrees it is
    // (-4, 3).
    const float c = s.syncedInverse.a;
    const float sn = s.syncedInverse.b;
    s.syncedInverse.tx = -(c * p.x + sn * p.y);
    s.syncedInverse.ty = -(-sn * p.x + c * p.y);
    s.local.Take(t);
    return;
  }
  // Read back from the transform and not taken from Box2D. Setting a world place on a child goes
  // through its parents and may round; against Box2D's own numbers that would look like a move by
  // game code at the next step.
  s.syncedWorld = physics::WorldAffine(t);
  s.syncedPose = physics::PoseOf(t, s.syncedWorld);
  s.syncedInverse = physics::InverseOf(s.syncedPose);
  s.local.Take(t);
}

// ----------------------------------------------------------------------------- contacts

void PhysicsWorld::NoteSensors(const physics::ColliderState& s, const b2Body* body) {
  // Triggers on dynamic bodies are not in the index, so they leave it as it is. Code that takes
  // fixtures away has to call this first, since an empty list marks nothing.
  if (s.sensor && !s.fixtures.empty() && body && body->GetType() != b2_dynamicBody) sensorsDirty_ = true;
}

// Sorts the static triggers by the left edge of their boxes and keeps the width of the widest,
// which tells a search how far to the left it must begin. Triggers on kinematic bodies can move in
// any step, so they go into a list without boxes.
void PhysicsWorld::IndexSensors() {
  sensorsDirty_ = false;
  fixedSensors_.clear();
  movingSensors_.clear();
  fixedSensorWidth_ = 0.0f;
  for (Collider2D* c : colliders_) {
    if (!c) continue;
    const physics::ColliderState& s = *c->physics_;
    if (!s.sensor || !s.body || s.body->GetType() == b2_dynamicBody) continue;
    const bool fixed = s.body->GetType() == b2_staticBody;
    for (b2Fixture* f : s.fixtures) {
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        FixedSensor e{f, child, {}};
        if (!fixed) {
          movingSensors_.push_back(e);
          continue;
        }
        f->GetShape()->ComputeAABB(&e.box, s.body->GetTransform(), child);
        fixedSensorWidth_ = std::max(fixedSensorWidth_, e.box.upperBound.x - e.box.lowerBound.x);
        fixedSensors_.push_back(e);
      }
    }
  }
  std::sort(fixedSensors_.begin(), fixedSensors_.end(),
            [](const FixedSensor& l, const FixedSensor& r) { return l.box.lowerBound.x < r.box.lowerBound.x; });
}

// Box2D reports nothing between two bodies of which neither is dynamic, so after each step this
// looks for triggers met by kinematic bodies and enters them in the same pair list. Layers that
// ignore each other are left out here as well.
void PhysicsWorld::GatherKinematicTriggers() {
  if (sensorsDirty_) IndexSensors();
  for (Rigidbody2D* rb : bodies_) {
    if (!rb) continue;
    b2Body* k = rb->physics_->body;
    if (!k || k->GetType() != b2_kinematicBody) continue;
    for (b2Fixture* f = k->GetFixtureList(); f; f = f->GetNext()) {
      Collider2D* cf = ColliderOf(f);
      if (!cf) continue;
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, k->GetTransform(), child);
        if (!f->IsSensor()) {
          // A solid one meets only sensors: those that stay put, by where their boxes start, and
          // those on other kinematic bodies.
          auto meet = [&](const FixedSensor& e) {
            b2Fixture* g = e.fixture;
            b2Body* gb = g->GetBody();
            if (gb == k) return;
            Collider2D* cg = ColliderOf(g);
            if (!cg || !FixturesCollide(f, g)) return;
            if (!b2TestOverlap(f->GetShape(), child, g->GetShape(), e.child, k->GetTransform(), gb->GetTransform())) return;
            // The stamp keeps the pair alive for this step. If the other side finds the same
            // overlap in its turn, it stamps the same pair again.
            PairOf(cf, cg, true).kinematicStep = stepStamp_;
          };
          // No indexed box is wider than fixedSensorWidth_. With a width of 4 and a box from x =
          // 10 to 12, a sensor that starts left of 6 ends before 10, so the walk starts at 6 and
          // stops past 12.
          auto it = std::lower_bound(fixedSensors_.begin(), fixedSensors_.end(), box.lowerBound.x - fixedSensorWidth_,
                                     [](const FixedSensor& e, float x) { return e.box.lowerBound.x < x; });
          for (; it != fixedSensors_.end() && it->box.lowerBound.x <= box.upperBound.x; ++it) {
            if (b2TestOverlap(box, it->box)) meet(*it);
          }
          for (const FixedSensor& e : movingSensors_) {
            b2AABB other;
            e.fixture->GetShape()->ComputeAABB(&other, e.fixture->GetBody()->GetTransform(), e.child);
            if (b2TestOverlap(box, other)) meet(e);
          }
          continue;
        }
        // A trigger also meets solid colliders, which the sensor index doesn't hold, so it asks
        // the broad phase.
        QueryProxies(*world_, box, [&](const b2FixtureProxy& p) {
          b2Fixture* g = p.fixture;
          b2Body* gb = g->GetBody();
          if (gb == k || gb->GetType() == b2_dynamicBody) return true;  // Box2D has those
          if (!f->IsSensor() && !g->IsSensor()) return true;
          Collider2D* cg = ColliderOf(g);
          if (!cg || !FixturesCollide(f, g)) return true;
          if (!b2TestOverlap(f->GetShape(), child, g->GetShape(), p.childIndex, k->GetTransform(), gb->GetTransform())) {
            return true;
          }
          PairOf(cf, cg, true).kinematicStep = stepStamp_;
          return true;
        });
      }
    }
  }
}

// Finds the pair or inserts it where the order demands. The colliders are swapped if needed so
// that `a` has the lower id: 9 and 5 give the same pair as 5 and 9. An insertion may move the
// other pairs, so the reference is for use at once.
PhysicsWorld::Pair& PhysicsWorld::PairOf(Collider2D* x, Collider2D* y, bool trigger) {
  if (y->GetInstanceID() < x->GetInstanceID()) std::swap(x, y);
  const PairKey key{x->GetInstanceID(), y->GetInstanceID(), trigger};
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, KeyLess<Pair>);
  if (it != pairs_.end() && it->lo == key.lo && it->hi == key.hi && it->trigger == key.trigger) return *it;
  Pair p;
  p.lo = key.lo;
  p.hi = key.hi;
  p.trigger = trigger;
  p.a = x;
  p.b = y;
  return *pairs_.insert(it, std::move(p));
}

void PhysicsWorld::BeginTouch(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b || a == b) return;
  PairOf(a, b, IsTrigger(contact)).contacts.push_back(contact);
}

void PhysicsWorld::EndTouch(b2Contact* contact) {
  // Colliders take their fixtures away before they go, so both are still there to name the pair.
  const Collider2D* a = ColliderOf(contact->GetFixtureA());
  const Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b || a == b) return;
  const PairKey key{std::min(a->GetInstanceID(), b->GetInstanceID()), std::max(a->GetInstanceID(), b->GetInstanceID()),
                    IsTrigger(contact)};
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, KeyLess<Pair>);
  if (it == pairs_.end() || it->lo != key.lo || it->hi != key.hi || it->trigger != key.trigger) return;
  // The pair stays in the list even when its last contact goes. SettlePairs removes it after the
  // step, so a touch that is taken up again before then goes on as the same pair.
  auto at = std::find(it->contacts.begin(), it->contacts.end(), contact);
  if (at != it->contacts.end()) it->contacts.erase(at);
}

void PhysicsWorld::SettlePairs() {
  GatherKinematicTriggers();
  // Pairs that stopped touching leave the list; those told of before get their exit.
  exits_.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    if (!p.Live(stepStamp_)) {
      // A pair that ended before its enter was told gets no exit either, so components never hear
      // an exit without an enter before it.
      if (!p.fresh) exits_.push_back(std::move(p));
      continue;
    }
    // The survivors slide down in their old order, which keeps the list sorted for the searches.
    if (kept != i) pairs_[kept] = std::move(p);
    ++kept;
  }
  pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(kept), pairs_.end());

  points_.clear();
  for (Pair& p : pairs_) {
    // Each pair owns a run of the shared points_ list: three pairs with 2, 0 and 1 points get the
    // starts 0, 2 and 2. Trigger pairs have no points.
    p.first = static_cast<std::uint32_t>(points_.size());
    if (!p.trigger) {
      const Collider2D* a = p.a.Get();
      for (b2Contact* contact : p.contacts) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const b2Manifold* m = contact->GetManifold();
        // Box2D's A and B follow its fixtures, not the ids, so the normal is turned where needed
        // to run from the pair's `a` to its `b`.
        const bool aIsA = ColliderOf(contact->GetFixtureA()) == a;
        const b2Vec2 n = aIsA ? wm.normal : -wm.normal;
        for (int32 k = 0; k < m->pointCount; ++k) {
          ContactPoint2D cp;
          cp.point = FromB2(wm.points[k]);
          cp.normal = FromB2(n);
          cp.separation = wm.separations[k];
          cp.normalImpulse = m->points[k].normalImpulse;
          cp.tangentImpulse = m->points[k].tangentImpulse;
          points_.push_back(cp);
        }
      }
    }
    p.count = static_cast<std::uint32_t>(points_.size()) - p.first;
  }
}

void PhysicsWorld::Deliver() {
  // The new state is in place first, so callbacks that ask IsTouching see this step. Callbacks
  // cannot add pairs (only a step begins contacts), so the list holds still while it is walked.
  for (const Pair& p : exits_) DeliverPair(p, kExit);
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    const int phase = pairs_[i].fresh ? kEnter : kStay;
    pairs_[i].fresh = false;
    DeliverPair(pairs_[i], phase);
  }
  exits_.clear();
}

Rigidbody2D* PhysicsWorld::OwnerOf(const Collider2D* c) const {
  // Registered colliders know theirs from this step's sync; others look it up.
  const physics::ColliderState& s = *c->physics_;
  // The version moves on when a callback adds or removes a body, and the stored owner can't be
  // relied on after that.
  if (s.registered && s.ownersVersion == ownersVersion_) return s.owner;
  return c->attachedRigidbody();
}

void PhysicsWorld::DeliverPair(const Pair& p, int phase) {
  Collider2D* lo = p.a.Get();
  Collider2D* hi = p.b.Get();
  if (!lo || !hi) return;  // a destroyed collider takes its contacts with it
  DeliverSide(lo, hi, p, true, phase);
  // Asked again, because the first side's callbacks may have destroyed either collider.
  lo = p.a.Get();
  hi = p.b.Get();
  if (!lo || !hi) return;
  DeliverSide(hi, lo, p, false, phase);
}

// Tells the components on the collider's object and then those on its body's object, if that is
// another one. `selfIsLo` says which side of the pair is being told, and with it which way the
// stored normals have to point.
void PhysicsWorld::DeliverSide(Collider2D* self, Collider2D* other, const Pair& p, bool selfIsLo, int phase) {
  GameObject* go = self->gameObject();
  Rigidbody2D* selfBody = OwnerOf(self);
  GameObject* bodyObject = selfBody ? selfBody->gameObject() : nullptr;
  // With collider and body on one object its components would otherwise be told twice.
  if (bodyObject == go) bodyObject = nullptr;
  // Plain pointers: a destroyed object's memory stays until the frame ends, so IsDestroyed() is
  // enough, and no handle is made for every contact every step.
  GameObject* const targets[2] = {go, bodyObject};

  if (!p.trigger) {
    // One object serves all calls, so what a hook receives holds until the next delivery; to keep
    // it, the hook has to copy it.
    Collision2D& col = scratch_;
    Rigidbody2D* otherBody = OwnerOf(other);
    col.collider_ = other;
    col.otherCollider_ = self;
    col.rigidbody_ = otherBody;
    col.otherRigidbody_ = selfBody;
    const Vector2 vOther = otherBody ? otherBody->velocity : Vector2{};
    const Vector2 vSelf = selfBody ? selfBody->velocity : Vector2{};
    // The other's velocity minus this one's, as read back after solving; a side without a body
    // counts as still. A box sliding at (2, 0) over a static floor is told (-2, 0).
    col.relativeVelocity_ = vOther - vSelf;
    col.contacts_.clear();
    // On an exit the contacts are gone, and the point ranges in points_ were laid out for pairs
    // that go on.
    if (phase != kExit) {
      for (std::uint32_t k = p.first; k < p.first + p.count && k < points_.size(); ++k) {
        ContactPoint2D cp = points_[k];
        // For a box with the lower id on a floor, the stored normal (0, -1) runs from box to
        // floor; the box is told (0, 1).
        if (selfIsLo) cp.normal = -cp.normal;  // from the other collider towards this one
        cp.collider = other;
        cp.otherCollider = self;
        cp.rigidbody = otherBody;
        cp.otherRigidbody = selfBody;
        cp.relativeVelocity = col.relativeVelocity_;
        col.contacts_.push_back(cp);
      }
    }
  }

  for (GameObject* t : targets) {
    if (!t || t->IsDestroyed()) continue;
    // By index: a call may add components to the object (the list grows at its end).
    for (std::size_t i = 0; i < t->ContactTargets().size(); ++i) {
      // Tested before each call, because the one before may have destroyed or switched off any of
      // these.
      if (t->IsDestroyed() || !t->activeInHierarchy() || other->IsDestroyed() || self->IsDestroyed()) break;
      Component* c = t->ContactTargets()[i];
      if (c->IsDestroyed()) continue;
      // An exception from one component is logged and does not keep the others from being told.
      try {
        if (p.trigger) {
          if (phase == kEnter) c->OnTriggerEnter2D(other);
          else if (phase == kStay) c->OnTriggerStay2D(other);
          else c->OnTriggerExit2D(other);
        } else {
          if (phase == kEnter) c->OnCollisionEnter2D(scratch_);
          else if (phase == kStay) c->OnCollisionStay2D(scratch_);
          else c->OnCollisionExit2D(scratch_);
        }
      } catch (const std::exception& e) {
        Debug::LogError("{} of '{}' failed: {}", HookName(p.trigger, phase), t->name, e.what());
      } catch (...) {
        Debug::LogError("{} of '{}' failed", HookName(p.trigger, phase), t->name);
      }
    }
  }
}

// Answers for solid and trigger pairs alike: the search for the solid key stops at the solid pair
// or, if there is none, at the trigger pair sorted right behind it. It shows the last settled
// step, so a contact that ended since then still counts.
bool PhysicsWorld::IsTouching(const Collider2D* a, const Collider2D* b) const {
  if (!a || !b) return false;
  const PairKey key{std::min(a->GetInstanceID(), b->GetInstanceID()), std::max(a->GetInstanceID(), b->GetInstanceID()),
                    false};
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, KeyLess<Pair>);
  return it != pairs_.end() && it->lo == key.lo && it->hi == key.hi;
}

bool PhysicsWorld::IsTouchingLayers(const Collider2D* c, int layerMask) const {
  if (!c) return false;
  const std::uint64_t id = c->GetInstanceID();
  // Pairs are sorted by the lower id, and this collider may be on either side, so the whole list
  // is walked. Trigger overlaps count here too.
  for (const Pair& p : pairs_) {
    if (p.lo != id && p.hi != id) continue;
    const Collider2D* other = (p.lo == id ? p.b : p.a).Get();
    if (other && InMask(other, layerMask)) return true;
  }
  return false;
}

// ----------------------------------------------------------------------------- queries

Collider2D* PhysicsWorld::OldestContaining(Collider2D* best, Vector2 point, int layerMask) const {
  // A box query finds fixtures near the point, and the point can lie inside one of these colliders
  // yet far from its fixtures. They are therefore asked one by one. The lower instance id wins,
  // which is the older collider.
  for (Collider2D* c : hollow_) {
    if (!InMask(c, layerMask) || (best && best->GetInstanceID() <= c->GetInstanceID())) continue;
    if (!c->physics_->fixtures.empty() && c->ContainsWorldPoint(point)) best = c;
  }
  return best;
}

Collider2D* PhysicsWorld::ColliderAt(Vector2 point, int layerMask) {
  Collider2D* best = nullptr;
  QueryProxies(*world_, BoxAround(point, 1e-4f), [&](const b2FixtureProxy& p) {
    Collider2D* c = ColliderOf(p.fixture);
    if (!c || !InMask(c, layerMask)) return true;
    // Skips the exact test for a collider that could not win anyway.
    if (best && best->GetInstanceID() <= c->GetInstanceID()) return true;
    if (c->ContainsWorldPoint(point)) best = c;
    return true;
  });
  return OldestContaining(best, point, layerMask);
}

RaycastHit2D PhysicsWorld::Linecast(Vector2 start, Vector2 end, int layerMask) {
  Prepare();
  RaycastHit2D hit;
  if (!IsFinite(start) || !IsFinite(end)) {
    Debug::LogError("a line cast from ({}, {}) to ({}, {}) is not finite", start.x, start.y, end.x, end.y);
    return hit;
  }
  const Vector2 d = end - start;
  const float length = d.magnitude();
  // Checked before the cast, because Box2D's ray tests report no hit on a solid shape that the ray
  // starts in.
  if (Collider2D* inside = ColliderAt(start, layerMask)) {
    hit.collider = inside;
    hit.point = start;
    hit.centroid = start;
    hit.normal = length > 0.0f ? Vector2{-d.x / length, -d.y / length} : Vector2{};
    return hit;
  }
  // Box2D asserts that a ray has some length.
  if (!(length > 1e-6f)) return hit;

  struct Ray final : b2RayCastCallback {
    int mask = 0;
    Collider2D* best = nullptr;
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
    // Above any real fraction, which runs from 0 to 1, so the first hit is taken.
    float fraction = 2.0f;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
      Collider2D* c = ColliderOf(f);
      // Tells Box2D to ignore this fixture and go on with the ray at its present length.
      if (!c || !InMask(c, mask)) return -1.0f;
      if (fr < fraction || (fr == fraction && best && c->GetInstanceID() < best->GetInstanceID())) {
        best = c;
        point = p;
        normal = n;
        fraction = fr;
      }
      // Cuts the ray off at this hit, so that fixtures further away are no longer reported.
      return fr;
    }
  } ray;
  ray.mask = layerMask;
  world_->RayCast(&ray, ToB2(start), ToB2(end));
  if (ray.best) {
    hit.collider = ray.best;
    hit.point = FromB2(ray.point);
    hit.centroid = hit.point;
    hit.normal = FromB2(ray.normal);
    hit.fraction = ray.fraction;
    hit.distance = ray.fraction * length;
  }
  return hit;
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  // Infinity is a valid distance and is cut to kMaxCastDistance below; a NaN would pass through
  // the clamp.
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance)) {
    Debug::LogError("a ray cast from ({}, {}) is not finite", origin.x, origin.y);
    return {};
  }
  const float dl = direction.magnitude();
  const Vector2 n = dl > 1e-6f ? Vector2{direction.x / dl, direction.y / dl} : Vector2{};
  const float length = std::clamp(distance, 0.0f, Physics2D::kMaxCastDistance);
  // Without a direction there is nothing to sweep. What is left is a point test, whose hit has a
  // zero normal.
  if (dl <= 1e-6f) {
    Prepare();
    RaycastHit2D hit;
    if (Collider2D* inside = ColliderAt(origin, layerMask)) {
      hit.collider = inside;
      hit.point = origin;
      hit.centroid = origin;
    }
    return hit;
  }
  return Linecast(origin, origin + n * length, layerMask);
}

RaycastHit2D PhysicsWorld::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                   int layerMask) {
  if (!IsFinite(origin) || !IsFinite(size) || !IsFinite(direction) || !std::isfinite(angle) || std::isnan(distance)) {
    Debug::LogError("a box cast from ({}, {}) is not finite", origin.x, origin.y);
    return {};
  }
  const float hx = std::fabs(size.x) * 0.5f;
  const float hy = std::fabs(size.y) * 0.5f;
  // Box2D can't work with a box this thin, so it is cast as a ray through its centre. fabs lets a
  // negative size stand for the same box.
  if (hx < b2_linearSlop || hy < b2_linearSlop) return Raycast(origin, direction, distance, layerMask);
  Prepare();
  RaycastHit2D hit;
  const float dl = direction.magnitude();
  const Vector2 n = dl > 1e-6f ? Vector2{direction.x / dl, direction.y / dl} : Vector2{};
  const float length = dl > 1e-6f ? std::clamp(distance, 0.0f, Physics2D::kMaxCastDistance) : 0.0f;
  const Vector2 translation = n * length;

  b2PolygonShape box;
  box.SetAsBox(hx, hy);
  const b2Transform start(ToB2(origin), b2Rot(angle * Mathf::Deg2Rad));
  b2AABB startBox;
  box.ComputeAABB(&startBox, start, 0);

  // Already overlapping at the start.
  Collider2D* inside = nullptr;
  QueryProxies(*world_, startBox, [&](const b2FixtureProxy& p) {
    Collider2D* c = ColliderOf(p.fixture);
    if (!c || !InMask(c, layerMask)) return true;
    if (inside && inside->GetInstanceID() <= c->GetInstanceID()) return true;
    const b2Body* body = p.fixture->GetBody();
    // The second test catches a box that lies wholly inside a collider and touches none of its
    // fixtures.
    if (b2TestOverlap(&box, 0, p.fixture->GetShape(), p.childIndex, start, body->GetTransform()) ||
        c->ContainsWorldPoint(origin)) {
      inside = c;
    }
    return true;
  });
  inside = OldestContaining(inside, origin, layerMask);
  if (inside) {
    hit.collider = inside;
    hit.point = origin;
    hit.centroid = origin;
    hit.normal = -n;
    return hit;
  }
  if (length <= 0.0f) return hit;

  // The box moves in a straight line and doesn't turn, so the box around its start and end covers
  // the whole sweep.
  b2AABB swept = startBox;
  b2AABB endBox;
  box.ComputeAABB(&endBox, b2Transform(start.p + ToB2(translation), start.q), 0);
  swept.Combine(endBox);
  float bestLambda = 2.0f;
  b2ShapeCastOutput best{};
  Collider2D* bestCollider = nullptr;
  QueryProxies(*world_, swept, [&](const b2FixtureProxy& p) {
    Collider2D* c = ColliderOf(p.fixture);
    if (!c || !InMask(c, layerMask)) return true;
    b2ShapeCastInput in;
    // The fixture stands still as A and the cast box moves as B, so lambda is the fraction of the
    // translation covered at the hit.
    in.proxyA.Set(p.fixture->GetShape(), p.childIndex);
    in.proxyB.Set(box.m_vertices, box.m_count, 0.0f);
    in.transformA = p.fixture->GetBody()->GetTransform();
    in.transformB = start;
    in.translationB = ToB2(translation);
    b2ShapeCastOutput out;
    if (!b2ShapeCast(&out, &in)) return true;
    if (out.lambda < bestLambda ||
        (out.lambda == bestLambda && bestCollider && c->GetInstanceID() < bestCollider->GetInstanceID())) {
      bestLambda = out.lambda;
      best = out;
      bestCollider = c;
    }
    return true;
  });
  if (bestCollider) {
    hit.collider = bestCollider;
    hit.point = FromB2(best.point);
    Vector2 normal = FromB2(best.normal);
    if (normal.x * n.x + normal.y * n.y > 0.0f) normal = -normal;  // against the cast
    hit.normal = normal;
    hit.fraction = bestLambda;
    hit.distance = bestLambda * length;
    hit.centroid = origin + translation * bestLambda;
  }
  return hit;
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, int layerMask) {
  Prepare();
  if (!IsFinite(point)) return nullptr;
  return ColliderAt(point, layerMask);
}

Collider2D* PhysicsWorld::OverlapCircle(Vector2 center, float radius, int layerMask) {
  if (!IsFinite(center) || !std::isfinite(radius)) return nullptr;
  // A radius of 0 or less is answered as a point test.
  if (radius <= 0.0f) return OverlapPoint(center, layerMask);
  Prepare();
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = radius;
  const b2Transform identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
  Collider2D* best = nullptr;
  QueryProxies(*world_, BoxAround(center, radius), [&](const b2FixtureProxy& p) {
    Collider2D* c = ColliderOf(p.fixture);
    if (!c || !InMask(c, layerMask)) return true;
    if (best && best->GetInstanceID() <= c->GetInstanceID()) return true;
    // The second test finds a collider that surrounds the circle without any of its fixtures
    // touching it.
    if (b2TestOverlap(&circle, 0, p.fixture->GetShape(), p.childIndex, identity, p.fixture->GetBody()->GetTransform()) ||
        c->ContainsWorldPoint(center)) {
      best = c;
    }
    return true;
  });
  return OldestContaining(best, center, layerMask);
}

Collider2D* PhysicsWorld::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
  if (!IsFinite(center) || !IsFinite(size) || !std::isfinite(angle)) return nullptr;
  const float hx = std::fabs(size.x) * 0.5f;
  const float hy = std::fabs(size.y) * 0.5f;
  // Too thin for a Box2D polygon, so only its centre is tested, as BoxCast falls back to a ray.
  if (hx < b2_linearSlop || hy < b2_linearSlop) return OverlapPoint(center, layerMask);
  Prepare();
  b2PolygonShape box;
  box.SetAsBox(hx, hy);
  const b2Transform xf(ToB2(center), b2Rot(angle * Mathf::Deg2Rad));
  b2AABB aabb;
  box.ComputeAABB(&aabb, xf, 0);
  Collider2D* best = nullptr;
  QueryProxies(*world_, aabb, [&](const b2FixtureProxy& p) {
    Collider2D* c = ColliderOf(p.fixture);
    if (!c || !InMask(c, layerMask)) return true;
    if (best && best->GetInstanceID() <= c->GetInstanceID()) return true;
    if (b2TestOverlap(&box, 0, p.fixture->GetShape(), p.childIndex, xf, p.fixture->GetBody()->GetTransform()) ||
        c->ContainsWorldPoint(center)) {
      best = c;
    }
    return true;
  });
  return OldestContaining(best, center, layerMask);
}

}  // namespace engine
