/*
 * FixedUpdate drives the rhino: it waits for the meeting, skips the rest while the target is far
 * off, feels for a wall ahead and then runs the behaviour picked from kind and level. The sign of
 * localScale.x is the record of its facing; Turn flips it, and both the wall test and the speed
 * follow from it. Bombs, stomps and the shield only bring totalHit down, through the head and hand
 * zones that call in here. The death itself comes from a later FixedUpdate, which calls Die once
 * the count is spent.
 */
#include "bosses/BossRHINO.h"

#include <cmath>

#include "bosses/BossLevelEnd.h"
#include "core/GameData.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "hero/BrumoAction.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/UIGameController.h"
#include "world/GameController.h"
#include "world/MapLevel.h"

namespace {

constexpr const char* kHurtSound = "rhino_hurt";

BrumoPlayerController* Hero() { return BrumoPlayerController::Instance.Get(); }

const char* KindName(BossRHINO::BOSS_TYPE kind) {
  return kind == BossRHINO::BOSS_TYPE::RHINO ? "RHINO" : "RHINO_ANGRI";
}

}  // namespace

void BossRHINO::Fields(engine::FieldVisitor& f) {
  f("bossType", bossType);
  f("bossState", bossState);
  f("lmMap", lmMap);
  f("dis4Attack", dis4Attack);
  f("totalHit", totalHit);
  f("moveSpeed", moveSpeed);
  f("attack", attack);
  f("run", run);
  f("die", die);
  f("jumpUp", jumpUp);
  f("score", score);
  f("warning", warning);
}

// The angry kind ignores the level; the plain one runs only on the two levels named here, and on
// kAngryLevel it behaves as the angry one.
BossRHINO::Behaviour BossRHINO::BehaviourFor(BOSS_TYPE kind, int level) {
  if (kind == BOSS_TYPE::RHINO_ANGRI) return Behaviour::ANGRY;
  if (level == kNormalLevel) return Behaviour::NORMAL;
  if (level == kAngryLevel) return Behaviour::ANGRY;
  // The plain kind neither moves nor dies elsewhere: its death check is part of the behaviour.
  return Behaviour::NONE;
}

void BossRHINO::Start() {
  rig = GetComponent<engine::Rigidbody2D>();
  // Kept because Angry sets the gravity to zero and has to restore it later.
  if (engine::Rigidbody2D* body = rig.Get()) curGravity = body->gravityScale;
  sAnim = GetComponent<engine::SkeletonAnimation>();
  if (engine::SkeletonAnimation* skel = sAnim.Get()) PlaySkeletonSounds(*skel);
  if (GameController* gc = GameController::Instance.Get()) {
    trTarget = gc->gPlayer;
    gc->isBossDie = false;
  }
  if (!trTarget) {
    if (BrumoPlayerController* hero = Hero()) trTarget = hero->transform();
  }
  bossState = BOSS_STATE::IDLE;
  if (bossType == BOSS_TYPE::RHINO) PlayAnimation(run, false);
  // Stands for the full health bar: HurtRhino divides by it, so it must be taken before the first
  // hit.
  startHealth = static_cast<float>(totalHit);
  if (MapLevel* map = MapLevel::instance.Get()) map->totalScore += score;
}

void BossRHINO::FixedUpdate() {
  BrumoPlayerController* hero = Hero();
  // A dead hero alone does not stop the rhino; a dead hero and a spent timer do.
  if (hero && !hero->isAlive() && LevelTimedOut()) return;
  if (!meetPlayer) {
    BrumoAction* action = BrumoAction::instance.Get();
    if (!action || !action->check) return;
    Meet();
  }
  engine::Transform* target = trTarget.Get();
  if (!target) return;
  const engine::Vector3 p = transform()->position();
  // Only the sideways distance counts. Past kActRange the death check below waits too.
  if (std::fabs(p.x - target->position().x) > kActRange) return;

  const float dir = transform()->localScale.x;
  const float length = bossType == BOSS_TYPE::RHINO ? 0.9f : 1.0f;
  // The line runs 0.3 above the pivot toward the facing side. A plain rhino at x 10 with scale 1
  // tests as far as 9.1, and with scale -1 as far as 10.9; a larger scale lengthens the line.
  const engine::RaycastHit2D hit =
      engine::Physics2D::Linecast({p.x, p.y + 0.3f}, {p.x - dir * length, p.y + 0.3f}, lmMap.value);
  hitWall = static_cast<bool>(hit);

  switch (BehaviourFor(bossType, GameData::level)) {
    case Behaviour::NORMAL:
      if (totalHit <= 0) {
        Die();
        return;
      }
      // Blocks do not turn the plain rhino.
      if (hitWall && hit.collider->gameObject()->tag.find("Block") == std::string::npos) Turn();
      SetVelocity();
      break;
    case Behaviour::ANGRY:
      if (totalHit < 1) {
        Die();
        return;
      }
      // Whatever wall the mask finds turns the angry rhino, blocks included. The turn takes up
      // this whole step, so a new speed is set on a later one at the earliest.
      if (hitWall) {
        Turn();
        return;
      }
      Angry();
      break;
    case Behaviour::NONE:
      break;
  }
}

