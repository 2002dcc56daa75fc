/*
 * Keeps a block transparent until a rising hero hits it from below, then shows it, makes it solid
 * and bumps its bonus. Start stores the colour, decides on the hint and clears the alpha;
 * FixedUpdate then waits for the hit, or shows the block at once when GameData::buyShowHidden is
 * set. The blocks share that flag, so one that earns the hint reveals the others too.
 */
#include "world/HiddenBlock.h"

#include <cmath>

#include "core/GameData.h"
#include "core/GameDataController.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/BonusBlock.h"

void HiddenBlock::Fields(engine::FieldVisitor& f) {
  f("lmPlayer", lmPlayer);
  f("sprite", sprite);
  f("canShow", canShow);
  // "type" names the component in scene data.
  f("hintType", type);
}

bool HiddenBlock::GivesHint(int level, bool canShow, int deaths) { return level <= 5 && canShow && deaths >= 5; }

void HiddenBlock::Start() {
  box = GetComponent<engine::BoxCollider2D>();
  if (transform()->childCount() > 0) bonusBlock = transform()->GetChild(0)->gameObject()->GetComponent<BonusBlock>();
  if (!sprite) sprite = GetComponent<engine::SpriteRenderer>();
  // Taken before the alpha is cleared below, since Show rebuilds the colour from it.
  if (engine::SpriteRenderer* view = sprite.Get()) c_ = view->color;
  GameDataController* gdc = GameDataController::Instance.Get();
  const int deaths = gdc ? gdc->GetCountDieShowHidden(GameData::level) : 0;
  if (GivesHint(GameData::level, canShow, deaths)) {
    GameData::buyShowHidden = true;
    if (BonusBlock* bonus = bonusBlock.Get()) {
      bonus->type = type == TypeHiddenBlock::star ? BonusBlock::bonusType::star : BonusBlock::bonusType::mush;
    }
  }
  if (!GameData::buyShowHidden) {
    if (engine::SpriteRenderer* view = sprite.Get()) view->color = {c_.r, c_.g, c_.b, 0.0f};
  }
}

void HiddenBlock::Show() {
  if (engine::SpriteRenderer* view = sprite.Get()) {
    view->color = {c_.r, c_.g, c_.b, 1.0f};
    view->SetEnabled(true);
  }
  if (engine::BoxCollider2D* b = box.Get()) {
    b->SetEnabled(true);
    b->isTrigger = false;
  }
}

bool HiddenBlock::CountingHit() const {
  const engine::Vector3 p = transform()->position();
  // A short line just under the block: for a block at y 2 it runs from 1.7 down to 1.65. What it
  // hits must not be higher than the block, and the hero must be moving up, so falling past or
  // standing there does not count.
  const engine::RaycastHit2D hit = engine::Physics2D::Linecast({p.x, p.y - 0.3f}, {p.x, p.y - 0.35f}, lmPlayer);
  if (!hit || hit.transform()->position().y > p.y) return false;
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  engine::Rigidbody2D* body = hero ? hero->rig2d.Get() : nullptr;
  return body && body->velocity.y > 0.0f;
}

void HiddenBlock::FixedUpdate() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  const float dx = hero ? std::fabs(hero->transform()->position().x - transform()->position().x) : 1e9f;
  BonusBlock* bonus = bonusBlock.Get();
  if (GameData::buyShowHidden) {
    // Done here because another block may set the flag after this one's Start has already made it
    // transparent.
    if (!isCheckedHidden) {
      isCheckedHidden = true;
      Show();
    }
    if (hero && hero->isAlive() && dx <= 2.0f && CountingHit() && bonus) bonus->Bump();
    return;
  }
  // After the reveal showedHidden closes this path, so later hits bring no further bump from here.
  if (!hero || !hero->isAlive() || dx > 1.5f || showedHidden || !CountingHit()) return;
  engine::SpriteRenderer* view = sprite.Get();
  if (view && view->color.a > 0.0f) return;
  Show();
  showedHidden = true;
  if (bonus) bonus->Bump();
  engine::Trace::Event("hidden_block_revealed", {{"x", transform()->position().x}, {"hint", false}});
}
