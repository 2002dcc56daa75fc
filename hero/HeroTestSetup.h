#pragma once
// Test-level helpers: powers and wallet to start the hero with, and a hazard that applies the
// shared hurt rule, so every size, the throw and the death can be tried in the test level.
#include "hero/HurtHero.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {
class Collider2D;
}

// Put it before the hero in the scene: its creation runs before the hero reads the powers.
class HeroTestSetup final : public engine::Component {
 public:
  bool startBig = false;
  bool startFire = false;
  bool startShield = false;
  int storedBullets = 0;
  int coins = 0;

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
};

// A spiky strip: touching it hurts the hero by the shared rule.
class HurtZone final : public engine::Component {
 public:
  bool shieldTest = true;
  bool fireCountsAsPowered = true;

  void Fields(engine::FieldVisitor& f) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
