#pragma once
// One tile layer of a level map as plain data: tile ids (gids) row by row from the top, one world
// unit per tile. Cell (x, y) covers local x in [x, x+1] and local y in [height-y-1, height-y], so
// the grid's object sits at the map's bottom-left corner. Colliders and drawing read it; a gid of
// 0 is an empty cell and any other is solid.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class TileGrid final : public Component {
 public:
  struct CellBounds {
    Vector2 min;
    Vector2 max;
  };

  int width = 0;          // cells
  int height = 0;         // cells
  int tileWidth = 0;      // pixels in the map file
  int tileHeight = 0;     // pixels in the map file
  std::vector<int> data;  // gids without Tiled's flip bits, width * height of them
  std::string layerName;

  void Fields(FieldVisitor& f) override;
  void Awake() override;

  // 0 outside the grid.
  int GetGid(int x, int y) const;
  bool IsSolid(int x, int y) const { return GetGid(x, y) != 0; }
  CellBounds LocalCellBounds(int x, int y) const;
  // The cell's corners through the object's transform (axis-aligned around them).
  CellBounds WorldCellBounds(int x, int y) const;
  Vector2 WorldCellCenter(int x, int y) const;
  // The cell under a world point; false outside the grid.
  bool WorldToCell(Vector2 world, int& x, int& y) const;

  static constexpr const char* kTypeName = "TileGrid";
};

}  // namespace engine
