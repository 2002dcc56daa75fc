/*
 * Traces the outlines of a tile grid's solid cells and hands them to the sink as closed chains.
 * BuildShapes runs Outline and shifts each loop by the collider's offset. ContainsWorldPoint asks
 * the cells directly, since a chain has no interior to test. Both count rows from the bottom and
 * flip y before asking the grid.
 */
#include "platform/physics/TileColliders.h"

#include <cmath>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TileGrid.h"
#include "platform/physics/ShapeSink.h"

namespace engine {

namespace {
// One side of a cell, between grid corners. `used` is set once it is walked, so each side ends up
// in a single loop.
struct Edge {
  int x0, y0, x1, y1;
  bool used = false;
};
}  // namespace

std::vector<std::vector<Vector2>> TileColliders::Outline(const TileGrid& grid) {
  const int w = grid.width;
  const int h = grid.height;
  // Rows counted from the bottom here, as the world counts y.
  auto solid = [&grid, w, h](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && grid.IsSolid(x, h - 1 - y); };

  // Every cell side between solid and empty, directed so that the solid lies on its left.
  std::vector<Edge> edges;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!solid(x, y)) continue;
      if (!solid(x, y - 1)) edges.push_back({x, y, x + 1, y});
      if (!solid(x + 1, y)) edges.push_back({x + 1, y, x + 1, y + 1});
      if (!solid(x, y + 1)) edges.push_back({x + 1, y + 1, x, y + 1});
      if (!solid(x - 1, y)) edges.push_back({x, y + 1, x, y});
    }
  }
  // Corner x runs from 0 to w, one more than the cells, so the stride must exceed w to keep keys
  // distinct: with w = 3, (3, 0) is 3 and (0, 1) is 5.
  const auto key = [w](int x, int y) { return static_cast<long long>(y) * (w + 2) + x; };
  std::unordered_map<long long, std::vector<std::size_t>> outgoing;
  for (std::size_t i = 0; i < edges.size(); ++i) outgoing[key(edges[i].x0, edges[i].y0)].push_back(i);

  std::vector<std::vector<Vector2>> loops;
  for (std::size_t start = 0; start < edges.size(); ++start) {
    if (edges[start].used) continue;
    std::vector<Vector2> corners;
    std::size_t at = start;
    for (;;) {
      Edge& e = edges[at];
      e.used = true;
      corners.push_back({static_cast<float>(e.x0), static_cast<float>(e.y0)});
      const int dx = e.x1 - e.x0;
      const int dy = e.y1 - e.y0;
      // Where two cells touch only at a corner two sides leave the same point: turning left keeps
      // each solid region in its own outline.
      std::size_t next = edges.size();
      // Lower than a right turn's -1, so the first candidate is accepted whatever its direction.
      int bestTurn = -2;
      for (std::size_t cand : outgoing[key(e.x1, e.y1)]) {
        const Edge& c = edges[cand];
        const int cx = c.x1 - c.x0;
        const int cy = c.y1 - c.y0;
        const int cross = dx * cy - dy * cx;  // > 0 left, 0 straight, < 0 right
        const int turn = cross > 0 ? 1 : (cross == 0 ? 0 : -1);
        if (turn > bestTurn) {
          bestTurn = turn;
          next = cand;
        }
      }
      // Reaching a side already walked means the loop has come back to its start.
      if (next == edges.size() || edges[next].used) break;
      at = next;
    }
    // Merge straight runs: keep only the corners where the direction changes.
    std::vector<Vector2> merged;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
      // Indices wrap around, so a walk that began in the middle of a straight run still loses that
      // starting point.
      const Vector2 prev = corners[(i + n - 1) % n];
      const Vector2 cur = corners[i];
      const Vector2 nxt = corners[(i + 1) % n];
      const float cross = (cur.x - prev.x) * (nxt.y - cur.y) - (cur.y - prev.y) * (nxt.x - cur.x);
      // Exact comparison works because these are small whole numbers. Two solid cells side by side
      // leave 4 corners of the 6 walked.
      if (cross != 0.0f) merged.push_back(cur);
    }
    if (merged.size() >= 3) loops.push_back(std::move(merged));
  }
  return loops;
}

void TileColliders::Awake() {
  GameObject* go = gameObject();
  go->tag = kTag;
  const int layer = LayerMask::NameToLayer(kLayerName);
  // A negative index means the name is unknown; the object then keeps its layer but has already
  // received the tag.
  if (layer >= 0) {
    go->layer = layer;
  } else {
    Debug::LogWarning("no layer is named '{}'; the ground of '{}' stays on layer {}", kLayerName, go->name, go->layer);
  }
  if (!GetComponent<TileGrid>()) Debug::LogError("'{}' has tile colliders but no tile grid", go->name);
}

void TileColliders::BuildShapes(physics::ShapeSink& sink) const {
  const TileGrid* grid = GetComponent<TileGrid>();
  if (!grid) return;
  for (std::vector<Vector2>& loop : Outline(*grid)) {
    // The offset is in local units, so it goes on before the sink maps the points to the body.
    for (Vector2& p : loop) p += offset;
    sink.Loop(loop);
  }
}

// Editing a cell in place changes none of the grid's sizes; only version_, raised by Rebuild,
// shows it. The -1 tells a missing grid from an empty one.
void TileColliders::ShapeParams(std::vector<float>& out) const {
  const TileGrid* grid = GetComponent<TileGrid>();
  out.push_back(grid ? static_cast<float>(grid->width) : -1.0f);
  out.push_back(grid ? static_cast<float>(grid->height) : -1.0f);
  out.push_back(grid ? static_cast<float>(grid->data.size()) : -1.0f);
  out.push_back(static_cast<float>(version_));
}

bool TileColliders::ContainsWorldPoint(Vector2 point) const {
  const TileGrid* grid = GetComponent<TileGrid>();
  if (!grid) return false;
  const Vector3 local = transform()->InverseTransformPoint({point.x, point.y, 0.0f});
  // Flooring matters just outside the grid: -0.5 becomes -1 and is refused, where a plain cast
  // would give cell 0.
  const float fx = std::floor(local.x - offset.x);
  const float fy = std::floor(local.y - offset.y);
  // The range is tested on floats before the cast to int, which is undefined for values that do
  // not fit. The negated form also refuses NaN.
  if (!(fx >= 0.0f && fy >= 0.0f && fx < static_cast<float>(grid->width) && fy < static_cast<float>(grid->height))) {
    return false;
  }
  return grid->IsSolid(static_cast<int>(fx), grid->height - 1 - static_cast<int>(fy));
}

}  // namespace engine
