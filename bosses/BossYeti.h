#pragma once
// The yeti boss: leaps across the arena in a steady rhythm, turns back when a wall is just ahead,
// and carries a penguin that throws snowballs at the hero. Its body parts are child objects, so
// the hero finds it on a touched part's parent.
#include <string>

#include "bosses/BossBase.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

class Penguin;

class BossYeti final : public BossBase {
 public:
  // Every fifth leap waits the long pause.
  static constexpr int kLeapsPerRound = 5;
  static constexpr float kPause = 1.5f;
  static constexpr float kLongPause = 3.0f;

  engine::Handle<engine::Rigidbody2D> rb;
  engine::Handle<Penguin> penguin;
  std::string jump1, jump2, jump3, jump4;
  float speedBullet = 10.0f;
  float heighJump = 3.0f;
  engine::Vector2 forward{-1.0f, 0.0f};
  bool isLimit = false;
  int countJump = 0;
  float waitTimer = 1.5f;
  bool meet = false;
  float startPosY = 0.0f;
  engine::Vector3 brumo;
  engine::LayerMask lmCam;
  bool isGround = false;

  void Start() override;
  void Move() override;
  void Die() override;

  void SetAnim(const std::string& clip, bool loop);
  void BossFlip(float scaleX);
  void ActiveFalseBoss();

  void Fields(engine::FieldVisitor& f) override;

 private:
  engine::Coroutine Jump();
  engine::Coroutine SetJumpBossStart();
  engine::Coroutine SetJumpBossEnd();
};