void BossRHINO::Meet() {
  meetPlayer = true;
  if (engine::ParticleSystem* w = warning.Get()) {
    // Left behind where the rhino woke.
    w->transform()->SetParent(nullptr, true);
    w->gameObject()->SetActive(true);
    w->Play();
  }
  bool barShown = false;
  if (UIGameController* ui = UIGameController::instance.Get()) {
    if (engine::GameObject* bar = ui->imgHealthParent.Get()) {
      bar->SetActive(true);
      // Read back because an inactive parent would keep the bar hidden; the trace then reports
      // whether it is really active.
      barShown = bar->activeInHierarchy();
    }
  }
  if (GameController* gc = GameController::Instance.Get()) gc->isMeetBoss = true;
  PlayEnemySound("rhino_roar");
  engine::Trace::Event("boss_met", {{"boss", gameObject()->name},
                                    {"kind", KindName(bossType)},
                                    {"hits", totalHit},
                                    {"bar", barShown}});
}

// On kAngryLevel the rhino runs from the start and may jump; on other levels it holds until the
// target is at the set distance, then turns and charges.
void BossRHINO::Angry() {
  const bool facingRight = transform()->localScale.x < 0.0f;
  if (GameData::level == kAngryLevel) {
    SetVelocity();
    if (!facingRight) {
      SetGravity(curGravity);
      PlayAnimation(run, false);
      SetState(BOSS_STATE::RUN);
      return;
    }
    SetGravity(0.0f);
    engine::Transform* target = trTarget.Get();
    const bool leftOfHero = target && transform()->position().x < target->position().x;
    // One jump for each turn: check blocks a second until Turn clears it. The state alone would
    // not, as the jump routine ends by setting RUN.
    if (bossState != BOSS_STATE::JUMP_UP && leftOfHero && !check) {
      SetState(BOSS_STATE::JUMP_UP);
      StartCoroutine(JumpUpRoutine());
      check = true;
    }
    return;
  }
  if (!isBeginAtt) {
    engine::Transform* target = trTarget.Get();
    if (!target) return;
    const engine::Vector3 a = transform()->position();
    const engine::Vector3 b = target->position();
    const float d = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    // Both cut toward zero: the charge waits for the one whole-unit distance it was set for.
    if (static_cast<int>(d) != static_cast<int>(dis4Attack)) return;
    Turn();
    isBeginAtt = true;
  }
  // The facing after the turn that began the charge.
  if (transform()->localScale.x < 0.0f) {
    SetVelocity();
    PlayAnimation(attack, false);
    SetState(BOSS_STATE::ATTACK);
  } else {
    SetGravity(curGravity);
    SetVelocity();
    PlayAnimation(run, false);
    SetState(BOSS_STATE::RUN);
  }
}

// Mirroring the scale turns the picture, the wall test and the speed together. Clearing check
// allows the next jump.
void BossRHINO::Turn() {
  engine::Vector3 s = transform()->localScale;
  s.x = -s.x;
  transform()->localScale = s;
  check = false;
  engine::Trace::Event("rhino_turn", {{"x", transform()->position().x}, {"facing", s.x > 0.0f ? "left" : "right"}});
}

void BossRHINO::SetVelocity() {
  engine::Rigidbody2D* body = rig.Get();
  if (!body) return;
  // A positive scale faces left, hence the minus: scale 1 at speed 3 gives -3. The vertical speed
  // is kept so that falling goes on undisturbed.
  body->velocity = {-(transform()->localScale.x * moveSpeed), body->velocity.y};
  if (!charged_) {
    charged_ = true;
    engine::Trace::Event("rhino_charge", {{"kind", KindName(bossType)},
                                          {"level", GameData::level},
                                          {"x", transform()->position().x},
                                          {"vx", body->velocity.x}});
  }
}

void BossRHINO::SetGravity(float scale) {
  if (engine::Rigidbody2D* body = rig.Get()) body->gravityScale = scale;
}

void BossRHINO::SetState(BOSS_STATE s) { bossState = s; }

// isStun set means the clip plays once; otherwise it loops. The name test matters because
// FixedUpdate asks for the same clip step after step and would keep restarting it.
void BossRHINO::PlayAnimation(const std::string& anim, bool isStun) {
  engine::SkeletonAnimation* skel = sAnim.Get();
  if (!skel || anim.empty()) return;
  if (skel->AnimationName() != anim) skel->state().SetAnimation(0, anim, !isStun);
}

engine::Coroutine BossRHINO::JumpUpRoutine() {
  PlayAnimation(jumpUp, false);
  float wait = 0.3f;
  if (engine::SkeletonAnimation* skel = sAnim.Get()) {
    // The wait is the clip's length plus 0.3: a clip of 0.7 seconds gives 1 second.
    if (engine::TrackEntryRef entry = skel->state().GetCurrent(0)) wait += entry->Duration();
  }
  engine::Trace::Event("rhino_jump", {{"x", transform()->position().x}, {"wait", wait}});
  co_await engine::WaitForSeconds(wait);
  SetState(BOSS_STATE::RUN);
  // The number 1, not the gravity it started with.
  SetGravity(1.0f);
  PlayAnimation(run, false);
  SetVelocity();
}

