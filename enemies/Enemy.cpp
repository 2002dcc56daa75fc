/*
 * Drives an enemy from waking near the hero to its death. FixedUpdate skips enemies out of range,
 * starts the animator on the first step in range, hands frogs to FrogStep, tests the front with
 * FrontCheck and then steers a plain walker or a shell. Collision and trigger callbacks turn
 * enemies, let a sliding shell kill others and advance the shell state. enemyState and turboBoots
 * tie this together: Die and Die2 both set DIE and ignore later calls, and any turboBoots but
 * NORMAL selects the shell path.
 */
#include "enemies/Enemy.h"

#include <cmath>
#include <string>

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "enemies/Bird.h"
#include "enemies/EWormCopy.h"
#include "enemies/SnailNew.h"
#include "hero/BrumoPlayerController.h"
#include "hero/FunctionItem.h"
#include "hero/PlayerDie.h"
#include "hero/ScoreObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "world/GameController.h"

using engine::GameObject;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kLayerEnemy = 12;
constexpr int kLayerAir = 25;
constexpr int kLayerDead = 23;

bool NameHas(const GameObject* go, std::string_view part) {
  return go && go->name.find(part) != std::string::npos;
}

void ChildrenToLayer(GameObject* go, int layer) {
  for (Transform* child : go->transform()->Children()) child->gameObject()->layer = layer;
}

// Prefers the hero's own handle and searches its components only when that is empty; null means no
// hero or no body, and callers must check.
Rigidbody2D* HeroBody(BrumoPlayerController* hero) {
  if (!hero) return nullptr;
  if (Rigidbody2D* body = hero->rig2d.Get()) return body;
  return hero->GetComponent<Rigidbody2D>();
}

PlayerDie* HeroDeath(BrumoPlayerController* hero) {
  if (!hero) return nullptr;
  if (PlayerDie* d = hero->playerDie.Get()) return d;
  if (PlayerDie* d = hero->GetComponent<PlayerDie>()) return d;
  return PlayerDie::Instance.Get();
}

FunctionItem* HeroItem(BrumoPlayerController* hero) {
  if (!hero) return nullptr;
  if (FunctionItem* i = hero->item.Get()) return i;
  return hero->GetComponent<FunctionItem>();
}

// Animators differ in their parameters, so one that lacks this name is left alone.
void SetAnimBool(engine::Animator* anim, std::string_view parameter, bool value) {
  if (anim && anim->HasParameter(parameter)) anim->SetBool(parameter, value);
}

}  // namespace

// The strings are the keys of the stored values, so they must keep their spelling even if a member
// is renamed. enemyState, flip and fishSpeed are left out because Awake sets them.
void Enemy::Fields(engine::FieldVisitor& f) {
  f("isTurtle", isTurtle);
  f("haveBoots", haveBoots);
  f("enemyType", enemyType);
  f("turboBoots", turboBoots);
  f("bossType", bossType);
  f("armorType", armorType);
  f("speed", speed);
  f("totalHit", totalHit);
  f("anim", anim);
  f("canMove", canMove);
  f("rig", rig);
  f("isBulletBack", isBulletBack);
  f("isFlyingFish", isFlyingFish);
  f("lmEnemy", lmEnemy);
  f("lmPlayer", lmPlayer);
  f("lmMap", lmMap);
  f("lmFishTurnBack", lmFishTurnBack);
  f("curPos", curPos);
  f("timeToJump", timeToJump);
  f("turboSpeed", turboSpeed);
  f("bumpHeight", bumpHeight);
}

void Enemy::Awake() {
  flip = 1.0f;
  if (!anim) anim = GetComponent<engine::Animator>();
  // The animator stays off until FixedUpdate first finds the enemy running within kWakeDistance of
  // a living hero.
  if (anim) anim->SetEnabled(false);
  enemyState = ENEMY_STATE::RUNNING;
  box = GetComponent<engine::BoxCollider2D>();
  if (enemyType == ENEMY_TYPE::JUMP) groundCheck = transform()->Find("Foot");
  // Swimmers each draw their own speed between 0.4 and 1.1; for the others fishSpeed is a copy of
  // speed, and the walking code reads fishSpeed, so changing speed after Awake has no effect
  // there.
  fishSpeed = enemyType == ENEMY_TYPE::SWIM ? engine::Random::Range(0.4f, 1.1f) : speed;
  if (!rig) rig = GetComponent<Rigidbody2D>();
  groundCheck1 = transform()->Find("groundCheck");
  trCheckMoveBack = transform()->Find("checkMoveBack");
  score = GetComponent<ScoreObject>();
}

