/*
 * Runs a boss fight from first meeting to level end, with bossType choosing the behaviour.
 * FixedUpdate waits for a living hero within reach, then drives the spider's patrol and leap or
 * the bee's swoop; the moves are coroutines that share the hopping flag so that one runs at a
 * time. Collisions lead either to BossHurt, which counts hits down and reaches Die after a delay,
 * or to ContactHero, which hurts the hero or, against a shield, calls Die2. Both deaths finish in
 * EndLevel, whose ended_ flag lets the win be booked once.
 */
#include "bosses/Boss.h"

#include <cmath>
#include <numbers>

#include "bosses/BossLevelEnd.h"
#include "core/GameData.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "hero/BrumoAction.h"
#include "hero/BrumoPlayerController.h"
#include "hero/FunctionItem.h"
#include "hero/PlayerDie.h"
#include "hero/ScoreObject.h"
#include "hero/TestControllEditor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "world/GameController.h"

namespace {

constexpr int kHeroLayer = 8;
constexpr int kMapLayer = 9;
constexpr int kBossLayer = 11;
constexpr int kEnemyLayer = 12;
// A defeated boss and its direct children are moved to this layer.
constexpr int kDeadLayer = 23;
constexpr const char* kHurtSound = "oldboss_hurt";
constexpr const char* kDieSound = "oldboss_die";
constexpr const char* kLeapSound = "oldboss_leap";
constexpr const char* kSwoopSound = "oldboss_buzz";
constexpr const char* kThrowSound = "oldboss_throw";

// Used only for the kind field of trace events.
const char* KindName(Boss::BOSS_TYPE t) {
  switch (t) {
    case Boss::BOSS_TYPE::BOSS0:
      return "snowman";
    case Boss::BOSS_TYPE::BOSS1:
      return "spider";
    case Boss::BOSS_TYPE::BOSS3:
      return "bee";
    default:
      return "plain";
  }
}

// Animators need not define every flag used here, so a missing animator or parameter is skipped.
void SetAnimBool(engine::Animator* a, const char* name, bool value) {
  if (a && a->HasParameter(name)) a->SetBool(name, value);
}

}  // namespace

// box_ and body_ are not visited; Awake finds them on the boss's own object.
void Boss::Fields(engine::FieldVisitor& f) {
  f("bossType", bossType);
  f("lmTurnBack", lmTurnBack);
  f("totalHit", totalHit);
  f("speed", speed);
  f("hopHeight", hopHeight);
  f("anim", anim);
  f("spriteRenderer", spriteRenderer);
}

void Boss::Awake() {
  box_ = GetComponent<engine::BoxCollider2D>();
  body_ = GetComponent<engine::Rigidbody2D>();
}

void Boss::Start() {
  Instance_ = this;
  flip = 1.0f;
  boss_State = BOSS_STATE::RUNNING;
  // References already set are kept; only empty ones fall back to components on this object.
  if (!anim) anim = GetComponent<engine::Animator>();
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  // The starting height is kept because each swoop aims back at it, see Swoop.
  curPos = transform()->position();
}

// The distance is tested on every physics step, so the boss starts no new patrol step or attack
// while the hero is dead or beyond kMeetDistance.
void Boss::FixedUpdate() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  if (!hero || !hero->isAlive()) return;
  const engine::Vector3 p = transform()->position();
  const engine::Vector3 h = hero->transform()->position();
  if (engine::Vector3::Distance(p, h) > kMeetDistance || boss_State == BOSS_STATE::DIE) return;
  if (GameController* gc = GameController::Instance.Get()) {
    // Traced before the flag is set, so the meeting is reported only when isMeetBoss was still
    // false.
    if (!gc->isMeetBoss) engine::Trace::Event("boss_met", {{"boss", gameObject()->name}, {"kind", KindName(bossType)}});
    gc->isMeetBoss = true;
  }
  if (bossType == BOSS_TYPE::BOSS1) SpiderPatrol();
  if (bossType == BOSS_TYPE::BOSS3 && GameData::level == kBeeLevel && !hopping) StartCoroutine(Swoop());
  // Runs after the patrol, so when a leap starts, its turn towards the hero is the facing that
  // stands at the end of this step.
  if (bossType == BOSS_TYPE::BOSS1) SpiderAttack();
  // The snowman's isDie flag is left to BossHurt, not refreshed on each step.
  if (bossType == BOSS_TYPE::BOSS0) return;
  SetAnimBool(anim.Get(), "isDie", totalHit <= 0);
}

