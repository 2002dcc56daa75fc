/*
 * Flies a pooled fire bomb from the throw to its return and deals its hits on enemies, mines and
 * bosses. Throw places and activates the object, which makes OnEnable reset the state of the last
 * flight, and then gives it speed. FixedUpdate probes the ground below and either bounces the bomb
 * or blows it up when it has stopped advancing, while the collision and trigger handlers answer
 * what it touches. A flight ends in Deactivate, at once or through the delay of SafeRemove, and
 * OnDisable reports the reason kept in why_.
 */
#include "hero/Bullet.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "bosses/BossBase.h"
#include "bosses/BossYeti.h"
#include "bosses/Penguin.h"
#include "core/EventDispatcherExtension.h"
#include "core/GameData.h"
#include "core/Helper.h"
#include "core/SoundBase.h"
#include "enemies/Bird.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBase.h"
#include "enemies/Ghost.h"
#include "enemies/SeaBoom.h"
#include "enemies/Snail.h"
#include "hero/BrumoPlayerController.h"
#include "hero/PlayerDie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "world/BonusBlock.h"
#include "world/GameController.h"

namespace {

constexpr int kDeadLayer = 23;


// Substring match, case-sensitive: "Block" is found in "BlockTop" but not in "fblock", which is
// why the trigger handler asks for both spellings.
bool Has(const std::string& tag, std::string_view part) { return tag.find(part) != std::string::npos; }

// A bonus block's collider sits on the block, its BonusBlock on the block's sensor child.
bool IsBonusBlock(engine::GameObject* go) {
  if (!go) return false;
  if (go->GetComponent<BonusBlock>() || go->GetComponentInChildren<BonusBlock>(true)) return true;
  engine::Transform* parent = go->transform()->parent();
  return parent && parent->gameObject()->GetComponent<BonusBlock>();
}

// A missing hero counts as dead, but a hero without a PlayerDie component counts as alive. Boss
// hits in the trigger handler depend on this.
bool HeroAlive() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  if (!hero) return false;
  PlayerDie* die = hero->playerDie.Get();
  return !(die && die->die);
}

bool IsDead(const Enemy* e) { return e->enemyState == Enemy::ENEMY_STATE::DIE; }

}  // namespace

void Bullet::Fields(engine::FieldVisitor& f) {
  f("lmMap", lmMap);
  f("anim", anim);
  f("rig", rig);
  f("sprite", sprite);
}

// A negative horizontal scale means the hero faces left and gives -1. The game controller's player
// is preferred, the hero component is the fallback, and with neither the answer is 1.
float Bullet::HeroFacing() {
  engine::Transform* hero = nullptr;
  if (GameController* gc = GameController::Instance.Get()) hero = gc->gPlayer.Get();
  if (!hero) {
    if (BrumoPlayerController* c = BrumoPlayerController::Instance.Get()) hero = c->transform();
  }
  return hero && hero->localScale.x < 0.0f ? -1.0f : 1.0f;
}

void Bullet::Awake() {
  if (!anim) anim = GetComponent<engine::Animator>();
  if (!rig) rig = GetComponent<engine::Rigidbody2D>();
  if (!sprite) sprite = GetComponent<engine::SpriteRenderer>();
  box_ = GetComponent<engine::BoxCollider2D>();
  circle_ = GetComponent<engine::CircleCollider2D>();
  // Gravity and layer are read here before a flight can change them; OnEnable puts these values
  // back for each reuse.
  if (engine::Rigidbody2D* body = rig.Get()) gravity_ = body->gravityScale;
  layer_ = gameObject()->layer;
}

void Bullet::OnEnable() {
  // Whatever the last flight did to the body (a knock-down, a spent layer) is undone here.
  if (engine::BoxCollider2D* b = box_.Get()) b->SetEnabled(true);
  if (engine::CircleCollider2D* c = circle_.Get()) c->SetEnabled(true);
  if (engine::Rigidbody2D* body = rig.Get()) {
    body->gravityScale = gravity_;
    body->velocity = {};
  }
  gameObject()->layer = layer_;
  isFallDown = false;
  blewUp_ = false;
  removing_ = false;
  knockedFor_ = 0.0f;
  flown_ = 0.0f;
  firsTimeRecorded = true;
  newVel = {kBounceX * HeroFacing(), kBounceY};
  // Throw sets the position before activating, so the first forward test measures from the throw
  // point and not from where the last flight ended.
  cachedPosX = transform()->position().x;
  if (engine::SpriteRenderer* s = sprite.Get()) s->flipX = !(newVel.x > 0.0f);
  if (engine::Animator* a = anim.Get(); a && a->runtimeController()) a->Play("fly");
  why_.clear();
  lastHit_ = {};
}

