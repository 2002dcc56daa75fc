/*
 * Logs the in-game interstitial setting on each trigger entry, whatever the collider, and for the
 * hero with the setting on also logs that an ad is available; it does not show one itself.
 */
#include "world/InterInGameController.h"

#include <string>

#include "ads/AdsController.h"
#include "platform/engine/Debug.h"
#include "platform/physics/Collider2D.h"
#include "services/SDKLogsPrefs.h"

void InterInGameController::OnTriggerEnter2D(engine::Collider2D* other) {
  const bool flag = TarvexSDK::Core::SDKLogsPrefs::isInterInGame();
  engine::Debug::Log(std::string(flag ? "True" : "False") + " Check Inter");
  if (!other || !other->CompareTag("BrumoPlayer") || !flag) return;
  AdsController* ads = AdsController::Instances.Get();
  if (ads && ads->IsInterstitialAvailable()) engine::Debug::Log("Show Inter In Game: True");
}
