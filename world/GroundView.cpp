#include "world/GroundView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/TileGrid.h"
#include "platform/render/SpriteRenderer.h"

void GroundView::Start() {
  auto* grid = GetComponent<engine::TileGrid>();
  if (!grid) return;
  engine::Engine& game = engine::Engine::Get();
  for (int y = 0; y < grid->height; ++y) {
    int x = 0;
    while (x < grid->width) {
      if (!grid->IsSolid(x, y)) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < grid->width && grid->IsSolid(x, y)) ++x;
      const engine::TileGrid::CellBounds first = grid->LocalCellBounds(from, y);
      const float width = static_cast<float>(x - from);
      engine::GameObject* piece = game.CreateGameObject("ground_view", transform());
      piece->transform()->localPosition = {first.min.x + width * 0.5f, (first.min.y + first.max.y) * 0.5f, 0.0f};
      auto* renderer = piece->AddComponent<engine::SpriteRenderer>();
      renderer->sprite = sprite;
      renderer->size = {width, first.max.y - first.min.y};
      renderer->sortingLayerName = sortingLayerName;
      renderer->sortingOrder = sortingOrder;
    }
  }
}
