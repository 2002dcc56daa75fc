/*
 * Start measures the distance to the hero once, and LateUpdate then reapplies its x part.
 */
#include "camera/FollowPlayer.h"

void FollowPlayer::Fields(engine::FieldVisitor& f) { f("player", player); }

void FollowPlayer::Start() {
  if (engine::GameObject* hero = player.Get()) offset = transform()->position() - hero->transform()->position();
}

void FollowPlayer::LateUpdate() {
  engine::GameObject* hero = player.Get();
  // While the hero is gone or inactive, the object stays put.
  if (!hero || !hero->activeInHierarchy()) return;
  const engine::Vector3 own = transform()->position();
  transform()->SetPosition({hero->transform()->position().x + offset.x, own.y, own.z});
}