void Boss::SpiderPatrol() {
  const engine::Vector3 p = transform()->position();
  const float sx = transform()->localScale.x;
  // Looks for a wall just ahead, slightly below the centre. With the boss at x = 10 and scale 1
  // the line runs from 9.2 to 8.9; with scale -1 it runs from 10.8 to 11.1. Positive scale
  // therefore means facing left.
  const engine::RaycastHit2D hit =
      engine::Physics2D::Linecast({p.x - 0.8f * sx, p.y - 0.3f}, {p.x - 1.1f * sx, p.y - 0.3f}, lmTurnBack.value);
  isBossCheckTurnBack = static_cast<bool>(hit);
  if (isBossCheckTurnBack) {
    x = -x;
    flip = -flip;
    SetScaleX(flip);
    engine::Trace::Event("boss_turn", {{"boss", gameObject()->name}, {"x", p.x}, {"flip", flip}});
  }
  // Must agree with the probe above: flip 1 walks left, flip -1 walks right. The vertical speed is
  // overwritten with zero too.
  if (engine::Rigidbody2D* b = body_.Get()) b->velocity = {flip == -1.0f ? speed : -speed, 0.0f};
}

void Boss::SpiderAttack() {
  spriderBossTimeAtt += engine::Time::fixedDeltaTime();
  // The timer keeps growing while the hero is out of reach, so once kLeapAfter has passed the leap
  // starts on the first step that finds the hero close enough.
  if (spriderBossTimeAtt < kLeapAfter || hopping) return;
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  if (!hero) return;
  const engine::Vector3 p = transform()->position();
  const engine::Vector3 h = hero->transform()->position();
  if (engine::Vector3::Distance(p, h) > kLeapReach) return;
  flip = p.x > h.x ? 1.0f : -1.0f;
  SetScaleX(flip);
  SetAnimBool(anim.Get(), "isAttack", true);
  boss_State = BOSS_STATE::ATTACK;
  // A boss at x = 10 with the hero at 7 gets flip 1 and lands around 8.5. A hero at exactly the
  // same x counts as being on the right.
  const float dx = flip == 1.0f ? -1.5f : 1.5f;
  engine::Trace::Event("boss_leap", {{"boss", gameObject()->name}, {"x", p.x}, {"dir", dx > 0.0f ? 1 : -1},
                                     {"waited", spriderBossTimeAtt}});
  PlayEnemySound(kLeapSound);
  StartCoroutine(Leap({p.x + dx, p.y + 1.5f, 0.0f}, kLeapSeconds));
  // Cleared after the trace event has reported the wait. Leap clears it again after the landing
  // rest, so the next wait is counted from there.
  spriderBossTimeAtt = 0.0f;
}

