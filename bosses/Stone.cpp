/*
 * Runs the boulder's throw cycle: MoveStone shows it, switches its collider on and tweens it left,
 * SpawnStone hides it back at its start, and a delayed call to the boss's Attack follows each
 * reset. Start has to run first, because it stores the start position and the handles that both
 * steps use. The collider's enabled state doubles as the rolling flag. Contacts with the hero and
 * with bombs are settled in the trigger callback.
 */
#include "bosses/Stone.h"

#include "bosses/BossStone.h"
#include "core/Helper.h"
#include "enemies/EnemySkeletonAnimation.h"
#include "hero/BrumoPlayerController.h"
#include "hero/HurtHero.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

void Stone::Fields(engine::FieldVisitor& f) { f("boss", boss); }

void Stone::Start() {
  const engine::Vector3 p = transform()->position();
  startPos = {p.x, p.y};
  const engine::Quaternion q = transform()->rotation();
  startRot = {q.x, q.y, q.z};
  circle = GetComponent<engine::CircleCollider2D>();
  sprite = GetComponent<engine::SpriteRenderer>();
  // A boss set in the scene data wins; the parents are searched only when there is none.
  if (!boss) boss = GetComponentInParent<BossStone>();
}

bool Stone::Rolling() const { return circle && circle->enabled(); }

void Stone::MoveStone() {
  BossStone* b = boss.Get();
  if (b) b->SetAnimation(b->idle, true);
  if (engine::SpriteRenderer* s = sprite.Get()) s->SetEnabled(true);
  if (engine::CircleCollider2D* c = circle.Get()) c->SetEnabled(true);
  const float from = transform()->position().x;
  // From x = 20 the tween aims at x = 9 over 3 seconds, but the reset scheduled below comes after
  // 2, so the boulder is taken back before it arrives.
  engine::Tweens::MoveX(transform(), from - kRollDistance, kRollSeconds);
  engine::Tweens::Rotate(transform(), {0.0f, 0.0f, 1.0f}, kRollSeconds);
  PlayEnemySound("stoneboss_roll");
  engine::Trace::Event("stone_roll", {{"x", from}, {"to", from - kRollDistance}});
  StartCoroutine(Helper::StartAction([this] { SpawnStone(); }, kResetDelay));
}

void Stone::SpawnStone() {
  // The roll is still running at this point; left alive, it would go on moving the boulder away
  // from the start position set below.
  engine::Tweens::Kill(gameObject());
  transform()->SetEulerAngles(startRot);
  // Read before the position is restored, so the trace tells where the roll was cut.
  const float cutX = transform()->position().x;
  transform()->SetPosition({startPos.x, startPos.y, 0.0f});
  if (engine::SpriteRenderer* s = sprite.Get()) s->SetEnabled(false);
  if (engine::CircleCollider2D* c = circle.Get()) c->SetEnabled(false);
  engine::Trace::Event("stone_reset", {{"cutX", cutX}});
  StartCoroutine(Helper::StartAction(
      [this] {
        if (BossStone* b = boss.Get()) b->Attack();
      },
      kNextThrowDelay));
}

void Stone::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  if (go->name == "BrumoPlayer") {
    BrumoPlayerController* hero = go->GetComponent<BrumoPlayerController>();
    if (!hero) hero = BrumoPlayerController::Instance.Get();
    if (hero && hero->isAlive() && !hero->immotal) {
      HurtHeroRule rule;
      rule.poweredBeforeShield = true;
      const HurtOutcome out = HurtHero(hero, rule);
      // A fatal hit stops the boulder on the spot. The reset scheduled by MoveStone is not
      // cancelled here.
      if (out == HurtOutcome::Died) {
        engine::Tweens::Kill(gameObject());
        if (engine::CircleCollider2D* c = circle.Get()) c->SetEnabled(false);
      }
      // The outcome's number indexes this table, so its order has to match the values of
      // HurtOutcome.
      const char* names[] = {"none", "shielded", "shrunk", "died"};
      engine::Trace::Event("stone_hit_hero", {{"outcome", names[static_cast<int>(out)]}});
    }
  }
  if (go->name == "Bullet") {
    if (engine::Animator* a = go->GetComponent<engine::Animator>()) a->Play("Explosive_Bullet");
    // The bomb bursts on the boulder and cannot touch anything else on its way.
    if (engine::Collider2D* c = go->GetComponent<engine::Collider2D>()) engine::Component::Destroy(c);
    engine::Trace::Event("stone_bomb", {{"x", transform()->position().x}});
  }
}
