/*
 * Marks the points of a pipe trip: Start stores the marker's position in GameData by type, and
 * ENTER and EXIT markers raise a flag on the hero's MapHidden once his body is close to their x.
 * Leaving the trigger lowers the flags again.
 */
#include "world/HiddenBonusLevel.h"

#include <cmath>

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "hero/MapHidden.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {

MapHidden* HeroPipes() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  return hero ? hero->hiddenMap.Get() : nullptr;
}

}  // namespace

void HiddenBonusLevel::Start() {
  vPos = transform()->position();
  switch (hiddenType) {
    case HIDDENTYPE::FALL: GameData::fallDownPos = vPos; break;
    case HIDDENTYPE::ENTER: GameData::enterPos = vPos; break;
    case HIDDENTYPE::SPAWN: GameData::spawnPos = vPos; break;
    case HIDDENTYPE::EXIT: GameData::exitPos = vPos; break;
    case HIDDENTYPE::HIDDEN_BUNUS: break;
  }
}

void HiddenBonusLevel::OnTriggerStay2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag("bodyPlayer")) return;
  if (hiddenType != HIDDENTYPE::ENTER && hiddenType != HIDDENTYPE::EXIT) return;
  const float markerX = transform()->position().x;
  const float bodyX = other->transform()->position().x;
  // With a marker at x 5 the body must be between 4.88 and 5.08, so touching the trigger alone is
  // not enough.
  if (std::fabs(markerX - 0.02f - bodyX) >= 0.1f) return;
  MapHidden* pipes = HeroPipes();
  if (!pipes) return;
  if (hiddenType == HIDDENTYPE::ENTER) {
    pipes->isMoveMap = true;
    float top = 0.0f;
    if (engine::Transform* pipe = transform()->parent()) {
      // The pipe's position is taken as its middle: at y 1 with a sprite 2 high, the top is 2.
      // Without a parent it stays 0.
      top = pipe->position().y;
      if (auto* sprite = pipe->gameObject()->GetComponent<engine::SpriteRenderer>()) top += sprite->bounds().size().y * 0.5f;
    }
    pipes->posYtrunk = top;
  } else {
    pipes->isExitMap = true;
  }
}

void HiddenBonusLevel::OnTriggerExit2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag("bodyPlayer")) return;
  if (MapHidden* pipes = HeroPipes()) {
    // Both flags drop, whichever type of marker the body leaves.
    pipes->isMoveMap = false;
    pipes->isExitMap = false;
  }
}
