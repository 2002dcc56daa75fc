/*
 * FixedUpdate drives the turtle in a fixed order: the fall if dead, then the stomp test, then the
 * choice to sleep or wake, and last the flight, the worm drops and the return from the carry clip.
 * Waking is shared through GameData::hasDetectDropMush, so one turtle's sighting rouses the
 * others. Stomp, shielded touch and bomb all end in Die, which takes effect once and leaves just
 * the fall for later steps. Start has to find the hero before it lays out the worm stretches,
 * because they are counted from his x.
 */
#include "enemies/FlyTurtle.h"

#include <cmath>
#include <string>

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "enemies/EWormCopy.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "hero/BrumoPlayerController.h"
#include "hero/Bullet.h"
#include "hero/HurtHero.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SkeletonAnimation.h"
#include "world/GameController.h"

using engine::Physics2D;
using engine::Vector3;

namespace {
constexpr int kEnemyLayer = 12;
}

void FlyTurtle::Fields(engine::FieldVisitor& f) {
  f("trPlayer", trPlayer);
  f("gEMush", gEMush);
  f("speed", speed);
  f("xAmount", xAmount);
  f("lmPlayer", lmPlayer);
  f("animFly", animFly);
  f("animDie", animDie);
  f("animDrag", animDrag);
}

void FlyTurtle::OnEnable() { isDead = false; }

void FlyTurtle::Start() {
  // The two phase speeds follow the hero's own speed. They reach `speed` at a change of phase, so
  // the first slow phase flies with the value the `speed` field already holds.
  normalSpeed = 0.5f * GameData::playerSpeed;
  crazySpeed = GameData::playerSpeed;
  if (engine::Transform* hero = GameController::HeroTransform()) trPlayer = hero;
  sAnim = GetComponent<engine::SkeletonAnimation>();
  if (engine::SkeletonAnimation* s = sAnim.Get()) PlaySkeletonSounds(*s);
  rb = GetComponent<engine::Rigidbody2D>();
  box = GetComponent<engine::BoxCollider2D>();

  finish = engine::GameObject::FindWithTag("finish");
  // The hero's x, not the turtle's, is the origin of the stretches; trPlayer must be set by now.
  startPos = HeroX();
  if (engine::GameObject* end = finish.Get()) {
    dis = end->transform()->position().x - startPos;
    // With the hero at 0 and the finish at 100, 100 / 3 gives 33 stretches and 43 slots; the ten
    // spare ones serve a turtle that flies past the finish. A finish left of the hero counts as 0
    // stretches.
    segmentCount = std::max(0, static_cast<int>(dis / segmentLenght));
    dropEnemy.assign(static_cast<size_t>(segmentCount) + 10, false);
  } else {
    // Without a finish the level's length is unknown: this turtle drops no worms.
    dropEnemy.clear();
  }
  engine::Debug::Log("segmentLenght" + std::to_string(segmentCount));
}

float FlyTurtle::HeroX() const {
  // Falls back from the known transform to the hero instance, and then to the turtle's own x,
  // which makes the distance 0.
  if (engine::Transform* t = trPlayer.Get()) return t->position().x;
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  return hero ? hero->playerPosition().x : transform()->position().x;
}

bool FlyTurtle::ClipPlaying(const std::string& clip) const {
  engine::SkeletonAnimation* s = sAnim.Get();
  return s && !clip.empty() && s->AnimationName() == clip;
}

// The flag covers a turtle whose die clip is unnamed or whose skeleton is missing.
bool FlyTurtle::DieClipPlaying() const { return isDead || ClipPlaying(animDie); }

void FlyTurtle::Play(const std::string& clip) {
  if (engine::SkeletonAnimation* s = sAnim.Get(); s && !clip.empty()) s->state().SetAnimation(0, clip, true);
}

