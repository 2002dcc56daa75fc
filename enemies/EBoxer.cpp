/*
 * Runs a melee enemy that chases the hero and switches between a calm and a crazy mood.
 * FixedUpdate casts the probes, turns the body, sets the velocity through Moving and counts
 * stomps; Update reads that velocity to run the mood clock and then carries out the death. Stomps
 * and bombs lower totalHit while a star shield sets isDie, and Update turns either into Die, which
 * does one fade step per call. While isBlink is set, neither a stomp nor the touch of the body
 * counts.
 */
#include "enemies/EBoxer.h"

#include <cmath>

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "enemies/SnailNew.h"
#include "hero/Bullet.h"
#include "hero/BrumoPlayerController.h"
#include "hero/HurtHero.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SkeletonAnimation.h"
#include "world/GameController.h"

using engine::Physics2D;
using engine::Vector2;
using engine::Vector3;

namespace {

const char* OutcomeName(HurtOutcome o) {
  switch (o) {
    case HurtOutcome::None: return "none";
    case HurtOutcome::Shielded: return "shielded";
    case HurtOutcome::Shrunk: return "shrink";
    case HurtOutcome::Died: return "kill";
  }
  return "?";
}

}  // namespace

// Values given to speed and isDie before Start do not last, as Start sets both itself.
void EBoxer::Fields(engine::FieldVisitor& f) {
  f("trTarget", trTarget);
  f("speed", speed);
  f("lmMap", lmMap);
  f("lmPlayer", lmPlayer);
  f("isCrazy", isCrazy);
  f("distanceWPlayer", distanceWPlayer);
  f("totalHit", totalHit);
  f("gLHand", gLHand);
  f("gRHand", gRHand);
  f("animDie", animDie);
  f("animHit", animHit);
  f("animWalk", animWalk);
  f("animIdle", animIdle);
  f("isDie", isDie);
  f("isBlink", isBlink);
}

void EBoxer::Start() {
  rig = GetComponent<engine::Rigidbody2D>();
  // The first walk keeps the slow start speed; the hero-relative one comes at the first calm-down.
  speed = normalSpeed;
  // Both speeds are worked out once, so a later change of playerSpeed does not reach this boxer. A
  // playerSpeed of 5 gives 3.5 calm and 6 crazy.
  normalSpeed = kNormalFactor * GameData::playerSpeed;
  crazySpeed = kCrazyFactor * GameData::playerSpeed;
  if (GameController* gc = GameController::Instance.Get()) trTarget = gc->gPlayer;
  brumoPlayerController = BrumoPlayerController::Instance;
  if (!trTarget) {
    if (BrumoPlayerController* hero = brumoPlayerController.Get()) trTarget = hero->transform();
  }
  sAnim = GetComponent<engine::SkeletonAnimation>();
  if (engine::SkeletonAnimation* skel = sAnim.Get()) PlaySkeletonSounds(*skel);
  isDie = false;
}

float EBoxer::Alpha() const {
  const engine::SkeletonAnimation* skel = sAnim.Get();
  return skel ? skel->skeleton().color.a : 1.0f;
}

std::string EBoxer::Clip() const {
  const engine::SkeletonAnimation* skel = sAnim.Get();
  return skel ? skel->AnimationName() : std::string();
}

void EBoxer::Play(const std::string& clip) {
  engine::SkeletonAnimation* skel = sAnim.Get();
  // Starts the clip from its beginning, so callers that run every frame compare Clip() first. An
  // empty clip name leaves the current clip running.
  if (skel && !clip.empty()) skel->state().SetAnimation(0, clip, true);
}

void EBoxer::ShowFists(bool show) {
  if (engine::GameObject* l = gLHand.Get()) l->SetActive(show);
  if (engine::GameObject* r = gRHand.Get()) r->SetActive(show);
}

void EBoxer::SetAlpha(float a) {
  if (engine::SkeletonAnimation* skel = sAnim.Get()) {
    engine::Color c = skel->skeleton().color;
    c.a = a;
    skel->skeleton().SetColor(c);
  }
}

void EBoxer::ChangeLayer(int layer) {
  engine::Transform* t = transform();
  // Only direct children change layer; the boxer's own object and deeper descendants keep theirs.
  for (int i = 0; i < t->childCount(); ++i) {
    if (engine::Transform* child = t->GetChild(i)) child->gameObject()->layer = layer;
  }
}

void EBoxer::Trace(const char* event, float value, const char* key) {
  engine::Trace::Event(event, {{"name", gameObject()->name}, {key, value}, {"x", transform()->position().x}});
}

