#pragma once
// The wheeled catapult: rolls back and forth over its stretch and lobs a cake at a hero who stands
// in front of it, at the right distance and about its height. One hit kills it.
#include <string>

#include "enemies/EnemyBase.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneData.h"
#include "platform/physics/Physics2D.h"

namespace engine {
class SkeletonAnimation;
class Transform;
}  // namespace engine
class BrumoPlayerController;

class CatapultCake final : public EnemyBase {
 public:
  // It sleeps while the hero is this far away in x or farther.
  static constexpr float kWakeRange = 10.0f;
  // Shortest time between two throws.
  static constexpr float kReloadSeconds = 2.0f;
  // The cake leaves the arm this long after the throw starts; the arm is back this long after.
  static constexpr float kReleaseSeconds = 0.5f;
  static constexpr float kThrowSeconds = 1.0f;
  // Fallen this far below the level, a dead catapult is switched off.
  static constexpr float kBelowLevel = -10.0f;

  float distance = 0.0f;
  float posMin = 0.0f;
  float posMax = 0.0f;
  // +1 rolls left, -1 rolls right.
  float flip = 1.0f;
  float startLocal = 1.0f;
  float moveSpeed = 0.0f;
  engine::TemplateRef bulletCake;
  engine::Handle<engine::Transform> posShoot;
  float timer = 0.0f;
  float disMin = 0.0f;
  float disMax = 0.0f;
  engine::Handle<BrumoPlayerController> player;
  engine::Handle<engine::SkeletonAnimation> sAnim;
  engine::Handle<engine::Transform> posFeet;
  std::string move, attack, die;
  bool attackPlayer = false;
  engine::RaycastHit2D hitDown;
  engine::LayerMask lmMap;
  int score = 0;

  void Hurt() override;
  void Die() override;
  // Whether a throw may start now (distance band, height, patrol end, facing).
  bool CanThrow() const;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

 private:
  void Throw();
  void ShootCake();
  void PlayAnim(const std::string& anim, bool loop);
};
