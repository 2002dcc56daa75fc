#pragma once
// The old animator boss: blinks after a hit, dies when its hits run out and ends the castle level.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"

namespace engine {
class Animator;
class BoxCollider2D;
}  // namespace engine

class Boss final : public engine::Component {
 public:
  enum class BossState { IDLE = 0, MOVE = 1, ATTACK = 2, DIE = 3 };

  static constexpr float kBlinkSeconds = 1.0f;

  int totalHit = 3;
  int score = 0;
  bool isBlink = false;
  BossState bossState = BossState::IDLE;
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::BoxCollider2D> box;

  void BossHurt();
  void Die();

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;

 private:
  engine::Coroutine Blink();
  engine::Coroutine DieLater();
  engine::Coroutine WinLater();
};
