#include "screens/UIGameController.h"

#include "core/Extension.h"
#include "core/GameData.h"
#include "core/Helper.h"
#include "platform/engine/Debug.h"
#include "platform/render/Animator.h"
#include "platform/ui/Text.h"
#include "services/RemoteConfigManager.h"

void UIGameController::Awake() { instance = this; }

void UIGameController::ShowScore() {
  // The score label and the star meter come with the interface toolkit; until then the score is
  // only logged (the score-watch test in tests/core reads this line).
  engine::Debug::Log("ShowScore {}", GameData::scores);
}

// --- what the hero's on-screen controls use ---

void UIGameController::Fields(engine::FieldVisitor& f) {
  f("imgLeft", imgLeft);
  f("imgRight", imgRight);
  f("imgJump", imgJump);
  f("imgDown", imgDown);
  f("imgShoot", imgShoot);
  f("imgShootingCoins", imgShootingCoins);
  f("txtNumberBullet", txtNumberBullet);
  f("txtCoin", txtCoin);
  f("animCoins", animCoins);
}

void UIGameController::SetNumberBullet() {
  const int stored = GameData::totalBullet();
  engine::Text* label = txtNumberBullet.Get();
  if (label == nullptr) return;
  label->text = stored > 0 ? std::string("+") + std::to_string(stored)
                           : std::string("-") + std::to_string(RemoteConfigManager::GetLong("shoot_price"));
}

void UIGameController::ShowCoins() {
  if (engine::Text* label = txtCoin.Get(); label != nullptr) label->text = Extension::ToShortNumberString(GameData::GetCoin());
}

void UIGameController::AnimCoinsLose() {
  if (!animCoins) return;
  animCoins->SetBool("play", true);
  engine::Handle<engine::Animator> anim = animCoins;
  StartCoroutine(Helper::StartAction(
      [anim] {
        if (anim) anim->SetBool("play", false);
      },
      0.5f));
}

void UIGameController::SetBtnShoot() {
  if (imgShootingCoins) imgShootingCoins->SetActive(false);
}
// --- end of the controls' part ---
