/*
 * Sensing and showing are split: FixedUpdate stores the results of five upward casts, and Update
 * passes them on to the animator as one "isStart" flag. The animation then calls PlayerJumpHeight,
 * which makes the hero jump.
 */
#include "world/Trampoline.h"

#include <cmath>

#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Animator.h"
#include "world/PlatformRider.h"

namespace {

bool CastUp(engine::Vector3 at, float d, int mask) {
  return static_cast<bool>(engine::Physics2D::Linecast({at.x + d, at.y}, {at.x + d, at.y + 0.35f}, mask));
}

}  // namespace

void Trampoline::Fields(engine::FieldVisitor& f) { f("lmPlayer", lmPlayer); }

void Trampoline::Start() {
  anim = GetComponent<engine::Animator>();
  cam = PlatformRider::Camera();
}

void Trampoline::FixedUpdate() {
  engine::Transform* view = cam.Get();
  // Without a camera, or with it 5 or more units away, no cast is made and the flags stay as they
  // were.
  if (!view || !(std::fabs(transform()->position().x - view->position().x) < 5.0f)) return;
  const engine::Vector3 at = transform()->position();
  // The casts span 0.6 units across the pad, so a hero standing off its middle is found too.
  isMid = CastUp(at, 0.0f, lmPlayer);
  isRight = CastUp(at, 0.15f, lmPlayer);
  isLeft = CastUp(at, -0.15f, lmPlayer);
  isRight1 = CastUp(at, 0.3f, lmPlayer);
  isLeft1 = CastUp(at, -0.3f, lmPlayer);
}

void Trampoline::Update() {
  if (engine::Animator* a = anim.Get()) a->SetBool("isStart", pressed());
}

void Trampoline::PlayerJumpHeight() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  if (!hero) return;
  hero->JumpTrampoline();
  // Sent after the jump call, so the speed is the one the hero holds once the jump has been set.
  engine::Trace::Event("trampoline_bounce", {{"x", transform()->position().x}, {"speed", hero->jumpTrampoline_}});
}
