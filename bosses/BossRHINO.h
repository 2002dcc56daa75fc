#pragma once
// The rhino of the castle levels: it wakes when the hero enters the arena, charges from wall to
// wall, is hurt through its two zone children (BossHand, BossHead), blinks after each hit and
// ends the level 2 s after its death. Its kind and the level number choose the normal or the
// angry behaviour.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
class Transform;
}  // namespace engine

class BrumoPlayerController;

class BossRHINO final : public engine::Component {
 public:
  enum class BOSS_TYPE { RHINO = 0, RHINO_ANGRI = 1 };
  enum class BOSS_STATE { DIE = 0, IDLE = 1, RUN = 2, ATTACK = 3, STUN = 4, JUMP_UP = 5 };

  // The hero must be this close in x for the rhino to act.
  static constexpr float kActRange = 15.0f;
  static constexpr float kWinDelay = 2.0f;
  // A blink: seven steps of 0.2 s on the dead layer, then back on the air-enemy layer.
  static constexpr float kBlinkStep = 0.2f;
  static constexpr int kDeadLayer = 23;
  static constexpr int kAliveLayer = 25;
  static constexpr int kCorpseLayer = 8;
  // The level whose rhino is angry whatever its kind, and the one where the plain kind is normal.
  static constexpr int kAngryLevel = 30;
  static constexpr int kNormalLevel = 10;

  BOSS_TYPE bossType = BOSS_TYPE::RHINO;
  BOSS_STATE bossState = BOSS_STATE::IDLE;
  engine::LayerMask lmMap;
  float dis4Attack = 0.0f;
  int totalHit = 8;
  float moveSpeed = 0.0f;
  std::string attack, run, die, jumpUp;
  int score = 1000;
  engine::Handle<engine::ParticleSystem> warning;

  engine::Handle<engine::Transform> trTarget;
  engine::Handle<engine::Rigidbody2D> rig;
  engine::Handle<engine::SkeletonAnimation> sAnim;
  float curGravity = 1.0f;
  float startHealth = 0.0f;
  bool hitWall = false;
  bool meetPlayer = false;
  bool isBeginAtt = false;
  bool check = false;
  bool checkDie = false;
  bool isBlink = false;

  void Start() override;
  void FixedUpdate() override;

  void HurtRhino();
  void Die();
  void ChangeLayerID(int layerID);
  void PlayAnimation(const std::string& anim, bool isStun);

  // The rules both zones share.
  // Alive for the zones' contact rules: not dead yet, or hits left.
  bool Lives() const { return bossState != BOSS_STATE::DIE || totalHit > 0; }
  // A star-shielded hero's touch: the rhino dies at its next behaviour step.
  void KilledByShield();
  // A fire bomb entering a zone: one hit, once per bomb. True when it counted.
  bool HitByBomb(engine::GameObject* bomb, const char* zone);
  // What the two zones share when something enters one: a fire bomb costs a hit and the zone
  // (which runs it) blinks; a shielded hero kills the rhino. Returns the hero when the zone's own
  // rule is still to apply, else null.
  BrumoPlayerController* ZoneEntered(engine::Component& zone, const char* zoneName, engine::GameObject* entering);
  // The blink a zone runs after a hit; it runs on the zone that started it.
  engine::Coroutine BlinkRoutine(float step, std::string zone);

  // Which behaviour the rhino of `kind` runs on `level`.
  enum class Behaviour { NONE, NORMAL, ANGRY };
  static Behaviour BehaviourFor(BOSS_TYPE kind, int level);

  void Fields(engine::FieldVisitor& f) override;

 private:
  void Meet();
  void Normal();
  void Angry();
  void Turn();
  void SetVelocity();
  void SetGravity(float scale);
  void SetState(BOSS_STATE s);
  void SetAlpha(float a);
  engine::Coroutine JumpUpRoutine();
  bool charged_ = false;
};
