/*
 * Runs a penguin in one of two modes chosen by penguinBoss: a walker that patrols around its
 * starting point, or a rider that stays on the yeti and turns to the hero. Update decides when to
 * call Attack, which checks range of sight and facing, then starts one coroutine that releases the
 * snowball and another that clears checkAttack. The timer paces the throws in both modes. Die can
 * come from a lost footing, from the yeti or from the YetiDie event.
 */
#include "bosses/Penguin.h"

#include <cmath>

#include "bosses/BossYeti.h"
#include "core/EventDispatcherExtension.h"
#include "core/GameData.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "hero/BrumoPlayerController.h"
#include "hero/PlayerDie.h"
#include "hero/ScoreObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "world/GameController.h"

namespace {

constexpr const char* kThrowSound = "penguin_throw";
constexpr const char* kDieSound = "penguin_die";

BrumoPlayerController* Hero() { return BrumoPlayerController::Instance.Get(); }

bool HeroDead() {
  PlayerDie* death = PlayerDie::Instance.Get();
  // With no PlayerDie instance the hero counts as alive; LevelWon likewise answers false without a
  // GameController.
  return death && death->die;
}

bool LevelWon() {
  GameController* gc = GameController::Instance.Get();
  return gc && gc->gameState == GameController::GAME_STATE::WIN;
}

}  // namespace

void Penguin::Fields(engine::FieldVisitor& f) {
  EnemyBase::Fields(f);
  f("penguinBoss", penguinBoss);
  f("boss", boss);
  f("distance", distance);
  f("moveSpeed", moveSpeed);
  f("bulletSnow", bulletSnow);
  f("posShoot", posShoot);
  f("move", move);
  f("attack", attack);
  f("die", die);
  f("die2", die2);
  f("foot", foot);
  f("lmMap", lmMap);
}

void Penguin::Start() {
  const float x = transform()->position().x;
  // The patrol band is fixed here: a start at x 10 with distance 3 gives 7 to 13.
  posMin = x - distance;
  posMax = x + distance;
  // Kept because CheckFlip rewrites the scale on each step and needs the original size to multiply
  // by the direction.
  startLocal = transform()->localScale.x;
  sAnim = GetComponent<engine::SkeletonAnimation>();
  if (engine::SkeletonAnimation* skel = sAnim.Get()) PlaySkeletonSounds(*skel);
  EventDispatcherExtension::RegisterListener(this, EventID::YetiDie, EventCallback::Bind(this, &Penguin::OnBossDie));
  listening_ = true;
  if (ScoreObject* s = GetComponent<ScoreObject>()) score = s->score;
}

void Penguin::OnDestroy() {
  if (!listening_) return;
  EventDispatcherExtension::RemoveListener(this, EventID::YetiDie, EventCallback::Bind(this, &Penguin::OnBossDie));
}

void Penguin::OnBossDie(const std::any& /*param*/) { Die(); }

void Penguin::Update() {
  BrumoPlayerController* hero = Hero();
  if (!hero) return;
  const engine::Vector3 me = transform()->position();
  const engine::Vector3 him = hero->playerPosition();
  const float dx = std::fabs(me.x - him.x);
  if (penguinBoss) {
    // A dead rider stays on the yeti showing its death; it neither turns nor throws.
    if (dieEnemy) return;
    FrogFlip(me.x > him.x ? 1.0f : -1.0f);
    timer += engine::Time::deltaTime();
    // The timer also runs while the hero is out of range, so a rider that has waited long enough
    // throws as soon as he comes between the two limits.
    if (timer >= kRiderReload && dx < kRiderFar && dx > kRiderNear) Attack();
    return;
  }
  // During a throw the walker stands still and its timer stops too, so its throws are at least
  // kReload plus the 0.8 s of checkAttack apart.
  if (dx >= kWakeRange || dieEnemy || checkAttack || HeroDead() || LevelWon()) return;
  // Probes 0.2 above and below the feet, before the step is taken. Finding no map there kills the
  // walker at the end of this update.
  const bool ground =
      static_cast<bool>(engine::Physics2D::Linecast({me.x, me.y + 0.2f}, {me.x, me.y - 0.2f}, lmMap.value));
  Move();
  timer += engine::Time::deltaTime();
  if (timer >= kReload) Attack();
  if (!ground && !dieEnemy) Die();
}

void Penguin::Move() {
  SetAnim(move);
  CheckFlip();
  // A flip of 1 walks left and -1 walks right.
  transform()->TranslateSelf(engine::Vector3{-flip * engine::Time::deltaTime() * moveSpeed, 0.0f, 0.0f});
}

void Penguin::CheckFlip() {
  const float x = transform()->position().x;
  // The tolerance spares the walker from having to land exactly on an end. In a band from 7 to 13
  // it turns right at 7.5 or less and left from 12.5; in between it keeps its direction.
  if (std::fabs(x - posMin) <= 0.5f) {
    flip = -1.0f;
  } else if (std::fabs(x - posMax) <= 0.5f) {
    flip = 1.0f;
  }
  const engine::Vector3 s = transform()->localScale;
  transform()->localScale = {startLocal * flip, s.y, 0.0f};
}

