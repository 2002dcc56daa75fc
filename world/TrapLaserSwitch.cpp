/*
 * Waits in FixedUpdate for the hero, then hands over to a coroutine that loops until the beam is
 * gone; from then on the hero's distance no longer counts.
 */
#include "world/TrapLaserSwitch.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "world/LaserBeam.h"
#include "world/Trap.h"

void TrapLaserSwitch::Fields(engine::FieldVisitor& f) {
  f("beam", beam);
  f("onTime", onTime);
  f("offTime", offTime);
  f("range", range);
}

void TrapLaserSwitch::FixedUpdate() {
  if (started_) return;
  const std::optional<float> dx = Trap::HeroDx(*this);
  if (!dx || !(std::fabs(*dx) < range)) return;
  started_ = true;
  StartCoroutine(Cycle());
}

engine::Coroutine TrapLaserSwitch::Cycle() {
  for (;;) {
    LaserBeam* b = beam.Get();
    if (!b) co_return;
    b->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds(onTime);
    // Read again because the beam may be destroyed during the wait.
    if ((b = beam.Get()) == nullptr) co_return;
    b->gameObject()->SetActive(false);
    b->ResetPos();
    co_await engine::WaitForSeconds(offTime);
  }
}