void FlyTurtle::FixedUpdate() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  const Vector3 p = transform()->position();

  if (isDead) {
    // The dead turtle only falls; once well out of sight it is switched off.
    if (p.y < diedAtY - kFallGone) gameObject()->SetActive(false);
    return;
  }

  // A hero coming down on its shell.
  const engine::Vector2 from{p.x, p.y + 0.5f};
  // Three short rays fan out from one point above the centre: for a turtle at (10, 2) they run
  // from (10, 2.5) to x 10.3, 10 and 9.7 at y 3.
  const bool stomped = Physics2D::Linecast(from, {p.x + 0.3f, p.y + 1.0f}, lmPlayer) ||
                       Physics2D::Linecast(from, {p.x, p.y + 1.0f}, lmPlayer) ||
                       Physics2D::Linecast(from, {p.x - 0.3f, p.y + 1.0f}, lmPlayer);
  // Tested before the sleep check, so a sleeping turtle can be stomped too. An `immotal` hero does
  // not stomp it.
  if (stomped && hero && hero->isAlive() && !hero->immotal) {
    hero->JumpEnemy();
    Die();
    engine::Trace::Event("fly_turtle_stomp", {{"name", gameObject()->name}});
    return;
  }

  const float heroX = HeroX();
  const bool near = std::fabs(p.x - heroX) <= kWakeRange && hero && hero->isAlive() && !DieClipPlaying() &&
                    !hero->isMoveToCastle;
  // Once the shared flag is up, distance no longer matters; outside the secret map the turtle
  // keeps following.
  const bool woken = GameData::hasDetectDropMush && !GameData::inSecretMap;
  engine::SkeletonAnimation* s = sAnim.Get();
  if (!near && !woken) {
    if (s) s->freeze = true;
    Hold();
    return;
  }
  if (s) s->freeze = false;
  // The flag is raised just below, so the wake is traced for the turtle that raises it and not for
  // those it rouses.
  if (!GameData::hasDetectDropMush) {
    engine::Trace::Event("fly_turtle_wake", {{"name", gameObject()->name}, {"x", p.x}});
  }
  GameData::hasDetectDropMush = true;
  Moving();
  WormTimer();
  if (ClipPlaying(animDrag)) CarryReset();
}

void FlyTurtle::Hold() {
  // A body left with its last speed would drift on while the turtle is meant to wait.
  if (engine::Rigidbody2D* body = rb.Get()) body->velocity.x = 0.0f;
}

void FlyTurtle::Moving() {
  if (GameData::inSecretMap) {
    Hold();
    return;
  }
  const float dt = engine::Time::deltaTime();
  // The phases take turns by two timers. When the slow one runs out, isCrazy is already true at
  // the next test, so the same step counts as the first of the fast phase.
  if (!isCrazy) {
    timeToCrazy += dt;
    if (timeToCrazy >= kSlowPhase) {
      isCrazy = true;
      timeToCrazy = 0.0f;
      speed = crazySpeed;
      engine::Trace::Event("fly_turtle_phase", {{"name", gameObject()->name}, {"fast", true}});
    }
  }
  if (isCrazy) {
    timeToNormal += dt;
    if (timeToNormal >= kFastPhase) {
      isCrazy = false;
      timeToNormal = 0.0f;
      speed = normalSpeed;
      engine::Trace::Event("fly_turtle_phase", {{"name", gameObject()->name}, {"fast", false}});
    }
  }

  engine::Rigidbody2D* body = rb.Get();
  const float x = transform()->position().x;
  const float heroX = HeroX();
  // A turtle at 11.5 with the hero at 10 is 1.5 away: it stops and takes x scale 1. With the hero
  // at 5 it flies left at -speed, and its scale is left as it was.
  if (std::fabs(x - heroX) < kHoverRange) {
    transform()->localScale.SetX(x > heroX ? 1.0f : -1.0f);
    if (body) body->velocity.x = 0.0f;
  } else if (body) {
    body->velocity.x = x > heroX ? -speed : speed;
  }
}

void FlyTurtle::WormTimer() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  if ((hero && hero->isMoveToCastle) || GameData::inSecretMap) return;
  time2SpawmWorm += engine::Time::deltaTime();
  // The timer is not cleared while the current stretch is already served, so a turtle that has
  // waited long enough drops a worm as soon as it enters a fresh one.
  if (time2SpawmWorm < kDropEvery) return;
  // Distance counts the same on both sides of the start: 10 units left or right is 10 / 3, stretch
  // 3. With an empty dropEnemy no index passes the next test.
  const int i = std::max(0, static_cast<int>(std::fabs(transform()->position().x - startPos) / segmentLenght));
  if (i >= static_cast<int>(dropEnemy.size()) || dropEnemy[static_cast<size_t>(i)]) return;
  // Marked before the drop, so a missing worm template costs the stretch and is not tried again at
  // each step.
  dropEnemy[static_cast<size_t>(i)] = true;
  time2SpawmWorm = 0.0f;
  engine::Trace::Event("fly_turtle_drop",
                       {{"name", gameObject()->name}, {"stretch", i}, {"x", transform()->position().x}});
  DropWorm();
}

