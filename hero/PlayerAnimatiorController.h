/*
 * Keeps the animator's parameter names in one place, so that movement, travel and death code call
 * typed setters instead of passing strings. The animator handle is the only state, and the setters
 * do nothing while it is empty.
 */
#pragma once
// The hero's only access to his animator: one setter per parameter.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {
class Animator;
}

class PlayerAnimatiorController final : public engine::Component {
 public:
  // The animator is addressed by these strings, so a spelling changed here alone no longer reaches
  // its parameter.
  static constexpr const char* PARAMS_SPEED = "speed";
  static constexpr const char* PARAMS_SWIM_SPEED = "swim";
  static constexpr const char* PARAMS_SHOOT = "shoot";
  static constexpr const char* PARAMS_W_BALL = "withball";
  static constexpr const char* PARAMS_SIT_DOWN = "hasSitdown";
  static constexpr const char* PARAMS_JUMP = "hasjump";
  // The on/off flag for swimming, not to be confused with the float named `swim` above.
  static constexpr const char* PARAMS_SWIM = "hasSwim";
  static constexpr const char* PARAMS_JUMP_BALL = "hasjumpwball";
  static constexpr const char* PARAMS_SHOOT_NORMAL = "shootNormal";
  static constexpr const char* PARAMS_DIE = "die";
  static constexpr const char* PARAMS_EAT_MUSH = "eatMush";
  // A state name for Play, unlike the parameter names above.
  static constexpr const char* ANIMATION_DIE_NORMAL = "dieNormal";

  engine::Handle<engine::Animator> anim;

  void SetSpeed(float speed);
  void SetSwim(float speed);
  void EnableShoot(bool enable);
  void EnableFireBalls(bool enable);
  void EnableSitDown(bool enable);
  void EnableJump(bool enable);
  void EnableSwim(bool enable);
  void EnableJumpWBall(bool enable);
  void EnableShootNormal(bool enable);
  void EnableDie(bool enable);
  void EnableEatMush(bool enable);
  void PlayDieNormal();

  void Fields(engine::FieldVisitor& f) override;
};