// Moves the boss by its transform along a straight line with a sine arc on top. The arc is zero at
// both ends and highest halfway: with a target 1.5 up and t = 0.5, the boss is 0.75 + hopHeight
// above its start.
engine::Coroutine Boss::Leap(engine::Vector3 target, float duration) {
  if (hopping) co_return;
  hopping = true;
  const engine::Vector3 start = transform()->position();
  // t is progress from 0 to 1, not seconds, so each frame adds its share of the duration.
  for (float t = 0.0f; t <= 1.0f; t += engine::Time::deltaTime() / duration) {
    engine::Vector3 at = start + (target - start) * std::min(t, 1.0f);
    at.y += hopHeight * std::sin(std::numbers::pi_v<float> * t);
    transform()->SetPosition(at);
    co_await engine::NextFrame();
  }
  // hopping stays true during the rest, which holds back the next leap.
  co_await engine::WaitForSeconds(kLandRest);
  spriderBossTimeAtt = 0.0f;
  hopping = false;
  SetAnimBool(anim.Get(), "isAttack", false);
  boss_State = BOSS_STATE::RUNNING;
}

engine::Coroutine Boss::Swoop() {
  if (hopping) co_return;
  hopping = true;
  const engine::Vector3 start = transform()->position();
  // x_ is 1 or -1 times the swoop's width and changes sign after each swoop, so the bee goes back
  // and forth. Aiming at curPos.y keeps height errors from adding up from one swoop to the next.
  const engine::Vector3 target{start.x + static_cast<float>(x_) * kSwoopWidth, curPos.y, curPos.z};
  engine::Trace::Event("boss_swoop", {{"boss", gameObject()->name}, {"x", start.x}, {"to", target.x}});
  PlayEnemySound(kSwoopSound);
  for (float t = 0.0f; t <= 1.0f; t += engine::Time::deltaTime() / kSwoopSeconds) {
    engine::Vector3 at = start + (target - start) * std::min(t, 1.0f);
    // The bee dips under the straight line instead of hopping over it.
    at.y -= hopHeight * std::sin(std::numbers::pi_v<float> * t);
    transform()->SetPosition(at);
    co_await engine::NextFrame();
  }
  BossTurnBack();
  co_await engine::WaitForSeconds(kLandRest);
  // Cleared only after the rest, since FixedUpdate starts a new swoop as soon as it finds this
  // false.
  hopping = false;
  x_ = -x_;
}

// The stored facing and the drawn scale can differ: flip_ 1 with xSign -1 stores 1 but mirrors the
// sprite.
void Boss::Flip(int flip_, int xSign) {
  flip = static_cast<float>(flip_);
  SetScaleX(static_cast<float>(flip_ * xSign));
}

// Negates the current scale instead of copying flip, so a boss whose two signs differ keeps that
// difference.
void Boss::BossTurnBack() {
  flip = -flip;
  SetScaleX(-transform()->localScale.x);
}

void Boss::SpiderBossFlip(int flip_) { SetScaleX(static_cast<float>(flip_)); }

void Boss::SetScaleX(float sx) {
  engine::Vector3 s = transform()->localScale;
  s.x = sx;
  transform()->localScale = s;
}

// Throws a copy of the level's bone from the position of the last child, so child order matters:
// with three children it is index 2. Without a controller, a bone or a child there is no throw,
// sound or trace event.
void Boss::InitBoneBullet() {
  GameController* gc = GameController::Instance.Get();
  engine::GameObject* bone = gc ? gc->gBone.Get() : nullptr;
  const int children = transform()->childCount();
  if (!bone || children == 0) return;
  const engine::Vector3 at = transform()->GetChild(children - 1)->position();
  engine::GameObject* copy = engine::Instantiate(bone, at, engine::Quaternion::identity());
  // The level keeps its bone switched off as a pattern; the thrown one flies.
  if (copy && !copy->activeSelf()) copy->SetActive(true);
  PlayEnemySound(kThrowSound);
  engine::Trace::Event("boss_bone", {{"boss", gameObject()->name}, {"x", at.x}, {"y", at.y}});
}

// Clears both attack timers, so whichever boss kind this is starts its wait afresh.
void Boss::ResetTimeAttack() {
  SetAnimBool(anim.Get(), "isAttack", false);
  spriderBossTimeAtt = 0.0f;
  snowManTimer_ = 0.0f;
}