void EBoxer::Update() {
  const engine::Rigidbody2D* body = rig.Get();
  // The mood clock runs only in frames with sideways speed, so a boxer held at a ledge or against
  // the hero grows neither angrier nor calmer.
  if (body && body->velocity.x != 0.0f) CrazyStep(engine::Time::deltaTime());
  // totalHit can drop below zero, because bombs lower it without looking at its value, hence <= 0.
  if (isDie || totalHit <= 0) Die();
}

void EBoxer::CrazyStep(float dt) {
  if (engine::Transform* target = trTarget.Get()) {
    const Vector3 p = transform()->position();
    const Vector3 t = target->position();
    const float d = std::hypot(p.x - t.x, p.y - t.y);
    if (d <= kPunchRange && Clip() != animHit) Play(animHit);
  }
  if (!isCrazy) {
    timeToCrazy += dt;
    // Walking time adds up across stops, since the timer is cleared only when the rage starts.
    if (timeToCrazy < kTimeToCrazy) return;
    Play(animHit);
    ShowFists(true);
    isCrazy = true;
    timeToCrazy = 0.0f;
    speed = crazySpeed;
    PlayEnemySound("boxer_rage");
    Trace("boxer_crazy", speed, "speed");
  }
  // The frame that starts the rage falls through to here, so its dt already counts towards the
  // calm-down.
  timeToNormal += dt;
  if (timeToNormal < kTimeToNormal) return;
  Play(animWalk);
  ShowFists(false);
  isCrazy = false;
  timeToNormal = 0.0f;
  speed = normalSpeed;
  Trace("boxer_calm", speed, "speed");
}

void EBoxer::FixedUpdate() {
  BrumoPlayerController* hero = brumoPlayerController.Get();
  // The handle is fetched again whenever it is empty, so a hero who appears after Start is still
  // found.
  if (!hero) hero = (brumoPlayerController = BrumoPlayerController::Instance).Get();
  if (!hero || !hero->isAlive() || totalHit < 1) return;
  engine::Transform* target = trTarget.Get();
  if (!target) target = hero->transform();

  const Vector3 p = transform()->position();
  const Vector2 pos{p.x, p.y};
  // Five lines fan out to a height of 1.2, ending between 0.35 to the right and 0.25 to the left;
  // a hit on one of them is enough for a stomp.
  hitUp1 = Physics2D::Linecast(pos, {p.x + 0.35f, p.y + 1.2f}, lmPlayer);
  hitUp2 = Physics2D::Linecast(pos, {p.x + 0.2f, p.y + 1.2f}, lmPlayer);
  hitUp3 = Physics2D::Linecast(pos, {p.x, p.y + 1.2f}, lmPlayer);
  hitUp4 = Physics2D::Linecast(pos, {p.x - 0.2f, p.y + 1.2f}, lmPlayer);
  hitUp5 = Physics2D::Linecast(pos, {p.x - 0.25f, p.y + 1.2f}, lmPlayer);
  const float sx = transform()->localScale.x;
  // Scale 1 faces left and -1 faces right, so subtracting a multiple of sx looks ahead. At x = 10
  // facing left, the ground probe drops at 9.35 and the body probes reach 9.4. They use the facing
  // of the previous step, as the turn comes below.
  const float ahead = p.x - 0.65f * sx;
  isCanMove = static_cast<bool>(Physics2D::Linecast({ahead, p.y}, {ahead, p.y - 0.8f}, lmMap));
  isHitPlayer = static_cast<bool>(Physics2D::Linecast({p.x, p.y + 0.3f}, {p.x - 0.6f * sx, p.y + 0.3f}, lmPlayer));
  isHitWall = static_cast<bool>(Physics2D::Linecast({p.x, p.y + 0.3f}, {p.x - 0.6f * sx, p.y + 0.3f}, lmMap));

  const float heroX = target->position().x;
  Vector3 s = transform()->localScale;
  s.x = p.x > heroX ? 1.0f : -1.0f;
  transform()->localScale = s;

  // Out of range the boxer still turns to the hero, but its velocity is left as it was.
  if (std::fabs(p.x - heroX) > distanceWPlayer) return;
  if (!hero->isAlive() || isDie) return;

  engine::Rigidbody2D* body = rig.Get();
  if (isCanMove) {
    Moving(*hero, heroX);
  } else {
    // With no ground ahead only the sideways speed is cleared, so a falling boxer keeps falling.
    if (body) body->velocity = {0.0f, body->velocity.y};
    if (Clip() != animIdle) Play(animIdle);
  }
  // A hero standing on the ground cannot stomp, even if a probe touches him.
  if (hero->grounded) return;

  const bool stomped = hitUp1 || hitUp2 || hitUp3 || hitUp4 || hitUp5;
  // isBlink is set in this same step, so a hero who stays on the probes for several physics steps
  // costs one hit, not one per step.
  if (stomped && totalHit >= 1 && !isBlink) {
    hero->JumpEnemy();
    isBlink = true;
    totalHit -= 1;
    PlayEnemySound("boxer_hurt");
    Trace("boxer_stomp", static_cast<float>(totalHit));
    StartCoroutine(BlinkRoutine(kBlinkStep));
  }
}

