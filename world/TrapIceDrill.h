#pragma once
// Stands in for the snow king's jump attack where the boss itself is not there yet (the icicle
// test scene): shows the boss's icicle set, raises the boss's fall flag and resets the attack on
// the boss's own timings, `rounds` times.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

class SnowKing;

class TrapIceDrill final : public engine::Component {
 public:
  engine::Handle<SnowKing> snowKing;
  int rounds = 2;
  float pause = 1.0f;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;

 private:
  engine::Coroutine Drill();
};