void Boss::ANIMSnowManAttak() {
  snowManTimer_ += engine::Time::deltaTime();
  if (snowManTimer_ >= 2.0f) snowManTimer_ = 0.0f;
}

void Boss::Blink() {
  // The clips call this on every pass; only a hit waiting for its blink starts one.
  if (!isBlink || blinking_) return;
  StartCoroutine(BlinkRoutine(kBlinkStep));
}

// Hides the sprite at once, then toggles it on each step: odd steps show it, even steps hide it.
engine::Coroutine Boss::BlinkRoutine(float step) {
  blinking_ = true;
  engine::Trace::Event("boss_blink", {{"boss", gameObject()->name}, {"hits", totalHit}});
  // Affects the two whole layers, not just this boss, and holds until the matching call at the end
  // of the routine.
  engine::Physics2D::IgnoreLayerCollision(kHeroLayer, kEnemyLayer, true);
  engine::SpriteRenderer* sprite = spriteRenderer.Get();
  if (sprite) sprite->SetEnabled(false);
  for (int i = 1; i < kBlinkSteps; ++i) {
    co_await engine::WaitForSeconds(step);
    // The sprite is fetched again after each wait because the reference may have become empty in
    // the meantime.
    if ((sprite = spriteRenderer.Get())) sprite->SetEnabled(i % 2 == 0 ? false : true);
  }
  co_await engine::WaitForSeconds(step);
  if ((sprite = spriteRenderer.Get())) sprite->SetEnabled(true);
  engine::Physics2D::IgnoreLayerCollision(kHeroLayer, kEnemyLayer, false);
  isBlink = false;
  // Both flags drop together, so the clips' next Blink call does nothing until another hit sets
  // isBlink.
  blinking_ = false;
}

// Takes one hit off. From 2 the boss drops to 1 and fights on; from 1 it drops to 0, stops, loses
// its collider and dies after kDieDelay.
void Boss::BossHurt() {
  if (boss_State == BOSS_STATE::DIE) return;
  // Only requests the blink; Blink starts it when a clip next calls.
  isBlink = true;
  totalHit -= 1;
  engine::Trace::Event("boss_hurt", {{"boss", gameObject()->name}, {"kind", KindName(bossType)}, {"hits", totalHit}});
  PlayEnemySound(kHurtSound);
  if (totalHit >= 1) return;
  boss_State = BOSS_STATE::DIE;
  SetAnimBool(anim.Get(), "isDie", true);
  if (engine::BoxCollider2D* b = box_.Get()) b->SetEnabled(false);
  if (engine::Rigidbody2D* b = body_.Get()) b->velocity = {0.0f, 0.0f};
  StartCoroutine(DieLater());
}

engine::Coroutine Boss::DieLater() {
  co_await engine::WaitForSeconds(kDieDelay);
  Die();
}

// A boss without a ScoreObject is worth 0 points.
int Boss::KillScore() const {
  const ScoreObject* so = gameObject()->GetComponent<ScoreObject>();
  return so ? so->score : 0;
}

void Boss::Die() {
  // The last hit and a shielded touch can both reach here: the level ends once.
  if (ended_) return;
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  if (hero) {
    // The player's held movement is cancelled before isMoveToCastle is set below.
    if (TestControllEditor* control = hero->testControll.Get()) control->MoveCancel();
  }
  for (engine::Transform* child : transform()->Children()) {
    child->gameObject()->layer = kDeadLayer;
    child->gameObject()->tag = "Untagged";
  }
  gameObject()->layer = kDeadLayer;
  // Added before EndLevel, which rates and books the win.
  GameData::scores += static_cast<float>(KillScore());
  engine::Trace::Event("boss_died", {{"boss", gameObject()->name}, {"kind", KindName(bossType)}, {"score", KillScore()}});
  PlayEnemySound(kDieSound);
  if (hero) hero->isMoveToCastle = true;
  EndLevel(false);
  if (engine::BoxCollider2D* b = box_.Get()) b->SetEnabled(false);
}

