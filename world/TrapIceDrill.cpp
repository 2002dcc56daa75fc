/*
 * Plays the attack as one coroutine, acting on the boss only through its trapIce object and fall
 * flag. With the defaults a round lasts 0.7 + 1.1 + 2.2 + 1 = 5 s, so two take 10 s.
 */
#include "world/TrapIceDrill.h"

#include "bosses/SnowKing.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"

void TrapIceDrill::Fields(engine::FieldVisitor& f) {
  f("snowKing", snowKing);
  f("rounds", rounds);
  f("pause", pause);
}

void TrapIceDrill::Start() { StartCoroutine(Drill()); }

engine::Coroutine TrapIceDrill::Drill() {
  for (int round = 0; round < rounds; ++round) {
    // 0.7 s into the jump the set shows, at 1.8 s it drops, at 4 s the attack resets.
    co_await engine::WaitForSeconds(0.7f);
    SnowKing* boss = snowKing.Get();
    if (!boss) co_return;
    if (engine::GameObject* set = boss->trapIce.Get()) set->SetActive(true);
    co_await engine::WaitForSeconds(1.1f);
    // The boss may be destroyed during a wait, so the handle is read again and the drill ends on
    // null.
    if ((boss = snowKing.Get()) == nullptr) co_return;
    boss->fall = true;
    engine::Trace::Event("icicles_drop", {{"round", round + 1}});
    co_await engine::WaitForSeconds(2.2f);
    if ((boss = snowKing.Get()) == nullptr) co_return;
    boss->fall = false;
    if (engine::GameObject* set = boss->trapIce.Get()) set->SetActive(false);
    co_await engine::WaitForSeconds(pause);
  }
}
