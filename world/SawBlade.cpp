/*
 * Two motions run side by side: Update spins the blade while the hero is near, and a chain of path
 * tweens carries it along. The first approach builds the laps and starts the chain; each finished
 * tween then calls Reverse to refill vtDirect and Lap to follow it, without help from Update.
 */
#include "world/SawBlade.h"

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/tween/Tweens.h"
#include "world/Trap.h"

void SawBlade::Fields(engine::FieldVisitor& f) {
  TrapPath::Fields(f);
  f("sound", sound);
}

void SawBlade::Start() {
  StartPath(posDirect.size());
  temp.assign(posDirect.size(), {});
  minDistance = 0.6f + HalfWidth(*this);
}

void SawBlade::Update() {
  const std::optional<float> dx = Trap::HeroDx(*this);
  if (!dx || !(std::fabs(*dx) < 9.0f)) return;
  if (!meet) {
    meet = true;
    BuildLaps(temp, total);
    Trap::Play(sound);
    engine::Trace::Event("saw_start", {{"x", transform()->position().x}});
    Lap();
  }
  // The turn is set as degrees per frame at 60 frames a second, so it keeps its pace at any
  // frame rate and stands still while the game is paused.
  const float step = speedMove * 60.0f * engine::Time::deltaTime();
  transform()->Rotate({0.0f, 0.0f, flip ? step : -step});
}

void SawBlade::Lap() {
  if (HeroPast(*this, 9.0f) && !GameData::inSecretMap) {
    engine::Tweens::Kill(transform());
    engine::Trace::Event("trap_stopped", {{"kind", "saw"}});
    return;
  }
  // The speed must be positive because it divides the path length: a distance of 6 at speed 2
  // takes 3 seconds.
  if (vtDirect.size() < 2 || !(speedMove > 0.0f)) return;
  // The tween may outlast the saw, so its callback holds a handle and looks the saw up again.
  engine::Handle<SawBlade> self = this;
  engine::Tweens::Path(transform(), vtDirect, distance / speedMove)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        SawBlade* me = self.Get();
        if (!me) return;
        me->Reverse();
        me->Lap();
      });
}

// total is an index into temp that walks down to 0, turns, and walks up to the last point. With
// three points in temp, two slots in vtDirect, total at 1 and flip false, one pass gets points 1
// and 0, the next 1 and 2. flip also decides which way Update spins the blade.
void SawBlade::Reverse() {
  const int n = static_cast<int>(temp.size());
  for (int i = 0; i < n && i < static_cast<int>(vtDirect.size()); ++i) {
    vtDirect[static_cast<std::size_t>(i)] = temp[static_cast<std::size_t>(std::clamp(total, 0, n - 1))];
    if (total <= 0 || flip) {
      flip = true;
      ++total;
    } else {
      --total;
    }
    if (total + 1 == n) flip = false;
  }
}