void Enemy::Start() {
  brumo = BrumoPlayerController::Instance;
  if (GameData::typeMap != 7) {
    if (GameObject* finish = GameObject::FindWithTag("finish")) {
      // Being right of the finish object marks the enemy as belonging to the other area.
      // FixedUpdate compares this with inSecretMap, so a hero in one area does not switch off
      // enemies of the other.
      envEnemy = transform()->position().x > finish->transform()->position().x;
    }
  }
}

Vector3 Enemy::HeroPosition() const {
  BrumoPlayerController* hero = brumo.Get();
  return hero ? hero->playerPosition() : Vector3{};
}

float Enemy::PlayerObjectX() const {
  GameController* gc = GameController::Instance.Get();
  if (gc && gc->gPlayer) return gc->gPlayer->position().x;
  return HeroPosition().x;
}

bool Enemy::Line(Vector2 from, Vector2 to, int mask) const {
  return static_cast<bool>(Physics2D::Linecast(from, to, mask));
}

// Despite the name, a hit means an obstacle between the enemy and its child, and TurnTest answers
// it with a turn. Without the child nothing is ever hit.
bool Enemy::isGround() const {
  Transform* end = groundCheck1.Get();
  if (!end) return false;
  const Vector3 p = transform()->position();
  const Vector3 e = end->position();
  if (Physics2D::Linecast({p.x, p.y}, {e.x, e.y}, "Map")) return true;
  return static_cast<bool>(Physics2D::Linecast({p.x, p.y}, {e.x, e.y}, "Platform"));
}

// Stores whether map ground lies on the line to the checkMoveBack child. False means an edge, and
// a missing child gives false too, so TurnTest then turns on each call.
void Enemy::RecordMoveBack() {
  Transform* end = trCheckMoveBack.Get();
  if (!end) {
    isMoveBack = false;
    return;
  }
  const Vector3 p = transform()->position();
  const Vector3 e = end->position();
  isMoveBack = static_cast<bool>(Physics2D::Linecast({p.x, p.y}, {e.x, e.y}, "Map"));
}

void Enemy::Turn() {
  flip = -flip;
  Flip(flip, 1.0f);
}

void Enemy::TurnTest() {
  RecordMoveBack();
  if (isGround() || !isMoveBack) Turn();
}

// The scale is the truth and flip is read back from it. Positive x faces left, so Flip(-1, 1)
// makes the enemy face right. Objects with "vbird" in their name keep their scale.
void Enemy::Flip(float flip_, float x) {
  if (NameHas(gameObject(), "vbird")) return;
  transform()->localScale.SetX(flip_ * x);
  flip = transform()->localScale.x;
}

void Enemy::CheckTurnBack(Transform* trPlayer, Transform* /*trTarget*/) {
  if (!trPlayer) return;
  // Faces away from the given transform: with it at x 5 and the enemy at 3 the result is 1, which
  // walks left. This is what sends a kicked shell away from the hero.
  const float flip_ = trPlayer->position().x > transform()->position().x ? 1.0f : -1.0f;
  Flip(flip_, 1.0f);
}

void Enemy::EnemyTurnBack() {
  flip = -flip;
  Flip(flip, 1.0f);
}

void Enemy::TurboMove() {
  if (Rigidbody2D* body = rig.Get()) body->gravityScale = 5.0f;
  turboBoots = TURBOR_BOOTS::ACTIVE;
}

void Enemy::SafeRemove() { gameObject()->SetActive(false); }

void Enemy::PlayDie() {
  if (engine::Animator* a = anim.Get()) a->Play("die");
}

