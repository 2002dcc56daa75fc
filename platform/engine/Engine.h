#pragma once
// The engine: owns every object, runs the frame, the routines, the deferred destroys and the scenes.
//
// One frame, in order: input, main-thread queue, physics steps (each: FixedUpdate, step and
// contact callbacks, physics-step waits), Update, routines, tweens, LateUpdate, animation,
// drawing, end-of-frame waits, deferred destroys, scene activation. First-frame calls (Start)
// run before the physics steps and again before Update, for whatever was created since.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

namespace engine {

// A part of the platform that runs at its place in the frame (physics, tweens, drawing...).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput() {}
  virtual void OnPhysicsStep(float /*fixedDeltaTime*/) {}
  virtual void OnTweens() {}
  virtual void OnAnimation() {}
  virtual void OnDraw() {}
  // Right before the objects of a scene are torn down for the next one.
  virtual void OnSceneUnloading(int /*sceneId*/) {}
};

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;
  double time = 0.0;          // scaled seconds since start
  double unscaledTime = 0.0;  // unscaled seconds since start
  double fixedTime = 0.0;
  double realtime = 0.0;      // real seconds since start
  std::uint64_t frameCount = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;
  double fixedAccumulator = 0.0;
};

class AsyncOperation final {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // While false the load holds at 0.9 and the scene does not become active.
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class Engine;
  std::string sceneName_;
  float progress_ = 0.0f;
  bool done_ = false;
  int framesLoading_ = 0;
};

class Engine final {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();
  static Engine& Get();

  // --- objects ---
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  Component* AttachComponent(GameObject* go, std::unique_ptr<Component> c);
  void Destroy(Object* object, float delaySeconds = 0.0f);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(Object* object);
  void SetActive(GameObject* go, bool on);
  void SetEnabled(Component* c, bool on);
  // Objects and components made between these get their creation calls at the outermost end,
  // all of them in execution order, so data can be filled in and references resolved first.
  void BeginBatch();
  void EndBatch();
  bool InBatch() const { return batchDepth_ > 0; }

  // --- lookups (active objects only unless asked) ---
  template <class T> T* FindObjectOfType(bool includeInactive = false) const;
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  std::vector<GameObject*> RootObjects() const;
  std::size_t ObjectCount() const { return objects_.size(); }

  // --- routines ---
  CoroutineHandle StartCoroutine(Component* owner, Coroutine routine);
  void StopCoroutine(CoroutineHandle routine);
  void StopAllCoroutines(const Component* owner);
  bool IsRunning(CoroutineHandle routine) const;
  std::size_t RoutineCount() const;

