/*
 * FixedUpdate only judges the hero's distance: under 5 units it starts Burn once, over 10 it sets
 * the stop mark. Burn does the timing and switches through SetOn, which keeps flame and effect
 * together and reports real changes. Nothing here clears meet or stop, so the cycle is not started
 * a second time.
 */
#include "world/TrapFire.h"

#include <cmath>

#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "world/Trap.h"

void TrapFire::Fields(engine::FieldVisitor& f) {
  f("fire", fire);
  f("fxFire", fxFire);
  f("typeFire", type);  // "type" names the component itself in scene data
  f("sound", sound);
}

// meet is still false here, so the opening state is set without event or sound.
void TrapFire::Start() { SetOn(type == TypeStart::fire); }

void TrapFire::FixedUpdate() {
  const std::optional<float> dx = Trap::HeroDx(*this);
  if (!dx) return;
  const float distance = std::fabs(*dx);
  if (distance < 5.0f && !meet) {
    meet = true;
    StartCoroutine(Burn());
  }
  // A hero in a secret area keeps a trap of the main area cycling (except on map kind 3).
  if (distance > 10.0f && meet && (GameData::typeMap == 3 || !GameData::inSecretMap)) stop = true;
}

void TrapFire::SetOn(bool on) {
  // Read before the switch, since afterwards the old state is lost.
  const bool was = IsOn();
  if (engine::GameObject* go = fire.Get()) go->SetActive(on);
  if (engine::GameObject* go = fxFire.Get()) go->SetActive(on);
  if (was == on || !meet) return;
  engine::Trace::Event("trap_fire", {{"on", on}, {"x", transform()->position().x}});
  if (on) Trap::Play(sound);
}

// Judged by the flame alone; a missing one counts as out.
bool TrapFire::IsOn() const {
  const engine::GameObject* go = fire.Get();
  return go && go->activeSelf();
}

engine::Coroutine TrapFire::Burn() {
  while (!stop) {
    if (type == TypeStart::notFire) {
      co_await engine::WaitForSeconds(1.5f);
      SetOn(true);
      co_await engine::WaitForSeconds(1.5f);
      SetOn(false);
      co_await engine::WaitForSeconds(2.5f);
    } else {
      // This turn relies on Start having lit the flame, and it ends with the flame lit again for
      // the next turn.
      co_await engine::WaitForSeconds(1.0f);
      SetOn(false);
      co_await engine::WaitForSeconds(4.5f);
      SetOn(true);
    }
  }
}
