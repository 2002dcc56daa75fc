#include "enemies/Snail.h"

#include "core/GameData.h"
#include "enemies/Enemy.h"
#include "hero/BrumoPlayerController.h"
#include "hero/FunctionItem.h"
#include "hero/PlayerDie.h"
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
  snailEndDir = {p.x - 0.4f * sx, p.y - 0.2f, p.z};
  if (!engine::Physics2D::Linecast({snailStartDir.x, snailStartDir.y}, {snailEndDir.x, snailEndDir.y}, lmPlayer)) return;
  Enemy* e = enemy.Get();
  // A shell already knocked off falls out harmlessly.
  if (!e || e->turboBoots != Enemy::TURBOR_BOOTS::ACTIVE || e->enemyState != Enemy::ENEMY_STATE::RUNNING) return;
  if (!brumoPlayerController) brumoPlayerController = BrumoPlayerController::Instance;
  BrumoPlayerController* hero = brumoPlayerController.Get();
  if (!hero || hero->immotal) return;
  if (GameData::playerCanShoot || GameData::playerHasMush) {
    hero->immotal = true;
    FunctionItem* item = hero->item ? hero->item.Get() : hero->GetComponent<FunctionItem>();
    if (item) item->SetPlayerNormal();
    return;
  }
  PlayerDie* death = hero->playerDie ? hero->playerDie.Get() : hero->GetComponent<PlayerDie>();
  if (!death) death = PlayerDie::Instance.Get();
  if (death) death->Die();
}
