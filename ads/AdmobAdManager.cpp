/*
 * Logs the call, then runs whichever steps are set before returning, open first.
 */
#include "ads/AdmobAdManager.h"

#include "platform/engine/Debug.h"

void AdmobAdManager::ShowOpenAds(const std::function<void()>& onBeforeOpen, const std::function<void()>& onClose) {
  engine::Debug::Log("ShowOpenAds");
  if (onBeforeOpen) onBeforeOpen();
  if (onClose) onClose();
}