void Penguin::FrogFlip(float facing) {
  // Keeps the facing as seen on screen, which Attack uses; the scale written below may have the
  // opposite sign. With the hero on the left and the yeti's scale at -1, facing is 1 but the
  // penguin's own scale becomes -1, and the two mirrors cancel out.
  localScale = facing;
  float sx = facing;
  // The rider sits under a child of the yeti; a turned yeti mirrors it once more.
  engine::Transform* seat = transform()->parent();
  engine::Transform* yeti = seat ? seat->parent() : nullptr;
  if (yeti && yeti->localScale.x == -1.0f) sx = -facing;
  engine::Vector3 s = transform()->localScale;
  s.x = sx;
  transform()->localScale = s;
}

void Penguin::Attack() {
  BrumoPlayerController* hero = Hero();
  if (!hero) return;
  const engine::Vector3 me = transform()->position();
  const engine::Vector3 him = hero->playerPosition();
  // A walker's snowball is pushed only sideways, so it throws only when the hero is within 1 unit
  // of its height.
  if (!penguinBoss && std::fabs(him.y - me.y) > 1.0f) return;
  if (penguinBoss) flip = localScale;
  const float facing = flip;
  // Facing 1 looks left, so the hero must have the smaller x. At exactly the same x neither side
  // matches and there is no throw.
  const bool inFront = (facing < 0.0f && him.x > me.x) || (facing > 0.0f && him.x < me.x);
  // Leaving before the timer is reset lets Update try again on the next frame instead of waiting
  // out another reload.
  if (!inFront) return;
  SetAnim(attack);
  StartCoroutine(ThrowLater());
  timer = 0.0f;
  checkAttack = true;
  StartCoroutine(AttackDone());
}

engine::Coroutine Penguin::ThrowLater() {
  co_await engine::WaitForSeconds(0.3f);
  SpawnBulletSnow();
}

engine::Coroutine Penguin::AttackDone() {
  co_await engine::WaitForSeconds(0.8f);
  checkAttack = false;
}

void Penguin::SpawnBulletSnow() {
  // The throw was scheduled 0.3 s earlier; a penguin that died in the meantime releases nothing.
  if (dieEnemy) return;
  engine::Transform* from = posShoot.Get();
  BrumoPlayerController* hero = Hero();
  const engine::Vector3 at = from ? from->position() : transform()->position();
  engine::GameObject* ball = engine::Instantiate(bulletSnow, at, engine::Quaternion::identity());
  if (!ball) return;
  // Set before the body is looked at, so a ball that gets no push still goes away.
  engine::Component::Destroy(ball, kSnowballLife);
  engine::Rigidbody2D* body = ball->GetComponent<engine::Rigidbody2D>();
  engine::Vector2 force{};
  if (hero && body) {
    const engine::Vector3 him = hero->playerPosition();
    if (penguinBoss) {
      // The aimed throw needs both axes, so constraints that came with the template are lifted.
      body->constraints = engine::RigidbodyConstraints2D::None;
      const engine::Vector3 me = transform()->position();
      engine::Vector2 d{him.x - me.x, him.y - me.y};
      const float len = std::sqrt(d.x * d.x + d.y * d.y);
      // A hero at the very same point leaves the direction at zero and avoids a division by zero.
      if (len > 0.0f) d = {d.x / len, d.y / len};
      const BossYeti* yeti = boss.Get();
      // With the hero 3 to the left and 4 below, the direction is (-0.6, -0.8); a speedBullet of
      // 10 makes the force (-120, -160).
      force = d * (20.0f * (yeti ? yeti->speedBullet : 10.0f));
    } else {
      const float dx = him.x - at.x;
      force = {dx > 0.0f ? kThrowForce : (dx < 0.0f ? -kThrowForce : 0.0f), 0.0f};
    }
    body->AddForce(force);
  }
  PlayEnemySound(kThrowSound);
  engine::Trace::Event("penguin_throw", {{"penguin", gameObject()->name},
                                         {"rider", penguinBoss},
                                         {"x", at.x},
                                         {"y", at.y},
                                         {"fx", force.x},
                                         {"fy", force.y}});
}

void Penguin::SetAnim(const std::string& clip) {
  engine::SkeletonAnimation* skel = sAnim.Get();
  if (!skel || clip.empty() || skel->AnimationName() == clip) return;
  // Only the walking clip loops. Because a clip already playing is left alone, Move can ask for it
  // every frame without restarting it.
  skel->state().SetAnimation(0, clip, clip == move);
}

void Penguin::Hurt() { EnemyBase::Hurt(); }

void Penguin::Die() {
  // The rider is told of the yeti's death twice, by a direct call and by the event; this test
  // keeps a penguin already marked dead from scoring again.
  if (dieEnemy) return;
  SetAnim(dieBullet ? die2 : die);
  EnemyBase::Die();
  gameObject()->layer = 0;
  StartCoroutine(FootOff());
  GameData::scores += static_cast<float>(score);
  if (engine::BoxCollider2D* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  PlayEnemySound(kDieSound);
  engine::Trace::Event("penguin_died", {{"penguin", gameObject()->name},
                                        {"rider", penguinBoss},
                                        {"by", dieBullet ? "bomb" : "other"},
                                        {"score", score}});
}

engine::Coroutine Penguin::FootOff() {
  // The foot collider outlasts the body's box, which Die turns off at once, by half a second.
  co_await engine::WaitForSeconds(0.5f);
  if (engine::BoxCollider2D* f = foot.Get()) f->SetEnabled(false);
}
