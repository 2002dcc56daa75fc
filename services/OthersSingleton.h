#pragma once
// The SDK's own component singleton: the instance it made or found, else the first T in the
// scene, else a T on a new unnamed object. Unlike the game's Singleton it does not keep the
// object across scenes and has no quitting rule. Nothing derives from it yet.
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace TarvexSDK::Others {

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<T>();
    if (!_instance) _instance = engine::Engine::Get().CreateGameObject("")->template AddComponent<T>();
    return _instance.Get();
  }

  // A T made while the game runs takes the slot.
  void Awake() override { _instance = static_cast<T*>(this); }
  void Start() override {}
  void OnDestroy() override {}

  static void ResetStatics() { _instance = nullptr; }

 protected:
  Singleton() = default;

 private:
  static inline engine::Handle<T> _instance;
};

}  // namespace TarvexSDK::Others