  // --- frame ---
  void Tick(double unscaledDeltaSeconds);
  // Application quit: every component hears it, then everything is torn down.
  void Quit();
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  // Real time source in seconds; by default real time advances by the unscaled frame time,
  // which keeps headless runs repeatable.
  void SetRealClock(std::function<double()> clock) { realClock_ = std::move(clock); }
  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);
  // A system owned by this engine, made on first use (the physics world, the tween runner...).
  // Services outlive every object, so components may reach them from their destroy calls.
  template <class T>
  T& Service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    services_.emplace(std::type_index(typeid(T)), std::move(owned));
    serviceOrder_.push_back(&ref);
    AddSystem(&ref);
    return ref;
  }
  template <class T>
  T* FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // --- scenes ---
  void RegisterScene(std::string name, std::function<void()> build);
  bool HasScene(std::string_view name) const;
  // A request made while another load is pending waits behind it.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);
  void LoadScene(std::string name);
  const std::string& ActiveSceneName() const { return activeSceneName_; }
  int ActiveSceneId() const { return activeSceneId_; }
  bool IsLoadingScene() const { return !loads_.empty(); }

  // Objects made while a scene is built go to that scene.
  struct SceneRecord {
    std::string name;
    std::function<void()> build;
  };

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;
  friend struct Coroutine::Awaiter;
  friend struct CoroutineHandle;

  struct Routine {
    std::uint64_t id = 0;
    Coroutine::HandleType handle;
    Component* owner = nullptr;
    std::uint64_t ownerId = 0;
    std::uint64_t awaitedBy = 0;  // a routine waiting for this one's end
    bool running = false;
    bool stopRequested = false;  // stopped from inside its own segment; dropped once it suspends
    bool finished = false;
  };

  static bool RunsBefore(const Handle<Component>& a, const Handle<Component>& b);
  void Index(Component* c);
  // The slots of this engine's live types that are of T, learnt as they come.
  template <class T> const std::vector<int>& SlotsOfType() const;
  bool Listed(const Component* c, bool includeInactive) const;
  void Awaken(std::vector<Component*> components);
  void RunCreation(Component* c);
  void CallEnable(Component* c);
  void CallDisable(Component* c);
  void RefreshActive(GameObject* go, bool parentActive, std::vector<GameObject*>& changed);
  void ApplyActivity(std::vector<GameObject*>& changed);
  void RunStarts();
  void ForEachBehaviour(void (Component::*hook)());
  void DestroyNow(Object* object);
  void DestroyGameObjectNow(GameObject* go);
  void DestroyComponentNow(Component* c, bool objectGoing);
  void FreeGameObject(GameObject* go);
  void RunDeferredDestroys();
  void Compact();
  void ProcessSceneLoads();
  void ActivateScene(const std::string& name);

  void Resume(Routine& r);
  void FinishRoutine(Routine& r);
  void ProcessRoutines(WaitKind pass);
  Routine* FindRoutine(std::uint64_t id) const;
  std::uint64_t StartChildRoutine(Coroutine::HandleType parent, Coroutine::HandleType child);

  static void Guard(const char* what, const std::function<void()>& fn);

  TimeState time_;
  std::function<double()> realClock_;
  double realStart_ = 0.0;

  std::vector<std::unique_ptr<GameObject>> objects_;   // creation order
  std::vector<Component*> components_;                // creation order; nulls compacted away
  std::vector<std::vector<Component*>> bySlot_;       // by concrete type slot, each in creation order
  std::uint64_t nextCreationOrder_ = 1;
  std::map<int, std::vector<Component*>> byOrder_;    // execution order buckets
  std::vector<Component*> pendingStarts_;
  std::vector<Handle<GameObject>> pendingObjectDestroys_;
  std::vector<Handle<Component>> pendingComponentDestroys_;
  std::vector<Component*> batchComponents_;
  std::vector<GameObject*> batchObjects_;
  int batchDepth_ = 0;
  bool needsCompact_ = false;

  std::vector<std::unique_ptr<Routine>> routines_;
  std::unordered_map<std::uint64_t, Routine*> routineById_;
  std::uint64_t nextRoutineId_ = 1;
  Routine* currentRoutine_ = nullptr;

  std::vector<EngineSystem*> systems_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> services_;
  std::vector<EngineSystem*> serviceOrder_;

  std::unordered_map<std::string, SceneRecord> scenes_;
  std::vector<std::shared_ptr<AsyncOperation>> loads_;
  std::string activeSceneName_;
  int activeSceneId_ = 0;
  int nextSceneId_ = 1;
  int buildingSceneId_ = -2;  // -2: not building; objects go to the active scene

  bool quitRequested_ = false;
  bool quitting_ = false;
  Engine* previous_ = nullptr;
};

template <class T>
const std::vector<int>& Engine::SlotsOfType() const {
  // A slot is learnt from one of its components, so look at the unknown ones this engine has.
  for (std::size_t slot = 0; slot < bySlot_.size(); ++slot) {
    if (componenttypes::Known<T>(static_cast<int>(slot)) != componenttypes::Unknown) continue;
    for (Component* c : bySlot_[slot]) {
      if (c && !c->IsDestroyed()) {
        componenttypes::Learn<T>(c);
        break;
      }
    }
  }
  return componenttypes::Match<T>::Slots();
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  Component* first = nullptr;
  for (int slot : SlotsOfType<T>()) {
    if (static_cast<std::size_t>(slot) >= bySlot_.size()) continue;
    for (Component* c : bySlot_[static_cast<std::size_t>(slot)]) {
      if (first && c->creationOrder() > first->creationOrder()) break;
      if (Listed(c, includeInactive)) {
        first = c;
        break;
      }
    }
  }
  return ComponentAs<T>(first);
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<Component*> found;
  int lists = 0;
  for (int slot : SlotsOfType<T>()) {
    if (static_cast<std::size_t>(slot) >= bySlot_.size()) continue;
    const std::size_t before = found.size();
    for (Component* c : bySlot_[static_cast<std::size_t>(slot)]) {
      if (Listed(c, includeInactive)) found.push_back(c);
    }
    lists += found.size() > before ? 1 : 0;
  }
  // Several types of T: back into creation order.
  if (lists > 1) {
    std::sort(found.begin(), found.end(),
              [](const Component* a, const Component* b) { return a->creationOrder() < b->creationOrder(); });
  }
  std::vector<T*> out;
  out.reserve(found.size());
  for (Component* c : found) out.push_back(ComponentAs<T>(c));
  return out;
}

inline bool Engine::Listed(const Component* c, bool includeInactive) const {
  return c && !c->IsDestroyed() && (includeInactive || c->gameObject()->activeInHierarchy());
}

// Engine-wide calls in the engine's own spelling, for game code.
template <class T> T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Get().FindObjectOfType<T>(includeInactive);
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
