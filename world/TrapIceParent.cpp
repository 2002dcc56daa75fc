/*
 * Readies the icicles each time the set is enabled, then marks two different ones of the first
 * three by setting their id to 1.
 */
#include "world/TrapIceParent.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "world/TrapIceBoss.h"

void TrapIceParent::Fields(engine::FieldVisitor& f) { f("trapIce", trapIce); }

std::pair<int, int> TrapIceParent::Pick(int a, int b) {
  if (a != b) return {a, b};
  if (a == 0) return {0, 1};
  return {a - 1, a};
}

void TrapIceParent::OnEnable() {
  for (const auto& handle : trapIce) {
    if (TrapIceBoss* ice = handle.Get()) {
      // Clears the previous round's pick, which could otherwise add a third snowman.
      ice->id = 0;
      ice->gameObject()->SetActive(true);
    }
  }
  // The draw reaches index 2, so a shorter list stops here, with its icicles shown but none
  // picked.
  if (trapIce.size() < 3) {
    engine::Debug::LogError("{}: an icicle set needs at least three icicles, it has {}", gameObject()->name,
                            trapIce.size());
    return;
  }
  const int a = engine::Random::Range(0, 3);
  const int b = engine::Random::Range(0, 3);
  const auto [first, second] = Pick(a, b);
  for (int i : {first, second}) {
    if (TrapIceBoss* ice = trapIce[static_cast<std::size_t>(i)].Get()) ice->id = 1;
  }
}
