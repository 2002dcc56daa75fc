/*
 * Turns on a highlight when the hero comes close, and trades a rewarded video for the roulette
 * panel. A click stops game time and sets the asking flag; whichever of the two ad callbacks
 * arrives undoes both, then opens the panel or shows the failure notice.
 */
#include "screens/CharInMap.h"

#include <cmath>

#include "ads/AdsController.h"
#include "core/Helper.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "screens/UIMainMenuController.h"

void CharInMap::Fields(engine::FieldVisitor& f) {
  f("boxText", boxText);
  f("txtNotVideo", txtNotVideo);
  f("particle", particle);
}

void CharInMap::Start() { instance = this; }

void CharInMap::Update() {
  engine::GameObject* glow = particle.Get();
  if (!glow || glow->activeSelf()) return;
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  // Only the horizontal distance counts: hero at x 10.4 and character at 9.6 are 0.8 apart, which
  // lights it. Walking away does not switch it off; a granted reward does.
  if (hero && std::fabs(hero->transform()->position().x - transform()->position().x) < 1.0f) glow->SetActive(true);
}

void CharInMap::ClickButtonWatchAds() {
  AdsController* ads = AdsController::Instances.Get();
  if (!ads || asking) return;
  asking = true;
  engine::Time::SetTimeScale(0.0f);
  // The ad may finish after this character is destroyed, so the callbacks hold a handle and not a
  // bare pointer.
  engine::Handle<CharInMap> self = this;
  const auto notAvailable = [](CharInMap* c) {
    engine::GameObject* notice = c->txtNotVideo.Get();
    if (!notice) return;
    notice->SetActive(true);
    engine::Handle<engine::GameObject> handle = notice;
    c->StartCoroutine(Helper::StartAction(
        [handle] {
          if (engine::GameObject* g = handle.Get()) g->SetActive(false);
        },
        1.0f));
  };
  ads->ShowRewardedVideo(
      [self, notAvailable] {
        // Restored before the handle is checked, otherwise a vanished character would leave the
        // whole game frozen.
        engine::Time::SetTimeScale(1.0f);
        if (CharInMap* c = self.Get()) {
          c->asking = false;
          notAvailable(c);
        }
      },
      [self, notAvailable](bool rewarded) {
        engine::Time::SetTimeScale(1.0f);
        CharInMap* c = self.Get();
        if (!c) return;
        c->asking = false;
        if (!rewarded) {
          notAvailable(c);
          return;
        }
        if (engine::GameObject* glow = c->particle.Get()) glow->SetActive(false);
        if (UIMainMenuController* menu = UIMainMenuController::instance.Get()) {
          if (engine::GameObject* panel = menu->panelRewardInMap.Get()) panel->SetActive(true);
        }
        engine::Trace::Event("roulette_offer", {{"from", "character"}});
      },
      RewardedPositionType::SpinRewardInMap);
}
