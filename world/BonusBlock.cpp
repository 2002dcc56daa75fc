/*
 * Runs a one-time item block from the hero's touch to its used state. A collision with a living
 * hero calls Bump, which just raises isMoveBlock; Update then moves the block object along lstPos,
 * up 0.3 and back, and calls Release on the first moving frame. Release gives the item, switches
 * the look and sets init, so later bumps give nothing. Start must run first, because it builds the
 * path and finds the animator and collider that Release uses.
 */
#include "world/BonusBlock.h"

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "hero/BrumoAction.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "world/Balloon.h"
#include "world/BlockArea.h"
#include "world/GameController.h"
#include "world/InitObject.h"

// Falls back to the component's own transform when there is no parent, so callers can use the
// result without a null test.
engine::Transform* BonusBlock::Block() const {
  engine::Transform* block = transform()->parent();
  return block ? block : transform();
}

void BonusBlock::Start() {
  engine::Transform* block = Block();
  anim = block->gameObject()->GetComponent<engine::Animator>();
  box = block->gameObject()->GetComponent<engine::BoxCollider2D>();
  curPos = block->position();
  // At 2.5 units per second the 0.3 rise takes about 0.12 s, and the way back the same.
  lstPos = {{curPos.x, curPos.y + 0.3f, curPos.z}, curPos};
  if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) brumo = hero->transform();
  // Taken once from the resting position; Update compares this stored answer with the hero's
  // current area.
  envBlock = BlockArea::BeyondFinish(transform()->position().x);
}

void BonusBlock::Bump() {
  if (!isMoveBlock) engine::Trace::Event("block_bump", {{"block", isHiddenBlock ? "hidden" : "bonus"}, {"x", curPos.x}});
  isMoveBlock = true;
}

void BonusBlock::OnCollisionEnter2D(engine::Collision2D& collision) {
  engine::GameObject* go = collision.gameObject();
  if (!go || go->tag.find("Brumo") == std::string::npos) return;
  BrumoPlayerController* hero = go->GetComponent<BrumoPlayerController>();
  if (!hero || !hero->isAlive()) return;
  Bump();
  if (SoundBase* s = SoundBase::Instance.Get()) s->PlaySound(s->iron_block_impact);
  if (BrumoPlayerController* live = BrumoPlayerController::Instance.Get()) live->isJump = false;
}

void BonusBlock::Update() {
  engine::Transform* block = Block();
  float heroX = 0.0f;
  // Without a hero nothing is culled. With one at x 19.5, a block at x 10 is 9.5 behind and goes
  // if the areas match.
  if (BlockArea::HeroX(heroX) && BlockArea::Culled(heroX, transform()->position().x, envBlock, 9.0f)) {
    block->gameObject()->SetActive(false);
    return;
  }
  if (!isMoveBlock || lstPos.empty()) return;
  const engine::Vector3 target = lstPos[static_cast<std::size_t>(indexPos)];
  block->SetPosition(engine::Vector3::MoveTowards(block->position(), target, 2.5f * engine::Time::deltaTime()));
  // Comes after the first step of the move, so the item appears at the already slightly raised
  // sensor. It must stay ahead of the target test below, which leaves the method on most frames of
  // the rise.
  if (!init) Release();
  if (block->position() != target) return;
  // Only the first hit lifts the block: the path is never rewound.
  if (indexPos == 0) {
    indexPos = 1;
  } else {
    isMoveBlock = false;
  }
}

// Hands out the item for type and turns the block into a used one. A missing spawner, sound base
// or controller skips its own part, but the block still ends up used.
void BonusBlock::Release() {
  const engine::Vector3 at = transform()->position();
  InitObject* spawner = InitObject::instance.Get();
  SoundBase* s = SoundBase::Instance.Get();
  switch (type) {
    case bonusType::mush:
      if (spawner) spawner->InitMushOrBomb(at);
      break;
    case bonusType::coin:
      if (s) s->PlaySoundOnWake(s->acCoin);
      if (BrumoAction* action = BrumoAction::instance.Get()) action->InitCoinFromBlock(at);
      engine::Trace::Event("block_coin", {{"block", isHiddenBlock ? "hidden" : "bonus"}, {"x", at.x}});
      break;
    case bonusType::star:
      if (spawner) spawner->InitShield(at);
      break;
    case bonusType::diamond:
      if (spawner) spawner->InitDiamond(at);
      break;
    case bonusType::baloon: {
      if (s) s->PlaySoundOnWake(s->mushroom_appear);
      GameController* gc = GameController::Instance.Get();
      if (gc) Balloon::Launch(gc->gBalloon.Get(), Block()->position());
      break;
    }
    case bonusType::none:
      break;
  }
  // The animator has priority over the sprite. With neither an animator nor a usedSprite name, the
  // look stays as it is.
  if (engine::Animator* a = anim.Get()) {
    a->Play("BonusBlock_Normal");
  } else if (auto* view = Block()->gameObject()->GetComponent<engine::SpriteRenderer>(); view && !usedSprite.empty()) {
    view->sprite = usedSprite;
  }
  type = bonusType::none;
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(true);
  init = true;
}
