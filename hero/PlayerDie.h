/*
 * Holds the colliders, the hop's settings and the flags that keep a death from running twice. Die
 * is the one public action and drives the private steps; other code finds the component through
 * Instance, which stays empty until Start.
 */
#pragma once
// Kills the hero: the only road to his death.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
}
class BrumoPlayerController;

class PlayerDie final : public engine::Component {
 public:
  static inline engine::Handle<PlayerDie> Instance;

  engine::Handle<BrumoPlayerController> brumoController;
  engine::Handle<engine::BoxCollider2D> boxHeadPlayer;
  engine::Handle<engine::BoxCollider2D> boxBody;
  engine::Handle<engine::CircleCollider2D> boxFoot;
  bool die = false;
  float jumpDieHeight = 1.5f;
  // True only while JumpDie is moving the hero, not during its wait.
  bool isDieJumping = false;
  engine::Vector3 destDie;
  float timeDieJump = 0.55f;
  // The wait before the hop, in seconds.
  float wCheckJumpDie = 0.5f;
  // Set once JumpDie has been started, so that it is not started again.
  bool checkJumpPlayer = false;

  void Die();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  BrumoPlayerController* Hero();
  engine::Coroutine JumpDie();
  void CheckOffers();
  void DisableColliders();
};
