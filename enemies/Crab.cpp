/*
 * Walks a crab whose Enemy is RUNNING while the hero is within 10 units in x. Each physics step
 * probes ahead, turns if needed and then sets the velocity from flip, so a turn takes effect in
 * the same step. The sign of flip gives the heading, positive being left, and Flip copies it to
 * the x scale. Touching another crab also turns it, and touching the hero goes to HurtHero.
 */
#include "enemies/Crab.h"

#include <cmath>
#include <string>

#include "core/GameData.h"
#include "enemies/Enemy.h"
#include "hero/BrumoPlayerController.h"
#include "hero/HurtHero.h"
#include "hero/PlayerAnimatiorController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/GameController.h"

void Crab::Fields(engine::FieldVisitor& f) {
  f("lmPlayer", lmPlayer);
  f("lmMap", lmMap);
}

void Crab::Flip(float flip_, float x) {
  flip = flip_ * x;
  transform()->localScale.SetX(flip);
}

void Crab::BossTurnBack() {
  flip = -flip;
  Flip(flip, 1.0f);
}

void Crab::FixedUpdate() {
  GameController* gc = GameController::Instance.Get();
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  float heroX = 0.0f;
  if (gc && gc->gPlayer) heroX = gc->gPlayer->position().x;
  else if (hero) heroX = hero->playerPosition().x;
  else return;
  const engine::Vector3 p = transform()->position();
  Enemy* enemy = GetComponent<Enemy>();
  if (std::fabs(p.x - heroX) > 10.0f || !enemy || enemy->enemyState != Enemy::ENEMY_STATE::RUNNING) return;
  const float sx = transform()->localScale.x;
  // sx points both probes to the front: at (5, 2) with scale 1 the wall probe ends at (4.65, 1.85)
  // and the ground probe drops from y 2 to 1.6 at x 4.8.
  hitAhead = static_cast<bool>(engine::Physics2D::Linecast({p.x, p.y}, {p.x - 0.35f * sx, p.y - 0.15f}, lmMap));
  const bool groundAhead =
      static_cast<bool>(engine::Physics2D::Linecast({p.x - 0.2f * sx, p.y}, {p.x - 0.2f * sx, p.y - 0.4f}, lmMap));
  if (!groundAhead || hitAhead) BossTurnBack();
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    // Both branches also set the vertical speed to zero.
    if (flip < 0.0f) body->velocity = {0.5f, 0.0f};
    else if (flip > 0.0f) body->velocity = {-0.5f, 0.0f};
  }
}

void Crab::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  // Matched by part of the name, so numbered copies count too.
  if (go != gameObject() && go->name.find("crab") != std::string::npos) {
    BossTurnBack();
    return;
  }
  if (go->name.find("BrumoPlayer") == std::string::npos) return;
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  // A crab hurts a shielded hero too.
  HurtHeroRule rule;
  rule.shieldTest = false;
  switch (HurtHero(hero, rule)) {
    case HurtOutcome::Shrunk:
      if (PlayerAnimatiorController* a = hero->animator.Get()) a->EnableShoot(false);
      break;
    case HurtOutcome::Died:
      engine::Debug::Log("Die9");
      break;
    default:
      break;
  }
}
