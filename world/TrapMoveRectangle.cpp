#include "world/TrapMoveRectangle.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/tween/Tweens.h"
#include "world/Trap.h"
#include "world/TrapPath.h"

void TrapMoveRectangle::Fields(engine::FieldVisitor& f) {
  f("posDirect", posDirect);
  f("speedMove", speedMove);
}

void TrapMoveRectangle::Start() {
  lenght = static_cast<int>(posDirect.size());
  vtDirect.assign(posDirect.size(), {});
  temp.assign(posDirect.size(), {});
  finishDirect = TrapPath::FinishDirect(TrapPath::Positions(posDirect));
}

void TrapMoveRectangle::Update() {
  if (meet) return;
  const std::optional<float> dx = Trap::HeroDx(*this);
  if (!dx || !(std::fabs(*dx) < 9.0f)) return;
  meet = true;
  vtDirect = TrapPath::Positions(posDirect);
  temp = vtDirect;
  distance = TrapPath::Length(vtDirect, vtDirect.size());
  total = static_cast<int>(vtDirect.size()) - 1;
  Lap();
}

void TrapMoveRectangle::Lap() {
  if (TrapPath::HeroPast(*this, 9.0f)) {
    engine::Tweens::Kill(transform());
    engine::Trace::Event("trap_stopped", {{"kind", "rectangle"}, {"laps", laps}});
    return;
  }
  if (vtDirect.size() < 2 || !(speedMove > 0.0f)) return;
  ++laps;
  engine::Handle<TrapMoveRectangle> self = this;
  engine::Tweens::Path(transform(), vtDirect, distance / speedMove)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (TrapMoveRectangle* me = self.Get()) me->Lap();
      });
}
