#include "hero/HazardHurt.h"

#include <map>
#include <string>

#include "core/SingletonRegistry.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"

namespace {

// When each hazard last told a shielded touch; cleared with the other per-run state.
std::map<std::string, float, std::less<>> lastShield;

void ForgetShieldTouches() { lastShield.clear(); }

}  // namespace

std::string_view HazardOutcomeName(HurtOutcome outcome) {
  switch (outcome) {
    case HurtOutcome::Shrunk: return "shrink";
    case HurtOutcome::Died: return "death";
    case HurtOutcome::Shielded: return "shield";
    case HurtOutcome::None: break;
  }
  return "none";
}

HurtOutcome HurtHeroByHazard(BrumoPlayerController* hero, std::string_view hazard, const HurtHeroRule& rule) {
  const HurtOutcome outcome = HurtHero(hero, rule);
  if (outcome == HurtOutcome::None) return outcome;
  // A shielded hero brushes a hazard with several of his colliders at once and again at every
  // step he stays in it: one touch is told once.
  static const bool registered = (SingletonRegistry::AddReset(&ForgetShieldTouches), true);
  (void)registered;
  if (outcome == HurtOutcome::Shielded) {
    const float now = engine::Time::time();
    auto [it, fresh] = lastShield.try_emplace(std::string(hazard), now);
    if (!fresh && now >= it->second && now - it->second < 0.5f) return outcome;
    it->second = now;
  }
  nlohmann::json fields{{"hazard", std::string(hazard)}, {"outcome", std::string(HazardOutcomeName(outcome))}};
  if (hero) fields["x"] = hero->transform()->position().x;
  engine::Trace::Event("hazard_hurt", fields);
  return outcome;
}
