/*
 * Update drives this boss: it counts time while the hero is in reach, starts an attack when the
 * delay is up, and turns a spent hit counter into death. Attacks and the hurt blink run as
 * coroutines beside it, so the shot and laser routines check isDie after a wait before going on to
 * another clip. Collisions only lower the counters and never kill directly. Die sets isDie and the
 * controller's isBossDie, then hands over to WinRoutine, which books the win at once and shows the
 * dialog after a pause.
 */
#include "bosses/BossGiantSnail.h"

#include <cmath>

#include "bosses/BossLevelEnd.h"
#include "core/GameData.h"
#include "core/SoundBase.h"
#include "enemies/EDestroy.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "enemies/SnailNew.h"
#include "hero/BrumoAction.h"
#include "hero/BrumoPlayerController.h"
#include "hero/Bullet.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "world/GameController.h"
#include "world/LaserBeam.h"

namespace {

constexpr float kRadToDeg = 57.29578f;

SoundBase* Sound() { return SoundBase::Instance.Get(); }

// A missing hero counts as dead, which keeps Update from doing anything.
bool HeroAlive() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  return hero && hero->isAlive();
}

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

// The attack timer, the pool and the shot count are left out: they are working state that starts
// from the header's defaults.
void BossGiantSnail::Fields(engine::FieldVisitor& f) {
  f("gBullet_", gBullet_);
  f("gLaserBeam", gLaserBeam);
  f("gVFXBegining", gVFXBegining);
  f("gVFXStart", gVFXStart);
  f("gVoOc", gVoOc);
  f("timeAttackByLaze", timeAttackByLaze);
  f("timeDelayAttack", timeDelayAttack);
  f("totalHitByBullet", totalHitByBullet);
  f("totalHitBySnail", totalHitBySnail);
  f("isTest", isTest);
  f("idle", idle);
  f("shootLaze", shootLaze);
  f("beginAttackLZ", beginAttackLZ);
  f("endAttackLZ", endAttackLZ);
  f("shootBullet", shootBullet);
  f("anmDie", anmDie);
  f("sAnim", sAnim);
}

// Child 0 marks where the laser leaves and child 1 where shots leave. A boss with too few children
// fires from its own position.
engine::Transform* BossGiantSnail::Muzzle(int index) const {
  const engine::Transform* t = transform();
  return t->childCount() > index ? t->GetChild(index) : const_cast<engine::Transform*>(t);
}

// The beam and the shots are made once, inactive, and reused for the whole fight. If a shot can't
// be made the pool stays shorter, which Shoot allows for by wrapping at the real size.
void BossGiantSnail::Awake() {
  if (engine::Transform* laser = Muzzle(0); !gLaserBeam.empty()) {
    if (engine::GameObject* beam =
            engine::Instantiate(gLaserBeam, laser->position(), engine::Quaternion::identity())) {
      beam->SetActive(false);
      gLazeBeamInstantiate = beam;
    }
  }
  if (!gBullet_.empty()) {
    const engine::Vector3 at = Muzzle(1)->position();
    for (int i = 0; i < kPoolSize; ++i) {
      engine::GameObject* shot = engine::Instantiate(gBullet_, at, engine::Quaternion::identity());
      if (!shot) break;
      shot->AddComponent<EDestroy>();
      shot->SetActive(false);
      allBullets.emplace_back(shot);
    }
  }
}

void BossGiantSnail::Start() {
  if (GameController* gc = GameController::Instance.Get()) trTarget = gc->gPlayer;
  if (!trTarget) {
    if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) trTarget = hero->transform();
  }
  if (!sAnim) sAnim = GetComponent<engine::SkeletonAnimation>();
  if (engine::SkeletonAnimation* skel = sAnim.Get()) {
    // The clips name their sounds and may call the hurt blink and an attack by name.
    engine::Handle<BossGiantSnail> self(this);
    // The callback holds a handle, not a raw pointer, so a clip event that arrives after the boss
    // is gone finds null and stops. The sound comes before that test because it needs no boss.
    skel->state().Event = [self](engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
      if (e.functionName == "PlaySound" && !e.stringParameter.empty()) PlayEnemySound(e.stringParameter);
      BossGiantSnail* boss = self.Get();
      if (!boss) return;
      if (e.functionName == "Giant_Snail_Hurt") boss->Giant_Snail_Hurt();
      if (e.functionName == "GIant_Snail_Attack") boss->GIant_Snail_Attack();
    };
  }
}

void BossGiantSnail::Update() {
  GameController* gc = GameController::Instance.Get();
  if ((gc && gc->isBossDie) || !HeroAlive()) return;
  if (engine::Transform* target = trTarget.Get()) {
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 h = target->position();
    if (engine::Vector2::Distance({p.x, p.y}, {h.x, h.y}) <= kReach) {
      if (isDie) return;
      // The timer stands still, but isn't reset, while the hero is out of reach. With the default
      // delay the shots come after 5 and 10 seconds in reach and the laser after 15.
      timeAttackAgain += engine::Time::deltaTime();
      if (timeAttackAgain >= timeDelayAttack) {
        // Half of the draws, 50 to 99, choose the laser. Only GIant_Snail_Attack reads the result;
        // the timed Attack keeps its own count.
        isAttByLZ = engine::Random::Range(0, 100) >= 50;
        timeAttackAgain = 0.0f;
        Attack();
      }
    }
  }
  // Stands outside the reach test, so a hit from afar can still finish the boss. One spent counter
  // is enough, whatever the other holds.
  if (totalHitByBullet < 1 || totalHitBySnail < 1) Die();
}

