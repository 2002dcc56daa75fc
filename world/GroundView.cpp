/*
 * Builds the picture of a level layer once, in Start, from the TileGrid on the same object;
 * without a grid nothing is drawn. A set tileset leads to one renderer holding a list of tiles, an
 * empty one to a child object per run of solid cells. Both place their pieces from the grid's
 * local cell bounds, under this transform.
 */
#include "world/GroundView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/TileGrid.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileRenderer.h"

std::string GroundView::TileSprite(const std::string& tileset, int firstGid, int gid) {
  // With tileset "cave" and firstGid 10, gid 14 gives "cave_4"; an empty result tells Start to
  // skip the cell.
  if (gid == 0 || gid < firstGid || tileset.empty()) return {};
  return tileset + "_" + std::to_string(gid - firstGid);
}

void GroundView::Start() {
  auto* grid = GetComponent<engine::TileGrid>();
  if (!grid) return;
  engine::Engine& game = engine::Engine::Get();
  if (!tileset.empty()) {
    engine::GameObject* layer = game.CreateGameObject("ground_view", transform());
    auto* tiles = layer->AddComponent<engine::TileRenderer>();
    tiles->sortingLayerName = sortingLayerName;
    tiles->sortingOrder = sortingOrder;
    for (int y = 0; y < grid->height; ++y) {
      for (int x = 0; x < grid->width; ++x) {
        std::string tile = TileSprite(tileset, firstGid, grid->GetGid(x, y));
        if (tile.empty()) continue;
        const engine::TileGrid::CellBounds cell = grid->LocalCellBounds(x, y);
        tiles->tiles.push_back({{(cell.min.x + cell.max.x) * 0.5f, (cell.min.y + cell.max.y) * 0.5f}, std::move(tile)});
      }
    }
    return;
  }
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
      // x is now one past the run: solid cells 3 to 6 give from 3, x 7 and width 4, centred 2 to
      // the right of the first cell's left edge. The count serves as a length, so this relies on
      // cells one unit wide.
      const float width = static_cast<float>(x - from);
      engine::GameObject* piece = game.CreateGameObject("ground_view", transform());
      piece->transform()->localPosition = {first.min.x + width * 0.5f, (first.min.y + first.max.y) * 0.5f, 0.0f};
      auto* renderer = piece->AddComponent<engine::SpriteRenderer>();
      renderer->sprite = sprite;
      renderer->size = {width, first.max.y - first.min.y};
      renderer->drawMode = engine::SpriteDrawMode::Tiled;
      renderer->sortingLayerName = sortingLayerName;
      renderer->sortingOrder = sortingOrder;
    }
  }
}
