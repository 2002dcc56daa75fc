/*
 * Waits for the hero in Update, then runs lap after lap, each tween's completion calling Lap
 * again, until Lap finds the hero past.
 */
#include "world/TrapMoveRectangle.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/tween/Tweens.h"
#include "world/Trap.h"

void TrapMoveRectangle::Start() {
  StartPath(posDirect.size());
  temp.assign(posDirect.size(), {});
}

void TrapMoveRectangle::Update() {
  if (meet) return;
  const std::optional<float> dx = Trap::HeroDx(*this);
  if (!dx || !(std::fabs(*dx) < 9.0f)) return;
  meet = true;
  BuildLaps(temp, total);
  Lap();
}

void TrapMoveRectangle::Lap() {
  if (HeroPast(*this, 9.0f)) {
    engine::Tweens::Kill(transform());
    engine::Trace::Event("trap_stopped", {{"kind", "rectangle"}, {"laps", laps}});
    return;
  }
  if (vtDirect.size() < 2 || !(speedMove > 0.0f)) return;
  ++laps;
  // The callback holds a handle, not this, so a lap that ends after the object is destroyed does
  // nothing.
  engine::Handle<TrapMoveRectangle> self = this;
  // A path of 12 units at speed 2 takes 6 s.
  engine::Tweens::Path(transform(), vtDirect, distance / speedMove)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (TrapMoveRectangle* me = self.Get()) me->Lap();
      });
}