void Enemy::PlayKilledSound() {
  if (SoundBase* sound = SoundBase::Instance.Get()) sound->PlaySoundEffect(sound->enemy_killed);
}

void Enemy::AddScore() {
  if (ScoreObject* s = score.Get()) s->SetScore();
}

void Enemy::SetAirLayer(int layer) {
  // A dropped worm keeps the layer it has, whichever one is asked for.
  if (GetComponent<EWormCopy>()) return;
  GameObject* go = gameObject();
  if (go->layer == layer) return;
  go->layer = layer;
  if (Transform* child = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr) {
    GameObject* c = child->gameObject();
    if (c->layer != layer) {
      c->layer = layer;
      if (auto* circle = c->GetComponent<engine::CircleCollider2D>()) circle->isTrigger = false;
    }
  }
}

void Enemy::FrontCheck() {
  BrumoPlayerController* hero = brumo.Get();
  if (!hero) return;
  const Vector3 p = transform()->position();
  const float sx = transform()->localScale.x;
  // The probe reaches 0.4 ahead on the facing side; facing is against the scale's sign, hence the
  // minus.
  if (!Line({p.x, p.y}, {p.x - 0.4f * sx, p.y}, lmPlayer)) return;
  // A resting shell, BOOTS or DEACTIVE, does no harm, while a sliding one does.
  if (turboBoots != TURBOR_BOOTS::NORMAL && turboBoots != TURBOR_BOOTS::ACTIVE) return;
  Rigidbody2D* heroBody = HeroBody(hero);
  // A hero with any vertical speed is rising or falling, so this contact is left to the stomp
  // handling and not counted as a frontal hit.
  if (!heroBody || heroBody->velocity.y != 0.0f || hero->immotal || enemyState != ENEMY_STATE::RUNNING) return;
  if (GameData::playerHasSheild) {
    Die2();
    return;
  }
  // In the air only enemies with "Turtle" in their name can still hurt the hero from the front.
  if (!hero->grounded && !NameHas(gameObject(), "Turtle")) return;
  if (GameData::playerCanShoot || GameData::playerHasMush) {
    // Immunity is set before the power-ups are cleared; without it the next step would find a
    // plain hero still in front and call Die.
    hero->immotal = true;
    GameData::playerCanShoot = false;
    hero->SetHatNormal();
    GameData::playerHasMush = false;
    if (FunctionItem* item = HeroItem(hero)) item->SetPlayerNormal();
  } else if (PlayerDie* death = HeroDeath(hero)) {
    death->Die();
  }
}

void Enemy::FrogFlip() {
  transform()->localScale.SetX(transform()->position().x > HeroPosition().x ? 1.0f : -1.0f);
}

// One step of a frog: stop at edges, idle when far or airborne, hold back behind another enemy,
// and otherwise hop towards the hero on a timer. Most exits still refresh the "jump" flag, so the
// animation follows the ground probe.
void Enemy::FrogStep() {
  Rigidbody2D* body = rig.Get();
  if (!body) return;
  const Vector3 p = transform()->position();
  const float sx = transform()->localScale.x;
  const bool groundAhead = Line({p.x - sx, p.y}, {p.x - sx, p.y - 1.2f}, lmMap);
  const bool grounded = Line({p.x, p.y}, {p.x, p.y - 0.45f}, lmMap);
  engine::Animator* a = anim.Get();
  // No map ground one unit ahead within 1.2 below: the frog stops dead and is pulled down hard, so
  // a hop cannot carry it over the edge.
  if (!groundAhead) {
    body->velocity = Vector2{};
    body->gravityScale = 10.0f;
    if (grounded) FrogFlip();
    SetAnimBool(a, "jump", !grounded);
    return;
  }
  body->gravityScale = 1.0f;
  body->bodyType = engine::RigidbodyType2D::Dynamic;
  const float heroX = HeroPosition().x;
  if (std::fabs(p.x - heroX) > kWakeDistance || !grounded || gameObject()->layer == kLayerDead) {
    SetAnimBool(a, "jump", !grounded);
    return;
  }
  const bool enemyAhead = Line({p.x - 0.3f * sx, p.y - 0.2f}, {p.x - 1.5f * sx, p.y - 0.2f}, lmEnemy);
  if (enemyAhead) {
    body->gravityScale = 10.0f;
  } else if (Line({p.x, p.y}, {p.x - 0.4f * sx, p.y}, lmMap)) {
    body->gravityScale = 10.0f;
    FrogFlip();
    SetAnimBool(a, "jump", !grounded);
    return;
  } else {
    timeToJump += engine::Time::deltaTime();
    // A new limit is drawn on each step, so a hop comes no sooner than 1.5 and no later than about
    // 2 seconds of unblocked waiting. The timer pauses, and is not reset, while an enemy or a wall
    // blocks the way.
    if (timeToJump >= engine::Random::Range(1.5f, 2.0f)) {
      body->AddForce(p.x > heroX ? Vector2{-2.5f, 3.0f} : Vector2{2.5f, 3.0f}, engine::ForceMode2D::Impulse);
      timeToJump = 0.0f;
    }
  }
  FrogFlip();
  SetAnimBool(a, "jump", !grounded);
}

