/*
 * Raises the panel's anchored position by HeightPushUp, once in Start.
 */
#include "screens/PanelBottomControlerScaler.h"

#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

bool PanelBottomControlerScaler::ShouldLift(int width, int height) {
  if (height <= 0) return false;
  // 1024 by 768 gives 1.33 and is lifted; 1920 by 1080 gives 1.78 and is not.
  return static_cast<float>(width) / static_cast<float>(height) <= 1.5f;
}

void PanelBottomControlerScaler::Start() {
  if (!ShouldLift(engine::Screen::width(), engine::Screen::height())) return;
  if (auto* rect = GetComponent<engine::RectTransform>()) {
    engine::Vector2 p = rect->anchoredPosition();
    p.y += HeightPushUp;
    rect->SetAnchoredPosition(p);
  }
}
