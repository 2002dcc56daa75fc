/*
 * Turns a touch on the enemy layer into a stomp: the hero bounces, and an enemy dies or has its
 * shell handled, or a boss is hurt. Start takes the hero from the parent object; without him every
 * touch is ignored. An enemy stomp starts a rest that blocks further enemy stomps, while the boss
 * branch neither checks nor starts it and goes by the boss's own isBlink.
 */
#include "hero/CheckGround.h"

#include "bosses/Boss.h"
#include "core/GameData.h"
#include "enemies/Enemy.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"
#include "world/GameController.h"

void CheckGround::Fields(engine::FieldVisitor& f) {
  f("mpc", mpc);
  f("rearmSeconds", rearmSeconds);
}

void CheckGround::Start() {
  if (engine::Transform* parent = transform()->parent()) mpc = parent->gameObject()->GetComponent<BrumoPlayerController>();
}

bool CheckGround::resting() const { return engine::Time::time() < restUntil_; }

void CheckGround::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  BrumoPlayerController* hero = mpc.Get();
  if (!go || !hero || go->layer != kEnemyLayer) return;
  if (Enemy* en = go->GetComponent<Enemy>()) {
    // Switching the foot off for good after its first enemy left every later shell unstompable;
    // it rests a moment instead.
    if (resting()) return;
    if (en->haveBoots == Enemy::HAVE_BOOTS::YES) {
      // Leaving here gives no bounce and starts no rest, so the foot can stomp another enemy at
      // once.
      if (en->armorType != Enemy::ARMOR_TYPE::HAVE) return;
      hero->JumpEnemy();
      en->isJumpUp = true;
      JumpUpSnail(en);
    } else {
      hero->JumpEnemy();
      if (GameData::playerHasSheild) {
        en->Die2();
      } else {
        en->Die();
      }
    }
    // With 0.25, a stomp at 10.0 s blocks enemy touches until 10.25 s. The initial -1 lets the
    // very first touch through.
    restUntil_ = engine::Time::time() + rearmSeconds;
    engine::Trace::Event("stomp", {{"enemy", go->name}, {"shell", static_cast<int>(en->turboBoots)}});
    return;
  }
  if (Boss* boss = go->GetComponent<Boss>(); boss && !boss->isBlink) {
    hero->JumpEnemy();
    boss->BossHurt();
  }
}

void CheckGround::JumpUpSnail(Enemy* _en) {
  if (!_en) return;
  // The shell slides away from the hero as the level controller holds him.
  engine::Transform* player = nullptr;
  if (GameController* gc = GameController::Instance.Get()) player = gc->gPlayer.Get();
  if (!player) {
    if (BrumoPlayerController* hero = mpc.Get()) player = hero->transform();
  }
  // With neither the level controller's hero nor the parent's, the foot's own position stands in
  // for him.
  _en->JumpUpSnail(player ? player : transform());
}