void Enemy::FixedUpdate() {
  if (GameController* gc = GameController::Instance.Get(); gc && gc->isBossDie) return;
  // Start may have run before a hero existed, so the lookup is repeated until it finds one.
  if (!brumo) brumo = BrumoPlayerController::Instance;
  BrumoPlayerController* hero = brumo.Get();
  if (!hero) return;
  GameObject* go = gameObject();
  Rigidbody2D* body = rig.Get();
  const Vector3 p = transform()->position();
  const Vector3 heroPos = hero->playerPosition();

  // False when the step ends before its fall-out check.
  const bool fallOutCheck = [&]() -> bool {
    // Left behind in the same area as the hero: switched off for the rest of the level.
    if (heroPos.x - p.x > kBehindDistance && envEnemy == GameData::inSecretMap) go->SetActive(false);

    if (!(std::fabs(p.x - heroPos.x) <= kWakeDistance && enemyState == ENEMY_STATE::RUNNING)) {
      // Dead bodies lose their sideways speed on each step, so they drop straight down.
      if ((enemyState == ENEMY_STATE::DIE || enemyState == ENEMY_STATE::DIE2) && body) body->velocity.x = 0.0f;
      return true;
    }
    if (!hero->isAlive()) return true;
    if (engine::Animator* a = anim.Get(); a && !a->enabled()) {
      a->SetEnabled(true);
      // A shell placed as a shell wears its shell look from its first waking step.
      if (turboBoots != TURBOR_BOOTS::NORMAL) a->Play("die");
    }

    // A walker falling at 1.5 or faster is knocked off, for example after the block under it is
    // gone. A sliding shell is exempt and may drop from ledges.
    if (enemyType == ENEMY_TYPE::WALK && turboBoots != TURBOR_BOOTS::ACTIVE && body && body->velocity.y <= -1.5f) {
      Die2();
    }
    if (enemyType == ENEMY_TYPE::FROG) {
      if (totalHit >= 1) FrogStep();
      return true;
    }
    // Nothing in this file sets isCheckDistance back, so an enemy that has once been a shell stays
    // on the shell path below.
    if (turboBoots != TURBOR_BOOTS::NORMAL) isCheckDistance = false;
    // Catches a walker that the fall test above has just killed.
    if (enemyState == ENEMY_STATE::DIE || enemyState == ENEMY_STATE::DIE2) {
      return false;
    }

    FrontCheck();
    // Knocked off by the shielded hero: Die2 has scored it, nothing of the walk is left to do.
    if (enemyState != ENEMY_STATE::RUNNING) {
      return false;
    }
    if (isFlyingFish) return true;

    const float sx = transform()->localScale.x;
    const bool below = Line({p.x, p.y}, {p.x, p.y - 0.5f}, lmMap);
    const bool ahead = Line({p.x, p.y}, {p.x - 0.4f * sx, p.y}, lmMap);

    // Without ground within 0.5 the enemy is not steered and keeps the velocity it has. Fliers,
    // swimmers and jumpers go on, as they do not need ground.
    if (!below && enemyType != ENEMY_TYPE::FLY && enemyType != ENEMY_TYPE::SWIM && enemyType != ENEMY_TYPE::JUMP) {
      if (p.y <= kFallOutY) GameData::FadeTo(0.0f, 0.5f, go);
      RecordMoveBack();
      return true;
    }

    if (isCheckDistance) {
      if (std::fabs(p.x - PlayerObjectX()) > kWakeDistance) return true;
      // This probe is shorter than the 0.5 one above: with ground 0.4 below, the enemy passes the
      // first test but still counts as airborne and moves to the air layer.
      if (!Line({p.x, p.y}, {p.x, p.y - 0.35f}, lmMap)) {
        SetAirLayer(kLayerAir);
        return true;
      }
      SetAirLayer(kLayerEnemy);
      if (enemyType == ENEMY_TYPE::FLY) {
        return false;
      }
      if (enemyType != ENEMY_TYPE::WALK) return true;
      if (haveBoots == HAVE_BOOTS::YES && ahead) Turn();
      if (armorType != ARMOR_TYPE::NO) TurnTest();
      if (bossType != BOSS_TYPE::MOVE) return true;
      TurnTest();

      switch (enemyState) {
        case ENEMY_STATE::DIE2:
          AddScore();
          Die2();
          break;
        case ENEMY_STATE::DIE:
          PlayDie();
          if (haveBoots == HAVE_BOOTS::NO) {
            for (Transform* child : transform()->Children()) child->gameObject()->SetActive(false);
          }
          enemyState = ENEMY_STATE::NORMAL;
          AddScore();
          break;
        case ENEMY_STATE::RUNNING:
          if (canMove && body) {
            if (turboBoots == TURBOR_BOOTS::BOOTS && armorType == ARMOR_TYPE::NO) {
              return false;
            }
            // Walking sets the whole velocity, so vertical speed is zeroed as well: flip 1 with
            // fishSpeed 0.7 gives (-0.7, 0).
            if (flip < 0.0f) body->velocity = {fishSpeed, 0.0f};
            else if (flip > 0.0f) body->velocity = {-fishSpeed, 0.0f};
          }
          break;
        default:
          break;
      }

      // A walker lifted off its resting height while standing (a block bumped under it) is
      // knocked off. The resting height is where it first stood awake.
      if (enemyState != ENEMY_STATE::DIE && enemyState != ENEMY_STATE::DIE2 && enemyState != ENEMY_STATE::HAS_SHOOT &&
          turboBoots == TURBOR_BOOTS::NORMAL) {
        const float y = transform()->position().y;
        if (!hasRestHeight_) {
          curPos = transform()->position();
          hasRestHeight_ = true;
        } else if (y > curPos.y + bumpHeight) {
          Die2();
        } else if (y < curPos.y) {
          curPos.y = y;
        }
      }
      return true;
    }

    // Shells. Both wall probes say the same thing, so one turn per step.
    bool turn = haveBoots == HAVE_BOOTS::YES && ahead;
    if (armorType != ARMOR_TYPE::NO) {
      RecordMoveBack();
      // A sliding shell ignores missing ground and runs off edges; it turns only at obstacles.
      if (isGround() || (!isMoveBack && turboBoots != TURBOR_BOOTS::ACTIVE)) turn = true;
    }
    if (turn) Turn();
    if (body) {
      if (turboBoots == TURBOR_BOOTS::ACTIVE) {
        // Only x is set, so gravity still acts on a shell that leaves a ledge.
        if (flip > 0.0f) body->velocity.x = -turboSpeed;
        else if (flip < 0.0f) body->velocity.x = turboSpeed;
      } else {
        body->velocity.x = 0.0f;
      }
    }
    return true;
  }();

  if (fallOutCheck && transform()->position().y <= kFallOutY) go->SetActive(false);
}

