#pragma once
// The shared hurt-the-hero rule that enemies, traps and hazards apply on contact. The callers'
// copies differ in a few points; each picks its variant through HurtHeroRule.
#include <vector>

class BrumoPlayerController;

struct HurtHeroRule {
  // False for hazards that hurt a shielded hero too (the laser beam, snails and crabs).
  bool shieldTest = true;
  // The shield is tested before the invulnerability (some flying enemies).
  bool shieldFirst = false;
  // The powered test comes before the shield test: a shielded big hero shrinks, a shielded small
  // hero is spared (the stone boss's stones).
  bool poweredBeforeShield = false;
  // "Powered" also counts fire power alone; traps and fire balls test the mushroom only.
  bool fireCountsAsPowered = true;
  // Further layers the hero ignores on a shrink (20 for fish, 22 for falling debris...).
  std::vector<int> ignoreOnShrink;
};

enum class HurtOutcome { None, Shielded, Shrunk, Died };

// Applies the rule to the hero and tells what happened, so the caller can add its own reaction
// (an enemy dies on a shielded hero). A missing hero is not hurt.
HurtOutcome HurtHero(BrumoPlayerController* hero, const HurtHeroRule& rule = {});
