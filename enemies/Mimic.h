#pragma once
// The chest that sleeps until the hero comes near, then hops towards him and bites when it faces
// him. Its body (BodyMimic, the first child) takes the hero's stomps and bombs.
#include <string>

#include "enemies/EnemyBase.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/physics/Physics2D.h"

namespace engine {
class BoxCollider2D;
class SkeletonAnimation;
}  // namespace engine

class Mimic final : public EnemyBase {
 public:
  // The hero wakes it and keeps it hopping while this close in x.
  static constexpr float kWakeRange = 7.0f;
  // It bites only a hero this close in x.
  static constexpr float kBiteRange = 2.0f;

  std::string idle, die, jump, attack;
  engine::Handle<engine::SkeletonAnimation> sAnim;
  bool meet = false;
  // +1 faces left, -1 faces right, 0 before the first hop.
  float localScale = 0.0f;
  engine::Handle<engine::BoxCollider2D> box;
  engine::LayerMask lmMap;
  engine::RaycastHit2D hitDownMap;
  int myFlip = 1;
  engine::Vector2 forward;

  // The mimic's own death, run by its body.
  void DieEnemy();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine Hop();
  engine::Coroutine Bite();
  void TryBite();
  void PlayAnim(const std::string& anim);
  engine::Coroutine HideBody();
  // The hero's x, or nothing when there is no hero.
  bool HeroX(float* x) const;
};