// The stomp death. It takes one hit and, unlike Die2, adds no score, so the caller has to. The
// state is set first, which makes a second call in the same step do nothing.
void Enemy::Die() {
  if (enemyState == ENEMY_STATE::DIE) return;
  enemyState = ENEMY_STATE::DIE;
  PlayKilledSound();
  GameObject* go = gameObject();
  Rigidbody2D* body = rig.Get();
  Bird* bird = GetComponent<Bird>();
  if (!bird) {
    go->layer = kLayerDead;
  } else if (!bird->isSpider) {
    go->layer = kLayerDead;
    if (body) body->gravityScale = 3.0f;
  }
  ChildrenToLayer(go, kLayerDead);
  if (body) body->constraints = engine::RigidbodyConstraints2D::FreezePositionX;
  if (body && haveBoots == HAVE_BOOTS::NO && enemyType != ENEMY_TYPE::FLY && enemyType != ENEMY_TYPE::FROG) {
    // A walker without boots becomes kinematic, so its body stays where it was stomped.
    body->SetKinematic(true);
  }
  totalHit -= 1;
  if (!bird) PlayDie();
  else if (!bird->isSpider) bird->SpiderDie();
  if (enemyType == ENEMY_TYPE::FROG) {
    go->layer = kLayerDead;
    if (box) box->isTrigger = false;
    if (transform()->childCount() > 0) {
      if (auto* circle = transform()->GetChild(0)->gameObject()->GetComponent<engine::CircleCollider2D>()) {
        circle->SetEnabled(false);
      }
    }
    ChildrenToLayer(go, kLayerDead);
  }
  if (body && turboBoots == TURBOR_BOOTS::NORMAL && enemyType != ENEMY_TYPE::FROG) body->gravityScale = 0.0f;
  // Several gravity values are written in a row for fliers and the last one counts. With totalHit
  // 2 the hit leaves 1, and a flier with a child and no "spider" in its name ends at 5; with no
  // hits left it ends at 0.5.
  if (enemyType == ENEMY_TYPE::FLY) {
    if (bird && !bird->isSpider) {
      bird->SetEnabled(false);
      if (box) box->SetEnabled(false);
      if (body) body->gravityScale = 15.0f;
    }
    if (body) body->gravityScale = 0.5f;
    if (transform()->childCount() > 0 && totalHit > 0) {
      GameObject* first = transform()->GetChild(0)->gameObject();
      if (NameHas(go, "spider")) {
        totalHit -= 1;
        first->SetActive(false);
      } else {
        if (auto* childBox = first->GetComponent<engine::BoxCollider2D>()) childBox->isTrigger = true;
        if (bird) bird->SetEnabled(false);
        if (body) {
          body->constraints = engine::RigidbodyConstraints2D::FreezePositionX;
          body->gravityScale = 5.0f;
        }
      }
    }
    if (bird && bird->isSpider) {
      if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
      bird->SpiderHurt();
    }
  }
  GameData::FadeTo(0.0f, 0.5f, go);
}

