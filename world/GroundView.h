#pragma once
// Draws a tile layer of a level map: one flat sprite per run of solid cells in a row, made at
// the first frame as children of the layer's object. The layer's colliders are the physics'.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class GroundView final : public engine::Component {
 public:
  std::string sprite = "level_ground";
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  void Fields(engine::FieldVisitor& f) override {
    f("sprite", sprite);
    f("sortingLayerName", sortingLayerName);
    f("sortingOrder", sortingOrder);
  }
  void Start() override;
};
