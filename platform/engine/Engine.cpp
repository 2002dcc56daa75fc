/*
 * Runs the object model: it creates objects and components, calls their life-cycle hooks, steps
 * waiting routines and switches scenes. Tick drives a frame in a fixed order, from time and input
 * through starts, physics steps, updates, routines and drawing to deferred destroys and scene
 * loads. The engine owns the objects and each object owns its components; the other lists hold raw
 * pointers. Destroying therefore only marks things, and Compact frees them once the raw lists have
 * dropped them. Hooks may create, destroy or deactivate anything, so loops that call them work on
 * handles, copies or indices and check the state again before each call.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "platform/device/MainThreadDispatcher.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
std::atomic<std::uint64_t> g_nextInstanceId{1};
constexpr double kWaitEpsilon = 1e-6;

// Equal execution orders fall back to the instance id, which rises with each object constructed,
// so the older component comes first.
bool ByOrder(const Component* a, const Component* b, int oa, int ob) {
  if (oa != ob) return oa < ob;
  return a->GetInstanceID() < b->GetInstanceID();
}

// Logs and swallows what a hook throws, so that the caller's loop and the state changes after the
// call still happen. `who` may be null.
template <class F>
void Guarded(const Object* who, const char* hook, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogError(fmt::format("{} of '{}' failed: {}", hook, who ? who->name : std::string("?"), e.what()));
  } catch (...) {
    Debug::LogError(fmt::format("{} of '{}' failed", hook, who ? who->name : std::string("?")));
  }
}

// Lists `go` itself first and every parent before its children. Callers work on this list because
// hooks may change the hierarchy while they run.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* child : go->transform()->Children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

// ---------------------------------------------------------------- Object

Object::Object() : instanceId_(g_nextInstanceId++), life_(std::make_shared<ObjectLife>()) { life_->object = this; }

// Whoever still shares the life record now reads null instead of a dangling pointer.
Object::~Object() { life_->object = nullptr; }

Component::~Component() = default;
GameObject::~GameObject() = default;

// Rebuilds the cached list only after a component was attached or Compact ran. Components marked
// destroyed can remain in it until the next Compact, and the returned reference shows later
// rebuilds.
const std::vector<Component*>& GameObject::ContactTargets() const {
  if (contactTargetsDirty_) {
    contactTargetsDirty_ = false;
    contactTargets_.clear();
    for (const auto& c : components_) {
      if (c->contactHooks_) contactTargets_.push_back(c.get());
    }
  }
  return contactTargets_;
}

void GameObject::FieldChanged() {
  if (ChangeListener* l = Transform::listener()) l->LayerChanged(*this);
}

// ---------------------------------------------------------------- Component

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }
void Component::SetEnabled(bool on) { Engine::Get().SetEnabled(this, on); }
bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy() && !IsDestroyed(); }
CoroutineHandle Component::StartCoroutine(Coroutine routine) { return Engine::Get().StartCoroutine(this, std::move(routine)); }
void Component::StopCoroutine(CoroutineHandle routine) { Engine::Get().StopCoroutine(routine); }
void Component::StopAllCoroutines() { Engine::Get().StopAllCoroutines(this); }
void Component::Destroy(Object* object, float delaySeconds) { Engine::Get().Destroy(object, delaySeconds); }
void Component::DestroyImmediate(Object* object) { Engine::Get().DestroyImmediate(object); }
void Component::DontDestroyOnLoad(Object* object) { Engine::Get().DontDestroyOnLoad(object); }

std::string_view Component::TypeName() const {
  if (const ComponentType* t = ComponentRegistry::Instance().Find(std::type_index(typeid(*this)))) return t->name;
  return typeid(*this).name();
}

// ---------------------------------------------------------------- Registry

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

// A name belongs to the first type that took it. Adding the same type again overwrites its record
// in place, so pointers handed out by Find stay valid and show the new data.
void ComponentRegistry::Add(ComponentType t) {
  if (auto it = byName_.find(t.name); it != byName_.end()) {
    if (it->second->type != t.type) {
      Debug::LogError(fmt::format("component name '{}' is already taken by another type", t.name));
      return;
    }
    *it->second = std::move(t);
    return;
  }
  // Each record has its own allocation, so the pointers in both maps survive the growth of types_.
  types_.push_back(std::make_unique<ComponentType>(std::move(t)));
  ComponentType* p = types_.back().get();
  byName_[p->name] = p;
  byType_[p->type] = p;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

int ComponentRegistry::ExecutionOrder(std::type_index type) const {
  const ComponentType* t = Find(type);
  return t ? t->executionOrder : 0;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& t : types_) out.push_back(t->name);
  return out;
}

// ---------------------------------------------------------------- Transform

Transform::~Transform() {
  // Only a transform that has reported a change in the current epoch is known to the listener, so
  // only then is its end reported.
  if (told_ == followEpoch_ && listener_) listener_->TransformGone(*this);
}

// Needs a listener to be set; it is not checked here. The epoch is stored first, so the transform
// already counts as told during the call.
void Transform::Tell() {
  told_ = followEpoch_;
  listener_->TransformChanged(*this);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// The parent's whole chain applies to the local position. Under an unrotated root parent at x = 10
// with scale 2, a local x of 3 gives 10 + 2 * 3 = 16.
Vector3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition) : localPosition;
}

// The inverse of position(): with that parent at x = 10 and scale 2, a world x of 16 is stored as
// a local 3.
void Transform::SetPosition(Vector3 p) {
  localPosition = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(p) : p;
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

// Taking the parent's rotation off on the left makes parent * local equal `q` again in rotation().
void Transform::SetRotation(Quaternion q) {
  localRotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
}

// Multiplies the scales axis by axis and ignores rotations, so it is exact only while no rotated
// transform sits under an unevenly scaled one.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale);
  return s;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError(fmt::format("child index {} out of range on '{}' ({} children)", index, gameObject()->name,
                                childCount()));
    return nullptr;
  }
  return children_[static_cast<std::size_t>(index)];
}

// Goes down one level per segment: "a/b" takes the first live child named a, then its first live
// child named b. It does not go back to try a second a. An empty path gives nullptr, because the
// walk never leaves this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* c : at->children_) {
      if (!c->IsDestroyed() && c->gameObject()->name == part) {
        next = c;
        break;
      }
    }
    at = next;
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

// A transform counts as its own child here; SetParent relies on that to refuse a transform as its
// own parent.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == other) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

namespace hierarchy {
namespace {
// Raised by SetParent and SetSiblingIndex, so a remembered value that still matches means that
// neither has moved anything since.
std::uint64_t g_changes = 0;
}
std::uint64_t Changes() { return g_changes; }
void Changed() { ++g_changes; }
}  // namespace hierarchy

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  // The index counts positions in the list without this transform: moving A to 2 in [A, B, C]
  // gives [B, C, A]. Clamping after the removal also lets SetAsLastSibling pass the full size.
  v.erase(std::find(v.begin(), v.end(), this));
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
  hierarchy::Changed();
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
  // A copy, because each SetParent call erases from children_.
  std::vector<Transform*> kids = children_;
  for (Transform* k : kids) k->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) {
    Debug::LogError(fmt::format("cannot parent '{}' under its own descendant", gameObject()->name));
    return;
  }
  // The world pose has to be read before parent_ changes, since all three values are computed
  // through the old parent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  if (parent_) {
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
  }
  parent_ = newParent;
  hierarchy::Changed();
  FieldChanged();
  if (newParent) {
    newParent->children_.push_back(this);
    // The whole subtree takes the new parent's scene, so it leaves with that scene or is kept like
    // its parent. Detaching to no parent keeps the old scene id.
    std::vector<GameObject*> subtree;
    CollectSubtree(gameObject(), subtree);
    for (GameObject* g : subtree) g->sceneId_ = newParent->gameObject()->sceneId_;
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Divides out the new parent's scale: a world scale of 6 under a parent of 2 becomes a local
    // 3. On an axis where the parent's scale is 0 the world value is stored undivided.
    Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  GameObject* go = gameObject();
  // Inside a batch no hooks may run yet; EndBatch works out the activity from the final parent.
  if (go->inBatch_) return;
  Engine& e = Engine::Get();
  std::vector<GameObject*> changed;
  // The new place can change whether the subtree is active. A detached object counts as having an
  // active parent.
  e.RefreshActive(go, newParent ? newParent->gameObject()->activeInHierarchy() : true, changed);
  e.ApplyActivity(changed);
}

// ---------------------------------------------------------------- GameObject

void GameObject::SetActive(bool on) { Engine::Get().SetActive(this, on); }

Component* GameObject::AddComponent(std::string_view typeName) {
  const ComponentType* t = ComponentRegistry::Instance().Find(typeName);
  if (!t) {
    Debug::LogError(fmt::format("unknown component type '{}' on '{}'", typeName, name));
    return nullptr;
  }
  return AttachComponent(this, t->make());
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return Engine::Get().Find(nameOrPath); }
GameObject* GameObject::FindWithTag(std::string_view t) { return Engine::Get().FindWithTag(t); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
  return Engine::Get().FindGameObjectsWithTag(t);
}

Component* AttachComponent(GameObject* go, std::unique_ptr<Component> c) {
  return Engine::Get().AttachComponent(go, std::move(c));
}

// ---------------------------------------------------------------- routines glue

namespace detail {
std::uint64_t CurrentFrame() { return g_current ? g_current->time().frameCount : 0; }
}  // namespace detail

// Starts the child here, and it runs up to its first wait inside this call. If it already ended,
// or was refused, the result is true and the parent goes on without suspending. An empty routine
// is not waited for.
bool Coroutine::Awaiter::await_ready() {
  Engine& e = Engine::Get();
  if (!child) return true;
  childId = e.StartChildRoutine({}, child);
  child = {};
  return !e.IsRunning(CoroutineHandle{childId});
}

// Links both ways: the parent's wait names the child, and the child's record names the parent,
// which is how Resume finds the parent to wake when the child ends.
void Coroutine::Awaiter::await_suspend(HandleType parent) {
  detail::SetWait(parent, WaitKind::Routine);
  parent.promise().wait.routineId = childId;
  Engine& e = Engine::Get();
  if (Engine::Routine* r = e.FindRoutine(childId)) r->awaitedBy = parent.promise().routineId;
}

// An empty handle or one of an ended routine is not running, so awaiting it goes straight on.
bool CoroutineHandle::await_ready() const { return !Engine::Get().IsRunning(*this); }

void CoroutineHandle::await_suspend(Coroutine::HandleType h) const {
  detail::SetWait(h, WaitKind::Routine);
  h.promise().wait.routineId = id;
  if (Engine::Routine* r = Engine::Get().FindRoutine(id)) r->awaitedBy = h.promise().routineId;
}

// ---------------------------------------------------------------- Engine

Engine::Engine() : previous_(g_current) { g_current = this; }

// Roots go first, while Engine::Get() still returns this engine, because their destroy hooks call
// into it. Routines left over are dropped next, then memory is freed and the services go. The
// previous engine becomes current only at the very end.
Engine::~Engine() {
  quitting_ = true;
  std::vector<GameObject*> roots = RootObjects();
  for (GameObject* g : roots) DestroyGameObjectNow(g);
  for (auto& r : routines_) {
    if (!r->finished && r->handle) r->handle.destroy();
    r->finished = true;
  }
  routines_.clear();
  routineById_.clear();
  Compact();
  // Newest service first, so a service may use an older one while it goes.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
    RemoveSystem(*it);
    services_.erase(std::type_index(typeid(**it)));
  }
  g_current = previous_;
}

Engine* Engine::Current() { return g_current; }

// Never returns without an engine: it ends the process instead, so callers need no check.
// Current() is the form that can give nullptr.
Engine& Engine::Get() {
  if (!g_current) {
    std::fputs("fatal: no engine is running\n", stderr);
    std::abort();
  }
  return *g_current;
}

GameObject* Engine::CreateGameObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(GameObject::Key{});
  GameObject* go = owned.get();
  go->name = std::move(name);
  // A destroyed parent is ignored, and the new object becomes a root.
  if (parent && parent->IsDestroyed()) parent = nullptr;
  // Without a parent, the object joins the scene being built, or the active scene when none is; -2
  // in buildingSceneId_ means no build is going on.
  go->sceneId_ = parent ? parent->gameObject()->sceneId_ : (buildingSceneId_ != -2 ? buildingSceneId_ : activeSceneId_);
  auto t = MakeComponent<Transform>();
  t->gameObject_ = go;
  t->name = go->name;
  // A transform counts as awake from the start, so RunCreation passes it by. It is not entered in
  // byOrder_ either, so the frame hooks do not visit it.
  t->awoken_ = true;
  go->transform_ = t.get();
  components_.push_back(t.get());
  Index(t.get());
  go->components_.push_back(std::move(t));
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  }
  objects_.push_back(std::move(owned));
  if (batchDepth_ > 0) {
    // Activity stays open until EndBatch, since a loader may still change parents and flags.
    go->inBatch_ = true;
    batchObjects_.push_back(go);
  } else {
    go->activeInHierarchy_ = parent ? parent->gameObject()->activeInHierarchy_ : true;
  }
  return go;
}

// Enters the component under its type's slot, growing the table as needed: slot 5 with a table of
// 3 resizes it to 6. Appending keeps each slot's list in creation order.
void Engine::Index(Component* c) {
  c->typeSlot_ = ComponentTypes::SlotOf(*c);
  c->creationOrder_ = nextCreationOrder_++;
  if (static_cast<std::size_t>(c->typeSlot_) >= bySlot_.size()) bySlot_.resize(static_cast<std::size_t>(c->typeSlot_) + 1);
  bySlot_[static_cast<std::size_t>(c->typeSlot_)].push_back(c);
}

Component* Engine::AttachComponent(GameObject* go, std::unique_ptr<Component> owned) {
  // On refusal the component is freed on return, as `owned` still holds it.
  if (!go || go->IsDestroyed() || !owned) return nullptr;
  Component* c = owned.get();
  c->gameObject_ = go;
  c->name = go->name;
  c->executionOrder_ = ComponentRegistry::Instance().ExecutionOrder(std::type_index(typeid(*c)));
  go->components_.push_back(std::move(owned));
  go->contactTargetsDirty_ = true;
  components_.push_back(c);
  Index(c);
  byOrder_[c->executionOrder_].push_back(c);
  // In a batch the hooks wait for EndBatch. On an active object Awake and OnEnable run before this
  // call returns, while Start waits for RunStarts. On an inactive object nothing runs until its
  // first activation.
  if (go->inBatch_ || batchDepth_ > 0) {
    c->inBatch_ = true;
    batchComponents_.push_back(c);
  } else if (go->activeInHierarchy_) {
    RunCreation(c);
  }
  return c;
}

void Engine::BeginBatch() { ++batchDepth_; }

void Engine::EndBatch() {
  // Batches nest: only the outermost end does the work, and an end without a begin is ignored.
  if (batchDepth_ == 0) return;
  if (--batchDepth_ > 0) return;
  // The lists are moved out before any hook runs, so a batch opened by a hook starts with empty
  // ones.
  std::vector<GameObject*> objs = std::move(batchObjects_);
  std::vector<Component*> comps = std::move(batchComponents_);
  batchObjects_.clear();
  batchComponents_.clear();
  // Parents come before their children in creation order, so one pass settles activity.
  for (GameObject* g : objs) {
    g->inBatch_ = false;
    if (g->IsDestroyed()) continue;
    Transform* p = g->transform_->parent_;
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    g->activeInHierarchy_ = g->activeSelf_ && parentActive;
  }
  // Cleared for all components before the first Awake, so that a hook that enables or activates
  // another member of the batch takes effect at once.
  for (Component* c : comps) c->inBatch_ = false;
  Awaken(std::move(comps));
}

bool Engine::RunsBefore(const Handle<Component>& a, const Handle<Component>& b) {
  const Component* ca = a.Get();
  const Component* cb = b.Get();
  // True only for a live one against a gone one; two gone ones count as equal, which keeps the
  // order valid for the sort.
  if (!ca || !cb) return ca != nullptr && cb == nullptr;  // gone ones sort last
  return ByOrder(ca, cb, ca->executionOrder_, cb->executionOrder_);
}

void Engine::Awaken(std::vector<Component*> comps) {
  std::stable_sort(comps.begin(), comps.end(), [](const Component* a, const Component* b) {
    return ByOrder(a, b, a->executionOrder_, b->executionOrder_);
  });
  // An earlier Awake may destroy or deactivate a later component, hence the handles and the check
  // just before each call. Those on inactive objects get Awake at their first activation, through
  // ApplyActivity.
  std::vector<Handle<Component>> handles(comps.begin(), comps.end());
  for (auto& h : handles) {
    Component* c = h.Get();
    if (c && c->gameObject_->activeInHierarchy_) RunCreation(c);
  }
}

void Engine::RunCreation(Component* c) {
  if (c->awoken_ || c->IsDestroyed()) return;
  // Set before the call, so that an Awake that switches its own object off and on does not start a
  // second one.
  c->awoken_ = true;
  Handle<Component> h(c);
  Guarded(c, "Awake", [c] { c->Awake(); });
  if (!h) return;
  // A disabled component still gets its Awake but no OnEnable. The test comes after Awake because
  // Awake itself may have disabled it or deactivated its object.
  if (c->enabled_ && c->gameObject_->activeInHierarchy_) CallEnable(c);
}

void Engine::CallEnable(Component* c) {
  if (c->enableCalled_ || c->IsDestroyed()) return;
  // This flag pairs the hooks: OnEnable cannot run again until CallDisable has cleared it, and
  // OnDisable runs only after an OnEnable.
  c->enableCalled_ = true;
  Handle<Component> h(c);
  Guarded(c, "OnEnable", [c] { c->OnEnable(); });
  if (!h) return;
  // Queues Start once at most. If OnEnable disabled the component again, enableCalled_ is false
  // here and the queueing is left to the next enable.
  if (!c->started_ && !c->pendingStart_ && c->enableCalled_) {
    c->pendingStart_ = true;
    pendingStarts_.push_back(c);
  }
}

void Engine::CallDisable(Component* c) {
  if (!c->enableCalled_) return;
  // Cleared before the hook, so that an OnDisable that disables again does not call itself.
  c->enableCalled_ = false;
  Guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

void Engine::SetEnabled(Component* c, bool on) {
  if (!c || c->IsDestroyed() || c->enabled_ == on) return;
  if (dynamic_cast<Transform*>(c)) return;
  c->enabled_ = on;
  // Only the flag changes here; EndBatch or the next activation reads it later.
  if (c->inBatch_ || !c->gameObject_->activeInHierarchy_) return;
  if (on) {
    // Not awake on an active object occurs when a hook enables a batch member whose own turn has
    // not come. It wakes now, and its later turn does nothing.
    if (!c->awoken_) {
      RunCreation(c);
    } else {
      CallEnable(c);
    }
  } else {
    CallDisable(c);
  }
}

void Engine::SetActive(GameObject* go, bool on) {
  if (!go || go->IsDestroyed() || go->activeSelf_ == on) return;
  go->activeSelf_ = on;
  if (go->inBatch_) return;
  Transform* p = go->transform_->parent_;
  std::vector<GameObject*> changed;
  RefreshActive(go, p ? p->gameObject()->activeInHierarchy_ : true, changed);
  ApplyActivity(changed);
}

// Settles the flags of the whole subtree before any hook runs, and collects only objects whose
// effective state changed. Switching a parent on adds a child whose own flag is on; a child whose
// own flag is off stays inactive along with everything below it.
void Engine::RefreshActive(GameObject* go, bool parentActive, std::vector<GameObject*>& changed) {
  bool now = parentActive && go->activeSelf_;
  if (now != go->activeInHierarchy_) {
    go->activeInHierarchy_ = now;
    changed.push_back(go);
  }
  for (Transform* child : go->transform_->children_) RefreshActive(child->gameObject(), now, changed);
}

void Engine::ApplyActivity(std::vector<GameObject*>& changed) {
  std::vector<Handle<GameObject>> objs(changed.begin(), changed.end());
  for (auto& oh : objs) {
    GameObject* go = oh.Get();
    if (!go) continue;
    bool active = go->activeInHierarchy_;
    std::vector<Handle<Component>> comps;
    // Handles to a copy of the list, because hooks may attach components to this object or destroy
    // some.
    for (auto& c : go->components_) comps.emplace_back(c.get());
    if (active) {
      // Activation follows the execution order; deactivation goes in the order of attachment.
      std::stable_sort(comps.begin(), comps.end(), Engine::RunsBefore);
    }
    for (auto& ch : comps) {
      Component* c = ch.Get();
      // Components still in a batch get their hooks from EndBatch.
      if (!c || c->inBatch_) continue;
      if (active) {
        // A hook may have switched the object off again. The nested call has already sent the
        // disables, so the remaining components must not be enabled.
        if (!go->activeInHierarchy_) break;
        if (!c->awoken_) {
          RunCreation(c);
        } else if (c->enabled_) {
          CallEnable(c);
        }
      } else {
        CallDisable(c);
        // Deactivating the object ends its routines; disabling only the component, through
        // SetEnabled, leaves them running.
        StopAllCoroutines(c);
      }
    }
  }
}

void Engine::RunStarts() {
  // A Start may attach or enable components that need a Start themselves, and further passes
  // handle those in the same call. The bound ends a chain that keeps queueing new ones; the rest
  // waits for the next RunStarts.
  for (int pass = 0; pass < 64 && !pendingStarts_.empty(); ++pass) {
    std::vector<Handle<Component>> batch;
    batch.reserve(pendingStarts_.size());
    for (Component* c : pendingStarts_) batch.emplace_back(c);
    pendingStarts_.clear();
    std::stable_sort(batch.begin(), batch.end(), Engine::RunsBefore);
    for (auto& h : batch) {
      Component* c = h.Get();
      if (!c) continue;
      c->pendingStart_ = false;
      if (c->started_ || !c->enableCalled_) continue;  // comes back at its next enable
      c->started_ = true;
      Guarded(c, "Start", [c] { c->Start(); });
    }
  }
}

void Engine::ForEachBehaviour(void (Component::*hook)()) {
  for (auto& bucket : byOrder_) {
    std::vector<Component*>& list = bucket.second;
    // By index and with the size read anew, as a hook may attach a component to this bucket and
    // make the list reallocate. Newcomers are skipped for now because started_ is still false.
    // Entries leave the list only in Compact.
    for (std::size_t i = 0; i < list.size(); ++i) {
      Component* c = list[i];
      if (!c || !c->started_ || !c->enableCalled_ || c->IsDestroyed()) continue;
      try {
        (c->*hook)();
      } catch (const std::exception& ex) {
        Debug::LogError(fmt::format("frame call of '{}' failed: {}", c->name, ex.what()));
      }
    }
  }
}

// Schedules only; even with no delay the object lives until RunDeferredDestroys at the end of a
// frame. The earliest request wins: at time 10, a delay of 5 gives 15, a later call without delay
// brings it to 10, and one with a delay of 8 then changes nothing.
void Engine::Destroy(Object* object, float delaySeconds) {
  if (!object || object->IsDestroyed()) return;
  if (dynamic_cast<Transform*>(object)) {
    Debug::LogError("a transform cannot be destroyed; destroy its object instead");
    return;
  }
  double due = time_.time + std::max(0.0f, delaySeconds);
  // A negative destroyAt_ means not scheduled yet, so the object enters the pending list once
  // however often it is asked for.
  bool first = object->destroyAt_ < 0.0;
  if (first || due < object->destroyAt_) object->destroyAt_ = due;
  if (!first) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    pendingObjectDestroys_.emplace_back(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    pendingComponentDestroys_.emplace_back(c);
  }
}

// Runs the disable and destroy hooks inside this call. The memory stays until Compact, so raw
// pointers held further up the stack can still be read.
void Engine::DestroyImmediate(Object* object) {
  if (!object || object->IsDestroyed()) return;
  DestroyNow(object);
}

void Engine::DestroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyGameObjectNow(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) return;
    DestroyComponentNow(c, false);
  }
}

// Works in two rounds over the subtree, so that the components found at the start all get
// OnDisable before the first of them gets OnDestroy. Only then are the objects marked.
void Engine::DestroyGameObjectNow(GameObject* go) {
  if (go->IsDestroyed()) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(go, subtree);
  std::vector<Handle<GameObject>> handles(subtree.begin(), subtree.end());
  // Disable, then destroy, like a deactivation followed by the end.
  for (auto& h : handles) {
    if (GameObject* g = h.Get()) {
      std::vector<Handle<Component>> comps;
      for (auto& c : g->components_) comps.emplace_back(c.get());
      for (auto& ch : comps) {
        if (Component* c = ch.Get()) {
          CallDisable(c);
          StopAllCoroutines(c);
        }
      }
    }
  }
  for (auto& h : handles) {
    if (GameObject* g = h.Get()) {
      std::vector<Handle<Component>> comps;
      for (auto& c : g->components_) comps.emplace_back(c.get());
      for (auto& ch : comps) {
        if (Component* c = ch.Get()) DestroyComponentNow(c, true);
      }
    }
  }
  // A destroy handler may have moved children elsewhere; tear down what is still below.
  subtree.clear();
  CollectSubtree(go, subtree);
  for (GameObject* g : subtree) {
    if (g->IsDestroyed()) continue;
    for (auto& c : g->components_) {
      if (!c->IsDestroyed()) DestroyComponentNow(c.get(), true);
    }
    g->activeInHierarchy_ = false;
    g->MarkDestroyed();
  }
  // A surviving parent must drop its pointer to this transform before Compact frees it.
  if (Transform* p = go->transform_->parent_) {
    auto& v = p->children_;
    v.erase(std::remove(v.begin(), v.end(), go->transform_), v.end());
    go->transform_->parent_ = nullptr;
  }
  needsCompact_ = true;
}

// `objectGoing` says that the caller has already disabled the component and stopped its routines.
void Engine::DestroyComponentNow(Component* c, bool objectGoing) {
  if (c->IsDestroyed()) return;
  if (!objectGoing) {
    CallDisable(c);
    StopAllCoroutines(c);
  }
  // A component that never woke, for example on an object that was never active, gets no
  // OnDestroy.
  if (c->awoken_ && !dynamic_cast<Transform*>(c)) {
    Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
  }
  // Once more, because OnDestroy may have started a routine while the component still counted as
  // live.
  StopAllCoroutines(c);
  c->MarkDestroyed();
  needsCompact_ = true;
}

// Takes an object or a component and marks its whole tree from the root down, since ActivateScene
// goes by the root's scene id. No scene has the id -1, so no scene change removes the tree.
void Engine::DontDestroyOnLoad(Object* object) {
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
  if (!go || go->IsDestroyed()) return;
  GameObject* root = go->transform_->root()->gameObject();
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* g : subtree) g->sceneId_ = -1;
}

void Engine::RunDeferredDestroys() {
  if (pendingComponentDestroys_.empty() && pendingObjectDestroys_.empty()) return;
  const double now = time_.time + kWaitEpsilon;
  // Moved out before any hook runs, so entries that are not due yet and entries added by hooks
  // both gather in the emptied list.
  std::vector<Handle<Component>> comps = std::move(pendingComponentDestroys_);
  pendingComponentDestroys_.clear();
  for (auto& h : comps) {
    Component* c = h.Get();
    if (!c) continue;
    if (c->destroyAt_ <= now) {
      DestroyComponentNow(c, false);
    } else {
      pendingComponentDestroys_.push_back(h);
    }
  }
  // Taken only after the components are done, so an object that one of their OnDestroy hooks
  // destroyed without delay still goes in this pass.
  std::vector<Handle<GameObject>> objs = std::move(pendingObjectDestroys_);
  pendingObjectDestroys_.clear();
  for (auto& h : objs) {
    GameObject* g = h.Get();
    if (!g) continue;
    if (g->destroyAt_ <= now) {
      DestroyGameObjectNow(g);
    } else {
      pendingObjectDestroys_.push_back(h);
    }
  }
}

// Frees what was marked destroyed. The raw lists are filtered first, because the test reads the
// component itself and its owner must not have freed it yet. Must not run while a loop further up
// the stack still uses pointers to marked components.
void Engine::Compact() {
  auto dead = [](const Component* c) { return !c || c->IsDestroyed(); };
  if (needsCompact_) {
    needsCompact_ = false;
    components_.erase(std::remove_if(components_.begin(), components_.end(), dead), components_.end());
    for (auto& v : bySlot_) v.erase(std::remove_if(v.begin(), v.end(), dead), v.end());
    for (auto it = byOrder_.begin(); it != byOrder_.end();) {
      auto& v = it->second;
      v.erase(std::remove_if(v.begin(), v.end(), dead), v.end());
      it = v.empty() ? byOrder_.erase(it) : std::next(it);
    }
    pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(), dead), pendingStarts_.end());
    for (auto& g : objects_) {
      // A destroyed object takes its remaining components with it when objects_ is filtered below.
      if (g->IsDestroyed()) continue;
      auto& v = g->components_;
      v.erase(std::remove_if(v.begin(), v.end(), [](const std::unique_ptr<Component>& c) { return c->IsDestroyed(); }),
              v.end());
      g->contactTargetsDirty_ = true;
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& g) { return g->IsDestroyed(); }),
                   objects_.end());
  }
  if (!routines_.empty()) {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::unique_ptr<Routine>& r) { return r->finished && !r->running; }),
                    routines_.end());
  }
}

// ---------------------------------------------------------------- lookups

GameObject* Engine::Find(std::string_view nameOrPath) const {
  // A plain name matches the first active object created. With a slash the first segment must be a
  // root: "Canvas/Panel/Title" looks for Panel/Title below each root named Canvas until an active
  // one is found.
  std::size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    for (const auto& g : objects_) {
      if (!g->IsDestroyed() && g->activeInHierarchy_ && g->name == nameOrPath) return g.get();
    }
    return nullptr;
  }
  std::string_view first = nameOrPath.substr(0, slash);
  std::string_view rest = nameOrPath.substr(slash + 1);
  for (const auto& g : objects_) {
    if (g->IsDestroyed() || g->transform_->parent_ || g->name != first) continue;
    Transform* t = g->transform_->Find(rest);
    if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
  }
  return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  for (const auto& g : objects_) {
    if (!g->IsDestroyed() && g->activeInHierarchy_ && g->tag == tag) return g.get();
  }
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& g : objects_) {
    if (!g->IsDestroyed() && g->activeInHierarchy_ && g->tag == tag) out.push_back(g.get());
  }
  return out;
}

// Returns a snapshot, so callers can destroy the objects while going through it.
std::vector<GameObject*> Engine::RootObjects() const {
  std::vector<GameObject*> out;
  for (const auto& g : objects_) {
    if (!g->IsDestroyed() && !g->transform_->parent_) out.push_back(g.get());
  }
  return out;
}

// ---------------------------------------------------------------- routines

CoroutineHandle Engine::StartCoroutine(Component* owner, Coroutine routine) {
  if (!routine.Valid()) return {};
  // A refused routine never runs; its frame is destroyed along with the parameter.
  if (!owner || owner->IsDestroyed() || !owner->gameObject_->activeInHierarchy_) {
    Debug::LogError(fmt::format("routine couldn't be started because the object '{}' is inactive",
                                owner ? owner->name : std::string("?")));
    return {};
  }
  auto r = std::make_unique<Routine>();
  r->id = nextRoutineId_++;
  // From here the record owns the frame, and FinishRoutine destroys it.
  r->handle = routine.Release();
  r->handle.promise().routineId = r->id;
  r->owner = owner;
  r->ownerId = owner->GetInstanceID();
  Routine* raw = r.get();
  routines_.push_back(std::move(r));
  // Must come before Resume: the first segment may await a child or stop itself, and both look the
  // routine up by id.
  routineById_[raw->id] = raw;
  Resume(*raw);
  return CoroutineHandle{raw->id};
}

std::uint64_t Engine::StartChildRoutine(Coroutine::HandleType, Coroutine::HandleType child) {
  // The child belongs to the component of the routine now running, so it stops together with the
  // parent's owner.
  Component* owner = currentRoutine_ ? currentRoutine_->owner : nullptr;
  // Wrapped at once, so that the frame is destroyed on the early return too.
  Coroutine wrapped(child);
  if (!owner) {
    Debug::LogError("a routine was awaited outside a running routine");
    return 0;
  }
  return StartCoroutine(owner, std::move(wrapped)).id;
}

Engine::Routine* Engine::FindRoutine(std::uint64_t id) const {
  auto it = routineById_.find(id);
  return it == routineById_.end() ? nullptr : it->second;
}

// A routine asked to stop while it executes already counts as ended, although its frame still
// exists.
bool Engine::IsRunning(CoroutineHandle h) const {
  Routine* r = FindRoutine(h.id);
  return r && !r->finished && !r->stopRequested;
}

std::size_t Engine::RoutineCount() const { return routineById_.size(); }

void Engine::Resume(Routine& r) {
  if (r.finished || r.running || r.stopRequested) return;
  // Resumes nest when a routine starts or wakes another one, so the outer routine is put back
  // afterwards.
  Routine* previous = currentRoutine_;
  currentRoutine_ = &r;
  r.running = true;
  r.handle.promise().wait.kind = WaitKind::None;
  r.handle.resume();
  r.running = false;
  currentRoutine_ = previous;
  auto& promise = r.handle.promise();
  // A failed routine is logged and dropped, and its waiting parent is not woken.
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      Debug::LogError(fmt::format("routine on '{}' failed: {}", r.owner ? r.owner->name : std::string("?"), e.what()));
    } catch (...) {
      Debug::LogError("routine failed");
    }
    promise.error = nullptr;
    FinishRoutine(r);
    return;
  }
  if (r.handle.done()) {
    // Only a routine that ran to its own end wakes its parent; one that was stopped does not.
    const bool natural = !r.stopRequested;
    const std::uint64_t parent = r.awaitedBy;
    const std::uint64_t id = r.id;
    FinishRoutine(r);
    if (Routine* p = natural ? FindRoutine(parent) : nullptr) {
      // The parent may have moved on since the link was made, so it wakes only while it still
      // waits for this very id. It resumes at once, not in the next frame.
      const WaitState& w = p->handle.promise().wait;
      if (w.kind == WaitKind::Routine && w.routineId == id) Resume(*p);
    }
  } else if (r.stopRequested) {
    FinishRoutine(r);
  }
}

void Engine::FinishRoutine(Routine& r) {
  if (r.finished) return;
  // A routine may stop itself or its owner, and destroying a coroutine frame while it executes is
  // undefined behaviour. The request is only noted then.
  if (r.running) {
    r.stopRequested = true;  // Resume drops it once it suspends
    return;
  }
  r.finished = true;
  // Lookups by id fail from now on, while the record stays in routines_ until Compact, so loops
  // over that list keep their indices.
  routineById_.erase(r.id);
  if (r.handle) r.handle.destroy();
  r.handle = {};
}

void Engine::StopCoroutine(CoroutineHandle h) {
  if (Routine* r = FindRoutine(h.id)) FinishRoutine(*r);
}

void Engine::StopAllCoroutines(const Component* owner) {
  if (!owner || routineById_.empty()) return;
  std::uint64_t id = owner->GetInstanceID();
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    Routine& r = *routines_[i];
    // Matched by instance id rather than by address, as the memory of a freed component can be
    // reused for a new one.
    if (!r.finished && !r.stopRequested && r.ownerId == id) FinishRoutine(r);
  }
}

void Engine::ProcessRoutines(WaitKind pass) {
  // Routines started during the pass lie beyond this count. They have already run their first
  // segment and wait for a later pass.
  const std::size_t count = routines_.size();
  const std::uint64_t frame = time_.frameCount;
  for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
    Routine& r = *routines_[i];
    if (r.finished || r.running || r.stopRequested) continue;
    WaitState& w = r.handle.promise().wait;
    bool ready = false;
    // These two waits need no frame check: one begun in Update ends after drawing in the same
    // frame.
    if (pass == WaitKind::EndOfFrame || pass == WaitKind::FixedStep) {
      ready = w.kind == pass;
    } else {
      // The frame in which a wait begins does not count. A wait of 0.5 s begun in frame 10 with
      // steps of 0.25 s stands at 0.25 in frame 11 and ends in frame 12.
      if (w.setFrame >= frame) continue;
      switch (w.kind) {
        case WaitKind::NextFrame:
        case WaitKind::None:
          ready = true;
          break;
        case WaitKind::Scaled:
          w.elapsed += time_.deltaTime;
          ready = w.duration <= 0.0 || w.elapsed >= w.duration - kWaitEpsilon;
          break;
        case WaitKind::Realtime:
          w.elapsed += time_.unscaledDeltaTime;
          ready = w.duration <= 0.0 || w.elapsed >= w.duration - kWaitEpsilon;
          break;
        case WaitKind::Until:
          try {
            // An empty condition counts as true, so the wait ends instead of lasting for good.
            ready = !w.condition || w.condition();
          } catch (const std::exception& e) {
            Debug::LogError(fmt::format("routine condition failed: {}", e.what()));
            FinishRoutine(r);
            continue;
          }
          break;
        // A wait for another routine is ended by that routine's Resume; end-of-frame and
        // fixed-step waits have passes of their own.
        default:
          break;
      }
    }
    if (ready) Resume(r);
  }
}

// ---------------------------------------------------------------- frame

void Engine::AddSystem(EngineSystem* system) {
  // Null and repeated systems are ignored. Systems are called in the order they were added.
  if (system && std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Engine::Tick(double unscaledDeltaSeconds) {
  if (quitting_) return;
  TimeState& t = time_;
  double dt = std::max(0.0, unscaledDeltaSeconds);
  t.frameCount++;
  t.unscaledDeltaTime = static_cast<float>(dt);
  // Capped before scaling: with a maximum of 0.25 and a time scale of 2, a frame of 1 s gives a
  // deltaTime of 0.5, while unscaledDeltaTime stays 1.
  t.deltaTime = static_cast<float>(std::min(dt, static_cast<double>(t.maximumDeltaTime))) * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += dt;
  if (realClock_) {
    // The first frame sets the zero point, so real time counts from the first Tick and not from
    // the construction of the engine.
    if (t.frameCount == 1) realStart_ = realClock_();
    t.realtime = realClock_() - realStart_;
  } else {
    t.realtime += dt;
  }

  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->OnInput();
  MainThreadDispatcher::Instance().RunPending(t.realtime);
  // Before the physics steps, so that components made since the last frame get Start ahead of
  // their first FixedUpdate. The second call below does the same for those made during the steps,
  // ahead of Update.
  RunStarts();

  t.fixedAccumulator += t.deltaTime;
  // Runs as many whole steps as have built up: 0.05 s at a step of 0.02 gives two steps and
  // carries 0.01 over. A step of 0 would never use anything up, hence the second test.
  while (t.fixedAccumulator >= t.fixedDeltaTime - kWaitEpsilon && t.fixedDeltaTime > 0.0f) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    // While this is set, Time::deltaTime and Time::time read the fixed values. It covers
    // FixedUpdate and the physics step but not the routine pass after them.
    t.inFixedStep = true;
    ForEachBehaviour(&Component::FixedUpdate);
    // A copy: a contact callback may bring up a service, which adds a system.
    for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->OnPhysicsStep(t.fixedDeltaTime);
    t.inFixedStep = false;
    ProcessRoutines(WaitKind::FixedStep);
  }
  // The tolerance above can start a step slightly early and leave a tiny negative remainder.
  if (t.fixedAccumulator < 0.0) t.fixedAccumulator = 0.0;

  RunStarts();
  ForEachBehaviour(&Component::Update);
  ProcessRoutines(WaitKind::None);
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->OnTweens();
  ForEachBehaviour(&Component::LateUpdate);
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->OnAnimation();
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->OnDraw();
  ProcessRoutines(WaitKind::EndOfFrame);
  // After drawing, so something destroyed during this frame is still drawn in it. Compact comes
  // last, when the frame's own loops no longer hold pointers to what it frees.
  RunDeferredDestroys();
  ProcessSceneLoads();
  Compact();
}

void Engine::Quit() {
  if (quitting_) return;
  std::vector<Handle<Component>> comps;
  // Includes disabled components, as long as they have woken. Handles, because a quit hook may
  // destroy others.
  for (Component* c : components_) {
    if (c && !c->IsDestroyed() && c->awoken_) comps.emplace_back(c);
  }
  for (auto& h : comps) {
    if (Component* c = h.Get()) Guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  }
  quitting_ = true;
  // Takes every root, including those kept across scenes. Later Tick calls return at once.
  for (GameObject* g : RootObjects()) DestroyGameObjectNow(g);
  Compact();
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(std::string name, std::function<void()> build) {
  SceneRecord rec{name, std::move(build)};
  // Registering a name again replaces its earlier build function.
  scenes_[name] = std::move(rec);
}

bool Engine::HasScene(std::string_view name) const { return scenes_.count(std::string(name)) > 0; }

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string name) {
  if (!HasScene(name)) {
    Debug::LogError(fmt::format("scene '{}' couldn't be loaded: it is not registered", name));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = std::move(name);
  loads_.push_back(op);
  return op;
}

void Engine::LoadScene(std::string name) {
  auto op = LoadSceneAsync(std::move(name));
  if (!op) return;
  // Starts at the point where loading counts as finished, so the scene changes at the end of the
  // frame if no other load is queued ahead. The caller still runs to its end in the old scene.
  op->progress_ = 0.9f;
  op->framesLoading_ = 2;
}

void Engine::ProcessSceneLoads() {
  if (loads_.empty()) return;
  // Only the oldest load advances. One whose activation is held back also holds up those queued
  // behind it.
  std::shared_ptr<AsyncOperation> op = loads_.front();
  if (op->progress_ < 0.9f) {
    // The load itself is quick; spread it over two frames so progress can be watched.
    op->framesLoading_++;
    // Gives 0.45 in the first frame and 0.9 in the second; the third call activates the scene if
    // that is allowed.
    op->progress_ = std::min(0.9f, 0.45f * static_cast<float>(op->framesLoading_));
    return;
  }
  if (!op->allowSceneActivation) return;
  // Removed before the activation, because the new scene's hooks may queue further loads.
  loads_.erase(loads_.begin());
  ActivateScene(op->sceneName_);
  op->progress_ = 1.0f;
  op->done_ = true;
}

void Engine::ActivateScene(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) return;
  // Systems hear of the change while the old scene's objects still exist.
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->OnSceneUnloading(activeSceneId_);
  for (GameObject* g : RootObjects()) {
    // Roots with another id, such as -1 for kept ones, stay. The second test is needed because the
    // hooks of one root may destroy another.
    if (g->sceneId_ == activeSceneId_ && !g->IsDestroyed()) DestroyGameObjectNow(g);
  }
  // Objects built by the scene's own code that were not in the old scene's list.
  Compact();
  // Each activation gets a new id, so loading the same scene again does not mix its objects with
  // earlier ones.
  activeSceneId_ = nextSceneId_++;
  activeSceneName_ = name;
  buildingSceneId_ = activeSceneId_;
  // The batch lets the build function create everything before the first Awake runs, so an Awake
  // can find any active object of its scene.
  BeginBatch();
  // A copy, because the build function may register its own name again and so replace the one
  // being run.
  std::function<void()> build = it->second.build;
  Guarded(nullptr, "scene build", [&build] {
    if (build) build();
  });
  // Also reached when the build function threw; what it had built by then still wakes.
  EndBatch();
  buildingSceneId_ = -2;
  Trace::Event("scene_loaded", {{"scene", name}});
  Debug::Log(fmt::format("scene loaded: {}", name));
}

// ---------------------------------------------------------------- time facades

float Time::deltaTime() {
  const TimeState& t = Engine::Get().time();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::Get().time().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Engine::Get().time().fixedDeltaTime; }
float Time::timeScale() { return Engine::Get().time().timeScale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { Engine::Get().time().timeScale = std::max(0.0f, scale); }
float Time::time() {
  const TimeState& t = Engine::Get().time();
  return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() { return static_cast<float>(Engine::Get().time().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(Engine::Get().time().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::Get().time().realtime); }
double Time::timeAsDouble() { return Engine::Get().time().time; }
double Time::realtimeSinceStartupAsDouble() { return Engine::Get().time().realtime; }
std::uint64_t Time::frameCount() { return Engine::Get().time().frameCount; }

int Application::targetFrameRate() { return Engine::Get().time().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Engine::Get().time().targetFrameRate = fps; }
void Application::Quit() { Engine::Get().RequestQuit(); }
// Goes through Current() because it may be asked when no engine exists, where Get() would end the
// process; the answer is then false.
bool Application::isQuitting() { return Engine::Current() && Engine::Current()->QuitRequested(); }

}  // namespace engine

namespace engine {
namespace {

std::unordered_map<std::type_index, int>& TypeSlots() {
  static std::unordered_map<std::type_index, int> slots;
  return slots;
}

}  // namespace

int ComponentTypes::SlotOf(const Component& c) {
  std::unordered_map<std::type_index, int>& slots = TypeSlots();
  // The size is read before the insertion, so the first type gets 0 and the next 1. For a known
  // type the offered number is ignored and the stored slot returned.
  return slots.try_emplace(std::type_index(typeid(c)), static_cast<int>(slots.size())).first->second;
}

int ComponentTypes::Count() { return static_cast<int>(TypeSlots().size()); }

}  // namespace engine
