#pragma once
// The penguin: the yeti's rider, which throws aimed snowballs at the hero, or a winter enemy that
// patrols a stretch of ground and throws snowballs along it at a hero in front of it. Every
// penguin dies when a boss posts its death. A fire bomb marks it before hurting it.
#include <any>
#include <string>

#include "enemies/EnemyBase.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneData.h"

namespace engine {
class BoxCollider2D;
class SkeletonAnimation;
class Transform;
}  // namespace engine
class BossYeti;

class Penguin final : public EnemyBase {
 public:
  // A rider waits this long between throws, and throws only at a hero in this band of distance.
  static constexpr float kRiderReload = 3.0f;
  static constexpr float kRiderNear = 3.0f;
  static constexpr float kRiderFar = 7.0f;
  // A patrolling penguin wakes within this distance and throws this often.
  static constexpr float kWakeRange = 12.0f;
  static constexpr float kReload = 2.0f;
  static constexpr float kThrowForce = 200.0f;
  // A thrown snowball is cleared away after this long (its own life hides it sooner).
  static constexpr float kSnowballLife = 8.0f;

  bool penguinBoss = false;
  engine::Handle<BossYeti> boss;
  float distance = 0.0f;
  float moveSpeed = 0.0f;
  engine::TemplateRef bulletSnow;
  engine::Handle<engine::Transform> posShoot;
  std::string move, attack, die, die2;
  bool dieBullet = false;
  engine::Handle<engine::BoxCollider2D> foot;
  engine::LayerMask lmMap;
  float posMin = 0.0f;
  float posMax = 0.0f;
  float flip = 1.0f;
  float startLocal = 1.0f;
  float localScale = 0.0f;
  float timer = 0.0f;
  bool checkAttack = false;
  int score = 0;
  engine::Handle<engine::SkeletonAnimation> sAnim;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Hurt() override;
  void Die() override;

  void Move();
  void CheckFlip();
  void FrogFlip(float facing);
  void Attack();
  void SpawnBulletSnow();
  void SetAnim(const std::string& clip);

  void Fields(engine::FieldVisitor& f) override;

 private:
  void OnBossDie(const std::any& param);
  engine::Coroutine ThrowLater();
  engine::Coroutine AttackDone();
  engine::Coroutine FootOff();
  bool listening_ = false;
};
