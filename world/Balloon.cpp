/*
 * Moves a balloon through two phases. Launch puts it on the block's column and sets isMoveStart,
 * and Update then raises it to 2 above GameData::balloonPos; when a living hero touches it,
 * OnTriggerEnter2D swaps that flag for isMoveUp and Update drives it upward through its body's
 * velocity. This class never clears isMoveUp, so Launch refuses a balloon once it has been
 * grabbed.
 */
#include "world/Balloon.h"

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/GameController.h"

bool Balloon::Launch(engine::GameObject* balloon, engine::Vector3 blockPos) {
  if (!balloon) return false;
  // Activation comes before the checks, so the balloon is switched on even when the call then
  // returns false.
  balloon->SetActive(true);
  auto* self = balloon->GetComponent<Balloon>();
  if (!self || self->isMoveUp) return false;
  GameData::balloonPos = blockPos;
  const engine::Vector3 p = balloon->transform()->position();
  balloon->transform()->SetPosition({blockPos.x, p.y, p.z});
  self->isMoveStart = true;
  engine::Trace::Event("balloon", {{"step", "launched"}, {"x", blockPos.x}});
  return true;
}

void Balloon::Start() { vCurPos = transform()->position(); }

void Balloon::Update() {
  engine::Transform* t = transform();
  if (isMoveStart) {
    const engine::Vector3 p = t->position();
    // MoveTowards stops at the target without overshooting: a block at y 3 holds the balloon at 5.
    t->SetPosition(engine::Vector3::MoveTowards(p, {p.x, GameData::balloonPos.y + 2.0f, p.z}, 4.0f * engine::Time::deltaTime()));
  }
  if (!isMoveUp) return;
  // Set anew each frame, so the gravity scale given at the grab can't build up into a fall.
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->velocity = engine::Vector2{0.0f, 1.0f} * GameData::flySpeed;
  // Counted from where the hero took it: a balloon that started below its block would otherwise
  // go before anyone could reach it.
  if (t->position().y >= vCurPos.y + 2.0f) gameObject()->SetActive(false);
}

void Balloon::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag("BrumoPlayer")) return;
  BrumoPlayerController* hero = other->gameObject()->GetComponent<BrumoPlayerController>();
  if (!hero || !hero->isAlive() || isMoveUp) return;
  if (GameController* gc = GameController::Instance.Get()) gc->gameState = GameController::GAME_STATE::MOVE;
  engine::Physics2D::IgnoreLayerCollision(8, 19, true);
  engine::Transform* grip = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
  hero->SetPlayerPosition(grip->position());
  hero->isFly = true;
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->gravityScale = 2.0f;
  isMoveStart = false;
  isMoveUp = true;
  // Update measures the lift from this height: grabbed at y 5, the balloon is switched off at 7.
  vCurPos = transform()->position();
  GameData::enterPos = transform()->position();
  engine::Trace::Event("balloon", {{"step", "grabbed"}, {"x", vCurPos.x}, {"y", vCurPos.y}});
}

void Balloon::OnTriggerExit2D(engine::Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag("BrumoPlayer")) return;
  other->gameObject()->transform()->SetParent(nullptr);
}
