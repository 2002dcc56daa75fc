/*
 * Each physics step casts a short line from just below the shell's position to its front. When
 * that line meets lmPlayer while the sibling Enemy is running with its boots active, the hero goes
 * to HurtHero with the shield test off. The hero is looked up again as long as the handle is
 * empty.
 */
#include "enemies/Snail.h"

#include "core/GameData.h"
#include "enemies/Enemy.h"
#include "hero/BrumoPlayerController.h"
#include "hero/HurtHero.h"
#include "platform/physics/Physics2D.h"

void Snail::Fields(engine::FieldVisitor& f) { f("lmPlayer", lmPlayer); }

void Snail::Start() {
  snailStartDir = transform()->position();
  snailEndDir = snailStartDir;
  enemy = GetComponent<Enemy>();
  brumoPlayerController = BrumoPlayerController::Instance;
}

void Snail::FixedUpdate() {
  const engine::Vector3 p = transform()->position();
  const float sx = transform()->localScale.x;
  snailStartDir = {p.x, p.y - 0.2f, p.z};
  // The scale's sign picks the side: from x 5 the line ends at 4.6 with scale 1 and at 5.4 with
  // scale -1.
  snailEndDir = {p.x - 0.4f * sx, p.y - 0.2f, p.z};
  if (!engine::Physics2D::Linecast({snailStartDir.x, snailStartDir.y}, {snailEndDir.x, snailEndDir.y}, lmPlayer)) return;
  Enemy* e = enemy.Get();
  // A shell already knocked off falls out harmlessly.
  if (!e || e->turboBoots != Enemy::TURBOR_BOOTS::ACTIVE || e->enemyState != Enemy::ENEMY_STATE::RUNNING) return;
  if (!brumoPlayerController) brumoPlayerController = BrumoPlayerController::Instance;
  BrumoPlayerController* hero = brumoPlayerController.Get();
  // A sliding shell hurts a shielded hero too.
  HurtHeroRule rule;
  rule.shieldTest = false;
  HurtHero(hero, rule);
}
