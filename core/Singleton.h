#pragma once
// Base of a scene component that exists once when asked for: Instance finds an active T in the
// loaded scenes, or else makes one on a new object named after T that survives scene changes.
// Once any T has been destroyed (a found one at its scene's end, a made one at the end of the
// application), Instance logs "applicationIsQuitting" and answers none for the rest of the run.
//
//   class GameServices final : public Singleton<GameServices> { ... };
#include <mutex>

#include "core/SingletonRegistry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    static const bool registered = (SingletonRegistry::AddReset(&ResetStatics), true);
    (void)registered;
    if (applicationIsQuitting) {
      engine::Debug::LogError("applicationIsQuitting");
      return nullptr;
    }
    std::lock_guard guard(_lock);
    if (!_instance) _instance = engine::FindObjectOfType<T>();
    if (!_instance) {
      engine::GameObject* go = engine::Engine::Get().CreateGameObject(SingletonRegistry::FullTypeName(typeid(T)));
      T* made = go->AddComponent<T>();
      _instance = made;
      static_cast<Singleton&>(*made).OnCreated();
      engine::Component::DontDestroyOnLoad(go);
    }
    return _instance.Get();
  }

  // Back to no instance and not quitting, as a fresh process has it.
  static void ResetStatics() {
    std::lock_guard guard(_lock);
    _instance = nullptr;
    applicationIsQuitting = false;
  }

  // A subclass that handles its own destruction calls this too.
  void OnDestroy() override { applicationIsQuitting = true; }

 protected:
  Singleton() = default;
  // Runs once on an instance that Instance made (not on one found in a scene).
  virtual void OnCreated() {}

 private:
  static inline engine::Handle<T> _instance;
  static inline std::recursive_mutex _lock;
  static inline bool applicationIsQuitting = false;
};
