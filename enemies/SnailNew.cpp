/*
 * Runs a shell enemy as a state machine in the physics step. FixedUpdate gives up early when the
 * hero is missing, dead or far, then casts the probes, sets the velocity for the state, lets
 * HeroChecks settle stomp, touch and kick, and last lets WallsLedgesEnemies turn the shell or
 * strike what it slid into. These stages talk through the hit fields, so Probe has to run first.
 * The transitions keep totalHit in step with the state: 2 walking, 1 still, 0 sliding.
 */
#include "enemies/SnailNew.h"

#include <cmath>
#include <string>

#include "bosses/BossBase.h"
#include "core/GameData.h"
#include "core/SoundBase.h"
#include "enemies/EFlower.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyBaseAnimatorComponent.h"
#include "hero/Bullet.h"
#include "hero/BrumoPlayerController.h"
#include "hero/HurtHero.h"
#include "hero/ScoreObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "world/GameController.h"

using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Vector2;
using engine::Vector3;

namespace {

const char* StateName(SnailNew::STATE s) {
  switch (s) {
    case SnailNew::STATE::RUNNING: return "RUNNING";
    case SnailNew::STATE::BOOST: return "BOOST";
    case SnailNew::STATE::IDLE: return "IDLE";
    case SnailNew::STATE::DIE: return "DIE";
  }
  return "?";
}


// A hit on an object without a T gives null just like a miss, so callers need to test only one
// pointer.
template <class T>
T* On(const RaycastHit2D& hit) {
  engine::GameObject* go = hit ? hit.gameObject() : nullptr;
  return go ? go->GetComponent<T>() : nullptr;
}

bool Any(const RaycastHit2D& a, const RaycastHit2D& b, const RaycastHit2D& c) { return a || b || c; }

}  // namespace

const std::vector<std::pair<std::string_view, SnailNew::STATE>>& engine::EnumNames<SnailNew::STATE>::Table() {
  using S = SnailNew::STATE;
  static const std::vector<std::pair<std::string_view, S>> t{
      {"RUNNING", S::RUNNING}, {"BOOST", S::BOOST}, {"IDLE", S::IDLE}, {"DIE", S::DIE}};
  return t;
}

void SnailNew::Fields(engine::FieldVisitor& f) {
  f("lmPlayer", lmPlayer);
  f("lmEnemy", lmEnemy);
  f("lmMap", lmMap);
  f("lmBoss", lmBoss);
  f("moveSpeed", moveSpeed);
  f("snailState", snailState);
  f("totalHit", totalHit);
  f("turboMove", turboMove);
  f("flip", flip);
  f("animator", animator);
  f("childsTransform", childsTransform);
}

void SnailNew::Awake() {
  rig2D = GetComponent<engine::Rigidbody2D>();
  box = GetComponent<engine::BoxCollider2D>();
  if (!animator) animator = GetComponent<EnemyBaseAnimatorComponent>();
  // The template may face the shell either way; the facing is its x scale.
  Vector3 s = transform()->localScale;
  // The walk takes its direction from flip, the probes and the slide from this scale, so the two
  // must stay equal; SnailTurnBack changes both together.
  s.x = flip;
  transform()->localScale = s;
}

void SnailNew::Start() {
  brumoPlayerController = BrumoPlayerController::Instance;
  if (const ScoreObject* s = GetComponent<ScoreObject>()) score = s->score;
}

void SnailNew::Update() {
  // Also ends a dying shell: FixedUpdate ignores the DIE state, and the fall brings the body down
  // to this height.
  if (transform()->position().y <= kFallOutY) gameObject()->SetActive(false);
}

void SnailNew::SnailTurnBack() {
  flip = -flip;
  Vector3 s = transform()->localScale;
  s.x = flip;
  transform()->localScale = s;
}

// Changes and traces the state only; the caller has to set totalHit, the wake timer and the
// animation that belong to it.
void SnailNew::Enter(STATE s, const char* why) {
  const STATE from = snailState;
  snailState = s;
  engine::Trace::Event("snail", {{"name", gameObject()->name},
                                 {"from", StateName(from)},
                                 {"to", StateName(s)},
                                 {"why", why},
                                 {"x", transform()->position().x}});
}

