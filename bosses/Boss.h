#pragma once
// The old animator boss: one sprite-and-animator component whose kind picks its behaviour (a
// snowman throwing bones, a spider that patrols and leaps, a bee that swoops on level 60). It acts
// while the hero is within 10 units, takes hits from stomps and fire bombs, blinks after a hit
// once its animation asks for it, and ends the castle level when its hits run out.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Collision2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class Boss final : public engine::Component {
 public:
  enum class BOSS_TYPE { NORMAL = 0, BOSS0 = 1, BOSS1 = 2, BOSS2 = 3, BOSS3 = 4 };
  enum class BOSS_STATE { NORMAL = 0, RUNNING = 1, DIE = 2, ATTACK = 3, DIE2 = 4 };

  static constexpr float kMeetDistance = 10.0f;
  static constexpr float kLeapAfter = 5.0f;
  static constexpr float kLeapReach = 3.0f;
  static constexpr float kLeapSeconds = 1.05f;
  static constexpr float kSwoopSeconds = 2.5f;
  static constexpr float kSwoopWidth = 6.0f;
  static constexpr float kLandRest = 0.4f;
  static constexpr float kBlinkStep = 0.2f;
  static constexpr int kBlinkSteps = 7;
  static constexpr float kDieDelay = 1.0f;
  static constexpr float kDialogDelay = 3.0f;
  static constexpr int kBeeLevel = 60;

  // The last boss started; kept as the game has it.
  static inline engine::Handle<Boss> Instance_;

  BOSS_TYPE bossType = BOSS_TYPE::NORMAL;
  BOSS_STATE boss_State = BOSS_STATE::NORMAL;
  engine::LayerMask lmTurnBack;
  int totalHit = 1;
  float flip = 1.0f;
  float speed = 2.0f;
  int x_ = -1;
  int x = 1;
  float hopHeight = 0.55f;
  bool hopping = false;
  float spriderBossTimeAtt = 0.0f;
  engine::Vector3 curPos;
  bool isBlink = false;
  bool isBossCheckTurnBack = false;
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;

  void BossHurt();
  void Die();
  void Flip(int flip_, int x);
  void BossTurnBack();

  // Called by the boss's clips.
  void InitBoneBullet();
  void ResetTimeAttack();
  void ANIMSnowManAttak();
  void Blink();

  // Kept for the editor's tools; nothing calls them.
  void SetHit(int hit) { totalHit -= hit; }
  int GetHit() const { return totalHit; }
  void SpiderBossFlip(int flip);
  float Flip() const { return flip; }
  void SetFlip(float f) { flip = f; }

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

 private:
  void SpiderPatrol();
  void SpiderAttack();
  void ContactHero(engine::GameObject* go);
  void Die2();
  void EndLevel(bool dialogNow);
  void SetScaleX(float sx);
  int KillScore() const;
  engine::Coroutine Leap(engine::Vector3 target, float duration);
  engine::Coroutine Swoop();
  engine::Coroutine BlinkRoutine(float step);
  engine::Coroutine DieLater();
  engine::Coroutine DialogLater();

  engine::Handle<engine::BoxCollider2D> box_;
  engine::Handle<engine::Rigidbody2D> body_;
  float snowManTimer_ = 0.0f;
  bool blinking_ = false;
  bool ended_ = false;
};