void Bullet::Throw(engine::Vector3 position, engine::Quaternion rotation, float facing) {
  transform()->SetPosition(position);
  transform()->SetRotation(rotation);
  // Activation runs OnEnable, which zeroes the velocity, so the throw speed has to be set after
  // this line or it would be lost.
  gameObject()->SetActive(true);
  if (engine::Rigidbody2D* body = rig.Get()) body->velocity = {kThrowSpeedX * facing, kThrowSpeedY};
  inFlight_ = true;
  engine::Trace::Event("bomb_thrown", {{"x", position.x}, {"y", position.y}, {"dir", facing}});
}

void Bullet::OnDisable() {
  // Only Throw sets inFlight_, so switching off a bomb that was never thrown reports nothing.
  if (!inFlight_) return;
  inFlight_ = false;
  const engine::Vector3 p = transform()->position();
  engine::Trace::Event("bomb_returned", {{"by", why_.empty() ? std::string("deactivated") : why_}, {"x", p.x}, {"y", p.y}});
}

// Compares with the position stored at the end of the previous fixed step. Standing still counts
// as blocked: flying right from 5.0, a bomb at 5.1 is advancing, while one still at 5.0 is not.
bool Bullet::CheckBulletForward() const {
  const float x = transform()->position().x;
  return newVel.x > 0.0f ? x > cachedPosX : x < cachedPosX;
}

// The colliders go off at once so the bomb touches nothing more while its blast plays; the object
// itself follows after kRemoveDelay. Repeated calls start no second timer, and an object that is
// already inactive is left alone.
void Bullet::SafeRemove() {
  if (engine::BoxCollider2D* b = box_.Get()) b->SetEnabled(false);
  if (engine::CircleCollider2D* c = circle_.Get()) c->SetEnabled(false);
  if (removing_ || !gameObject()->activeInHierarchy()) return;
  removing_ = true;
  StartCoroutine(Helper::StartAction(std::bind(&Bullet::Deactivate, this, std::string_view("blast")), kRemoveDelay));
}

void Bullet::KnockDown() {
  isFallDown = true;
  if (engine::Rigidbody2D* body = rig.Get()) {
    body->velocity = {};
    body->gravityScale = kKnockedDownGravity;
  }
}

void Bullet::Deactivate(std::string_view why) {
  // The first reason wins, so "wall" or "knocked_down", set before SafeRemove, outlasts the
  // "blast" that the timer passes later. It must be stored before SetActive, because OnDisable
  // reads it.
  if (why_.empty()) why_ = why;
  gameObject()->SetActive(false);
}

void Bullet::CircleOff() {
  if (engine::CircleCollider2D* c = circle_.Get()) c->SetEnabled(false);
}

// Plays the blast and reports it, but does not remove the bomb; that is left to the caller. The
// animation restarts even for a repeated object, and only the report is skipped. Just the latest
// object is remembered, so hits on A, B and A again give three reports.
void Bullet::Explode(engine::GameObject* what, const char* how) {
  if (engine::Animator* a = anim.Get(); a && a->runtimeController()) a->Play(kExplodeState);
  // A body's collider and trigger often meet the same object: one line for it.
  if (what && lastHit_.Get() == what) return;
  lastHit_ = what;
  engine::Trace::Event("bomb_exploded", {{"hit", what ? what->name : std::string("wall")}, {"tag", what ? what->tag : std::string()}, {"how", how}});
}

void Bullet::Update() {
  flown_ += engine::Time::deltaTime();
  // A bomb that falls out of the level (through a kill it passed, off a ledge nothing catches)
  // would never come back to the pool otherwise.
  engine::Camera* view = engine::Camera::main();
  if (!view || flown_ < 0.1f) return;
  const engine::Vector3 v = view->WorldToViewportPoint(transform()->position());
  // Viewport coordinates run from 0 to 1 across the screen, so the bomb may leave by half a screen
  // on either side: x of 1.4 stays, 1.6 goes. There is no upper limit, since a bomb above the view
  // can still come down.
  if (v.y < -0.1f || v.x < -0.5f || v.x > 1.5f) Deactivate("out_of_view");
}