void SnailNew::Probe(Vector3 p, float sx, bool nearHero) {
  const bool shell = snailState == STATE::BOOST || snailState == STATE::IDLE;
  const bool boost = snailState == STATE::BOOST;
  const Vector2 pos{p.x, p.y};
  // FixedUpdate kills the enemy when this line finds no map. A walker needs ground within 0.4,
  // while a shell looks 10 down, so it can slide off a ledge and drop to lower ground alive.
  const Vector2 downEnd{p.x + 0.1f, p.y - (shell ? 10.0f : 0.4f)};
  // Minus sx is forward. With p at (10, 0) and sx 1, the front line runs from x 9.7 to 9.6 at y
  // -0.1.
  const Vector2 aheadStart{p.x - 0.3f * sx, p.y - 0.1f};
  const Vector2 aheadEnd{p.x - 0.4f * sx, p.y - 0.1f};
  const Vector2 backEnd{p.x + 0.5f * sx, p.y - 0.1f};
  // A sliding shell tests its front half, from 0.5 ahead back to the centre; in the other states
  // the line runs from 0.4 behind to 0.1 ahead. The boss probe shares this line, but its result is
  // used only while sliding.
  const Vector2 afterStart = boost ? Vector2{p.x - 0.5f * sx, p.y - 0.1f} : Vector2{p.x + 0.4f * sx, p.y - 0.1f};
  const Vector2 afterEnd = boost ? Vector2{p.x, p.y - 0.1f} : Vector2{p.x - 0.1f * sx, p.y - 0.1f};
  const Vector2 emptyEnd{p.x - 0.7f * sx, p.y - 0.4f};

  hitDown = Physics2D::Linecast(pos, downEnd, lmMap);
  hitBoostKick = Physics2D::Linecast(pos, {p.x - 0.5f * sx, p.y}, lmPlayer);
  hitBackKick = Physics2D::Linecast(aheadStart, backEnd, lmPlayer);
  if (nearHero) {
    hitStomp1 = Physics2D::Linecast(pos, {p.x - 0.2f * sx, p.y + 0.2f}, lmPlayer);
    hitStomp2 = Physics2D::Linecast(pos, {p.x, p.y + 0.2f}, lmPlayer);
    hitStomp3 = Physics2D::Linecast(pos, {p.x + 0.3f * sx, p.y + 0.2f}, lmPlayer);
    hitFront = Physics2D::Linecast(aheadStart, aheadEnd, lmPlayer);
    hitAfter = Physics2D::Linecast(afterStart, afterEnd, lmPlayer);
  }
  hitEnemy = Physics2D::Linecast(aheadStart, aheadEnd, lmEnemy);
  hitBoss = Physics2D::Linecast(afterStart, afterEnd, lmBoss);
  hitWall = Physics2D::Linecast(aheadStart, aheadEnd, lmMap);
  hitGroundUnder = Physics2D::Linecast(pos, {p.x, p.y - 0.4f}, lmMap);
  // Slopes from the front down to 0.7 ahead and 0.4 below; a miss means a ledge.
  hitGroundAhead = Physics2D::Linecast(aheadStart, emptyEnd, lmMap);
}