void FlyTurtle::DropWorm() {
  // The first child, if there is one, marks the point where the worm appears.
  const Vector3 at = transform()->childCount() > 0 ? transform()->GetChild(0)->position() : transform()->position();
  engine::GameObject* worm = engine::Instantiate(gEMush, at, engine::Quaternion{});
  if (!worm) {
    engine::Debug::LogWarning("fly turtle: no worm template " + gEMush.path);
    return;
  }
  worm->name = "worm " + std::to_string(++worms);
  // EWormCopy is given the turtle and the hero's object, while the worm's own Enemy component is
  // switched off below.
  EWormCopy* copy = worm->AddComponent<EWormCopy>();
  copy->gTurtle = gameObject();
  if (engine::Transform* t = trPlayer.Get()) copy->gTarget = t->gameObject();
  worm->layer = kEnemyLayer;
  if (worm->transform()->childCount() > 0) worm->transform()->GetChild(0)->gameObject()->layer = kEnemyLayer;
  if (Enemy* e = worm->GetComponent<Enemy>()) e->SetEnabled(false);
  if (auto* body = worm->GetComponent<engine::Rigidbody2D>()) body->bodyType = engine::RigidbodyType2D::Dynamic;
  PlayEnemySound("turtle_drop");
  Play(animDrag);
}

void FlyTurtle::CarryReset() {
  // Runs while the carry clip is the current one, so timeDrag measures that clip's time and is
  // cleared for the next drop.
  timeDrag += engine::Time::deltaTime();
  if (timeDrag >= kCarryClip) {
    Play(animFly);
    timeDrag = 0.0f;
  }
}

void FlyTurtle::Die() {
  // Several hits can arrive for one turtle; this guard keeps the score, sound and trace to one
  // death.
  if (DieClipPlaying()) return;
  engine::Debug::Log("die heo");
  Play(animDie);
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(false);
  if (engine::Rigidbody2D* body = rb.Get()) {
    // Freezing rotation alone releases any frozen position axis, so the heavier gravity can pull
    // the body down.
    body->constraints = engine::RigidbodyConstraints2D::FreezeRotation;
    body->gravityScale = kDeadGravity;
    body->velocity.x = 0.0f;
  }
  if (SoundBase* sound = SoundBase::Instance.Get()) sound->PlaySoundEffect(sound->enemy_killed);
  GameData::scores += kScore;
  isDead = true;
  // FixedUpdate measures the fall from here: a turtle killed at y 3 is switched off below y -9.
  diedAtY = transform()->position().y;
  engine::Trace::Event("fly_turtle_die", {{"name", gameObject()->name}, {"x", transform()->position().x}});
}

void FlyTurtle::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  // Matches a tag that merely contains "Brumo", so variants of the hero's tag count as well.
  if (go->tag.find("Brumo") != std::string::npos && !DieClipPlaying()) {
    HurtHeroRule rule;
    rule.shieldFirst = true;
    const HurtOutcome outcome = HurtHero(BrumoPlayerController::Instance.Get(), rule);
    if (outcome != HurtOutcome::None) {
      engine::Trace::Event("fly_turtle_touch", {{"name", gameObject()->name}, {"outcome", static_cast<int>(outcome)}});
    }
    // The touch kills the turtle when the shield took it; other outcomes leave it flying.
    if (outcome == HurtOutcome::Shielded) Die();
  }
  if (go->tag == "Bullet") {
    Die();
    // The bomb bursts even if Die returned early for a turtle that is already dead.
    if (Bullet* bomb = go->GetComponent<Bullet>()) {
      if (engine::Animator* a = bomb->anim.Get()) a->Play(Bullet::kExplodeState);
    }
  }
}
