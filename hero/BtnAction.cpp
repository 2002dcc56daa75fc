/*
 * Turns presses of the jump and throw buttons into hero actions and settles what each throw costs.
 * A press looks the hero up afresh, then passes the jump on or enters ShootDown, where fire power
 * comes first, then stored fire bombs, then coins. Both paying branches ask CanThrowNow before
 * taking anything and start the throw routine afterwards. Release drops the highlight, ends the
 * jump press and restores the size saved in Start.
 */
#include "hero/BtnAction.h"

#include <string>

#include "core/GameData.h"
#include "core/Helper.h"
#include "hero/BrumoPlayerController.h"
#include "hero/PlayerAnimatiorController.h"
#include "platform/ui/Text.h"
#include "screens/UIGameController.h"
#include "services/LogEventFireBase.h"
#include "services/RemoteConfigManager.h"
#include "world/GameController.h"

namespace {
void ShowShootHighlight(bool on) {
  UIGameController* ui = UIGameController::instance.Get();
  if (ui && ui->imgShoot) ui->imgShoot->SetActive(on);
}
}  // namespace

void BtnAction::Fields(engine::FieldVisitor& f) {
  f("isShoot", isShoot);
  f("isJump", isJump);
  f("btnRenderer", btnRenderer);
}

void BtnAction::Start() {
  if (btnRenderer) firstScale = btnRenderer->transform()->localScale;
  coinsPrice = static_cast<int>(RemoteConfigManager::GetLong("shoot_price"));
}

// Scales from the size saved in Start, not from the current one, so repeated presses do not build
// up: 1.1 and then 1.0 lands exactly on the saved size.
void BtnAction::ScaleRender(float factor) {
  if (btnRenderer) btnRenderer->transform()->localScale = firstScale * factor;
}

// The throw runs on the hero, not on the button: a button switched off mid-throw must not leave
// the hero unable to throw again.
void BtnAction::StartThrow(BrumoPlayerController* hero) { hero->StartCoroutine(hero->CheckShootAgain()); }

void BtnAction::ShootDown(BrumoPlayerController* hero) {
  UIGameController* ui = UIGameController::instance.Get();
  if (GameData::playerCanShoot || GameData::totalBullet() > 0) {
    if (GameData::playerCanShoot) {
      if (hero->isShootAgain) StartThrow(hero);
    } else if (hero->CanThrowNow()) {
      // A stored fire bomb is spent only on a throw that really happens.
      GameData::SetTotalBullet(GameData::totalBullet() - 1);
      if (ui) ui->SetNumberBullet();
      StartThrow(hero);
    }
    ShowShootHighlight(true);
    return;
  }
  // Reached only without fire power and with no stored bomb left. The comparison is strict: at a
  // price of 50, a hero with 50 coins may throw and one with 49 is refused.
  if (GameData::GetCoin() < coinsPrice) {
    if (ui) ui->AnimCoinsLose();
    ShowShootHighlight(true);
    return;
  }
  if (hero->CanThrowNow()) {
    // Coins are taken only for a throw that really happens.
    if (GameController* gc = GameController::Instance.Get()) gc->shootCoinsSpent += coinsPrice;
    GameData::SetCoin(-coinsPrice);
    if (ui) {
      if (engine::Text* label = ui->txtNumberBullet.Get(); label != nullptr) {
        label->text = std::string("-") + std::to_string(coinsPrice);
      }
      ui->ShowCoins();
    }
    StartThrow(hero);
    if (ui) ui->AnimCoinsLose();
    GameData::shootCount += 1;
    if (hero->animator) {
      hero->animator->EnableShootNormal(true);
      // The delayed action holds its own handle and tests it again, because the animator may be
      // gone when the 0.02 seconds are over.
      engine::Handle<PlayerAnimatiorController> anim = hero->animator;
      StartCoroutine(Helper::StartAction(
          [anim] {
            if (anim) anim->EnableShootNormal(false);
          },
          0.02f));
    }
    LogEventFireBase::LogShootCoinPosition(coinsPrice, static_cast<int>(transform()->position().x), GameData::level);
  }
  ShowShootHighlight(true);
}

void BtnAction::OnTouchDown() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  if (hero) {
    if (isShoot) ShootDown(hero);
    if (isJump) hero->MrOnPointerDown();
  }
  ScaleRender(1.1f);
}

void BtnAction::OnTouchStay() {
  if (isShoot) ShowShootHighlight(true);
}

void BtnAction::OnTouchUp() {
  if (isShoot) ShowShootHighlight(false);
  if (isJump) {
    if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) hero->MrOnPointerUp();
  }
  ScaleRender(1.0f);
}