void SnailNew::FixedUpdate() {
  BrumoPlayerController* hero = brumoPlayerController.Get();
  if (!hero) hero = (brumoPlayerController = BrumoPlayerController::Instance).Get();
  if (!hero) return;
  const Vector3 p = transform()->position();
  const Vector3 h = hero->playerPosition();
  // The difference is signed, so only a shell more than 8 to the left of the hero is switched off;
  // one as far to his right stays.
  if (h.x - p.x > kBehindDistance && !GameData::inSecretMap) {
    gameObject()->SetActive(false);
    return;
  }
  if (std::fabs(p.x - h.x) > kActRange || !hero->isAlive() || snailState == STATE::DIE) return;

  // Comes before the switch because BOOST reads hitBoss and RUNNING reads hitGroundUnder from this
  // same step.
  Probe(p, transform()->localScale.x, std::fabs(p.x - h.x) <= kStompRange);

  if (!hitDown) {
    DieByBullet();
    return;
  }

  engine::Rigidbody2D* body = rig2D.Get();
  switch (snailState) {
    case STATE::IDLE:
      timeCountDown += engine::Time::deltaTime();
      // A still shell stays where it was stopped.
      if (body) body->velocity.x = 0.0f;
      if (timeCountDown >= kWakeSeconds) {
        Enter(STATE::RUNNING, "wake");
        // HeroChecks accepts a first stomp only with RUNNING and 2 together, so waking restores
        // the count as well as the state.
        totalHit = 2;
        if (EnemyBaseAnimatorComponent* a = animator.Get()) a->PlayIdle(false);
        timeCountDown = 0.0f;
      }
      break;
    case STATE::BOOST:
      // The boss is hurt again on each step in which the line still meets it, and the shell keeps
      // sliding.
      if (BossBase* boss = On<BossBase>(hitBoss)) {
        color = engine::Color::red();
        boss->Hurt();
      }
      if (body) {
        body->gravityScale = kSlideGravity;
        // The scale sets direction and size: turboMove 7 with scale 1 gives -7, to the left, and
        // with scale -1 gives 7.
        body->velocity.x = -turboMove * transform()->localScale.x;
      }
      break;
    case STATE::RUNNING:
      // Here only the sign of flip counts. Without ground right below, the velocity is left alone,
      // so the walker can fall.
      if (hitGroundUnder && body) body->velocity = {flip < 0.0f ? moveSpeed : -moveSpeed, 0.0f};
      break;
    case STATE::DIE:
      break;
  }

  // A shell that died in HeroChecks can still return true; WallsLedgesEnemies tests for DIE
  // itself.
  if (HeroChecks(*hero)) WallsLedgesEnemies();
}

bool SnailNew::HeroChecks(BrumoPlayerController& hero) {
  GameController* gc = GameController::Instance.Get();
  const bool latched = gc && gc->checkhitSnail;
  // The latch sits in the GameController, so all shells share it. While it is set, the stomp lines
  // are ignored and the touch and kick tests below run instead.
  if (Any(hitStomp1, hitStomp2, hitStomp3) && !latched) {
    // One stomp per press of a move or jump button: the hero's buttons clear the latch.
    if (gc) gc->checkhitSnail = true;
    // The latch is already set, so a stomp made while immotal is used up without effect, and the
    // wall tests are skipped for this step.
    if (hero.immotal) return false;
    // Three stomps run the whole course: RUNNING with 2 becomes IDLE with 1, that becomes BOOST
    // with 0, and the third one kills.
    if (snailState == STATE::RUNNING && totalHit == 2) {
      SoundBase::PlayEffectClip(&SoundBase::enemy_killed);
      if (EnemyBaseAnimatorComponent* a = animator.Get()) a->PlayDie();
      hero.JumpEnemy();
      Enter(STATE::IDLE, "stomp");
      totalHit = 1;
      timeCountDown = 0.0f;
      // If a kick line meets the hero too, the new shell starts to slide within this same step.
      KickTest(hero);
      return true;
    }
    if (snailState == STATE::IDLE && totalHit == 1) {
      hero.JumpEnemy();
      Enter(STATE::BOOST, "stomp");
      totalHit = 0;
      return true;
    }
    // Reached when the count is not 1, as level data can set it; such a shell can be kicked but
    // not stomped into a slide.
    if (snailState == STATE::IDLE) {
      KickTest(hero);
      return true;
    }
    if (snailState == STATE::BOOST && totalHit == 0) DieByBullet();
    return true;
  }

  // The stomp branch has returned before this, so a step that counts as a stomp never hurts the
  // hero as well.
  if (hitFront || hitAfter) {
    if (snailState != STATE::IDLE && !hero.immotal) {
      const HurtOutcome outcome = HurtHero(&hero);
      engine::Trace::Event("snail_touch", {{"name", gameObject()->name},
                                           {"state", StateName(snailState)},
                                           {"outcome", static_cast<int>(outcome)}});
      // The shield costs the shell its life. The state is then DIE, so the kick test below does
      // nothing.
      if (outcome == HurtOutcome::Shielded) {
        if (EnemyBaseAnimatorComponent* a = animator.Get()) a->PlayDie();
        DieByBullet();
      }
    }
  }
  if (snailState == STATE::IDLE) KickTest(hero);
  return true;
}

