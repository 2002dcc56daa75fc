#include "camera/BackGroundManager.h"

void BackGroundManager::Awake() { Instance = this; }

void BackGroundManager::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

// No parallax layer yet: nothing to hide or show.
void BackGroundManager::HideParralaxBg() {}
void BackGroundManager::ShowParralaxBg() {}
