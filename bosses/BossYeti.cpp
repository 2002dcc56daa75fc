/*
 * Drives the yeti through one endless coroutine, Jump, which Move starts on its first call. Move
 * also renews isLimit, the wall check that Jump reads at each take-off, so it has to keep being
 * called while the boss leaps. The clips run in side coroutines next to the loop. The die state
 * ends the loop and blocks further clips, and Die takes the penguin down as well.
 */
#include "bosses/BossYeti.h"

#include "bosses/Penguin.h"
#include "core/EventDispatcherExtension.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"

namespace {

constexpr const char* kLeapSound = "yeti_leap";
constexpr const char* kDieSound = "yeti_die";

}  // namespace

void BossYeti::Fields(engine::FieldVisitor& f) {
  BossBase::Fields(f);
  f("penguin", penguin);
  f("jump1", jump1);
  f("jump2", jump2);
  f("jump3", jump3);
  f("jump4", jump4);
  f("speedBullet", speedBullet);
  f("heighJump", heighJump);
  f("lmCam", lmCam);
}

void BossYeti::Start() {
  rb = GetComponent<engine::Rigidbody2D>();
  // A copy of the hero's position at start; it does not follow the hero.
  if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) brumo = hero->playerPosition();
  forward = {-1.0f, 0.0f};
  startPosY = transform()->position().y;
  BossBase::Start();
}

void BossYeti::Move() {
  const engine::Vector3 p = transform()->position();
  const float ahead = transform()->localScale.x;
  // The yeti faces against the sign of its x scale. At x 5 with scale 1 the line runs from 5 to 4;
  // with scale -1 it runs from 5 to 6.
  isLimit = static_cast<bool>(engine::Physics2D::Linecast({p.x, p.y + 0.2f}, {p.x - ahead, p.y + 0.2f}, lmMap.value));
  // Without this guard each call of Move would start another leap loop beside the first.
  if (!meet) {
    meet = true;
    StartCoroutine(Jump());
  }
}

void BossYeti::SetAnim(const std::string& clip, bool loop) {
  engine::SkeletonAnimation* skel = sAnim.Get();
  // Refusing clips in the die state matters because the side coroutines may still be waiting when
  // the boss dies.
  if (!skel || state == StateBoss::die || skel->AnimationName() == clip) return;
  skel->state().SetAnimation(0, clip, loop);
}

void BossYeti::BossFlip(float scaleX) {
  engine::Vector3 s = transform()->localScale;
  s.x = scaleX;
  transform()->localScale = s;
}

engine::Coroutine BossYeti::Jump() {
  while (state != StateBoss::die) {
    countJump += 1;
    // Counts 1 to 4 wait 1.5 s; the fifth waits 3 s and starts the count again.
    if (countJump == kLeapsPerRound) {
      countJump = 0;
      waitTimer = kLongPause;
    } else {
      waitTimer = kPause;
    }
    co_await engine::WaitForSeconds(waitTimer);
    // Not awaited: the crouch clips play while the loop waits, so the push at 0.5 s falls between
    // the second clip at 0.3 s and the landing clips.
    StartCoroutine(SetJumpBossStart());
    co_await engine::WaitForSeconds(0.5f);
    engine::Debug::LogError(std::string("is Limit ") + (isLimit ? "True" : "False"));
    // Nothing suspends between here and BossFlip, so both use the same isLimit and the direction
    // and the facing turn together.
    if (isLimit) forward = -forward;
    // The state is tested again because the boss may have died during the two waits since the
    // loop's own test.
    const bool alive = state != StateBoss::die;
    if (alive) {
      if (engine::Rigidbody2D* body = rb.Get()) {
        // With moveSpeed 4 and heighJump 3, a leap to the left gets an impulse of (-5, 3).
        body->AddForce({moveSpeed * 1.25f * forward.x, heighJump}, engine::ForceMode2D::Impulse);
      }
      PlayEnemySound(kLeapSound);
      engine::Trace::Event("yeti_leap", {{"x", transform()->position().x},
                                         {"dir", forward.x < 0.0f ? "left" : "right"},
                                         {"turn", isLimit},
                                         {"pause", waitTimer}});
    }
    const float sx = transform()->localScale.x;
    BossFlip(isLimit ? -sx : sx);
    StartCoroutine(SetJumpBossEnd());
    co_await engine::WaitForSeconds(0.5f);
  }
}

engine::Coroutine BossYeti::SetJumpBossStart() {
  SetAnim(jump1, false);
  co_await engine::WaitForSeconds(0.3f);
  SetAnim(jump2, false);
  co_await engine::WaitForSeconds(0.4f);
}

engine::Coroutine BossYeti::SetJumpBossEnd() {
  SetAnim(jump3, false);
  co_await engine::WaitForSeconds(0.7f);
  SetAnim(jump4, false);
  // Nothing plays the landing longer than a frame: the idle clip takes over at once.
  SetAnim(idle, true);
}

void BossYeti::Die() {
  // The base step runs once; the rider and the event follow it only the first time.
  if (Dead()) return;
  BossBase::Die();
  PlayEnemySound(kDieSound);
  if (Penguin* rider = penguin.Get()) rider->Die();
  // Each started Penguin listens for this event, not just the rider, which has already had its own
  // Die call.
  EventDispatcherExtension::PostEvent(this, EventID::YetiDie);
  ActiveFalseBoss();
}

void BossYeti::ActiveFalseBoss() {
  engine::Transform* t = transform();
  // Reaches direct children only; the yeti's own object and deeper ones keep their layers.
  for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->layer = 0;
}
