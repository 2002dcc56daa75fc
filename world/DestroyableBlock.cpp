/*
 * Turns hero contacts into brick reactions. Trigger and collision callbacks both feed HeroEnters,
 * which counts the hero's colliders and calls Hit for the first one. Hit chooses by _bonusType and
 * by whether the hero is big: it may pay a coin, spawn an item, burst debris or switch the brick
 * off. A bump only sets isMoveBlock, and Update does the moving. The hit count, the isCollishAgain
 * lock and the used sprite together decide what a later hit can still do.
 */
#include "world/DestroyableBlock.h"

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "hero/BrumoAction.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/Balloon.h"
#include "world/BlockArea.h"
#include "world/BrokenBlock.h"
#include "world/DestroyableBlockParent.h"
#include "world/GameController.h"
#include "world/InitObject.h"
#include "world/MapObjectActive.h"

namespace {

// Looks the name up in the table also used for scene data, so trace events and scenes share one
// spelling.
std::string_view KindName(DestroyableBlock::BonusType t) {
  for (const auto& [name, value] : engine::EnumNames<DestroyableBlock::BonusType>::Table()) {
    if (value == t) return name;
  }
  return "none";
}

}  // namespace

engine::Vector3 DestroyableBlock::SensorPos() const { return transform()->position(); }

void DestroyableBlock::Start() {
  engine::Transform* block = transform()->parent();
  curPos = block ? block->position() : transform()->position();
  lstPos = {{curPos.x, curPos.y + 0.3f, curPos.z}, curPos};
  // Without a parent both handles stay empty and Update does nothing, so such a brick neither
  // moves nor changes its look.
  if (block) {
    sprite = block->gameObject()->GetComponent<engine::SpriteRenderer>();
    parent = block->gameObject()->GetComponent<DestroyableBlockParent>();
  }
  envBlock = BlockArea::BeyondFinish(transform()->position().x);
}

void DestroyableBlock::Update() {
  engine::Transform* block = transform()->parent();
  if (!block) return;
  float heroX = 0.0f;
  if (BlockArea::HeroX(heroX) && BlockArea::Culled(heroX, transform()->position().x, envBlock, 14.0f)) {
    block->gameObject()->SetActive(false);
    return;
  }
  if (!isMoveBlock || lstPos.empty()) return;
  const engine::Vector3 target = lstPos[static_cast<std::size_t>(indexPos)];
  block->SetPosition(engine::Vector3::MoveTowards(block->position(), target, 2.5f * engine::Time::deltaTime()));
  if (block->position() != target) return;
  // Goes up 0.3, then back, about 0.12 s each way. The index returns to 0 at the end, so the brick
  // can bump again.
  if (++indexPos >= static_cast<int>(lstPos.size())) {
    isMoveBlock = false;
    indexPos = 0;
  }
}

// Contacts still open at switch-off would otherwise keep the count above zero and mute the next
// hit.
void DestroyableBlock::OnDisable() { heroContacts_ = 0; }

// Two colliders arriving together count 1, which hits, and 2, which returns. Both must leave
// before the hero can hit again.
void DestroyableBlock::HeroEnters(engine::GameObject* go) {
  if (!go || !go->CompareTag("BrumoPlayer")) return;
  if (++heroContacts_ > 1) return;
  Hit();
}

void DestroyableBlock::HeroLeaves(engine::GameObject* go) {
  // The zero test matters after a reset by OnDisable: a late exit would bring the count to -1, and
  // then two colliders entering would both hit.
  if (!go || !go->CompareTag("BrumoPlayer") || heroContacts_ == 0) return;
  --heroContacts_;
}

void DestroyableBlock::OnTriggerEnter2D(engine::Collider2D* other) { HeroEnters(other ? other->gameObject() : nullptr); }
void DestroyableBlock::OnTriggerExit2D(engine::Collider2D* other) { HeroLeaves(other ? other->gameObject() : nullptr); }
void DestroyableBlock::OnCollisionEnter2D(engine::Collision2D& collision) { HeroEnters(collision.gameObject()); }
void DestroyableBlock::OnCollisionExit2D(engine::Collision2D& collision) { HeroLeaves(collision.gameObject()); }

void DestroyableBlock::StartBump() {
  // A hit during a bump neither restarts the move nor sends a second event.
  if (isMoveBlock) return;
  isMoveBlock = true;
  engine::Trace::Event("block_bump", {{"block", "brick"}, {"x", SensorPos().x}});
}

