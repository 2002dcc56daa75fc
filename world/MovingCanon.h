#pragma once
// A cannon whose barrel follows its target and fires every `timeToShoot` seconds of the time the
// hero spends within 7 units of it, or when its own fire button is pressed.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

class MovingCanon final : public engine::Component {
 public:
  engine::Handle<engine::Transform> trTarget;
  engine::Handle<engine::Transform> gGunBarrel;
  engine::Handle<engine::Transform> posSpawn;
  engine::TemplateRef gBullet_;
  float timeToShoot = 2.0f;
  float timeShootAgain = 0.0f;
  bool isShoot = false;
  // The button that fires it at once. None of the default keys presses it: the jump key must
  // never fire a cannon.
  std::string fireButton = "canon_fire";

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

  void Shoot();
};
