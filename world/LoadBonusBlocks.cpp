/*
 * Treats each direct child as a block holder and sets it up by objType. Bonus and hidden holders
 * only need a flag on their BonusBlock, while brick holders have the two strings of their
 * MapObject turned into a sprite variant and a content. Bricks with content also raise the brick
 * and bonus totals in GameData. A holder lacking a needed component is logged and skipped, and the
 * loop goes on with the next.
 */
#include "world/LoadBonusBlocks.h"

#include <charconv>
#include <string>

#include "core/GameData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/BonusBlock.h"
#include "world/DestroyableBlock.h"
#include "world/DestroyableBlockParent.h"
#include "world/MapObject.h"

namespace {

// A kind not listed gives 0, so such a brick still gets its hits and its 10 for totalBrick but
// adds nothing to totalBonus.
int ReleaseValue(const std::string& release) {
  if (release == "coin") return 50;
  if (release == "mush") return 100;
  if (release == "diamond") return 350;
  if (release == "star") return 250;
  return 0;
}

bool ParseIndex(const std::string& text, int& out) {
  // The whole text must be the number: "3" passes, while "", " 3" and "3a" fail. "3a" still leaves
  // 3 in out, so a caller must not use out after false. A minus sign is accepted, which is why
  // Start tests for negatives itself.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

template <class T>
T* FirstChildComponent(engine::Transform* holder) {
  if (holder->childCount() == 0) return nullptr;
  return holder->GetChild(0)->gameObject()->GetComponent<T>();
}

}  // namespace

void LoadBonusBlocks::Start() {
  // Loops over a copy of the child list, so changes to the hierarchy during setup cannot upset the
  // iteration.
  for (engine::Transform* holder : std::vector(transform()->Children())) {
    const std::string where = "block holder '" + holder->gameObject()->name + "'";
    if (objType == OBJECT_TYPE::BONUS || objType == OBJECT_TYPE::HIDDEN) {
      BonusBlock* block = FirstChildComponent<BonusBlock>(holder);
      if (!block) {
        engine::Debug::LogError(where + ": no BonusBlock on its first child");
        continue;
      }
      block->isHiddenBlock = objType == OBJECT_TYPE::HIDDEN;
      if (block->isHiddenBlock) {
        // As a trigger the box reports contacts without blocking movement.
        if (auto* box = block->gameObject()->GetComponent<engine::BoxCollider2D>()) box->isTrigger = true;
      }
      continue;
    }
    auto* data = holder->gameObject()->GetComponent<MapObject>();
    auto* parent = holder->gameObject()->GetComponent<DestroyableBlockParent>();
    DestroyableBlock* brick = FirstChildComponent<DestroyableBlock>(holder);
    if (!data || !parent || !brick) {
      engine::Debug::LogError(where + ": a brick holder needs MapObject, DestroyableBlockParent and a DestroyableBlock child");
      continue;
    }
    int i = 0;
    if (!ParseIndex(data->mapObjType, i) || i < 0) {
      // A bad index would pick no sprite; the first variant keeps the brick visible.
      engine::Debug::LogError(where + ": sprite index '" + data->mapObjType + "' is not a whole number; 0 used");
      i = 0;
    }
    parent->index = i;
    // An index past the end is still stored in the parent, but the holder keeps the sprite it has:
    // with 4 sprites, index 5 changes no picture.
    if (i < static_cast<int>(parent->mySpr.size())) {
      if (auto* renderer = holder->gameObject()->GetComponent<engine::SpriteRenderer>()) {
        renderer->sprite = parent->mySpr[static_cast<std::size_t>(i)];
      }
    }
    // An empty mapObjHealth means a plain brick that can be destroyed; other text names what it
    // releases.
    if (data->mapObjHealth.empty()) {
      brick->isCanDestroy = true;
    } else {
      brick->isCanDestroy = false;
      brick->bonusType = data->mapObjHealth;
      // Drawn separately for each brick with content, so neighbours can need different numbers of
      // hits.
      brick->totalHit = engine::Random::Range(3, 6);
      GameData::totalBrick += 10;
      // A "mush" brick thus adds 10 to totalBrick and 100 to totalBonus.
      GameData::totalBonus += ReleaseValue(data->mapObjHealth);
    }
  }
}
