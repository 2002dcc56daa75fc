#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class FieldVisitor;
class Collision2D;
class Collider2D;

// Base of every behaviour on an object. The engine calls the virtual hooks; see Engine for the order.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  // Set when attached: the slot of its concrete type (-1 before) and its place in creation order.
  int typeSlot() const { return typeSlot_; }
  std::uint64_t creationOrder() const { return creationOrder_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // The first segment runs inside this call. Refused (logged, empty handle) when the object is inactive.
  CoroutineHandle StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineHandle routine);
  void StopAllCoroutines();

  // The registered type name (as scene data names it), or the compiler's name if unregistered.
  std::string_view TypeName() const;

  // Editor fields: declare each once; the same list loads data and dumps it.
  virtual void Fields(FieldVisitor& /*fields*/) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

  // Object-wide calls, so component code reads as the engine's.
  static void Destroy(Object* object, float delaySeconds = 0.0f);
  static void DestroyImmediate(Object* object);
  static void DontDestroyOnLoad(Object* object);

 private:
  friend class Engine;
  friend class GameObject;
  template <class T>
  friend std::unique_ptr<T> MakeComponent();
  GameObject* gameObject_ = nullptr;
  bool contactHooks_ = true;  // its type may override a contact call; false only when known not to
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool pendingStart_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool inBatch_ = false;       // built by a loader; life-cycle calls wait for the batch end
  int executionOrder_ = 0;
  int typeSlot_ = -1;
  std::uint64_t creationOrder_ = 0;
};

// True when no class from Component down to T overrides a contact call: only then does `&T::f`
// still name Component's own member, with its type. An override the check cannot see (a private
// one) counts as an override.
template <class T>
constexpr bool InheritsContactCalls() {
  if constexpr (requires {
                  &T::OnCollisionEnter2D;
                  &T::OnCollisionStay2D;
                  &T::OnCollisionExit2D;
                  &T::OnTriggerEnter2D;
                  &T::OnTriggerStay2D;
                  &T::OnTriggerExit2D;
                }) {
    return std::is_same_v<decltype(&T::OnCollisionEnter2D), decltype(&Component::OnCollisionEnter2D)> &&
           std::is_same_v<decltype(&T::OnCollisionStay2D), decltype(&Component::OnCollisionStay2D)> &&
           std::is_same_v<decltype(&T::OnCollisionExit2D), decltype(&Component::OnCollisionExit2D)> &&
           std::is_same_v<decltype(&T::OnTriggerEnter2D), decltype(&Component::OnTriggerEnter2D)> &&
           std::is_same_v<decltype(&T::OnTriggerStay2D), decltype(&Component::OnTriggerStay2D)> &&
           std::is_same_v<decltype(&T::OnTriggerExit2D), decltype(&Component::OnTriggerExit2D)>;
  } else {
    return false;
  }
}

// A new component of type T, marked with whether it takes contact calls, so the physics need not
// visit the components that do not.
template <class T>
std::unique_ptr<T> MakeComponent() {
  auto c = std::make_unique<T>();
  c->contactHooks_ = !InheritsContactCalls<T>();
  return c;
}

}  // namespace engine
