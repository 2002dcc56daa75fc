/*
 * Moves the parent object, not its own. OnEnable takes the parent's position and fixes two heights
 * above it; Update first raises the item to the lower one, then swings it between both for as long
 * as it is enabled.
 */
#include "world/ItemMoveUp.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void ItemMoveUp::OnEnable() {
  engine::Transform* item = transform()->parent();
  if (!item) return;
  const engine::Vector3 p = item->position();
  lstPosLeft.clear();
  // An item at y 2 rises to 2.8 at 1.5 units a second, then bobs between 3.0 and 2.8 at 0.5.
  vDes = {p.x, p.y + 0.8f, 0.0f};
  isMoveUp = true;
  lstPosLeft = {{p.x, p.y + 1.0f, 0.0f}, vDes};
}

void ItemMoveUp::Update() {
  engine::Transform* item = transform()->parent();
  if (!item) return;
  const float dt = engine::Time::deltaTime();
  if (isMoveUp) {
    item->SetPosition(engine::Vector3::MoveTowards(item->position(), vDes, 1.5f * dt));
    if (item->position() == vDes) isMoveUp = false;
    return;
  }
  if (lstPosLeft.empty()) return;
  indexL = std::clamp(indexL, 0, static_cast<int>(lstPosLeft.size()) - 1);
  const engine::Vector3 target = lstPosLeft[static_cast<std::size_t>(indexL)];
  item->SetPosition(engine::Vector3::MoveTowards(item->position(), target, 0.5f * dt));
  if (item->position() != target) return;
  if (indexL < static_cast<int>(lstPosLeft.size()) - 1) {
    ++indexL;
  } else {
    indexL = 0;
    // After {3.0, 2.8} the list becomes {2.8, 3.0}. The item already stands on the new first
    // point, so the next frame only advances the index and the one after moves it.
    std::reverse(lstPosLeft.begin(), lstPosLeft.end());
  }
}