// The knock-off death, which scores by itself. It also stores DIE, so Die and Die2 block each
// other and an enemy is scored here at most once.
void Enemy::Die2() {
  if (enemyState == ENEMY_STATE::DIE) return;
  enemyState = ENEMY_STATE::DIE;
  PlayKilledSound();
  GameObject* go = gameObject();
  Rigidbody2D* body = rig.Get();
  if (enemyType == ENEMY_TYPE::FLY) {
    engine::Debug::Log("vBird");
    PlayDie();
    Bird* bird = GetComponent<Bird>();
    if (!(bird && bird->isSpider)) go->layer = kLayerDead;
    transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    // As a trigger the box no longer rests on anything, so the overturned flier falls through the
    // ground.
    if (box) box->isTrigger = true;
    if (body) {
      body->constraints = engine::RigidbodyConstraints2D::FreezePositionX;
      body->mass = 0.1f;
      body->gravityScale = 5.0f;
    }
  } else if (enemyType == ENEMY_TYPE::FROG) {
    go->layer = kLayerDead;
    if (transform()->childCount() > 0) {
      if (auto* circle = transform()->GetChild(0)->gameObject()->GetComponent<engine::CircleCollider2D>()) {
        circle->SetEnabled(false);
      }
    }
    ChildrenToLayer(go, kLayerDead);
  } else {
    if (armorType == ARMOR_TYPE::HAVE) PlayDie();
    if (box) box->SetEnabled(false);
    for (Transform* child : transform()->Children()) child->gameObject()->SetActive(false);
    // The animator may sit on one of the children just hidden, and its object must show again for
    // the body to be seen falling.
    if (engine::Animator* a = anim.Get()) a->gameObject()->SetActive(true);
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
    transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    if (body) {
      if (enemyType != ENEMY_TYPE::SWIM) body->AddForce({0.0f, 10.0f});
      // Replaces the whole set of constraints, so a position freeze set earlier is lifted too.
      body->constraints = engine::RigidbodyConstraints2D::FreezeRotation;
      body->gravityScale = 1.5f;
    }
  }
  GameData::FadeTo(0.0f, 5.2f, go);
  AddScore();
}

