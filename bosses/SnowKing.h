#pragma once
// The snow king boss: its jump attack raises `fall` to drop the icicles of `trapIce`.
#include "bosses/BossBase.h"
#include "platform/engine/Fields.h"

class SnowKing final : public BossBase {
 public:
  bool fall = false;
  engine::Handle<engine::GameObject> trapIce;

  void Fields(engine::FieldVisitor& f) override;
};
