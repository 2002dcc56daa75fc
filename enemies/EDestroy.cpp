/*
 * Times a reusable projectile, lets it hit the hero and puts it back at its starting point.
 * Switching the object on begins a flight and switching it off ends one, so the timer, the trigger
 * and the boss event all finish by deactivating it, and OnDisable restores the position. After a
 * hit, checkAttack keeps the shot harmless while it stays active.
 */
#include "enemies/EDestroy.h"

#include <string>

#include "core/EventDispatcherExtension.h"
#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "hero/HurtHero.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

void EDestroy::Fields(engine::FieldVisitor& f) { f("particalSnow", particalSnow); }

void EDestroy::Awake() {
  timeToHide = kLifeSeconds;
  checkAttack = false;
}

// A projectile switched on again flies as a new one: full life, harmful and visible.
void EDestroy::OnEnable() {
  // OnDisable returns to this position, so the projectile must be placed before it is switched on.
  startPos = transform()->position();
  // On the first flight Awake has already set these values, and spr stays empty until Start.
  if (!firstFlight_) {
    timeToHide = kLifeSeconds;
    checkAttack = false;
    if (engine::SpriteRenderer* s = spr.Get()) s->SetEnabled(true);
  }
  firstFlight_ = false;
}

void EDestroy::Start() {
  if (engine::ParticleSystem* ps = particalSnow.Get()) ps->gameObject()->SetActive(false);
  spr = GetComponent<engine::SpriteRenderer>();
  mpc = BrumoPlayerController::Instance;
  // The listener stays registered between flights too; OnDestroy passes the same binding to take
  // it off.
  EventDispatcherExtension::RegisterListener(this, EventID::YetiDie, EventCallback::Bind(this, &EDestroy::OnBossDie));
}

void EDestroy::OnDestroy() {
  EventDispatcherExtension::RemoveListener(this, EventID::YetiDie, EventCallback::Bind(this, &EDestroy::OnBossDie));
}

void EDestroy::OnBossDie(const std::any& /*param*/) { gameObject()->SetActive(false); }

void EDestroy::Update() {
  timeToHide -= engine::Time::deltaTime();
  if (timeToHide <= 0.0f) {
    gameObject()->SetActive(false);
    timeToHide = kLifeSeconds;
  }
}

void EDestroy::OnDisable() { transform()->SetPosition(startPos); }

void EDestroy::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  // Tested before checkAttack, so a spent shot is switched off here as well.
  if (go->tag == "CameraBorder" || go->tag == "Trap") {
    gameObject()->SetActive(false);
    return;
  }
  if (go->tag.find("Brumo") == std::string::npos || checkAttack) return;
  if (!mpc) mpc = BrumoPlayerController::Instance;
  BrumoPlayerController* hero = mpc.Get();
  // A hero sitting in a secret-area pipe is out of reach: the shot stays whole and flies on.
  if (hero && hero->hiddenMap && hero->hiddenMap->notDieSitDownTrunk) return;
  if (engine::ParticleSystem* ps = particalSnow.Get()) {
    ps->gameObject()->SetActive(true);
    ps->Play();
  }
  // Only the sprite is hidden; the object stays active and its timer runs on while the particles
  // play.
  if (engine::SpriteRenderer* s = spr.Get()) s->SetEnabled(false);
  if (hero) {
    const bool walkingToCastle =
        hero->playerState == BrumoPlayerController::PlayerState::MOVE_TO_CASTE || hero->isMoveToCastle;
    // A hero on his way to the castle takes no harm, yet the shot is still spent.
    if (!walkingToCastle && HurtHero(hero) == HurtOutcome::Died) engine::Debug::Log("Die5");
  }
  checkAttack = true;
}
