#pragma once
// The stone boss: it never moves. From the meeting on it rolls its boulder at the hero twice, then
// stamps, and the row of ceiling spikes drops with a camera shake; the spikes are laid again at
// new gaps and the cycle repeats every 7 s. It is hurt through its hit zone and by fire bombs.
#include <string>
#include <vector>

#include "bosses/BossBase.h"
#include "platform/engine/Math.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine
class Stone;

class BossStone final : public BossBase {
 public:
  // Delays of the cycle, counted from the boulder clip.
  static constexpr float kRollDelay = 1.0f;
  static constexpr float kStampDelay = 2.0f;
  static constexpr float kFallDelay = 1.0f;
  static constexpr float kFallSeconds = 1.0f;
  static constexpr float kFallDepth = 10.0f;
  static constexpr float kRelayDelay = 1.5f;
  // The smallest gap between spikes; a random extra up to maxDis is added.
  static constexpr float kSpikeGap = 0.7f;

  engine::Handle<Stone> stone;
  std::vector<engine::Handle<engine::Rigidbody2D>> traps;
  float y = 0.0f;
  float maxDis = 1.0f;
  float minDis = 0.7f;
  engine::Handle<engine::Transform> posMin;
  engine::Handle<engine::Transform> posMax;
  int countAttack = 0;
  bool checkJump = false;

  void Start() override;
  void OnDestroy() override;
  void Attack() override;
  void Move() override {}
  void Die() override;

  void SetAnimation(const std::string& anim, bool loop);
  void JumpUp();
  void FallTrap();
  void SpawnTraps();
  void JumpBoss();
  void EnableBox() {}
  engine::Coroutine AttackPlayer();

  void Fields(engine::FieldVisitor& f) override;

 private:
  void OnMeetPlayer(const std::any& param);
  void OnHurtBoss(const std::any& param);
  engine::Coroutine RemoveSkeletonLater();
  bool listening_ = false;
};
