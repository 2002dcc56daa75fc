/*
 * Collects coins and diamonds by tag and releases the hero from the grow animation's hold. A
 * pickup changes the GameData totals at once, while what is left of the picked object is switched
 * off later by coroutines started on this component, so they do not depend on the object that
 * disappears. Scores come from the item table, entry 0 for a coin and entry 2 for a diamond.
 */
#include "hero/PlayerAnim.h"

#include <cmath>

#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/Helper.h"
#include "core/SoundBase.h"
#include "hero/BrumoPlayerController.h"
#include "hero/PlayerAnimatiorController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "screens/UIGameController.h"

namespace {

// The score of entry `index` of the shop's item table; 0 (and an error) when the table lacks it.
int ItemScore(std::size_t index) {
  GameDataController* data = GameDataController::Instance.Get();
  ItemInfo* table = data ? data->item.Get() : nullptr;
  // This also refuses an empty table. With two entries, index 2 is out of range: the pickup still
  // counts but scores 0.
  if (!table || table->lstItem.size() <= index) {
    engine::Debug::LogError("PlayerAnim: the item table has no entry {} to score", index);
    return 0;
  }
  return table->lstItem[index].score;
}

// Runs after a delay, so it takes a handle and tests it instead of holding a bare pointer.
void Deactivate(engine::Handle<engine::GameObject> go) {
  if (go) go->SetActive(false);
}

}  // namespace

void PlayerAnim::Fields(engine::FieldVisitor& f) { f("playerAnim", playerAnim); }

void PlayerAnim::ResumeGame() {
  if (playerAnim) playerAnim->EnableEatMush(false);
  engine::Transform* parent = transform()->parent();
  if (!parent) return;
  // The grow animation may have scaled the hero; he comes back at the usual size facing the way
  // he faced before it.
  const bool left = parent->localScale.x < 0.0f;
  // A parent at -1.4 comes back at -1 and one at 1.4 at 1; a scale of 0 counts as facing right.
  parent->localScale = {left ? -1.0f : 1.0f, 1.0f, 1.0f};
  if (auto* body = parent->gameObject()->GetComponent<engine::Rigidbody2D>()) {
    body->SetKinematic(false);
    body->velocity = {0.0f, 2.0f};
  }
}

void PlayerAnim::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  engine::GameObject* go = other->gameObject();
  SoundBase* sound = SoundBase::Instance.Get();
  if (go->CompareTag("Coin")) {
    engine::Handle<engine::GameObject> sparkle;
    if (go->transform()->childCount() > 0) {
      engine::Transform* child = go->transform()->GetChild(0);
      child->gameObject()->SetActive(true);
      // The sparkle must leave the coin before the coin is deactivated below, or it would vanish
      // with its parent.
      child->SetParent(nullptr);
      sparkle = child->gameObject();
    }
    if (sound) sound->PlaySound(sound->acCoin);
    GameData::SetCoin(1);
    GameData::totalCoinsCollect += 1;
    GameData::scores += static_cast<float>(ItemScore(0));
    if (UIGameController* ui = UIGameController::instance.Get()) ui->ShowCoins();
    go->SetActive(false);
    engine::Trace::Event("coin", {{"coins", GameData::totalCoinsCollect}});
    // For a coin without children the handle is empty and Deactivate does nothing.
    StartCoroutine(Helper::StartAction([sparkle] { Deactivate(sparkle); }, 1.2f));
  } else if (go->CompareTag("diamond")) {
    if (sound) sound->PlaySound(sound->acEatDiamond);
    GameData::scores += static_cast<float>(ItemScore(2));
    engine::Handle<engine::GameObject> parent;
    if (engine::Transform* p = go->transform()->parent()) parent = p->gameObject();
    // A parent takes the whole group away after 0.4 seconds; the step at 1.0 second is what
    // removes a diamond without one.
    StartCoroutine(Helper::StartAction([parent] { Deactivate(parent); }, 0.4f));
    if (go->transform()->childCount() > 0) {
      if (auto* ps = go->transform()->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>()) ps->Play();
    }
    // Only the picture and the box go now. The object stays active so that its child's particles
    // can play, and with the box off it cannot be collected again meanwhile.
    if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
    if (auto* box = go->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    engine::Handle<engine::GameObject> self = go;
    StartCoroutine(Helper::StartAction([self] { Deactivate(self); }, 1.0f));
    engine::Trace::Event("diamond_taken", {{"x", go->transform()->position().x}, {"scores", GameData::scores}});
  }
}
