#pragma once
// The shared hurt rule as the level's hazards apply it: the rule itself plus one trace line that
// names the hazard and what happened to the hero, so a scripted run can follow every hurt.
#include <string_view>

#include "hero/HurtHero.h"

class BrumoPlayerController;

// "shrink", "death", "shield" or "none".
std::string_view HazardOutcomeName(HurtOutcome outcome);

// Applies the rule to the hero and traces "hazard_hurt" with the hazard's name and the outcome.
// A touch that did nothing (hero invulnerable, dead or missing) is not traced, nor are the
// repeats of a shielded touch within half a second.
HurtOutcome HurtHeroByHazard(BrumoPlayerController* hero, std::string_view hazard, const HurtHeroRule& rule);
