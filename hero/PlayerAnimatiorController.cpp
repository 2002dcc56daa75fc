/*
 * Passes each call on to the animator under a name fixed in the header and keeps no state of its
 * own. Every setter tests the handle first, so a call made while no animator is assigned is
 * dropped, not stored for later.
 */
#include "hero/PlayerAnimatiorController.h"

#include "platform/render/Animator.h"

void PlayerAnimatiorController::Fields(engine::FieldVisitor& f) { f("anim", anim); }

void PlayerAnimatiorController::SetSpeed(float speed) {
  if (anim) anim->SetFloat(PARAMS_SPEED, speed);
}
// Sets a float only; the swim flag is separate and belongs to EnableSwim, so leaving the water
// means resetting both.
void PlayerAnimatiorController::SetSwim(float speed) {
  if (anim) anim->SetFloat(PARAMS_SWIM_SPEED, speed);
}
void PlayerAnimatiorController::EnableShoot(bool enable) {
  if (anim) anim->SetBool(PARAMS_SHOOT, enable);
}
void PlayerAnimatiorController::EnableFireBalls(bool enable) {
  if (anim) anim->SetBool(PARAMS_W_BALL, enable);
}
void PlayerAnimatiorController::EnableSitDown(bool enable) {
  if (anim) anim->SetBool(PARAMS_SIT_DOWN, enable);
}
void PlayerAnimatiorController::EnableJump(bool enable) {
  if (anim) anim->SetBool(PARAMS_JUMP, enable);
}
void PlayerAnimatiorController::EnableSwim(bool enable) {
  if (anim) anim->SetBool(PARAMS_SWIM, enable);
}
void PlayerAnimatiorController::EnableJumpWBall(bool enable) {
  if (anim) anim->SetBool(PARAMS_JUMP_BALL, enable);
}
void PlayerAnimatiorController::EnableShootNormal(bool enable) {
  if (anim) anim->SetBool(PARAMS_SHOOT_NORMAL, enable);
}
void PlayerAnimatiorController::EnableDie(bool enable) {
  if (anim) anim->SetBool(PARAMS_DIE, enable);
}
void PlayerAnimatiorController::EnableEatMush(bool enable) {
  if (anim) anim->SetBool(PARAMS_EAT_MUSH, enable);
}
// Starts the state by name instead of setting a parameter; PlayerDie::Die calls it after
// EnableDie(true).
void PlayerAnimatiorController::PlayDieNormal() {
  if (anim) anim->Play(ANIMATION_DIE_NORMAL);
}
