#include "hero/FunctionItem.h"

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "platform/physics/BoxCollider2D.h"

namespace {
constexpr float kSmallSpeed = 3.2f;
constexpr float kBigSpeed = 3.85f;
constexpr float kBigFactor = 1.25f;
}  // namespace

void FunctionItem::Fields(engine::FieldVisitor& f) {
  f("brumoController", brumoController);
  f("box", box);
  f("boxCollison", boxCollison);
  f("firstScale", firstScale);
}

void FunctionItem::Awake() {
  if (box) start = box->offset;
  if (boxCollison) {
    startColl = boxCollison->offset;
    sizeStart = boxCollison->size;
  }
  vScale = firstScale;
}

BrumoPlayerController* FunctionItem::Hero() {
  if (!brumoController) brumoController = GetComponent<BrumoPlayerController>();
  return brumoController.Get();
}

void FunctionItem::SetBodyScale(float x, float y) {
  BrumoPlayerController* hero = Hero();
  if (!hero || !hero->bodrik) return;
  // z stays as set: a flat z scale would make the body's matrix singular.
  hero->bodrik->transform()->localScale = {x, y, vScale.z};
}

void FunctionItem::SetPlayerHasMush() { StartCoroutine(DoEatMush()); }

engine::Coroutine FunctionItem::DoEatMush() {
  BrumoPlayerController* hero = Hero();
  if (!hero || !hero->bodrik) co_return;
  if (hero->bodrik->transform()->localScale.x == kBigFactor * vScale.x) co_return;  // already big
  // A power-up carried into a level is grown by the hero and by the level controller in the
  // same frame; the second routine must not raise the colliders again.
  if (growing_) co_return;
  growing_ = true;
  const int generation = ++growGeneration_;

  hero->speed = kBigSpeed;
  if (box) box->offset = {start.x, start.y + 0.5f};
  if (boxCollison) {
    boxCollison->offset = {startColl.x, startColl.y + 0.3f};
    boxCollison->size = {sizeStart.x, sizeStart.y + 0.5f};
  }
  SetBodyScale(vScale.x, vScale.y);
  for (int step = 0; step < 5; ++step) {
    co_await engine::WaitForSeconds(wDoEatMush1);
    if (generation != growGeneration_) co_return;  // shrunk meanwhile; that shrink ended the grow
    if (!GameData::playerHasMush) continue;
    if (step % 2 == 0) {
      SetBodyScale(kBigFactor * vScale.x, kBigFactor * vScale.x);
    } else {
      SetBodyScale(vScale.x, vScale.y);
    }
  }
  growing_ = false;
}

void FunctionItem::SetPlayerNormal() {
  BrumoPlayerController* hero = Hero();
  if (!hero || hero->isMoveToCastle) return;
  hero->speed = kSmallSpeed;
  GameData::playerCanShoot = false;
  GameData::playerHasMush = false;
  hero->SetHatNormal();
  if (hero->bodrik) hero->bodrik->transform()->localScale = vScale;
  if (box) box->offset = start;
  if (boxCollison) {
    boxCollison->offset = startColl;
    boxCollison->size = sizeStart;
  }
  ++growGeneration_;
  growing_ = false;
}
