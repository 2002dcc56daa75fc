#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tracked.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

// Hears of the changes a system follows, so that system need not read every object each step.
class ChangeListener {
 public:
  virtual void TransformChanged(Transform& t) = 0;  // once per followed transform until it takes the news
  virtual void TransformGone(Transform& t) = 0;     // a transform that told a change and was not heard yet
  virtual void LayerChanged(GameObject& go) = 0;

 protected:
  ~ChangeListener() = default;
};

// Position, rotation and scale relative to the parent, and the place in the hierarchy.
class Transform final : public Component {
 public:
  Tracked<Vector3, Transform> localPosition{this};
  Tracked<Quaternion, Transform> localRotation{this};
  Tracked<Vector3, Transform> localScale{this, {1, 1, 1}};
  ~Transform() override;

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 localEulerAngles() const { return localRotation.get().eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  void Translate(Vector3 delta) { SetPosition(position() + delta); }  // in world space
  // Along the object's own axes: its rotation turns the step, its scale does not stretch it.
  void TranslateSelf(Vector3 delta) { SetPosition(position() + rotation() * delta); }
  void Rotate(Vector3 eulerDelta) { localRotation = localRotation * Quaternion::Euler(eulerDelta); }

  Transform* parent() const { return parent_; }
  // Keeps the world position, rotation and scale unless told otherwise; nullptr detaches to the root.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;  // nullptr (and an error) when out of range
  // A direct child by name, or a path of child names joined by "/".
  Transform* Find(std::string_view nameOrPath) const;
  bool IsChildOf(const Transform* other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void DetachChildren();
  const std::vector<Transform*>& Children() const { return children_; }

  // One system (the physics) follows moves: it marks the transforms it cares about, and each
  // marked one tells the listener once when its fields or its parent change, until TakeNews.
  // ForgetFollowed drops every mark and every untaken news at once.
  static void SetListener(ChangeListener* listener) { listener_ = listener; }
  static ChangeListener* listener() { return listener_; }
  static void ForgetFollowed() { ++followEpoch_; }
  void Follow() { followed_ = followEpoch_; }
  bool followed() const { return followed_ == followEpoch_; }
  void TakeNews() { told_ = 0; }
  void FieldChanged() {
    if (followed_ == followEpoch_ && told_ != followEpoch_ && listener_) Tell();
  }

 private:
  friend class Engine;
  friend class GameObject;
  void Tell();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint32_t followed_ = 0;
  std::uint32_t told_ = 0;
  inline static std::uint32_t followEpoch_ = 1;
  inline static ChangeListener* listener_ = nullptr;
};

class GameObject final : public Object {
 public:
  // Only the engine makes objects: Engine::CreateGameObject or a template copy.
  class Key {
    friend class Engine;
    Key() = default;
  };
  explicit GameObject(Key) {}
  ~GameObject() override;

  std::string tag = "Untagged";
  Tracked<int, GameObject> layer{this, 0};

  Transform* transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool CompareTag(std::string_view t) const { return tag == t; }
  void FieldChanged();  // the layer changed
  // The scene the object belongs to; -1 for objects that survive scene changes.
  int sceneId() const { return sceneId_; }

  template <class T> T* AddComponent();
  // By registered type name; nullptr (and an error) for an unknown name.
  Component* AddComponent(std::string_view typeName);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Those of Components() that may take contact calls, in the same order.
  const std::vector<Component*>& ContactTargets() const;

  // The first active object with that name (or "a/b" path from a root).
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Engine;
  friend class Transform;
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Component*> contactTargets_;
  mutable bool contactTargetsDirty_ = true;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool inBatch_ = false;
  int sceneId_ = 0;
};

// The component adding and lookups need the engine; declared here, defined after it.
Component* AttachComponent(GameObject* go, std::unique_ptr<Component> c);

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = MakeComponent<T>();
  T* raw = c.get();
  AttachComponent(this, std::move(c));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = ComponentAs<T>(c.get()); t && !c->IsDestroyed()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = ComponentAs<T>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
  }
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* t = ComponentAs<T>(c.get()); t && !c->IsDestroyed()) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (Transform* child : transform_->children_) {
    child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
  return gameObject_->GetComponentsInChildren<T>(inc);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace engine
