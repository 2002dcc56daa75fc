#pragma once
// Switches a laser beam on and off by turns, as a shooter of the level fires it: on for `onTime`,
// then off and drawn back short for `offTime`. It starts once the hero comes within `range`; the
// beam's object waits switched off until then.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

class LaserBeam;

class TrapLaserSwitch final : public engine::Component {
 public:
  engine::Handle<LaserBeam> beam;
  float onTime = 2.5f;
  float offTime = 1.5f;
  float range = 12.0f;

  void Fields(engine::FieldVisitor& f) override;
  void FixedUpdate() override;

 private:
  engine::Coroutine Cycle();
  bool started_ = false;
};
