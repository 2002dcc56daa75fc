/*
 * Offers coins for a rewarded video and guards the payout with two flags. hasCallShowReward blocks
 * a second request while one is pending, and gotReward blocks a second payment until the panel is
 * enabled again. WatchReward starts the video; its callbacks end in Paid or NotAvailable, which
 * both write to the same result label.
 */
#include "screens/RewardDie.h"

#include <string>

#include "ads/AdsController.h"
#include "core/EventDispatcherExtension.h"
#include "core/GameData.h"
#include "core/Helper.h"
#include "platform/engine/Trace.h"
#include "platform/render/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/LogEventFireBase.h"
#include "world/GameController.h"

void RewardDie::Fields(engine::FieldVisitor& f) {
  f("txtResult", txtResult);
  f("txtCoins", txtCoins);
  f("btnReward", btnReward);
  f("btnDoneReward", btnDoneReward);
  f("coins", coins);
}

// Adds to the collected coins 5 % of the gap between half the win coins and the collected ones,
// then 40. With 400 win coins and 100 collected: 100 + 5 + 40 = 145. With 300 collected the gap is
// -100, so the middle term becomes -5 and the result 335.
int RewardDie::CoinsReward() {
  GameController* gc = GameController::Instance.Get();
  const int win = gc ? gc->CoinsRewardWin() : 0;
  const int collected = GameData::totalCoinsCollect;
  return collected + static_cast<int>(0.05f * static_cast<float>(win / 2 - collected)) + 40;
}

void RewardDie::Start() {
  if (engine::Text* label = txtCoins.Get()) label->text = "+" + std::to_string(CoinsReward());
}

// Opens a new round of one payment. hasCallShowReward is left alone, so a request still pending
// keeps blocking another.
void RewardDie::OnEnable() {
  gotReward = false;
  ReadyButton();
  EventDispatcherExtension::RegisterListener(this, EventID::VideoAvailable,
                                             EventCallback::Bind(this, &RewardDie::OnVideoAvailable));
}

void RewardDie::OnDisable() {
  EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable,
                                           EventCallback::Bind(this, &RewardDie::OnVideoAvailable));
  // The fade started in Paid is keyed to this transform, and its functions hold a plain pointer to
  // the label.
  if (engine::Text* label = txtResult.Get()) engine::Tweens::Kill(label->transform());
}

void RewardDie::OnVideoAvailable() {
  // After a payment, news of another video must not bring the button back.
  if (!gotReward) ReadyButton();
}

void RewardDie::ReadyButton() {
  if (engine::Button* button = btnReward.Get()) {
    button->SetEnabled(true);
    if (auto* anim = button->GetComponent<engine::Animator>()) anim->SetEnabled(true);
  }
  if (engine::GameObject* done = btnDoneReward.Get()) done->SetActive(false);
}

void RewardDie::WatchReward() {
  if (hasCallShowReward) return;
  AdsController* ads = AdsController::Instances.Get();
  if (!ads) return;
  // Set before the call, so that a callback arriving inside ShowRewardedVideo clears the flag for
  // good.
  hasCallShowReward = true;
  // The callbacks may run after the panel is gone; a handle lets them find that out.
  engine::Handle<RewardDie> self = this;
  ads->ShowRewardedVideo(
      [self] {
        if (RewardDie* r = self.Get()) {
          r->hasCallShowReward = false;
          r->NotAvailable();
        }
      },
      [self](bool rewarded) {
        RewardDie* r = self.Get();
        if (!r) return;
        r->hasCallShowReward = false;
        if (rewarded) {
          r->Paid();
        } else {
          r->NotAvailable();
        }
      },
      RewardedPositionType::RewardCoinDie);
}

void RewardDie::Paid() {
  // One payment per opening of the panel, whatever the front end reports twice.
  if (gotReward) return;
  gotReward = true;
  const int amount = CoinsReward();
  GameData::SetCoin(amount);
  GameData::SetCoinAddReward(amount);
  if (engine::Text* label = txtResult.Get()) {
    label->text = "Get " + std::to_string(amount) + " coins";
    label->color.a = 1.0f;
    label->gameObject()->SetActive(true);
    engine::Tweens::ToColor([label] { return label->color; }, [label](engine::Color c) { label->color = c; },
                            engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, 2.0f, label->transform());
  }
  engine::Button* button = btnReward.Get();
  engine::GameObject* done = btnDoneReward.Get();
  // The swap needs both objects; gotReward stops a second payment either way.
  if (button && done) {
    done->SetActive(true);
    button->SetEnabled(false);
    if (auto* anim = button->GetComponent<engine::Animator>()) anim->SetEnabled(false);
  }
  LogEventFireBase::LogEarnVirtualCurrency(amount, "level_reward", "rewards_fail_x2", GameData::level,
                                           GameData::eventXMas);
  engine::Trace::Event("game_over_reward", {{"level", GameData::level}, {"coins", amount}});
}

void RewardDie::NotAvailable() {
  engine::Text* label = txtResult.Get();
  if (!label) return;
  label->text = "Video is not availabe";
  // A finished fade leaves the label at alpha 0, where the message would be invisible.
  label->color.a = 1.0f;
  label->gameObject()->SetActive(true);
  // The label may be gone when the second is over, so the action looks it up again through a
  // handle.
  engine::Handle<engine::Text> handle = label;
  StartCoroutine(Helper::StartAction(
      [handle] {
        if (engine::Text* t = handle.Get()) t->gameObject()->SetActive(false);
      },
      1.0f));
}
