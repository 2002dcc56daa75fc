#include "hero/PlayerAnimatiorController.h"

// Least form until the hero lands.
void PlayerAnimatiorController::Fields(engine::FieldVisitor&) {}
void PlayerAnimatiorController::SetSpeed(float) {}
void PlayerAnimatiorController::SetSwim(float) {}
void PlayerAnimatiorController::EnableShoot(bool) {}
void PlayerAnimatiorController::EnableFireBalls(bool) {}
void PlayerAnimatiorController::EnableSitDown(bool) {}
void PlayerAnimatiorController::EnableJump(bool) {}
void PlayerAnimatiorController::EnableSwim(bool) {}
void PlayerAnimatiorController::EnableJumpWBall(bool) {}
void PlayerAnimatiorController::EnableShootNormal(bool) {}
void PlayerAnimatiorController::EnableDie(bool) {}
void PlayerAnimatiorController::EnableEatMush(bool) {}
void PlayerAnimatiorController::PlayDieNormal() {}