// Takes one hit and redraws the bar: 3 left of 4 fills 0.75. A starting count of zero gives an
// empty bar instead of a division by zero.
void BossRHINO::HurtRhino() {
  totalHit -= 1;
  const float fill = startHealth > 0.0f ? static_cast<float>(totalHit) / startHealth : 0.0f;
  if (UIGameController* ui = UIGameController::instance.Get()) {
    if (engine::Image* img = ui->imgHealth.Get()) img->SetFillAmount(fill);
  }
  PlayEnemySound(kHurtSound);
  engine::Trace::Event("boss_hurt", {{"boss", gameObject()->name}, {"hits", totalHit}, {"fill", fill}});
}

// Kills by emptying the count; FixedUpdate then finds it spent and calls Die.
void BossRHINO::KilledByShield() {
  SetState(BOSS_STATE::DIE);
  totalHit = 0;
  engine::Trace::Event("rhino_shield_kill", {{"x", transform()->position().x}});
}

bool BossRHINO::HitByBomb(engine::GameObject* bomb, const char* zone) {
  if (!bomb || bomb->tag != "Bullet") return false;
  if (engine::Animator* a = bomb->GetComponent<engine::Animator>()) a->Play("Explosive_Bullet");
  HurtRhino();
  isBlink = true;
  // One hit per bomb, however many zones or colliders it touches.
  bomb->tag = "Untagged";
  engine::Trace::Event("rhino_bomb", {{"zone", zone}, {"hits", totalHit}});
  return true;
}

// Shared entry for both zones, which get a hero back only when their own rule still has to be
// applied. Bombs are taken first because they need no hero, and their blink runs on the zone that
// was hit.
BrumoPlayerController* BossRHINO::ZoneEntered(engine::Component& zone, const char* zoneName,
                                              engine::GameObject* entering) {
  if (!entering) return nullptr;
  if (HitByBomb(entering, zoneName)) {
    zone.StartCoroutine(BlinkRoutine(kBlinkStep, zoneName));
    return nullptr;
  }
  if (entering->tag != "BrumoPlayer" || !Lives()) return nullptr;
  BrumoPlayerController* hero = entering->GetComponentInParent<BrumoPlayerController>();
  if (!hero) hero = BrumoPlayerController::Instance.Get();
  if (hero && GameData::playerHasSheild) {
    KilledByShield();
    return nullptr;
  }
  return hero;
}

// Reaches direct children only: the rhino's own layer and deeper objects stay as they are.
void BossRHINO::ChangeLayerID(int layerID) {
  engine::Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    if (engine::Transform* child = t->GetChild(i)) child->gameObject()->layer = layerID;
  }
}

void BossRHINO::SetAlpha(float a) {
  if (engine::SkeletonAnimation* skel = sAnim.Get()) {
    engine::Color c = skel->skeleton().color;
    c.a = a;
    skel->skeleton().SetColor(c);
  }
}

// Lasts seven steps. The zone name is taken by value because the coroutine still needs it after
// its caller has returned.
engine::Coroutine BossRHINO::BlinkRoutine(float step, std::string zone) {
  ChangeLayerID(kDeadLayer);
  SetAlpha(0.5f);
  engine::Trace::Event("rhino_blink", {{"zone", zone}, {"layer", kDeadLayer}});
  for (const float a : {1.0f, 0.5f, 1.0f, 0.5f, 1.0f, 0.5f}) {
    co_await engine::WaitForSeconds(step);
    SetAlpha(a);
  }
  co_await engine::WaitForSeconds(step);
  SetAlpha(1.0f);
  isBlink = false;
  ChangeLayerID(kAliveLayer);
  engine::Trace::Event("rhino_blink_end", {{"zone", zone}, {"layer", kAliveLayer}});
}

void BossRHINO::Die() {
  // FixedUpdate can call this step after step once the hits are spent, so checkDie keeps the score
  // and the win to one time.
  if (checkDie) return;
  checkDie = true;
  SetState(BOSS_STATE::DIE);
  if (GameController* gc = GameController::Instance.Get()) gc->isBossDie = true;
  PlayAnimation(die, true);
  engine::Transform* t = transform();
  if (t->childCount() > 2) {
    if (engine::Transform* corpse = t->GetChild(2)) corpse->gameObject()->layer = kCorpseLayer;
  }
  GameData::scores += static_cast<float>(score);
  if (engine::SkeletonAnimation* skel = sAnim.Get()) {
    const float a = skel->skeleton().color.a;
    SetAlpha(engine::Mathf::Lerp(a, 0.2f, 4.0f * engine::Time::deltaTime()));
  }
  engine::Trace::Event("boss_died", {{"boss", gameObject()->name}, {"hits", totalHit}, {"score", score}});
  BeginBossWin();
  StartCoroutine(WinAfterBossDeath(gameObject(), kWinDelay));
  // With immotal set, a landing on the head zone no longer counts as a stomp.
  if (BrumoPlayerController* hero = Hero()) hero->immotal = true;
}