void Bullet::FixedUpdate() {
  const engine::Vector3 p = transform()->position();
  // A rolling object set isFallDown from outside: the bomb falls with it for a moment, then goes
  // back to the pool instead of lying about for ever.
  if (isFallDown && !blewUp_) {
    // blewUp_ keeps wall blasts out of this timer: they also set isFallDown, but their removal is
    // already under way.
    knockedFor_ += engine::Time::fixedDeltaTime();
    if (knockedFor_ >= kKnockedDownTime && !removing_) {
      why_ = "knocked_down";
      SafeRemove();
    }
  }
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast({p.x, p.y}, {0.0f, -1.0f}, kGroundProbe, lmMap);
  if (hit && !isFallDown && !IsBonusBlock(hit.gameObject())) {
    engine::Rigidbody2D* body = rig.Get();
    // The first ground contact bounces without the forward test; later ones must show progress
    // since the last step, otherwise the bomb is taken to have run into a wall.
    if (firsTimeRecorded) {
      firsTimeRecorded = false;
      if (body) body->AddForce(newVel, engine::ForceMode2D::Impulse);
      engine::Trace::Event("bomb_bounce", {{"x", p.x}, {"first", true}});
    } else if (CheckBulletForward()) {
      if (body) body->AddForce(newVel, engine::ForceMode2D::Impulse);
      engine::Trace::Event("bomb_bounce", {{"x", p.x}, {"first", false}});
    } else {
      Explode(hit.gameObject(), "wall");
      why_ = "wall";
      SafeRemove();
      // Stops the ground probe from bouncing or exploding the bomb again during the removal delay.
      isFallDown = true;
      blewUp_ = true;
    }
  }
  // Has to stay after the probe: updated earlier, it would equal the current position and each
  // later bounce would look like a wall.
  cachedPosX = p.x;
}

void Bullet::OnCollisionEnter2D(engine::Collision2D& collision) {
  engine::GameObject* go = collision.gameObject();
  if (!go) return;
  // Deactivate only switches the object off and does not leave the handler, so the tests below
  // still run for the same contact.
  if (go->CompareTag("CameraBorder")) Deactivate("camera_border");
  if (Enemy* enemy = go->GetComponent<Enemy>()) {
    SoundBase::PlayEffectClip(&SoundBase::killed_by_bullet);
    if (!enemy->isBulletBack) {
      // Taken before the hit, because the calls below may change the state. A kill is reported
      // only when the enemy goes from alive to dead in this contact, so hitting a corpse, or a
      // spider that survives, reports none.
      const bool alive = !IsDead(enemy);
      CircleOff();
      Explode(go);
      if (Bird* bird = go->GetComponent<Bird>()) {
        if (bird->isSpider) bird->SpiderHurt();
        else enemy->Die();
      } else {
        enemy->Die2();
      }
      if (alive && IsDead(enemy)) engine::Trace::Event("bomb_kill", {{"enemy", go->name}});
    } else {
      Explode(go);
      Deactivate("thrown_back");
    }
  }
  if (go->CompareTag("sea_bomb")) {
    Explode(go);
    Deactivate("sea_bomb");
    if (SeaBoom* mine = go->GetComponent<SeaBoom>()) {
      CircleOff();
      SoundBase::PlayEffectClip(&SoundBase::killed_by_bullet);
      if (engine::Animator* a = mine->anim.Get()) a->Play("explosive");
    }
  }
  if (go->CompareTag("BOSS") || go->CompareTag("elementBossStone")) {
    SoundBase::PlayEffectClip(&SoundBase::killed_by_bullet);
    Explode(go);
    // The solid contact announces the hit as an event, whereas the trigger handler below calls
    // Hurt on the boss directly.
    EventDispatcherExtension::PostEvent(this, EventID::HurtBoss);
  }
}

