#pragma once
// The giant snail: a stationary skeleton boss that, while the hero is within reach, attacks every
// few seconds in a fixed rhythm (two aimed shots, then a laser sweep). Only fire bombs and sliding
// shells hurt it, each on a counter of its own; when either runs out it dies and the level is won
// 2 s later. Its death stops the classic enemies through the level controller.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneData.h"

namespace engine {
class SkeletonAnimation;
class SkeletonAnimationState;
}  // namespace engine
class LaserBeam;

class BossGiantSnail final : public engine::Component {
 public:
  // The hero must be this close for the boss to attack.
  static constexpr float kReach = 10.0f;
  static constexpr int kPoolSize = 5;
  static constexpr float kShotForce = 250.0f;
  static constexpr float kWinDelay = 2.0f;
  static constexpr float kWinBonus = 5000.0f;
  static constexpr float kBlinkStep = 0.1f;

  engine::TemplateRef gBullet_;
  engine::TemplateRef gLaserBeam;
  engine::Handle<engine::GameObject> gVFXBegining;
  engine::Handle<engine::GameObject> gVFXStart;
  engine::Handle<engine::GameObject> gVoOc;
  float timeAttackByLaze = 3.0f;
  float timeDelayAttack = 5.0f;
  int totalHitByBullet = 15;
  int totalHitBySnail = 5;
  bool isTest = false;
  std::string idle, shootLaze, beginAttackLZ, endAttackLZ, shootBullet, anmDie;
  engine::Handle<engine::SkeletonAnimation> sAnim;

  engine::Handle<engine::Transform> trTarget;
  std::vector<engine::Handle<engine::GameObject>> allBullets;
  int bulletIndex = -1;
  engine::Handle<engine::GameObject> gLazeBeamInstantiate;
  float timeAttackAgain = 0.0f;
  int shootByBullet = 0;
  bool isAttByLZ = false;
  bool isDie = false;

  void Die();
  // Called by the boss's clips, not by code.
  void Giant_Snail_Hurt();
  void GIant_Snail_Attack();
  // A shot, then a second one `delay` seconds later.
  void AttackDoubleBullet(float delay);

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void Attack();
  void Shoot();
  void PlayOnce(const std::string& clip);
  void PlayLoop(const std::string& clip);
  float ClipSeconds(const std::string& clip) const;
  engine::Transform* Muzzle(int index) const;
  engine::Coroutine ShootRoutine();
  engine::Coroutine LaserRoutine();
  engine::Coroutine Blink(float step);
  engine::Coroutine DoubleShot(float delay);
  engine::Coroutine WinRoutine();
};
