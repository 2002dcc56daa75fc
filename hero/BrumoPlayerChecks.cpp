// The hero's stomp, head and side tests against enemies and bosses.
#include <string>

#include "bosses/Boss.h"
#include "bosses/BossBase.h"
#include "bosses/BossStoneTrigger.h"
#include "bosses/BossYeti.h"
#include "core/GameData.h"
#include "enemies/Bird.h"
#include "enemies/Crab.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBase.h"
#include "enemies/Ghost.h"
#include "enemies/Spider.h"
#include "enemies/VBird.h"
#include "hero/BrumoPlayerController.h"
#include "hero/FunctionItem.h"
#include "hero/PlayerAnimatiorController.h"
#include "hero/PlayerDie.h"
#include "hero/ScoreObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"

using engine::GameObject;
using engine::Physics2D;
using engine::RaycastHit2D;
using TB = Enemy::TURBOR_BOOTS;

namespace {

constexpr int kDeadLayer = 23;

template <class T>
T* On(GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

// For objects that are only a part of something larger: the component is looked up on the direct
// parent, not further up the hierarchy. Null when the object is null or has no parent.
template <class T>
T* OnParent(GameObject* go) {
  engine::Transform* parent = go ? go->transform()->parent() : nullptr;
  return parent ? parent->gameObject()->GetComponent<T>() : nullptr;
}

// The order of the list is the priority: when several casts hit different enemies, the earliest
// one in the list decides and the rest are ignored for this step.
GameObject* FirstHit(std::initializer_list<const RaycastHit2D*> hits) {
  for (const RaycastHit2D* h : hits) {
    if (*h) return h->collider->gameObject();
  }
  return nullptr;
}

// A dead hit-point enemy may keep its colliders while it falls or fades: it no longer hurts.
EnemyBase* LiveEnemyBase(GameObject* go) {
  EnemyBase* eb = On<EnemyBase>(go);
  return eb && !eb->dieEnemy ? eb : nullptr;
}

bool StillShell(const Enemy& e) { return e.turboBoots == TB::BOOTS || e.turboBoots == TB::DEACTIVE; }

void Kick(Enemy& e, engine::Transform* hero) {
  e.CheckTurnBack(hero, e.transform());
  e.TurboMove();
}

// A shielded touch knocks a bird off: it stops patrolling, turns over and falls out of the level.
void KnockOutBird(GameObject* go, Bird& bird, bool constraintsOff) {
  // Set before the Enemy lookup, so the patrol direction is reset even on an object that has no
  // Enemy component and gets none of the fall below.
  bird.moveDir = Bird::MOVE_DIR::NORMAL;
  Enemy* enemy = go->GetComponent<Enemy>();
  if (!enemy) return;
  if (engine::Animator* a = enemy->anim.Get()) a->Play("die");
  go->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  // As a trigger the box no longer collides solidly, so nothing holds the body up and the raised
  // gravity can pull it down through the ground.
  if (auto* box = go->GetComponent<engine::BoxCollider2D>()) box->isTrigger = true;
  if (engine::Rigidbody2D* body = enemy->rig.Get()) {
    if (constraintsOff) body->constraints = engine::RigidbodyConstraints2D::None;
    body->mass = 0.1f;
    body->gravityScale = 5.0f;
  }
}

void FireBossLine(bool immotal) { engine::Debug::LogError(std::string("fie player boss") + (immotal ? "True" : "False")); }

}  // namespace

// Either power is enough to survive a hit. The hit branches below ask this after the shield and
// before Death.
bool BrumoPlayerController::Powered() const { return GameData::playerHasMush || GameData::playerCanShoot; }

// Clears both power flags itself, so Powered() is false straight afterwards. Shrink and BareShrink
// do not write those flags. All three raise immotal, which makes the next HeroStep start the blink
// and the two-second timer.
void BrumoPlayerController::FullShrink() {
  immotal = true;
  GameData::playerCanShoot = false;
  GameData::playerHasMush = false;
  SetHatNormal();
  if (item) item->SetPlayerNormal();
  if (animator) animator->EnableShoot(false);
}

void BrumoPlayerController::Shrink() {
  immotal = true;
  if (item) item->SetPlayerNormal();
  if (animator) animator->EnableShoot(false);
}

void BrumoPlayerController::BareShrink() {
  immotal = true;
  if (item) item->SetPlayerNormal();
}

void BrumoPlayerController::Death() {
  if (playerDie) playerDie->Die();
}

void BrumoPlayerController::CheckHitDown() {
  const engine::Vector3 p = playerPosition();
  const float s = transform()->localScale.x;
  const float d = GameData::playerHasMush ? 0.54f : 0.44f;
  const engine::Vector2 from{p.x, p.y};
  hitEnemy1 = Physics2D::Linecast(from, {p.x, p.y - d}, lmEnemy);
  hitEnemy2 = Physics2D::Linecast(from, {p.x + 0.24f * s, p.y - d}, lmEnemy);
  hitEnemy3 = Physics2D::Linecast(from, {p.x - 0.3f * s, p.y - d}, lmEnemy);
  if (GameObject* go = FirstHit({&hitEnemy1, &hitEnemy2, &hitEnemy3})) CheckDownEnemy(go);
}

// The boss-like parts are tested one after another without else, so an object that carries two of
// them gets both reactions. These tests come before the isHaveImmortal check and are not held back
// by the stomp lock.
void BrumoPlayerController::CheckDownEnemy(GameObject* gEnemy) {
  if (!gEnemy || (playerDie && playerDie->die)) return;
  if (EnemyBase* eb = On<EnemyBase>(gEnemy)) {
    JumpEnemy();
    eb->Hurt();
  }
  Boss* boss = On<Boss>(gEnemy);
  // A blinking boss takes no damage and gives no bounce, but the pointer stays set, so the exit
  // further down still ends the stomp.
  if (boss && !boss->isBlink) {
    JumpEnemy();
    boss->BossHurt();
  }
  if (BossYeti* yeti = OnParent<BossYeti>(gEnemy)) {
    JumpEnemy();
    yeti->Hurt();
  }
  if (BossBase* bb = On<BossBase>(gEnemy)) {
    bb->Hurt();
    JumpEnemy();
  }
  if (BossStoneTrigger* stone = On<BossStoneTrigger>(gEnemy)) {
    JumpEnemy();
    stone->Hurt();
  }
  if (Spider* spider = On<Spider>(gEnemy)) {
    JumpEnemy();
    spider->SpiderHurt();
  }
  // From here on only ordinary enemies remain. isHaveImmortal is the stomp lock that HeroStep
  // raises after damage and CheckImmortal lifts.
  if (boss || isHaveImmortal || grounded) return;

  if (Bird* bird = On<Bird>(gEnemy)) {
    if (bird->isSpider && bird->isInGround) {
      auto* box = gEnemy->GetComponent<engine::BoxCollider2D>();
      // With its box switched off this one is no longer a target: no bounce and no second
      // SpiderHurt.
      if (box && !box->enabled()) return;
      JumpEnemy();
      gEnemy->layer = kDeadLayer;
      bird->SpiderHurt();
    } else if (bird->isSpider) {
      JumpEnemy();
      bird->SpiderHurt();
    } else {
      JumpEnemy();
      bird->moveDir = Bird::MOVE_DIR::NORMAL;
      if (Enemy* e = On<Enemy>(gEnemy)) {
        if (engine::Rigidbody2D* body = e->rig.Get()) body->gravityScale = 5.0f;
        e->Die2();
      }
    }
    return;
  }
  if (Ghost* ghost = On<Ghost>(gEnemy)) {
    JumpEnemy();
    ghost->DieGhost();
    return;
  }
  Enemy* enemy = On<Enemy>(gEnemy);
  // A Crab is left alone by the stomp even though it has an Enemy part.
  if (!enemy || On<Crab>(gEnemy)) return;
  if (enemy->haveBoots == Enemy::HAVE_BOOTS::YES) {
    // A spiked shell hurts the feet; plain shells are the foot trigger's.
    if (enemy->armorType != Enemy::ARMOR_TYPE::DANGER || immotal) return;
    if (GameData::playerHasSheild) {
      enemy->Die2();
    } else if (Powered()) {
      Shrink();
    } else {
      Death();
    }
    return;
  }
  // JumpEnemy does nothing while the shield is up, so a shielded hero keeps falling at his own
  // speed and the enemy takes Die2 instead of Die.
  JumpEnemy();
  engine::Trace::Event("stomp", {{"enemy", gEnemy->name}, {"shell", static_cast<int>(enemy->turboBoots)}});
  if (const ScoreObject* so = gEnemy->GetComponent<ScoreObject>()) GameData::scores += static_cast<float>(so->score);
  if (GameData::playerHasSheild) {
    enemy->Die2();
  } else {
    enemy->Die();
  }
}

// Works only after an enemy trigger was entered in the air, which sets checkHitUp. Three level
// casts cross the body and one goes up from the centre. For a big hero at (0, 0) the level casts
// run from x = -0.32 to 0.26 at heights 0, 0.4 and 0.2, and the upward one ends at 0.52. These
// offsets do not turn with his facing.
void BrumoPlayerController::CheckHitUp() {
  if (!checkHitUp) return;
  const engine::Vector3 p = playerPosition();
  const bool big = GameData::playerHasMush;
  const float a = big ? 0.32f : 0.26f;
  const float b = big ? 0.26f : 0.22f;
  const float c = big ? 0.4f : 0.2f;
  const float e = big ? 0.2f : 0.1f;
  const float f = big ? 0.52f : 0.3f;
  hitAH1 = Physics2D::Linecast({p.x - a, p.y}, {p.x + b, p.y}, lmEnemy);
  hitAH2 = Physics2D::Linecast({p.x - a, p.y + c}, {p.x + b, p.y + c}, lmEnemy);
  hitAH3 = Physics2D::Linecast({p.x - a, p.y + e}, {p.x + b, p.y + e}, lmEnemy);
  hitUP1 = Physics2D::Linecast({p.x, p.y}, {p.x, p.y + f}, lmEnemy);
  GameObject* go = FirstHit({&hitAH1, &hitAH2, &hitAH3, &hitUP1});
  if (!go) return;
  const bool shield = GameData::playerHasSheild;
  // immotal is tested again because CheckHitDown runs first in the same step and may just have
  // raised it; without the test one touch could cost two hits.
  auto hurtBare = [this] {
    if (immotal) return;
    if (Powered()) {
      BareShrink();
    } else {
      Death();
    }
  };

  Boss* boss = On<Boss>(go);
  BossBase* bossBase = On<BossBase>(go);
  if (boss || bossBase) {
    if (shield) {
      // A boss of the newer family has no Boss part: it dies by its own death, as on the side.
      if (boss) {
        boss->Die();
      } else if (bossBase) {
        bossBase->Die();
      }
    } else {
      hurtBare();
    }
  } else {
    if (EnemyBase* eb = LiveEnemyBase(go)) {
      if (shield) {
        eb->Die();
      } else {
        hurtBare();
      }
    }
    Bird* bird = On<Bird>(go);
    Ghost* ghost = On<Ghost>(go);
    // A VBird is left out here even if it also has a Bird or Ghost part.
    if ((bird || ghost) && !On<VBird>(go)) {
      if (shield) {
        if (ghost) ghost->DieGhost();
        if (bird) {
          if (bird->isSpider && go->transform()->childCount() > 0) go->transform()->GetChild(0)->gameObject()->SetActive(false);
          bird->isDie = true;
          KnockOutBird(go, *bird, true);
          GameData::FadeTo(0.0f, 5.2f, go);
        }
      } else {
        hurtBare();
      }
    }
  }
  MeetYetiBody(go, shield);
}

// A touched body part of the yeti boss (its parent carries the boss).
void BrumoPlayerController::MeetYetiBody(GameObject* go, bool shield) {
  BossYeti* yeti = OnParent<BossYeti>(go);
  // chekHitBoss suppresses boss contact as a whole, both the damage to the hero and the shield's
  // kill.
  if (!yeti || chekHitBoss) return;
  if (shield) {
    yeti->Die();
  } else if (Powered()) {
    Shrink();
  } else {
    FireBossLine(immotal);
    Death();
  }
}

// Handles the contact that OnTriggerEnter2D stored while the hero stood on the ground. The stored
// handle can become empty if the enemy goes away, hence the null test. immotal is read once here,
// so a hit taken in the first branches does not end the method; the Enemy part below tests it
// again.
void BrumoPlayerController::CheckHitAhead() {
  GameObject* go = gEnemyCollision.Get();
  if (!checkHitGrounded || !go || immotal) return;
  const bool shield = GameData::playerHasSheild;

  if (EnemyBase* eb = LiveEnemyBase(go)) {
    if (shield) {
      eb->Die();
    } else if (Powered()) {
      FullShrink();
    } else {
      Death();
    }
  }
  MeetYetiBody(go, shield);
  if (BossBase* bb = On<BossBase>(go); bb && !chekHitBoss) {
    if (shield) {
      bb->Die();
    } else if (Powered()) {
      Shrink();
    } else {
      Death();
    }
  }
  // Bosses and hit-point enemies were dealt with above, in the air as well; the ordinary enemies
  // below hurt from the side only while he stands.
  if (!grounded) return;

  Bird* bird = On<Bird>(go);
  Ghost* ghost = On<Ghost>(go);
  if (bird || ghost) {
    if (shield) {
      if (ghost) ghost->DieGhost();
      if (bird) KnockOutBird(go, *bird, false);
      GameData::FadeTo(0.0f, 5.2f, go);
    } else if (Powered()) {
      FullShrink();
    } else {
      Death();
    }
    return;
  }
  Enemy* enemy = On<Enemy>(go);
  if (!enemy || !isGrounded()) return;
  bool kicked = false;
  if (shield) {
    enemy->Die2();
  } else if (immotal) {
    // Hurt by the boss part of the same contact: a still shell is still kicked.
    if (StillShell(*enemy)) kicked = true;
  } else if (Powered()) {
    // Order matters for a powered hero: spikes hurt even when the shell lies still, a plain still
    // shell is kicked, and only then do the hit count and the walking state decide.
    if (enemy->armorType == Enemy::ARMOR_TYPE::DANGER) {
      Shrink();
    } else if (StillShell(*enemy)) {
      kicked = true;
    } else if (enemy->totalHit >= 2 || enemy->turboBoots == TB::NORMAL) {
      Shrink();
    }
  } else if (StillShell(*enemy)) {
    engine::Debug::LogError("Snail Turbo move");
    kicked = true;
  } else if (!(enemy->bossType == Enemy::BOSS_TYPE::STAND && enemy->turboBoots != TB::NORMAL)) {
    Death();
  }
  if (kicked) {
    Kick(*enemy, transform());
    engine::Trace::Event("kick", {{"enemy", go->name}});
    // The kick uses the contact up: the shell leaving the hero's side must not count as a
    // sliding shell running into him. A new touch needs a new entry.
    gEnemyCollision = nullptr;
    checkHitGrounded = false;
  }
}
