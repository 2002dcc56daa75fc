#pragma once
// Ground made from a tile layer: the outline of the TileGrid's solid cells on the same object, as
// closed chains with runs of cells merged, so bodies slide over tile seams without snagging. The
// chains collide from outside only. The object becomes the ground: tag "TiledPhysic", layer "Map".
//
// The physics world adds one to every TileGrid it finds, so loaded level maps get their ground
// without further code.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/Collider2D.h"

namespace engine {

class TileGrid;

class TileColliders final : public Collider2D {
 public:
  static constexpr const char* kTag = "TiledPhysic";
  static constexpr const char* kLayerName = "Map";
  static constexpr const char* kTypeName = "TileColliders";

  // Closed outlines of the solid cells in the grid's local space (one unit per cell, y up), solid
  // on the left: outer outlines run counter-clockwise, holes clockwise. Straight runs are merged.
  static std::vector<std::vector<Vector2>> Outline(const TileGrid& grid);

  void Awake() override;
  // Builds the chains again after the grid's cells changed.
  void Rebuild() {
    ++version_;
    FieldChanged();
  }

 protected:
  void BuildShapes(physics::ShapeSink& sink) const override;
  void ShapeParams(std::vector<float>& out) const override;
  bool ContainsWorldPoint(Vector2 point) const override;
  bool IsHollow() const override { return true; }
  bool ShapesFromOutside() const override { return true; }  // the grid's cells

 private:
  int version_ = 0;
};

}  // namespace engine
