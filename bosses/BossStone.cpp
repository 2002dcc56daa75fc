/*
 * Runs the stone boss's cycle as a chain of delayed calls: Attack throws the boulder and on every
 * second throw schedules JumpUp, which schedules FallTrap, which schedules SpawnTraps. The steps
 * share the spike list and one hanging height, y, which Start has to read before a spike has
 * moved. Damage also arrives through the HurtBoss event. Die switches off the boulder's collider
 * and fades the spikes out.
 */
#include "bosses/BossStone.h"

#include "bosses/Stone.h"
#include "camera/CameraFollow.h"
#include "core/EventDispatcherExtension.h"
#include "core/Helper.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

void BossStone::Fields(engine::FieldVisitor& f) {
  BossBase::Fields(f);
  f("stone", stone);
  f("traps", traps);
  f("maxDis", maxDis);
  f("minDis", minDis);
  f("posMin", posMin);
  f("posMax", posMax);
  f("countAttack", countAttack);
  f("checkJump", checkJump);
}

void BossStone::Start() {
  EventDispatcherExtension::RegisterListener(this, EventID::MeetPlayer,
                                             EventCallback::Bind(this, &BossStone::OnMeetPlayer));
  // The first spike's height serves for the whole row, both for the drop and for hanging it again.
  // With no first spike, y keeps its default of 0.
  if (!traps.empty() && traps[0]) y = traps[0]->transform()->position().y;
  SetAnimation(idle, true);
  EventDispatcherExtension::RegisterListener(this, EventID::HurtBoss, EventCallback::Bind(this, &BossStone::OnHurtBoss));
  listening_ = true;
  BossBase::Start();
}

void BossStone::OnDestroy() {
  // Start sets the flag once both listeners are registered, so an object destroyed before its
  // Start has nothing to remove.
  if (!listening_) return;
  EventDispatcherExtension::RemoveListener(this, EventID::MeetPlayer,
                                           EventCallback::Bind(this, &BossStone::OnMeetPlayer));
  EventDispatcherExtension::RemoveListener(this, EventID::HurtBoss, EventCallback::Bind(this, &BossStone::OnHurtBoss));
}

void BossStone::OnMeetPlayer(const std::any& /*param*/) {
  // Every boss's meeting posts the event; only this one's starts this cycle.
  if (!checkMeetPlayer) return;
  Attack();
}

void BossStone::OnHurtBoss(const std::any& /*param*/) { Hurt(); }

void BossStone::SetAnimation(const std::string& anim, bool loop) {
  engine::SkeletonAnimation* skel = sAnim.Get();
  if (!skel || anim.empty()) return;
  skel->state().SetAnimation(0, anim, loop);
}

void BossStone::Attack() {
  // A call that comes after the last hit is ignored, so a dead boss starts no new throw.
  if (totalHit <= 0) return;
  SetAnimation(attack, false);
  ++countAttack;
  engine::Trace::Event("stone_boss_throw", {{"boss", gameObject()->name}, {"count", countAttack}});
  StartCoroutine(Helper::StartAction(
      [this] {
        // The handle is looked up when the delay ends, not when it is set, so a boulder that has
        // gone by then is skipped.
        if (Stone* s = stone.Get()) s->MoveStone();
      },
      kRollDelay));
  // From a count of 0, the first throw only rolls the boulder. The second makes the count 2,
  // schedules the stamp and resets the count. Counted from that clip, the stamp comes at 2 s, the
  // spikes drop at 3 s and are laid again at 4.5 s.
  if (countAttack >= 2) {
    StartCoroutine(Helper::StartAction([this] { JumpUp(); }, kStampDelay));
    countAttack = 0;
  }
}

void BossStone::JumpUp() {
  SetAnimation(jumpUp, false);
  engine::Trace::Event("stone_boss_stamp", {{"boss", gameObject()->name}});
  StartCoroutine(Helper::StartAction([this] { FallTrap(); }, kFallDelay));
}

void BossStone::FallTrap() {
  int fallen = 0;
  for (const auto& trap : traps) {
    engine::Rigidbody2D* body = trap.Get();
    if (!body) continue;
    // The target is absolute, so the spikes end level wherever each one was: with y at 6 they all
    // go to -4.
    engine::Tweens::MoveY(body->transform(), y - kFallDepth, kFallSeconds);
    ++fallen;
  }
  if (CameraFollow* cam = CameraFollow::Instance.Get()) StartCoroutine(cam->Shake(0.2f, 0.2f));
  PlayEnemySound("stoneboss_spikes");
  engine::Trace::Event("stone_boss_spikes", {{"boss", gameObject()->name}, {"spikes", fallen}, {"to", y - kFallDepth}});
  StartCoroutine(Helper::StartAction([this] { SpawnTraps(); }, kRelayDelay));
}

void BossStone::SpawnTraps() {
  // Gaps add up from posMin, or from the boss itself if that is unset. With posMin at 10 and
  // maxDis 1, draws of 0.4 and 0 put the first two spikes at 11.1 and 11.8.
  float prevX = posMin ? posMin->position().x : transform()->position().x;
  nlohmann::json xs = nlohmann::json::array();
  for (const auto& trap : traps) {
    engine::Rigidbody2D* body = trap.Get();
    if (!body) continue;
    // The drop tween has to end before the spike is placed, or it could go on moving it. Without
    // gravity and as a kinematic body, the spike then hangs where it is put.
    engine::Tweens::Kill(body->gameObject());
    body->gravityScale = 0.0f;
    body->SetKinematic(true);
    const float r = engine::Random::Range(0.0f, maxDis);
    prevX = prevX + kSpikeGap + r;
    body->transform()->SetPosition({prevX, y, 0.0f});
    xs.push_back(prevX);
  }
  engine::Trace::Event("stone_boss_relay", {{"boss", gameObject()->name}, {"x", xs}});
}

void BossStone::Die() {
  // Must come before the base step, so that a second call does not repeat the fade and the delayed
  // removal.
  if (Dead()) return;
  BossBase::Die();
  engine::Physics2D::IgnoreLayerCollision(8, 12, true);
  if (Stone* s = stone.Get()) {
    if (engine::CircleCollider2D* c = s->circle.Get()) c->SetEnabled(false);
  }
  state = StateBoss::die;
  for (const auto& trap : traps) {
    engine::Rigidbody2D* body = trap.Get();
    if (!body) continue;
    engine::GameObject* go = body->gameObject();
    if (auto* box = go->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    engine::Tweens::Kill(go);
    if (auto* spr = go->GetComponent<engine::SpriteRenderer>()) {
      engine::Tweens::Color(spr, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, 1.0f);
    }
  }
  StartCoroutine(RemoveSkeletonLater());
}

engine::Coroutine BossStone::RemoveSkeletonLater() {
  // The wait outlasts the spikes' 1 s fade. Only the skeleton component is destroyed; the boss
  // object stays.
  co_await engine::WaitForSeconds(2.0f);
  if (engine::SkeletonAnimation* skel = sAnim.Get()) engine::Component::Destroy(skel);
}

engine::Coroutine BossStone::AttackPlayer() {
  co_await engine::WaitForSeconds(1.0f);
  // Tested after the wait, so a checkJump set during that second still cancels the throw.
  if (!checkJump) Attack();
}

// Starts the clip alone; unlike JumpUp it schedules no spike drop.
void BossStone::JumpBoss() { PlayAnimation(jumpUp, false); }
