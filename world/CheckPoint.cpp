/*
 * Stores the restart data in GameData when the hero enters, then reports the event and asks for an
 * interstitial.
 */
#include "world/CheckPoint.h"

#include "ads/AdsController.h"
#include "core/GameData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collider2D.h"

void CheckPoint::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag("BrumoPlayer")) return;
  GameData::isCheckPoint = true;
  engine::Debug::Log("enter check point ");
  GameData::curScore = GameData::scores;
  GameData::vCheckPointPos = transform()->position();
  // The place and score above are renewed on every entry; the event and the ad wait until hasEnter
  // is cleared, 1 s after the entry that set it.
  if (hasEnter) return;
  hasEnter = true;
  StartCoroutine(ClearEnterLater());
  engine::Trace::Event("check_point", {{"x", GameData::vCheckPointPos.x}, {"score", GameData::curScore}});
  if (AdsController* ads = AdsController::Instances.Get()) {
    ads->ShowInterstitial([] {}, InterstitialPositionType::InterInGame);
  }
}

engine::Coroutine CheckPoint::ClearEnterLater() {
  co_await engine::WaitForSeconds(1.0f);
  hasEnter = false;
}