void EBoxer::Moving(BrumoPlayerController& hero, float heroX) {
  engine::Rigidbody2D* body = rig.Get();
  const float x = transform()->position().x;
  // The distance is cut to a whole number: from 1.0 up it steers at the hero, while 0.9 becomes 0
  // and the last velocity runs on. So it does not swing back and forth when nearly level with him.
  if (body && static_cast<int>(std::fabs(x - heroX)) >= 1) {
    body->velocity = {x > heroX ? -speed : speed, body->velocity.y};
  }
  if (body && (x == heroX || isHitPlayer)) body->velocity = {0.0f, 0.0f};
  if (!isHitPlayer || isDie || totalHit < 1 || isBlink) return;

  HurtHeroRule rule;
  rule.shieldFirst = true;
  const HurtOutcome outcome = HurtHero(&hero, rule);
  if (outcome == HurtOutcome::None) return;
  engine::Trace::Event("boxer_touch", {{"name", gameObject()->name}, {"by", "body"}, {"outcome", OutcomeName(outcome)}});
  // Only the flag is set here; the next Update starts the fade.
  if (outcome == HurtOutcome::Shielded) isDie = true;
}

engine::Coroutine EBoxer::BlinkRoutine(float s) {
  ChangeLayer(kDeadLayer);
  SetAlpha(0.5f);
  Trace("boxer_blink", static_cast<float>(kDeadLayer), "layer");
  // Six waits here and one after the loop make 7 * 0.2 = 1.4 seconds. isBlink is cleared only
  // after the last, together with the return to the live layer.
  for (const float a : {1.0f, 0.5f, 1.0f, 0.5f, 1.0f, 0.5f}) {
    co_await engine::WaitForSeconds(s);
    SetAlpha(a);
  }
  co_await engine::WaitForSeconds(s);
  SetAlpha(1.0f);
  isBlink = false;
  ChangeLayer(kAliveLayer);
  Trace("boxer_blink_end", static_cast<float>(kAliveLayer), "layer");
}

void EBoxer::Die() {
  isDie = true;
  engine::Rigidbody2D* body = rig.Get();
  if (body) body->velocity = {0.0f, 0.0f};
  // Die runs every frame until the boxer is gone, so the one-time work sits behind this flag.
  if (!dyingTraced_) {
    dyingTraced_ = true;
    // A faded boxer's gloves would hang on in the air: they go with it.
    ShowFists(false);
    Trace("boxer_died", static_cast<float>(totalHit));
  }
  if (Clip() != animDie) Play(animDie);
  if (body) body->gravityScale = 0.0f;
  engine::Transform* t = transform();
  if (t->childCount() > 0) {
    if (auto* box = t->GetChild(0)->gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  }
  // Each call covers a 2 * dt share of the way to 0.1: at dt = 0.02 alpha goes 1.0, 0.964, 0.929.
  // The steps keep shrinking, so the end is tested at 0.2; a kFadeTo above kGoneAlpha would leave
  // the boxer half faded for good.
  const float a = engine::Mathf::Lerp(Alpha(), kFadeTo, 2.0f * engine::Time::deltaTime());
  SetAlpha(a);
  if (a > kGoneAlpha) return;
  // Switching the object off ends its Updates, which keeps the score to a single award.
  gameObject()->SetActive(false);
  SoundBase::PlayEffectClip(&SoundBase::enemy_killed);
  GameData::scores += static_cast<float>(kScore);
  Trace("boxer_gone", static_cast<float>(kScore), "score");
}

void EBoxer::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  if (go->tag == "Bullet") {
    if (engine::Animator* a = go->GetComponent<engine::Animator>()) a->Play("Explosive_Bullet");
    // A bomb takes its hit even during the blink, because isBlink is not consulted here.
    totalHit -= 1;
    SoundBase::PlayClip(&SoundBase::killed_by_bullet);
    // One hit per bomb, whatever else of the boxer it touches.
    go->tag = "Untagged";
    // A spent bomb would fly on through the boxer: it goes back to the hero's pool.
    if (Bullet* bomb = go->GetComponent<Bullet>()) bomb->SafeRemove();
    Trace("boxer_bomb", static_cast<float>(totalHit));
  }
  // A shell skips the hit count: Die sets isDie, and Update carries the fade on after the contact.
  if (go->GetComponentInParent<SnailNew>()) {
    if (!isDie) Trace("boxer_shell", static_cast<float>(totalHit));
    Die();
  }
}
