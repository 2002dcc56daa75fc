#pragma once
// Base of the skeleton-animated bosses: the meeting that starts the fight, the health bar, the
// default walk, the hurt blink, the death (once) and the win sequence that ends the castle level.
// Subclasses replace single steps; what they keep runs as written here.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine
class UIGameController;

class BossBase : public engine::Component {
 public:
  enum class StateBoss { idle = 0, move = 1, attack = 2, die = 3, hurt = 4 };

  // About how long one hit keeps the boss unhurtable: ten blinks of 0.2 s.
  static constexpr float kBlinkSeconds = 2.0f;
  // The boss walks and fights only while the hero is this close in x.
  static constexpr float kActRange = 15.0f;
  // From the death to the hidden boss and the level end.
  static constexpr float kWinDelay = 2.0f;
  static constexpr int kHeroLayer = 8;

  int totalHit = 1;
  float moveSpeed = 0.0f;
  StateBoss state = StateBoss::idle;
  std::string idle, attack, run, die, jumpUp, stun;
  engine::Handle<engine::Rigidbody2D> rig;
  engine::Handle<engine::SkeletonAnimation> sAnim;
  float score = 0.0f;
  engine::LayerMask lmMap;
  bool hurtable = true;
  engine::Handle<UIGameController> ui;
  engine::Handle<engine::ParticleSystem> warning;
  int startHealth = 0;
  int layer = 0;
  float timer = 0.0f;
  bool checkMeetPlayer = false;
  float curPosY = 0.0f;

  // Set-up and per-frame steps are the first two slots (Start, Update).
  void Start() override;
  void Update() override;
  virtual void Idle();
  virtual void Attack();
  virtual void Move();
  virtual void Hurt();
  virtual void Die();
  virtual void CheckMeetPlayer();

  void PlayAnimation(const std::string& anim, bool loop);
  void ShowWinDialog();
  void FlipRHINO();
  // The death step has run (it runs once whoever calls it).
  bool Dead() const { return deathDone_; }

  void Fields(engine::FieldVisitor& f) override;

 protected:
  engine::Coroutine animHurt();
  // The touch rule the fighting bosses run from their trigger handlers: a hero who walks into
  // the boss is hurt, a shielded one kills it, a fire bomb hurts it.
  void ContactRule(engine::Collider2D* other);

 private:
  engine::Coroutine RestoreEnemyContacts();
  bool deathDone_ = false;
};