void BossGiantSnail::Attack() {
  if (isTest) {
    Shoot();
    return;
  }
  // shootByBullet goes 0, 1, 2: the first two calls shoot, the third resets it and sweeps.
  if (shootByBullet < 2) {
    ++shootByBullet;
    Shoot();
  } else {
    shootByBullet = 0;
    StartCoroutine(LaserRoutine());
  }
}

void BossGiantSnail::GIant_Snail_Attack() {
  if (isAttByLZ) {
    StartCoroutine(LaserRoutine());
  } else {
    Shoot();
  }
}

void BossGiantSnail::AttackDoubleBullet(float delay) { StartCoroutine(DoubleShot(delay)); }

// Both shots go through Shoot, so the second takes the next pool slot and aims at where the target
// is by then.
engine::Coroutine BossGiantSnail::DoubleShot(float delay) {
  Shoot();
  co_await engine::WaitForSeconds(delay);
  Shoot();
}

void BossGiantSnail::Shoot() {
  if (allBullets.empty()) return;
  // The index starts at -1, so the first shot is slot 0, and in a full pool slot 4 is followed by
  // 0. A sixth shot takes back the first one even if it is still flying.
  bulletIndex = (bulletIndex + 1) % static_cast<int>(allBullets.size());
  if (SoundBase* s = Sound()) s->PlaySound(s->giant_snail_Shoot);
  PlayOnce(shootBullet);
  engine::GameObject* shot = allBullets[static_cast<std::size_t>(bulletIndex)].Get();
  engine::Transform* target = trTarget.Get();
  if (shot) {
    const engine::Vector3 from = Muzzle(1)->position();
    shot->transform()->SetPosition(from);
    shot->SetActive(true);
    // Straight left is the fallback for a missing target or one exactly on the muzzle, where no
    // direction can be worked out.
    engine::Vector2 d{-1.0f, 0.0f};
    if (target) {
      const engine::Vector3 to = target->position();
      const engine::Vector2 v{to.x - from.x, to.y - from.y};
      if (v.magnitude() > 0.0f) d = v.normalized();
    }
    // The added 90 makes zero rotation mean straight down: a shot flying down has an angle of -90
    // and gets 0, one flying left has 180 and gets 270.
    shot->transform()->SetEulerAngles({0.0f, 0.0f, std::atan2(d.y, d.x) * kRadToDeg + 90.0f});
    if (auto* body = shot->GetComponent<engine::Rigidbody2D>()) {
      // A pooled shot starts from rest, whatever its last flight left.
      body->velocity = {0.0f, 0.0f};
      body->AddForce({kShotForce * d.x, kShotForce * d.y});
    }
    engine::Trace::Event("snail_boss_attack", {{"kind", "shot"}, {"slot", bulletIndex}, {"dx", d.x}, {"dy", d.y}});
  }
  StartCoroutine(ShootRoutine());
}

engine::Coroutine BossGiantSnail::ShootRoutine() {
  co_await engine::WaitForSeconds(ClipSeconds(shootBullet));
  if (!isDie) PlayLoop(idle);
}

// The attack timer keeps running during the sweep. If both clips and timeAttackByLaze together
// last longer than timeDelayAttack, the next attack starts over the end of this one.
engine::Coroutine BossGiantSnail::LaserRoutine() {
  engine::Trace::Event("snail_boss_attack", {{"kind", "laser"}});
  if (SoundBase* s = Sound()) s->PlaySound(s->giant_snail_Laze);
  PlayOnce(beginAttackLZ);
  Show(gVFXBegining, true);
  Show(gVoOc, true);
  co_await engine::WaitForSeconds(ClipSeconds(beginAttackLZ));
  Show(gVFXBegining, false);
  if (!isDie) {
    Show(gVFXStart, true);
    PlayLoop(shootLaze);
    if (engine::GameObject* beam = gLazeBeamInstantiate.Get()) {
      beam->transform()->SetPosition(Muzzle(0)->position());
      beam->SetActive(true);
    }
    co_await engine::WaitForSeconds(timeAttackByLaze);
  }
  // Runs also when the boss died during a wait, so the beam and the effects are put away in either
  // case.
  if (engine::GameObject* beam = gLazeBeamInstantiate.Get()) {
    beam->SetActive(false);
    if (LaserBeam* laser = beam->GetComponent<LaserBeam>()) laser->ResetPos();
  }
  Show(gVFXStart, false);
  if (!isDie) {
    PlayOnce(endAttackLZ);
    co_await engine::WaitForSeconds(ClipSeconds(endAttackLZ));
  }
  Show(gVoOc, false);
  // A dead boss keeps its death clip.
  if (!isDie) PlayLoop(idle);
}

