/*
 * Shows the intact sprite at start; DestroyableBlock later reads index and spr for the used look.
 */
#include "world/DestroyableBlockParent.h"

#include "platform/render/SpriteRenderer.h"

void DestroyableBlockParent::ShowVariant() {
  if (index < 0 || index >= static_cast<int>(mySpr.size())) return;
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sprite = mySpr[static_cast<std::size_t>(index)];
}
