/*
 * Turns the hero's separate contacts with a platform into one ride and, where asked, makes him the
 * platform's child. Touch and Leave count contacts up and down, so a platform must report both,
 * and Release drops the count to zero at once.
 */
#include "world/PlatformRider.h"

#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/render/Camera.h"
#include "world/GameController.h"

engine::Transform* PlatformRider::Hero() { return GameController::HeroTransform(); }

engine::Transform* PlatformRider::Camera() {
  engine::Camera* cam = engine::Camera::main();
  return cam ? cam->transform() : nullptr;
}

bool PlatformRider::IsHero(const engine::GameObject* go) { return go && go->CompareTag("BrumoPlayer"); }

bool PlatformRider::Touch(engine::Component& platform, engine::GameObject* other, bool attach) {
  if (!IsHero(other)) return false;
  // With two colliders landing, the first call returns true and the second false; on leaving, 2 to
  // 1 gives false and 1 to 0 gives true.
  if (++contacts_ > 1) return false;
  if (attach) Attach(platform);
  const engine::Vector3 at = platform.transform()->position();
  engine::Trace::Event("platform_ride", {{"kind", kind_}, {"x", at.x}, {"y", at.y}});
  return true;
}

bool PlatformRider::Leave(engine::Component& platform, engine::GameObject* other) {
  // Exits that arrive after Release find zero and are ignored. Counting them would reach -1, and
  // the next ride would then start twice.
  if (!IsHero(other) || contacts_ == 0) return false;
  if (--contacts_ > 0) return false;
  Detach(platform);
  return true;
}

void PlatformRider::Attach(engine::Component& platform) {
  engine::Transform* hero = Hero();
  if (hero && hero->parent() != platform.transform()) hero->SetParent(platform.transform());
}

void PlatformRider::Release(engine::Component& platform) {
  contacts_ = 0;
  Detach(platform);
}

void PlatformRider::Detach(engine::Component& platform) {
  engine::Transform* hero = Hero();
  // The parent is checked so that a hero already taken by another platform is not pulled off it.
  if (hero && hero->parent() == platform.transform()) hero->SetParent(nullptr);
}
