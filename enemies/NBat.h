#pragma once
// The bat: hangs still until the hero comes near in x, then swoops once along a smooth curve
// through where he stood and out the other side, higher up, and is gone at the end of it. A bat
// summoned by the vampire swoops at once. One hit kills it; a boss's death clears it.
#include <any>
#include <string>
#include <vector>

#include "enemies/EnemyBase.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {
class BoxCollider2D;
class SkeletonAnimation;
class Transform;
}  // namespace engine

class NBat final : public EnemyBase {
 public:
  // Past the hero, the curve ends this far beyond his mirror of the start, and this high above it.
  static constexpr float kOvershoot = 7.0f;
  static constexpr float kRise = 5.0f;

  float disTarget = 6.0f;
  float speed = 2.0f;
  int score = 100;
  bool batBoss = false;
  engine::Handle<engine::SkeletonAnimation> anim;
  std::string idle, move, die;

  engine::Handle<engine::Transform> posPlayer;
  engine::Vector3 startPos;
  engine::Handle<engine::BoxCollider2D> box;
  bool meetPlayer = false;
  std::vector<engine::Vector3> lstPos;
  engine::Vector3 vtPos[3];
  float localStart = 1.0f;
  float maxHeight = 0.0f;
  float posCamCheck = 0.0f;
  bool checkLevelBoss = false;

  // The far end of a swoop that starts at `start` and passes through `hero`.
  static engine::Vector3 SwoopEnd(engine::Vector3 start, engine::Vector3 hero);
  // Seconds a swoop from `start` to `end` takes at `speed` (horizontal distance over speed).
  static float SwoopSeconds(engine::Vector3 start, engine::Vector3 end, float speed);

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Die() override;

 private:
  void Swoop(engine::Vector3 hero);
  void OnBossDie(const std::any& param);
  void PlayClip(const std::string& clip, bool loop);
};
