/*
 * Holds a layer of tile ids and converts between cells, the object's local space and the world.
 * Rows count down from the top while local y counts up, so LocalCellBounds and WorldToCell both
 * flip y through height. World results are computed from the transform on each call, so they
 * follow the object when it moves.
 */
#include "platform/engine/TileGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

void TileGrid::Fields(FieldVisitor& f) {
  f("width", width);
  f("height", height);
  f("tileWidth", tileWidth);
  f("tileHeight", tileHeight);
  f("data", data);
  f("layerName", layerName);
}

void TileGrid::Awake() {
  if (width < 0 || height < 0 || data.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    Debug::LogError(fmt::format("tile layer '{}' has {} cells for {}x{}; missing cells read as empty", layerName,
                                data.size(), width, height));
  }
}

int TileGrid::GetGid(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  // With width 4, cell (1, 2) is index 2 * 4 + 1 = 9. The size check below covers data shorter
  // than the grid, which Awake reports but doesn't repair.
  std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  return i < data.size() ? data[i] : 0;
}

TileGrid::CellBounds TileGrid::LocalCellBounds(int x, int y) const {
  const float left = static_cast<float>(x);
  // With height 3, row 0 spans local y 2 to 3 and row 2 spans 0 to 1.
  const float bottom = static_cast<float>(height - y - 1);
  return {{left, bottom}, {left + 1.0f, bottom + 1.0f}};
}

TileGrid::CellBounds TileGrid::WorldCellBounds(int x, int y) const {
  CellBounds local = LocalCellBounds(x, y);
  const Transform* t = transform();
  const Vector3 corners[4] = {
      t->TransformPoint({local.min.x, local.min.y, 0}), t->TransformPoint({local.max.x, local.min.y, 0}),
      t->TransformPoint({local.min.x, local.max.y, 0}), t->TransformPoint({local.max.x, local.max.y, 0})};
  CellBounds out{{corners[0].x, corners[0].y}, {corners[0].x, corners[0].y}};
  // All four corners are needed, since under rotation any of them can be the extreme one.
  for (const Vector3& c : corners) {
    out.min = {std::min(out.min.x, c.x), std::min(out.min.y, c.y)};
    out.max = {std::max(out.max.x, c.x), std::max(out.max.y, c.y)};
  }
  return out;
}

Vector2 TileGrid::WorldCellCenter(int x, int y) const {
  CellBounds local = LocalCellBounds(x, y);
  Vector3 c = transform()->TransformPoint({(local.min.x + local.max.x) * 0.5f, (local.min.y + local.max.y) * 0.5f, 0});
  return {c.x, c.y};
}

bool TileGrid::WorldToCell(Vector2 world, int& x, int& y) const {
  Vector3 local = transform()->InverseTransformPoint({world.x, world.y, 0});
  const float fx = std::floor(local.x);
  // With height 3, local y 2.5 floors to 2 and gives row 0.
  const float fy = static_cast<float>(height - 1) - std::floor(local.y);
  // Compared as floats first: a far point must not overflow the int conversion.
  if (!(fx >= 0.0f && fy >= 0.0f && fx < static_cast<float>(width) && fy < static_cast<float>(height))) return false;
  x = static_cast<int>(fx);
  y = static_cast<int>(fy);
  return true;
}

}  // namespace engine
