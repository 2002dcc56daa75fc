#pragma once
// Marker on placed enemies and level objects.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class MapObjectActive final : public engine::Component {
 public:
  bool isActive = false;
  bool isEnemy = false;

  // What the loader that placed the object knows; the first frame keeps it.
  void SetPlaced(bool active, bool enemy);

  void Fields(engine::FieldVisitor& f) override {
    f("isActive", isActive);
    f("isEnemy", isEnemy);
  }
  void Start() override;

 private:
  bool placed_ = false;
};