void Bullet::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  const std::string& tag = go->tag;
  if (tag == "CameraBorder") Deactivate("camera_border");
  // The bomb stays after this blast: the bounce probe removes it once it stops moving forward.
  if (Has(tag, "Block") || Has(tag, "TiledPhysic") || Has(tag, "fblock")) Explode(go);
  if (tag == "cactus") {
    GameData::scores += 150.0f;
    Explode(go);
    go->SetActive(false);
    Deactivate("cactus");
  }
  if (tag == "sea_bomb") {
    SoundBase::PlayEffectClip(&SoundBase::explosion);
    Explode(go);
    if (SeaBoom* mine = go->GetComponent<SeaBoom>()) {
      CircleOff();
      if (engine::Animator* a = mine->anim.Get()) a->Play("explosive");
    }
    Deactivate("sea_bomb");
  }
  if (tag == "water") {
    Explode(go);
    Deactivate("water");
  }
  if (tag == "Enemy") {
    Explode(go);
    SoundBase::PlayEffectClip(&SoundBase::killed_by_bullet);
    // Ghosts are tested before Enemy, so an object carrying both takes only this branch. With its
    // box off and gravity at 2, the ghost can drop.
    if (Ghost* ghost = go->GetComponent<Ghost>()) {
      ghost->DieGhost();
      if (auto* b = go->GetComponent<engine::BoxCollider2D>()) b->SetEnabled(false);
      if (ghost->rb) ghost->rb->gravityScale = 2.0f;
      SafeRemove();
    } else if (Enemy* enemy = go->GetComponent<Enemy>()) {
      const bool alive = !IsDead(enemy);
      // The frog's death look is set up before Die2 is called further down. A frog that is already
      // dead is skipped, so a second bomb does not repeat it.
      if (enemy->enemyType == Enemy::ENEMY_TYPE::FROG && alive) {
        go->layer = kDeadLayer;
        if (go->transform()->childCount() > 0) go->transform()->GetChild(0)->gameObject()->SetActive(false);
        if (engine::Animator* a = enemy->anim.Get(); a && a->HasParameter("isDie")) a->SetBool("isDie", true);
      }
      if (!enemy->isBulletBack) {
        CircleOff();
        if (Bird* bird = go->GetComponent<Bird>()) {
          if (bird->isSpider) {
            bird->SpiderHurt();
          } else {
            enemy->Die();
            if (enemy->rig) enemy->rig->gravityScale = 3.0f;
          }
        } else {
          // A turtle is passed over here unless it carries a Snail, which takes Die2 whatever the
          // flag says.
          if (!enemy->isTurtle) enemy->Die2();
          if (go->GetComponent<Snail>()) enemy->Die2();
        }
        if (alive && IsDead(enemy)) engine::Trace::Event("bomb_kill", {{"enemy", go->name}});
      } else {
        Deactivate("thrown_back");
      }
    }
  }
  // A penguin is tested first and excludes the EnemyBase branch, so an object that is both gets
  // one Hurt from this pair. dieBullet is set ahead of the call so it is already in place while
  // Hurt runs.
  if (Penguin* penguin = go->GetComponent<Penguin>()) {
    SoundBase::PlayEffectClip(&SoundBase::killed_by_bullet);
    Explode(go);
    penguin->dieBullet = true;
    penguin->Hurt();
    SafeRemove();
  } else if (EnemyBase* foe = go->GetComponent<EnemyBase>(); foe && !foe->dieEnemy) {
    SoundBase::PlayEffectClip(&SoundBase::killed_by_bullet);
    foe->Hurt();
    Explode(go);
    // The bomb stays active until the removal delay is over, so it waits on the spent layer;
    // OnEnable restores the usual one for the next throw.
    gameObject()->layer = kSpentLayer;
    SafeRemove();
  }
  if (tag == "BOSS" && HeroAlive()) {
    SoundBase::PlayEffectClip(&SoundBase::killed_by_bullet);
    Explode(go);
    // A yeti's body parts carry no boss of their own: the hit goes to the yeti they belong to.
    if (BossBase* boss = go->GetComponent<BossBase>()) boss->Hurt();
    // An object at the top of the hierarchy has no parent, so the pointer is tested before the
    // yeti is looked up.
    engine::Transform* parent = go->transform()->parent();
    if (BossYeti* yeti = parent ? parent->gameObject()->GetComponent<BossYeti>() : nullptr) yeti->Hurt();
    SafeRemove();
  }
}
