#pragma once
// Draws a tile layer of a level map, made at the first frame as a child of the layer's object.
// With a tileset each cell shows its own tile as Tiled does: gid g is the sprite
// "<tileset>_<g - firstGid>" cut from the tileset's picture. Without one, each run of solid cells
// in a row is one sprite stretched over it. The layer's colliders are the physics'.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class GroundView final : public engine::Component {
 public:
  std::string sprite = "level_ground";
  std::string tileset;
  int firstGid = 1;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  void Fields(engine::FieldVisitor& f) override {
    f("sprite", sprite);
    f("tileset", tileset);
    f("firstGid", firstGid);
    f("sortingLayerName", sortingLayerName);
    f("sortingOrder", sortingOrder);
  }
  void Start() override;
  // The sprite a cell's gid shows; empty for an empty cell or a gid below the tileset's.
  static std::string TileSprite(const std::string& tileset, int firstGid, int gid);
};