void SnailNew::KickTest(BrumoPlayerController& hero) {
  // With flip 1 the shell faces left. A hero on its left meets hitBoostKick, so flip becomes -1
  // and it slides right; one on its right meets only hitBackKick and it slides left as it faces.
  if (snailState != STATE::IDLE || !(hitBoostKick || hitBackKick)) return;
  Enter(STATE::BOOST, "kick");
  totalHit = 0;
  hero.JumpEnemy();
  canAttack = false;
  // Kicked from the front: it turns so that it slides away from the hero.
  if (hitBoostKick) SnailTurnBack();
}

void SnailNew::WallsLedgesEnemies() {
  if (snailState == STATE::DIE) return;
  // A sliding shell takes this branch even without ground ahead, so ledges never turn it; a walker
  // without ground ahead goes on to the turn at the end.
  if (hitGroundAhead || snailState == STATE::BOOST) {
    if (!hitWall && !hitEnemy) return;
    if (snailState == STATE::RUNNING) {
      SnailTurnBack();
      // Both walkers turn, so they part instead of pushing against each other.
      if (Enemy* enemy = On<Enemy>(hitEnemy)) enemy->EnemyTurnBack();
      return;
    }
    if (snailState == STATE::BOOST) {
      if (hitEnemy) {
        engine::GameObject* go = hitEnemy.gameObject();
        // The order of the tests decides the effect: an Enemy dies outright, an EnemyBase is only
        // hurt, and another shell is knocked off.
        if (Enemy* enemy = On<Enemy>(hitEnemy)) {
          enemy->Die2();
        } else if (EnemyBase* eb = On<EnemyBase>(hitEnemy)) {
          eb->Hurt();
        } else if (SnailNew* other = On<SnailNew>(hitEnemy)) {
          // Only another shell enemy dies here: anything else on the enemy layers is left alone.
          if (other != this) other->DieByBullet();
        }
        engine::Trace::Event("snail_hit", {{"name", gameObject()->name}, {"what", go ? go->name : ""}});
      }
      // Hitting an enemy does not stop or turn the slide; only the map does.
      if (hitWall) SnailTurnBack();
    }
    return;
  }
  // A ledge ahead: back the way it came.
  SnailTurnBack();
}

void SnailNew::DieByBullet() {
  // Stomps, shells, bombs and missing ground can all call this; the test lets the first call alone
  // pay the score.
  if (snailState == STATE::DIE) return;
  engine::Debug::Log("die turtle");
  Enter(STATE::DIE, "die");
  engine::Rigidbody2D* body = rig2D.Get();
  if (body) body->AddForce({0.0f, 10.0f});
  SoundBase::PlayEffectClip(&SoundBase::killed_by_bullet);
  transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  // With its own box and the first child's circle off, the body no longer rests on the map and can
  // fall.
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(false);
  if (transform()->childCount() > 0) {
    if (auto* circle = transform()->GetChild(0)->gameObject()->GetComponent<engine::CircleCollider2D>()) {
      circle->SetEnabled(false);
    }
  }
  for (const auto& t : childsTransform) {
    if (engine::Transform* tr = t.Get()) tr->gameObject()->SetActive(false);
  }
  if (body) {
    // It may turn over now; only its fall is left.
    body->constraints = engine::RigidbodyConstraints2D::FreezePositionX;
    body->mass = 0.1f;
    body->gravityScale = 5.0f;
  }
  GameData::scores += static_cast<float>(score);
}

void SnailNew::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  if (Bullet* bomb = go->GetComponent<Bullet>()) {
    if (engine::Animator* a = bomb->anim.Get()) a->Play(Bullet::kExplodeState);
    bomb->Deactivate("shell");
    // The bomb is spent in either case, but an object with "Turtle" in its name survives it.
    if (gameObject()->name.find("Turtle") == std::string::npos) DieByBullet();
    return;
  }
  if (go->tag.find("Enemy") != std::string::npos) {
    // A tagged object without an Enemy component goes on to the flower test below.
    if (Enemy* enemy = go->GetComponent<Enemy>()) {
      enemy->EnemyTurnBack();
      return;
    }
  }
  if (go->name.find("flower_fly") != std::string::npos) {
    if (EFlower* flower = go->GetComponent<EFlower>()) flower->Die();
  }
}