// Works only while the isJumpUp latch is set, so one landing counts once. A shell with totalHit 2
// goes to 1 and BOOTS on the first stomp, then to 0 and ACTIVE on the second, turned away from the
// hero. One that reaches 0 while ACTIVE stops as DEACTIVE and gets 2 hits back.
void Enemy::JumpUpSnail(Transform* hero) {
  if (!isJumpUp) return;
  isJumpUp = false;
  totalHit -= 1;
  if (totalHit >= 1) {
    if (turboBoots != TURBOR_BOOTS::ACTIVE) {
      PlayDie();
      turboBoots = TURBOR_BOOTS::BOOTS;
    }
  } else if (totalHit == 0) {
    if (turboBoots == TURBOR_BOOTS::ACTIVE) {
      totalHit = 2;
      turboBoots = TURBOR_BOOTS::DEACTIVE;
    } else if (turboBoots == TURBOR_BOOTS::BOOTS) {
      CheckTurnBack(hero, transform());
      turboBoots = TURBOR_BOOTS::ACTIVE;
    }
  }
}

void Enemy::OnCollisionEnter2D(engine::Collision2D& collision) {
  GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag("Enemy")) return;
  // Only worms turn when they bump into each other; other pairs keep walking.
  if (NameHas(gameObject(), "worm") && NameHas(other, "worm")) CheckTurnBack(other->transform(), transform());
}

void Enemy::OnCollisionExit2D(engine::Collision2D& collision) {
  GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag("Enemy")) return;
  // Both boxes become solid again once two enemies part, in case either had been made a trigger.
  if (box) box->isTrigger = false;
  if (auto* otherBox = other->GetComponent<engine::BoxCollider2D>()) otherBox->isTrigger = false;
}

void Enemy::OnTriggerEnter2D(engine::Collider2D* other) {
  GameObject* go = other ? other->gameObject() : nullptr;
  if (!go || !go->CompareTag("Enemy")) return;
  Enemy* e = go->GetComponent<Enemy>();
  if (e && e != this) {
    if (turboBoots == TURBOR_BOOTS::ACTIVE) {
      // Two sliding shells destroy each other; a sliding shell kills anything else and slides on.
      if (e->turboBoots == TURBOR_BOOTS::ACTIVE) {
        e->Die2();
        Die2();
      } else {
        e->Die2();
      }
    }
    const bool stillSelf = turboBoots == TURBOR_BOOTS::NORMAL || turboBoots == TURBOR_BOOTS::DEACTIVE;
    const bool stillOther = e->turboBoots == TURBOR_BOOTS::NORMAL || e->turboBoots == TURBOR_BOOTS::DEACTIVE;
    // Neither side may be a BOOTS or ACTIVE shell, and a dropped worm on either side rules the
    // turn out.
    if (stillSelf && stillOther && !GetComponent<EWormCopy>() && !go->GetComponent<EWormCopy>()) {
      CheckTurnBack(go->transform(), transform());
    }
  }
  // Stands outside the Enemy test, so a SnailNew object without an Enemy component still turns
  // this one round.
  if (go->GetComponent<SnailNew>()) EnemyTurnBack();
}

