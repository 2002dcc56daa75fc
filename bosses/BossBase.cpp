#include "bosses/BossBase.h"

#include "core/EventDispatcherExtension.h"
#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

void BossBase::Fields(engine::FieldVisitor& f) {
  f("totalHit", totalHit);
  f("moveSpeed", moveSpeed);
  f("state", state);
  f("rig", rig);
  f("score", score);
  f("lmMap", lmMap);
}

void BossBase::Start() { layer = gameObject()->layer; }

void BossBase::Hurt() {
  if (!hurtable || state == StateBoss::die) return;
  totalHit -= 1;
  if (totalHit <= 0) {
    Die();
    return;
  }
  hurtable = false;
  StartCoroutine(animHurt());
}

engine::Coroutine BossBase::animHurt() {
  if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) hero->chekHitBoss = true;
  co_await engine::WaitForSeconds(kBlinkSeconds);
  hurtable = true;
  if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) hero->chekHitBoss = false;
}

void BossBase::Die() {
  if (state == StateBoss::die) return;
  state = StateBoss::die;
  GameData::scores += score;
  if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) hero->chekHitBoss = false;
  EventDispatcherExtension::PostEvent(this, EventID::YetiDie);
}