// The death by shield: no delay before it, and the level-complete dialog is asked for at once
// instead of after kDialogDelay.
void Boss::Die2() {
  if (ended_) return;
  // With no hits left, ContactHero ignores further touches.
  totalHit = 0;
  gameObject()->layer = kDeadLayer;
  for (engine::Transform* child : transform()->Children()) {
    child->gameObject()->layer = kDeadLayer;
    child->gameObject()->tag = "Untagged";
  }
  GameData::scores += static_cast<float>(KillScore());
  engine::Trace::Event("boss_died", {{"boss", gameObject()->name}, {"kind", KindName(bossType)}, {"score", KillScore()},
                                     {"shield", true}});
  PlayEnemySound(kDieSound);
  // Turns collisions with the boss layer back on; ContactHero may have switched off the hero's
  // pair when the hero shrank.
  engine::Physics2D::IgnoreLayerCollision(kHeroLayer, kBossLayer, false);
  engine::Physics2D::IgnoreLayerCollision(kMapLayer, kBossLayer, false);
  if (engine::Rigidbody2D* b = body_.Get()) b->AddForce({0.0f, 10.0f});
  if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) hero->isMoveToCastle = true;
  EndLevel(true);
}

void Boss::EndLevel(bool dialogNow) {
  // Set before anything else, so a second death during the dialog delay returns early and adds no
  // score.
  ended_ = true;
  // Rated first, as the flag pole does, so a castle won stores its stars (event levels keep none).
  RateAndBookBossWin();
  if (dialogNow) {
    if (GameController* gc = GameController::Instance.Get()) gc->ShowDialogLevelComplete();
    return;
  }
  StartCoroutine(DialogLater());
}

engine::Coroutine Boss::DialogLater() {
  co_await engine::WaitForSeconds(kDialogDelay);
  engine::Trace::Event("boss_win", {{"boss", gameObject()->name}, {"level", GameData::levelComplete}});
  if (GameController* gc = GameController::Instance.Get()) gc->ShowDialogLevelComplete();
}

// The hero is recognised by object name, a bullet by its tag.
void Boss::OnCollisionEnter2D(engine::Collision2D& collision) {
  engine::GameObject* go = collision.gameObject();
  if (!go) return;
  if (go->name == "BrumoPlayer") ContactHero(go);
  if (go->CompareTag("Bullet")) {
    BossHurt();
    isBlink = true;
  }
}

// Settles a touch in order of protection: a shield kills the boss, a hero without the mushroom
// dies, and one with it shrinks if grounded. A beaten boss or an immune hero changes nothing.
void Boss::ContactHero(engine::GameObject* go) {
  BrumoPlayerController* hero = go->GetComponent<BrumoPlayerController>();
  if (!hero || totalHit <= 0 || hero->immotal) return;
  if (GameData::playerHasSheild) {
    Die2();
    return;
  }
  if (!GameData::playerHasMush) {
    engine::Rigidbody2D* b = hero->rig2d.Get();
    // Only a hero walking or standing into it; one landing on it or jumping into it is spared.
    if (b && b->velocity.y == 0.0f) {
      engine::Trace::Event("boss_touch", {{"boss", gameObject()->name}, {"hero", "died"}});
      if (PlayerDie* death = hero->playerDie.Get()) death->Die();
    }
    return;
  }
  if (hero->isGrounded()) {
    engine::Trace::Event("boss_touch", {{"boss", gameObject()->name}, {"hero", "shrank"}});
    if (FunctionItem* item = hero->item.Get()) item->SetPlayerNormal();
    engine::Physics2D::IgnoreLayerCollision(kHeroLayer, kBossLayer, true);
    // Blocks the next contacts at the check on top; otherwise a second touch could kill the hero
    // who has just shrunk.
    hero->immotal = true;
  }
}