// Any collider leaving uses up the latch, as the argument is not looked at. Unlike JumpUpSnail,
// this path scores the stomp that makes the shell and has no case for stopping a sliding one.
void Enemy::OnTriggerExit2D(engine::Collider2D* /*other*/) {
  // A stomp the hero's foot left pending: the same shell rule, scored here.
  if (!isJumpUp) return;
  isJumpUp = false;
  totalHit -= 1;
  PlayDie();
  if (totalHit >= 1) {
    if (turboBoots != TURBOR_BOOTS::ACTIVE) {
      AddScore();
      turboBoots = TURBOR_BOOTS::BOOTS;
    }
  } else if (totalHit == 0 && turboBoots == TURBOR_BOOTS::BOOTS) {
    GameController* gc = GameController::Instance.Get();
    // With neither source of a hero the pointer is null; CheckTurnBack then does nothing and the
    // shell slides the way it already faced.
    Transform* hero = gc && gc->gPlayer ? gc->gPlayer.Get() : (brumo ? brumo->transform() : nullptr);
    CheckTurnBack(hero, transform());
    turboBoots = TURBOR_BOOTS::ACTIVE;
  }
}

// Pairs each enumerator with its text name. The table is built on the first call and lives until
// the program ends, so the returned reference stays valid. The text must match stored data, even
// if an enumerator is renamed; the tables below follow the same rule.
const std::vector<std::pair<std::string_view, Enemy::ENEMY_TYPE>>& engine::EnumNames<Enemy::ENEMY_TYPE>::Table() {
  using E = Enemy::ENEMY_TYPE;
  static const std::vector<std::pair<std::string_view, E>> t{{"BOSS", E::BOSS}, {"FLY", E::FLY}, {"WALK", E::WALK},
                                                             {"SWIM", E::SWIM}, {"JUMP", E::JUMP}, {"FROG", E::FROG}};
  return t;
}
const std::vector<std::pair<std::string_view, Enemy::BOSS_TYPE>>& engine::EnumNames<Enemy::BOSS_TYPE>::Table() {
  using E = Enemy::BOSS_TYPE;
  static const std::vector<std::pair<std::string_view, E>> t{{"MOVE", E::MOVE}, {"FLY", E::FLY}, {"STAND", E::STAND}};
  return t;
}
const std::vector<std::pair<std::string_view, Enemy::ARMOR_TYPE>>& engine::EnumNames<Enemy::ARMOR_TYPE>::Table() {
  using E = Enemy::ARMOR_TYPE;
  static const std::vector<std::pair<std::string_view, E>> t{{"NO", E::NO}, {"HAVE", E::HAVE}, {"DANGER", E::DANGER}};
  return t;
}
const std::vector<std::pair<std::string_view, Enemy::ENEMY_STATE>>& engine::EnumNames<Enemy::ENEMY_STATE>::Table() {
  using E = Enemy::ENEMY_STATE;
  static const std::vector<std::pair<std::string_view, E>> t{{"RUNNING", E::RUNNING}, {"DIE", E::DIE},
                                                             {"NORMAL", E::NORMAL},   {"DIE2", E::DIE2},
                                                             {"HAS_SHOOT", E::HAS_SHOOT}, {"JUMPPING", E::JUMPPING}};
  return t;
}
const std::vector<std::pair<std::string_view, Enemy::TURBOR_BOOTS>>& engine::EnumNames<Enemy::TURBOR_BOOTS>::Table() {
  using E = Enemy::TURBOR_BOOTS;
  static const std::vector<std::pair<std::string_view, E>> t{
      {"NORMAL", E::NORMAL}, {"BOOTS", E::BOOTS}, {"ACTIVE", E::ACTIVE}, {"DEACTIVE", E::DEACTIVE}};
  return t;
}
const std::vector<std::pair<std::string_view, Enemy::HAVE_BOOTS>>& engine::EnumNames<Enemy::HAVE_BOOTS>::Table() {
  using E = Enemy::HAVE_BOOTS;
  static const std::vector<std::pair<std::string_view, E>> t{{"NO", E::NO}, {"YES", E::YES}};
  return t;
}
