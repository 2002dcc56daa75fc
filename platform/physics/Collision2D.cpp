/*
 * Reaches the other side's object and transform through its collider, giving nullptr without one,
 * and hands out contacts by value.
 */
#include "platform/physics/Collision2D.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace engine {

GameObject* Collision2D::gameObject() const { return collider_ ? collider_->gameObject() : nullptr; }

Transform* Collision2D::transform() const { return collider_ ? collider_->transform() : nullptr; }

ContactPoint2D Collision2D::GetContact(int index) const {
  // Negative indexes must stop here, as the cast below would turn -1 into a huge one.
  if (index < 0 || index >= contactCount()) {
    Debug::LogError("contact index {} out of range ({} contacts)", index, contactCount());
    return {};
  }
  return contacts_[static_cast<std::size_t>(index)];
}

}  // namespace engine
