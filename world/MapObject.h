#pragma once
// Placeholder data of a level template: for a brick holder its sprite index and what it
// releases, for an enemy placeholder the enemy template name and an optional boss id.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class MapObject final : public engine::Component {
 public:
  std::string mapObjType;
  std::string mapObjHealth;

  void Fields(engine::FieldVisitor& f) override {
    f("mapObjType", mapObjType);
    f("mapObjHealth", mapObjHealth);
  }
};
