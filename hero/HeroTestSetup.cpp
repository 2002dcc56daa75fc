/*
 * Prepares the hero's powers and wallet in GameData from scene fields, and gives the test level a
 * trigger that passes its own two switches to HurtHero.
 */
#include "hero/HeroTestSetup.h"

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"

void HeroTestSetup::Fields(engine::FieldVisitor& f) {
  f("startBig", startBig);
  f("startFire", startFire);
  f("startShield", startShield);
  f("storedBullets", storedBullets);
  f("coins", coins);
}

void HeroTestSetup::Awake() {
  // The flags are assigned, not merged: a field left false clears that power.
  GameData::playerHasMush = startBig || startFire;  // fire power always comes with big
  GameData::playerCanShoot = startFire;
  GameData::playerHasSheild = startShield;
  if (storedBullets > 0 && GameData::totalBullet() < storedBullets) GameData::SetTotalBullet(storedBullets);
  // SetCoin is given the missing amount, unlike SetTotalBullet, which gets the total: with 30
  // coins held and 100 wanted, it receives 70.
  if (coins > 0 && GameData::GetCoin() < coins) GameData::SetCoin(coins - GameData::GetCoin());
}

void HurtZone::Fields(engine::FieldVisitor& f) {
  f("shieldTest", shieldTest);
  f("fireCountsAsPowered", fireCountsAsPowered);
}

void HurtZone::OnTriggerEnter2D(engine::Collider2D* other) {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  // Compares whole objects, so a collider on a child of the hero, such as his foot, does not
  // count.
  if (!other || !hero || other->gameObject() != hero->gameObject()) return;
  HurtHeroRule rule;
  rule.shieldTest = shieldTest;
  rule.fireCountsAsPowered = fireCountsAsPowered;
  HurtHero(hero, rule);
}
