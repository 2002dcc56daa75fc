#pragma once
// A cannon that fires a shell every 3 s of the time the hero spends within 8 units of it. Its
// animator's fire clip calls InitBullet at the moment of firing.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

class Canon final : public engine::Component {
 public:
  engine::Handle<engine::Transform> gBullet;
  engine::TemplateRef gBulletPre;
  engine::Handle<engine::Animator> anim;
  bool isShoot = false;
  float timeShootAgain = 0.0f;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

  // A new shell at the muzzle.
  void InitBullet();
};
