#pragma once
// Animation events: a clip names an operation at a time, and the animator calls it on the
// components of its own object. A component type makes an operation callable by name once,
// where the game registers its components:
//
//   AnimationEvents::Register<PlayerAnim>("ResumeGame", &PlayerAnim::ResumeGame);
//   AnimationEvents::Register<Gun>("Fire", &Gun::Fire);   // void Fire(const AnimationEvent&)
//
// or by deriving from AnimationEventReceiver. Disabled components hear events too; an event that
// no component of the object takes is logged once per object and name.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

class GameObject;

struct AnimationEvent {
  std::string functionName;
  float floatParameter = 0.0f;
  int intParameter = 0;
  std::string stringParameter;
  float time = 0.0f;  // seconds into the clip
  std::string clipName;
};

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // True when the event was taken.
  virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

class AnimationEvents final {
 public:
  using Handler = std::function<bool(Component*, const AnimationEvent&)>;

  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Add(std::move(name), std::type_index(typeid(T)), [method](Component* c, const AnimationEvent&) {
      auto* t = dynamic_cast<T*>(c);
      if (!t) return false;
      (t->*method)();
      return true;
    });
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(const AnimationEvent&)) {
    Add(std::move(name), std::type_index(typeid(T)), [method](Component* c, const AnimationEvent& e) {
      auto* t = dynamic_cast<T*>(c);
      if (!t) return false;
      (t->*method)(e);
      return true;
    });
  }

  // Calls the event on every component of `go` that takes it, in component order; each component
  // at most once. Returns how many took it.
  static int Dispatch(GameObject* go, const AnimationEvent& event);
  static bool IsRegistered(std::string_view name);

 private:
  static void Add(std::string name, std::type_index type, Handler handler);
};

}  // namespace engine
