/*
 * Carries a dropped worm from its fall to its landing. Each fixed step probes for ground below;
 * the first hit ends tweens on the worm and makes its body solid and dynamic. The ground collision
 * that follows sets isPool and switches the Enemy component on. Until then a touch of the hero
 * goes through HurtCheck. Nothing here clears nearGround or isPool, so each of the two steps runs
 * once per worm.
 */
#include "enemies/EWormCopy.h"

#include <string>

#include "core/GameData.h"
#include "enemies/Enemy.h"
#include "hero/BrumoPlayerController.h"
#include "hero/HurtHero.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr int kHeroLayer = 8;
constexpr int kEnemyLayer = 12;

// The tag decides what counts as ground, so a probe hit on the Map layer with any other tag does
// not start the landing.
bool IsGround(const engine::GameObject* go) {
  if (!go) return false;
  const std::string& t = go->tag;
  return t == "TiledPhysic" || t == "Platform" || t == "Block" || t == "trunk";
}

}  // namespace

void EWormCopy::Start() {
  mpc = BrumoPlayerController::Instance;
  enemy = GetComponent<Enemy>();
  rb = GetComponent<engine::Rigidbody2D>();
  box = GetComponent<engine::BoxCollider2D>();
  layer = engine::LayerMask::GetMask({"Map"});
}

void EWormCopy::FixedUpdate() {
  if (isPool || nearGround) return;
  Enemy* e = enemy.Get();
  if (!e || e->enemyState == Enemy::ENEMY_STATE::DIE) return;
  const engine::Vector3 p = transform()->position();
  // With the centre at y 3.0 the probe ends at 2.2, so a floor at 2.5 starts the landing.
  const engine::RaycastHit2D hit = engine::Physics2D::Linecast({p.x, p.y}, {p.x, p.y - kGroundProbe}, layer);
  if (!hit || !IsGround(hit.gameObject())) return;
  // About to land: nothing may carry it on, and it must be solid to stand on the ground.
  nearGround = true;
  engine::Tweens::Kill(transform());
  if (engine::BoxCollider2D* b = box.Get()) b->isTrigger = false;
  if (engine::Rigidbody2D* body = rb.Get()) body->bodyType = engine::RigidbodyType2D::Dynamic;
}

void EWormCopy::OnCollisionEnter2D(engine::Collision2D& collision) {
  engine::GameObject* go = collision.gameObject();
  if (!go) return;
  if (IsGround(go)) {
    // Later ground contacts must not enable Enemy again or repeat the trace.
    if (isPool) return;
    isPool = true;
    // Its box stays solid: a walking worm whose only body collider were a trigger would sink
    // through the ground it just landed on.
    if (Enemy* e = enemy.Get(); e && box) e->SetEnabled(true);
    engine::Trace::Event("worm_land", {{"name", gameObject()->name},
                                       {"x", transform()->position().x},
                                       {"on", go->tag}});
    return;
  }
  // Once landed the classic enemy judges the hero's touches (a stomp must not hurt him).
  if (go->tag == "BrumoPlayer" && !isPool) HurtCheck();
}

void EWormCopy::HurtCheck() {
  // The shield takes no damage here; the worm's Enemy logic starts before landing, while isPool
  // stays false.
  if (GameData::playerHasSheild) {
    if (Enemy* e = enemy.Get()) e->SetEnabled(true);
    engine::Trace::Event("worm_touch", {{"name", gameObject()->name}, {"outcome", "shield"}});
    return;
  }
  BrumoPlayerController* hero = mpc.Get();
  if (!hero || hero->immotal) return;
  HurtHeroRule rule;
  rule.shieldFirst = true;
  rule.ignoreOnShrink = {kEnemyLayer};
  const HurtOutcome outcome = HurtHero(hero, rule);
  if (outcome == HurtOutcome::Shrunk) hero->JumpEnemy();
  // This switches off contact between the two whole layers, not just between this worm and the
  // hero.
  if (outcome == HurtOutcome::Died) engine::Physics2D::IgnoreLayerCollision(kHeroLayer, kEnemyLayer, true);
  if (outcome == HurtOutcome::None) return;
  engine::Trace::Event("worm_touch", {{"name", gameObject()->name},
                                      {"outcome", outcome == HurtOutcome::Shrunk ? "shrink" : "die"}});
}
