/*
 * Sets two GameData flags when a collider of the hero enters this object's trigger, and clears
 * them once none of his colliders is left in it. Leaving also puts his body's gravity scale back
 * to curGravity.
 */
#include "hero/WaterZone.h"

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
BrumoPlayerController* HeroOf(engine::Collider2D* other) {
  if (!other) return nullptr;
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  return hero && other->gameObject() == hero->gameObject() ? hero : nullptr;
}
}  // namespace

void WaterZone::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!HeroOf(other)) return;
  GameData::inSecretMap = true;
  GameData::typeUnderMap = 2;
}

void WaterZone::OnTriggerExit2D(engine::Collider2D* other) {
  BrumoPlayerController* hero = HeroOf(other);
  if (!hero) return;
  // The hero has several colliders; he leaves only when none of them touches the water.
  for (auto* mine : GetComponents<engine::Collider2D>()) {
    for (auto* his : hero->GetComponents<engine::Collider2D>()) {
      // The collider that raised this exit is not asked again. With two colliders, one out and one
      // still in, this returns and the flags stay.
      if (his != other && his->enabled() && mine->IsTouching(his)) return;
    }
  }
  GameData::inSecretMap = false;
  GameData::typeUnderMap = 0;
  if (hero->rig2d) hero->rig2d->gravityScale = hero->curGravity;
}
