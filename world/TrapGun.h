#pragma once
// A turret that starts its firing cycle when the hero first comes within 6 units: every
// 2 x `timer` seconds it turns by 45 degrees and fires a bullet from each muzzle point.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace engine {
class SkeletonAnimation;
}

class TrapGun final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Transform>> trapBullet;
  float timer = 2.0f;
  float z = 0.0f;
  engine::Handle<engine::SkeletonAnimation> anim;
  std::string idle = "idle";
  std::string attack = "attack";
  bool meet = false;
  bool stop = false;
  engine::TemplateRef bulletNoel;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

  void Attack();

 private:
  engine::Coroutine FireCycle();
  void SpawnBullets();
};
