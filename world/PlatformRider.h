#pragma once
// What every carrying platform shares: who the hero is, where he is, and the ride itself. The hero
// touches a platform with several colliders at once, so a ride starts with the first of his
// contacts and ends with the last; each ride is traced once with the platform's kind.
#include <string>
#include <string_view>

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

class PlatformRider final {
 public:
  explicit PlatformRider(std::string kind) : kind_(std::move(kind)) {}

  // The hero's transform as the level controller holds it, else the hero controller's.
  static engine::Transform* Hero();
  // The main camera's transform, or nullptr without a camera.
  static engine::Transform* Camera();
  static bool IsHero(const engine::GameObject* go);

  // A contact with `other` began. True when it is the hero's first: the ride starts (traced, and
  // the hero becomes the platform's child when `attach` is set).
  bool Touch(engine::Component& platform, engine::GameObject* other, bool attach);
  // A contact ended. True when it was the hero's last: the ride ends and the hero is detached
  // if he hangs on the platform.
  bool Leave(engine::Component& platform, engine::GameObject* other);
  // Makes the hero the platform's child again (a gondola does it on every step of the contact).
  static void Attach(engine::Component& platform);
  // The platform is going away or switched off: a hero hanging on it must not go with it.
  void Release(engine::Component& platform);

  bool riding() const { return contacts_ > 0; }
  const std::string& kind() const { return kind_; }
  void SetKind(std::string kind) { kind_ = std::move(kind); }

 private:
  static void Detach(engine::Component& platform);
  std::string kind_;
  int contacts_ = 0;
};