void BossGiantSnail::Giant_Snail_Hurt() { StartCoroutine(Blink(kBlinkStep)); }

// Takes three steps, 0.3 seconds with kBlinkStep, and ends fully opaque.
engine::Coroutine BossGiantSnail::Blink(float step) {
  const auto alpha = [this](float a) {
    if (engine::SkeletonAnimation* skel = sAnim.Get()) {
      engine::Color c = skel->skeleton().color;
      c.a = a;
      skel->skeleton().SetColor(c);
    }
  };
  alpha(0.5f);
  co_await engine::WaitForSeconds(step);
  alpha(1.0f);
  co_await engine::WaitForSeconds(step);
  alpha(0.5f);
  co_await engine::WaitForSeconds(step);
  alpha(1.0f);
}

void BossGiantSnail::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  // A dead boss ignores further touches, so shells and bombs are not used up on it.
  if (!go || isDie) return;
  if (SnailNew* shell = go->GetComponent<SnailNew>()) {
    // Only a shell the player sent sliding counts: a shell enemy walking or resting against the
    // boss did not come from the player.
    if (shell->snailState != SnailNew::STATE::BOOST) return;
    Giant_Snail_Hurt();
    totalHitBySnail -= 1;
    if (SoundBase* s = Sound()) s->PlaySoundEffect(s->giant_snail_Hurt);
    go->SetActive(false);
    engine::Trace::Event("snail_boss_hurt", {{"by", "shell"}, {"shells", totalHitBySnail}, {"bombs", totalHitByBullet}});
    return;
  }
  if (Bullet* bomb = go->GetComponent<Bullet>()) {
    Giant_Snail_Hurt();
    if (engine::Animator* a = bomb->anim.Get()) a->Play(Bullet::kExplodeState);
    // A bomb already put away blinks the boss but costs no hit.
    if (go->activeSelf()) {
      if (SoundBase* s = Sound()) {
        s->PlaySoundEffect(s->killed_by_bullet);
        s->PlaySoundEffect(s->giant_snail_Hurt);
      }
      totalHitByBullet -= 1;
      bomb->Deactivate("giant_snail");
      engine::Trace::Event("snail_boss_hurt", {{"by", "bomb"}, {"shells", totalHitBySnail}, {"bombs", totalHitByBullet}});
    }
  }
}

void BossGiantSnail::Die() {
  // The guard matters when there is no level controller: Update then has no isBossDie to stop it
  // and may call Die again on later frames.
  if (isDie) return;
  if (GameController* gc = GameController::Instance.Get()) gc->isBossDie = true;
  PlayOnce(anmDie);
  Show(gLazeBeamInstantiate, false);
  isDie = true;
  if (SoundBase* s = Sound()) s->PlaySoundEffect(s->giant_snail_Die);
  if (engine::SkeletonAnimation* skel = sAnim.Get()) {
    engine::Color c = skel->skeleton().color;
    c.a = engine::Mathf::Lerp(c.a, 0.2f, 4.0f * engine::Time::deltaTime());
    skel->skeleton().SetColor(c);
  }
  engine::Trace::Event("boss_died", {{"boss", gameObject()->name}, {"shells", totalHitBySnail}, {"bombs", totalHitByBullet}});
  StartCoroutine(WinRoutine());
}

engine::Coroutine BossGiantSnail::WinRoutine() {
  // Booked at once; an event level's own bookkeeping is in the booking.
  RateAndBookBossWin();
  GameController* gc = GameController::Instance.Get();
  if (gc) {
    if (engine::CanvasScaler* gui = gc->gGameGUI.Get()) gui->gameObject()->SetActive(false);
  }
  co_await engine::WaitForSeconds(kWinDelay);
  GameData::scores += kWinBonus;
  if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) hero->isMoveToCastle = true;
  engine::Trace::Event("boss_win", {{"boss", gameObject()->name}, {"score", GameData::scores}});
  // Fetched again because the controller may have gone during the wait.
  if ((gc = GameController::Instance.Get())) gc->ShowDialogLevelComplete();
}

void BossGiantSnail::PlayOnce(const std::string& clip) {
  if (engine::SkeletonAnimation* skel = sAnim.Get(); skel && !clip.empty()) skel->state().SetAnimation(0, clip, false);
}

void BossGiantSnail::PlayLoop(const std::string& clip) {
  if (engine::SkeletonAnimation* skel = sAnim.Get(); skel && !clip.empty()) skel->state().SetAnimation(0, clip, true);
}

// A missing skeleton or clip gives 0, so the routines spend no time waiting for it.
float BossGiantSnail::ClipSeconds(const std::string& clip) const {
  const engine::SkeletonAnimation* skel = sAnim.Get();
  const engine::SkeletonData* data = skel ? skel->data() : nullptr;
  const engine::AnimationClipData* c = data ? data->FindClip(clip) : nullptr;
  return c ? c->duration : 0.0f;
}
