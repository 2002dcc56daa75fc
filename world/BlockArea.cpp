/*
 * Answers culling questions for the blocks from the finish marker, the hero's position and the
 * secret-area flag. A block calls BeyondFinish once at start and keeps the answer for its later
 * Culled calls.
 */
#include "world/BlockArea.h"

#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "world/PlatformRider.h"

namespace BlockArea {

namespace {
constexpr int kBossMap = 7;
}

bool BeyondFinish(float x) {
  if (GameData::typeMap == kBossMap) return false;
  engine::GameObject* finish = engine::GameObject::FindWithTag("finish");
  return finish && x > finish->transform()->position().x;
}

bool Culled(float heroX, float blockX, bool beyondFinish, float distance) {
  // The distance is signed, so a block ahead of the hero stays. With distance 14, a gap of exactly
  // 14 stays too.
  return heroX - blockX > distance && beyondFinish == GameData::inSecretMap;
}

bool HeroX(float& x) {
  engine::Transform* hero = PlatformRider::Hero();
  if (!hero) return false;
  x = hero->position().x;
  return true;
}

}  // namespace BlockArea
