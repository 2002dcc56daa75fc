/*
 * Paces an enemy along the ground and fades it out once killed. Each Update takes either one Walk
 * step or, after Die has set isDie, one step of the shared fade; both wait while the hero is
 * missing or dead. Walk decides its turns from two map probes and from the enemy contact that the
 * trigger callbacks record. The sign of localScale.x is the only record of direction, so Turn
 * switches probes and travel together.
 */
#include "enemies/ECactus.h"

#include <cmath>
#include <string>

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyFade.h"
#include "enemies/SnailNew.h"
#include "hero/BrumoPlayerController.h"
#include "hero/Bullet.h"
#include "hero/HurtHero.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SkeletonAnimation.h"

using engine::Physics2D;
using engine::Vector3;

void ECactus::Fields(engine::FieldVisitor& f) {
  f("speed", speed);
  f("xAmount", xAmount);
  f("lmMap", lmMap);
}

void ECactus::Start() {
  rig = GetComponent<engine::Rigidbody2D>();
  ske = GetComponent<engine::SkeletonAnimation>();
  isDie = false;
}

void ECactus::Update() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  if (!hero || !hero->isAlive()) return;
  if (!isDie) {
    Walk();
    return;
  }
  enemyfade::Step(*this, ske.Get(), kScore, "cactus_gone");
}

void ECactus::Walk() {
  const Vector3 p = transform()->position();
  const float sx = transform()->localScale.x;
  // With x scale 1 at x = 10 it faces left: the wall probe runs to 9.4 and the ledge probe drops
  // 0.4 at x = 9.5. Both reaches grow with the size of the scale, not just its sign.
  isHitAhead = static_cast<bool>(Physics2D::Linecast({p.x, p.y + kWallProbeHeight},
                                                     {p.x - kWallProbeLength * sx, p.y + kWallProbeHeight}, lmMap));
  isHitDown = static_cast<bool>(Physics2D::Linecast({p.x - kLedgeProbeAhead * sx, p.y},
                                                    {p.x - kLedgeProbeAhead * sx, p.y - kLedgeProbeDepth}, lmMap));
  // One chain allows at most one turn per frame; two would cancel out and send it on into the
  // obstacle.
  if (isHitAhead) {
    Turn("wall");
  } else if (!isHitDown) {
    Turn("ledge");
  } else if (isTurnback && FacesTouchedEnemy()) {
    Turn("enemy");
  }
  const float step = speed * engine::Time::deltaTime();
  Vector3 q = transform()->position();
  // The scale is read again after a possible turn, so this step already leads away from the
  // obstacle.
  q.x += transform()->localScale.x > 0.0f ? -step : step;
  transform()->SetPosition(q);
}

bool ECactus::FacesTouchedEnemy() const {
  engine::Collider2D* c = touched.Get();
  // Nothing known to face: one turn was enough.
  if (!c || !c->gameObject()->activeInHierarchy()) return false;
  // A cactus at 5 facing left with the enemy at 4 gets dx = -1 and so faces it. Equal positions
  // give 0, which counts as not facing.
  const float dx = c->gameObject()->transform()->position().x - transform()->position().x;
  const bool facesLeft = transform()->localScale.x > 0.0f;
  return facesLeft ? dx < 0.0f : dx > 0.0f;
}

void ECactus::Turn(const char* why) {
  Vector3 s = transform()->localScale;
  s.x = -s.x;
  transform()->localScale = s;
  engine::Trace::Event("cactus_turn",
                       {{"name", gameObject()->name}, {"why", why}, {"x", transform()->position().x}});
}

void ECactus::Die(const char* by) {
  if (isDie) return;
  // Gravity goes off along with the first child's box, so nothing pulls the cactus down while it
  // fades.
  if (engine::Rigidbody2D* body = rig.Get()) body->gravityScale = 0.0f;
  if (transform()->childCount() > 0) {
    if (auto* box = transform()->GetChild(0)->gameObject()->GetComponent<engine::BoxCollider2D>()) {
      box->SetEnabled(false);
    }
  }
  isDie = true;
  engine::Trace::Event("cactus_die", {{"name", gameObject()->name}, {"by", by}});
}

void ECactus::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  // A fading cactus harms no one and cannot die twice.
  if (!go || isDie) return;
  if (go->tag.find("Brumo") != std::string::npos) {
    // The collider may sit on a child of the hero, so the controller is searched for upwards, with
    // the global instance as fallback.
    BrumoPlayerController* hero = go->GetComponentInParent<BrumoPlayerController>();
    if (!hero) hero = BrumoPlayerController::Instance.Get();
    // The star shield does not kill a cactus: a shielded hero just walks through it.
    const HurtOutcome outcome = HurtHero(hero);
    engine::Trace::Event("cactus_touch", {{"name", gameObject()->name}, {"outcome", static_cast<int>(outcome)}});
  }
  if (go->tag == "Enemy") {
    if (Enemy* enemy = go->GetComponent<Enemy>()) enemy->CheckTurnBack(transform(), go->transform());
    // This turn does not ask which side the enemy is on. Bumped from behind, the cactus now faces
    // the enemy; Walk finds that out through touched and turns it back.
    Turn("enemy");
    isTurnback = true;
    touched = other;
  }
  Bullet* bomb = go->tag == "Bullet" ? go->GetComponent<Bullet>() : nullptr;
  // The branches above do not return, so an object tagged Enemy that carries SnailNew both turns
  // the cactus and kills it.
  if (go->tag == "Bullet" || go->GetComponent<SnailNew>()) {
    Die(bomb || go->tag == "Bullet" ? "bomb" : "shell");
    if (bomb) {
      if (engine::Animator* a = bomb->anim.Get()) a->Play(Bullet::kExplodeState);
    }
  }
}

void ECactus::OnTriggerExit2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go || go->tag != "Enemy") return;
  isTurnback = false;
  touched = {};
}
