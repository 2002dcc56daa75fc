#pragma once
// A level bound: publishes the level's left or right x limit; the right one is also the finish of
// a boss level.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class LimitPosX final : public engine::Component {
 public:
  bool isMax = false;

  void Fields(engine::FieldVisitor& f) override { f("isMax", isMax); }
  void Awake() override;
};
