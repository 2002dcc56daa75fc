#pragma once
// The hero's main component on the hero object.
#include "hero/MapHidden.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class BrumoPlayerController final : public engine::Component {
 public:
  static inline engine::Handle<BrumoPlayerController> Instance;

  // Pipe secret-area part of the hero object.
  engine::Handle<MapHidden> hiddenMap;

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
};
