/*
 * Runs the hero through shield, invulnerability and power tests in an order set by the rule; the
 * first test that applies decides the outcome, and death is what remains.
 */
#include "hero/HurtHero.h"

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "hero/FunctionItem.h"
#include "hero/PlayerDie.h"
#include "platform/physics/Physics2D.h"

HurtOutcome HurtHero(BrumoPlayerController* hero, const HurtHeroRule& rule) {
  if (!hero || !hero->isAlive()) return HurtOutcome::None;
  const bool shielded = rule.shieldTest && GameData::playerHasSheild;
  const bool powered = GameData::playerHasMush || (rule.fireCountsAsPowered && GameData::playerCanShoot);

  if (rule.shieldFirst && shielded) return HurtOutcome::Shielded;
  // By default this comes before the shield, so an invulnerable shielded hero gives None; with
  // shieldFirst he gives Shielded.
  if (hero->immotal) return HurtOutcome::None;
  if (rule.poweredBeforeShield && !powered && shielded) return HurtOutcome::Shielded;
  if (!rule.poweredBeforeShield && shielded) return HurtOutcome::Shielded;
  if (powered) {
    for (int layer : rule.ignoreOnShrink) engine::Physics2D::IgnoreLayerCollision(8, layer, true);
    if (hero->item) hero->item->SetPlayerNormal();
    // Set after the shrink so that the next touch ends at the immotal test instead of killing the
    // now small hero.
    hero->immotal = true;
    return HurtOutcome::Shrunk;
  }
  if (hero->playerDie) hero->playerDie->Die();
  return HurtOutcome::Died;
}