void DestroyableBlock::UsedLook() {
  DestroyableBlockParent* p = parent.Get();
  engine::SpriteRenderer* view = sprite.Get();
  // The same index picks the intact and the used sprite. A missing parent or an index outside spr
  // leaves the look alone.
  if (!p || !view || p->index < 0 || p->index >= static_cast<int>(p->spr.size())) return;
  view->sprite = p->spr[static_cast<std::size_t>(p->index)];
}

void DestroyableBlock::DebrisBurst() {
  InitObject* spawner = InitObject::instance.Get();
  if (!spawner) return;
  // The variant goes on the copy: writing it into the shared template would repaint every later
  // brick's debris.
  const int variant = parent ? parent->index : 0;
  engine::GameObject* debris = spawner->InitBrokenBlock(SensorPos());
  if (!debris) return;
  for (BrokenBlock* piece : debris->GetComponentsInChildren<BrokenBlock>(true)) piece->index = variant;
}

// Pays one coin per hit while totalHit lasts. From 2, the first hit leaves 1, the second leaves 0
// and shows the used look, and the third pays nothing. From 0 the first hit already pays nothing.
void DestroyableBlock::CoinStep() {
  totalHit -= 1;
  if (totalHit < 0) {
    // Held at -1 so that further hits do not count down without end.
    totalHit = -1;
    return;
  }
  if (totalHit == 0) UsedLook();
  if (BrumoAction* action = BrumoAction::instance.Get()) action->InitCoinFromBlock(SensorPos());
  if (SoundBase* s = SoundBase::Instance.Get()) s->PlaySoundOnWake(s->acCoin);
  engine::Trace::Event("block_coin", {{"block", "brick"}, {"left", totalHit}, {"x", SensorPos().x}});
  StartBump();
}

// Returns whether a balloon was launched; Hit shows debris and the used look just when it was.
bool DestroyableBlock::BalloonStep() {
  GameController* gc = GameController::Instance.Get();
  engine::Transform* block = transform()->parent();
  return gc && Balloon::Launch(gc->gBalloon.Get(), block ? block->position() : SensorPos());
}

void DestroyableBlock::Hit() {
  // Played before the tests, so a used brick still sounds when hit.
  if (SoundBase* s = SoundBase::Instance.Get()) s->PlaySound(s->hit_block);
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  // isCollishAgain is the lock of item bricks: the item cases clear it, and nothing in this class
  // sets it back.
  if (!hero || !hero->isAlive() || !isCollishAgain) return;
  hero->isJump = false;
  // Read once before anything spawns, so the whole hit is judged by the size the hero had on
  // contact.
  const bool big = GameData::playerHasMush;
  InitObject* spawner = InitObject::instance.Get();
  const engine::Vector3 at = SensorPos();
  engine::Trace::Event("brick_hit", {{"kind", KindName(_bonusType)}, {"big", big}, {"x", at.x}});
  switch (_bonusType) {
    case BonusType::none:
      if (big) {
        // The score is read on both sides of DebrisBurst, so the event reports what that call
        // added.
        const float before = GameData::scores;
        DebrisBurst();
        engine::Trace::Event("brick_broken", {{"x", at.x}, {"gained", GameData::scores - before}});
        if (engine::Transform* block = transform()->parent()) {
          if (auto* marker = block->gameObject()->GetComponent<MapObjectActive>()) marker->isActive = true;
          block->gameObject()->SetActive(false);
        }
        return;
      }
      break;
    case BonusType::coin:
      CoinStep();
      return;
    case BonusType::mush:
      isCollishAgain = false;
      bonusType = "---";
      if (spawner) spawner->InitMushOrBomb(at);
      DebrisBurst();
      UsedLook();
      // -1 stops the shared bump at the end of Hit. A big hero needs no such mark, since that bump
      // is for a small one.
      if (!big) totalHit = -1;
      break;
    case BonusType::star:
      isCollishAgain = false;
      bonusType = "---";
      if (spawner) spawner->InitShield(at);
      if (big) StartBump();
      UsedLook();
      if (!big) totalHit = -1;
      break;
    case BonusType::diamond:
      isCollishAgain = false;
      bonusType = "---";
      if (spawner) spawner->InitDiamond(at);
      DebrisBurst();
      UsedLook();
      break;
    case BonusType::balloon:
      isCollishAgain = false;
      if (!big) bonusType = "---";
      if (BalloonStep()) {
        DebrisBurst();
        UsedLook();
        if (!big) totalHit = -1;
      }
      break;
  }
  // Reached by a small hero on a plain brick with totalHit 0, which bumps. Diamond leaves totalHit
  // alone, so it can bump here too, as can a balloon that failed to launch.
  if (!big && totalHit >= 0) StartBump();
}
