/*
 * Moves a flower between its home and two stops above, and fades it out after death. FixedUpdate
 * is a chain of gates: hero too far, hero overhead, dead, and only then Fly, so the first two
 * pause the fade as well as the flight. isDes1 and isDes2 record which stops are served and
 * together choose the next target. Die only sets a flag that FixedUpdate acts on.
 */
#include "enemies/EFlower.h"

#include "enemies/EnemyFade.h"

#include <cmath>
#include <string>

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "hero/BrumoPlayerController.h"
#include "hero/Bullet.h"
#include "hero/HurtHero.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SkeletonAnimation.h"

using engine::Physics2D;
using engine::Vector3;

void EFlower::Fields(engine::FieldVisitor& f) {
  f("lmPlayer", lmPlayer);
  f("speed", speed);
  f("isDes1", isDes1);
  f("isDes2", isDes2);
  f("animNormal", animNormal);
  f("animFly", animFly);
  f("posDes1", posDes1);
  f("posDes2", posDes2);
}

void EFlower::Start() {
  vCurDes = transform()->position();
  // Stops are measured from where the flower was placed: a home at y = 2 gives 3.5 and 5.5.
  vDes1 = {vCurDes.x, vCurDes.y + kStop1, 0.0f};
  vDes2 = {vCurDes.x, vCurDes.y + kStop2, 0.0f};
  sAnim = GetComponent<engine::SkeletonAnimation>();
  if (engine::SkeletonAnimation* s = sAnim.Get()) {
    PlaySkeletonSounds(*s);
    s->freeze = true;
  }
}

void EFlower::Die() {
  if (isDie) return;
  isDie = true;
  engine::Trace::Event("flying_flower_die", {{"name", gameObject()->name}, {"y", transform()->position().y}});
}

bool EFlower::HeroAbove(Vector3 p) const {
  const engine::Vector2 from{p.x, p.y};
  // One hit is enough among three lines that end 0.3 and 0.1 to the right and 0.1 to the left.
  return Physics2D::Linecast(from, {p.x + 0.3f, p.y + kAboveProbe}, lmPlayer) ||
         Physics2D::Linecast(from, {p.x - 0.1f, p.y + kAboveProbe}, lmPlayer) ||
         Physics2D::Linecast(from, {p.x + 0.1f, p.y + kAboveProbe}, lmPlayer);
}

void EFlower::FixedUpdate() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  if (!hero) return;
  engine::SkeletonAnimation* s = sAnim.Get();
  const Vector3 p = transform()->position();
  // Only the sideways distance counts, and at exactly 10 the flower already sleeps.
  if (std::fabs(p.x - hero->playerPosition().x) >= kWakeRange) {
    if (s) s->freeze = true;
    return;
  }
  if (s) s->freeze = false;

  const bool above = HeroAbove(p);
  // held remembers the last answer, so the event is sent on a change and not on every step.
  if (above != held) {
    held = above;
    engine::Trace::Event(above ? "flying_flower_hold" : "flying_flower_go", {{"name", gameObject()->name}});
  }
  if (above) return;

  if (isDie) {
    // The fade also waits for as long as hero->immotal is set.
    if (!hero->immotal) Fade();
    return;
  }
  Fly();
}

void EFlower::Fade() {
  enemyfade::Step(*this, sAnim.Get(), kScore, "flying_flower_gone");
}

void EFlower::Fly() {
  const float dt = engine::Time::deltaTime();
  const float step = speed * dt;
  // A rest begins only when the position equals a stop, so the flight relies on MoveTowards ending
  // on its target instead of passing it.
  auto at = [this](const Vector3& where) { return transform()->position() == where; };
  auto move = [this, step](const Vector3& where) {
    transform()->SetPosition(Vector3::MoveTowards(transform()->position(), where, step));
  };
  auto stop = [this](const char* which) {
    engine::Trace::Event("flying_flower_stop",
                         {{"name", gameObject()->name}, {"stop", which}, {"y", transform()->position().y}});
  };

  // The flags go from false/false, heading for the low stop, through true/false for the high one
  // to true/true for home, where the rest clears both for the next round.
  if (!isDes1 && !isDes2) move(vDes1);
  if (at(vDes1)) {
    // A zero timer marks the first step of a rest, so each stop is traced once per visit. At dt =
    // 0.02 the rest takes about 100 steps.
    if (time2Change == 0.0f) stop("low");
    time2Change += dt;
    if (time2Change >= kPause) {
      time2Change = 0.0f;
      isDes1 = true;
    }
  }
  // The flag set just above lets the flower leave in the same step, so with a speed above zero the
  // finished rest does not begin again.
  if (isDes1 && !isDes2) move(vDes2);
  if (at(vDes2)) {
    if (time2Change1 == 0.0f) stop("high");
    time2Change1 += dt;
    if (time2Change1 >= kPause) {
      time2Change1 = 0.0f;
      isDes2 = true;
    }
  }
  if (isDes2) move(vCurDes);
  if (isDes1 && isDes2 && at(vCurDes)) {
    if (time2Reset == 0.0f) stop("home");
    time2Reset += dt;
    if (time2Reset >= kPause) {
      time2Reset = 0.0f;
      isDes1 = isDes2 = false;
    }
  }

  engine::SkeletonAnimation* s = sAnim.Get();
  if (!s) return;
  const std::string now = s->AnimationName();
  // A clip is swapped only when the wrong one of the two is playing, so neither restarts on every
  // step and a third clip is left alone.
  if (at(vCurDes)) {
    if (now == animFly) Play(animNormal);
  } else if (now == animNormal) {
    Play(animFly);
  }
}

void EFlower::Play(const std::string& clip) {
  if (engine::SkeletonAnimation* s = sAnim.Get(); s && !clip.empty()) s->state().SetAnimation(0, clip, true);
}

void EFlower::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  // A fading flower harms no one.
  if (!go || isDie) return;
  if (go->tag.find("Brumo") != std::string::npos) {
    HurtHeroRule rule;
    rule.shieldFirst = true;
    const HurtOutcome outcome = HurtHero(BrumoPlayerController::Instance.Get(), rule);
    engine::Trace::Event("flying_flower_touch", {{"name", gameObject()->name}, {"outcome", static_cast<int>(outcome)}});
    if (outcome == HurtOutcome::Shielded) Die();
    if (outcome == HurtOutcome::Died) engine::Debug::Log("Die2");
  }
  if (go->tag == "Bullet") {
    // The tag alone kills the flower; the explosion also needs a Bullet component with its
    // animator.
    Die();
    if (Bullet* bomb = go->GetComponent<Bullet>()) {
      if (engine::Animator* a = bomb->anim.Get()) a->Play(Bullet::kExplodeState);
    }
  }
}
