/*
 * Copies the hero's templates into the level when a block releases something. Each release first
 * asks LiveHero for a living hero and does nothing without one, since the templates are fields of
 * that hero. Star, mushroom and bomb copies go through CopyAbove, while debris and diamonds are
 * made by their own methods. InitMushOrBomb only picks one of the others, and Awake publishes the
 * instance through which callers reach them.
 */
#include "world/InitObject.h"

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Trace.h"
#include "world/Diamond.h"

namespace {

SoundBase* Sounds() { return SoundBase::Instance.Get(); }

// A copy at (x, y + lift) of vPos, at the template's own depth.
engine::GameObject* CopyAbove(const engine::TemplateRef& ref, engine::Vector3 vPos, float lift) {
  engine::GameObject* copy = engine::Instantiate(ref, vPos, engine::Quaternion::identity());
  if (!copy) return nullptr;
  const float z = copy->transform()->position().z;
  copy->transform()->SetPosition({vPos.x, vPos.y + lift, z});
  // Placed first and activated after, so a copy made from an inactive template runs OnEnable at
  // its final position; ItemMoveUp, for one, derives its whole path there.
  copy->SetActive(true);
  return copy;
}

// The position sent is the block's, without the lift given to the copy.
void Released(std::string_view kind, engine::Vector3 at) {
  engine::Trace::Event("item_released", {{"kind", kind}, {"x", at.x}, {"y", at.y}});
}

}  // namespace

void InitObject::Fields(engine::FieldVisitor& f) { f("brumoController", brumoController); }

void InitObject::Awake() { instance = this; }

BrumoPlayerController* InitObject::LiveHero() const {
  // The wired handle wins and the singleton only fills in for an empty one. A wired hero that is
  // not alive gives null; the singleton is not tried then.
  BrumoPlayerController* hero = brumoController.Get();
  if (!hero) hero = BrumoPlayerController::Instance.Get();
  return hero && hero->isAlive() ? hero : nullptr;
}

engine::GameObject* InitObject::InitBrokenBlock(engine::Vector3 vPos) {
  BrumoPlayerController* hero = LiveHero();
  if (!hero) return nullptr;
  if (SoundBase* s = Sounds()) s->PlaySound(s->block_destroyed);
  engine::GameObject* debris = engine::Instantiate(hero->brokenBlock, vPos, engine::Quaternion::identity());
  GameData::scores += 10;
  // The caller gets a pointer to an object already due to go after 1.2 seconds, so it should be
  // used at once and not kept.
  if (debris) Destroy(debris, 1.2f);
  GameData::SetDestroyableBlock(1);
  return debris;
}

void InitObject::InitShield(engine::Vector3 vPos) {
  BrumoPlayerController* hero = LiveHero();
  if (!hero) return;
  // With the block at y 2 the star appears at 2.3; the mushroom's lift of 0.4 would give 2.4, and
  // the bomb gets none.
  CopyAbove(hero->gStar, vPos, 0.3f);
  if (SoundBase* s = Sounds()) s->PlaySoundOnWake(s->mushroom_appear);
  Released("star", vPos);
}

void InitObject::InitMush(engine::Vector3 vPos) {
  BrumoPlayerController* hero = LiveHero();
  if (!hero) return;
  CopyAbove(hero->gMush, vPos, 0.4f);
  if (SoundBase* s = Sounds()) s->PlaySoundOnWake(s->mushroom_appear);
  Released("mush", vPos);
}

void InitObject::InitDiamond(engine::Vector3 vPos) {
  BrumoPlayerController* hero = LiveHero();
  if (!hero) return;
  engine::GameObject* copy = engine::Instantiate(hero->gDiamond, vPos, engine::Quaternion::identity());
  if (copy) {
    const float z = copy->transform()->position().z;
    copy->transform()->SetPosition({vPos.x, vPos.y, z});
    // Added only where the template has no Diamond, so a copy does not get a second one, and
    // before activation so the component is there when the copy goes live.
    if (!copy->GetComponent<Diamond>()) copy->AddComponent<Diamond>();
    copy->SetActive(true);
  }
  Released("diamond", vPos);
}

void InitObject::InitBomb(engine::Vector3 vPos) {
  BrumoPlayerController* hero = LiveHero();
  if (!hero) return;
  if (SoundBase* s = Sounds()) s->PlaySound(s->mushroom_appear);
  CopyAbove(hero->gBomb, vPos, 0.0f);
  Released("bomb", vPos);
}

void InitObject::InitMushOrBomb(engine::Vector3 vPos) {
  if (GameData::playerHasMush) {
    InitBomb(vPos);
  } else {
    InitMush(vPos);
  }
}

