/*
 * Fits a canvas's SafeArea child to the screen's safe area and tells listeners when orientation or
 * resolution changes. Awake adds each helper to a shared static list and OnDestroy takes it out.
 * Only the first helper in that list polls the screen in Update; it compares against shared
 * last-seen values and applies a new safe area to all helpers.
 */
#include "screens/CanvasHelperiOS.h"

#include <algorithm>

#include "platform/engine/Trace.h"
#include "platform/ui/RectTransform.h"

bool CanvasHelperiOS::SafeAnchors(const engine::Rect& safe, float pixelWidth, float pixelHeight,
                                  engine::Vector2& min, engine::Vector2& max) {
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes; min
  // and max then stay unset.
  if (!(pixelWidth > 0.0f) || !(pixelHeight > 0.0f)) return false;
  // On a 1000 x 2000 screen, a safe area at (0, 100) sized 1000 x 1800 gives min (0, 0.05) and max
  // (1, 0.95).
  min = {safe.x / pixelWidth, safe.y / pixelHeight};
  max = {(safe.x + safe.width) / pixelWidth, (safe.y + safe.height) / pixelHeight};
  return true;
}

void CanvasHelperiOS::ResetStatics() {
  helpers.clear();
  OnResolutionOrOrientationChanged.clear();
  screenChangeVarsInitialized = false;
  lastOrientation = engine::ScreenOrientation::LandscapeLeft;
  lastResolution = {0, 0};
  lastSafeArea = {};
}

void CanvasHelperiOS::Awake() {
  if (std::find(helpers.begin(), helpers.end(), this) == helpers.end()) helpers.push_back(this);
  // Only direct children are searched, and the first match wins.
  for (int i = 0; i < transform()->childCount(); ++i) {
    engine::GameObject* child = transform()->GetChild(i)->gameObject();
    if (child->name == "SafeArea") {
      safeAreaTransform = child->GetComponent<engine::RectTransform>();
      break;
    }
  }
  // The first helper to wake records the current screen, so its first Update doesn't report a
  // change that never happened.
  if (!screenChangeVarsInitialized) {
    lastOrientation = engine::Screen::orientation();
    lastResolution = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    lastSafeArea = engine::Screen::safeArea();
    screenChangeVarsInitialized = true;
  }
  ApplySafeArea();
}

void CanvasHelperiOS::OnDestroy() {
  helpers.erase(std::remove(helpers.begin(), helpers.end(), this), helpers.end());
}

void CanvasHelperiOS::Raise() {
  // Loops over a copy, so a listener may add or remove listeners without breaking the iteration.
  for (const auto& listener : std::vector<std::function<void()>>(OnResolutionOrOrientationChanged)) {
    if (listener) listener();
  }
}

void CanvasHelperiOS::ApplySafeArea() {
  engine::RectTransform* area = safeAreaTransform.Get();
  if (!area) return;
  engine::Vector2 min, max;
  // A screen canvas covers the screen in pixels.
  if (!SafeAnchors(engine::Screen::safeArea(), static_cast<float>(engine::Screen::width()),
                   static_cast<float>(engine::Screen::height()), min, max)) {
    return;
  }
  area->anchorMin = min;
  area->anchorMax = max;
  // The anchors already mark the area's corners, so zero size and offset make the rect match it
  // exactly.
  area->sizeDelta = {0, 0};
  area->SetAnchoredPosition({0, 0});
}

void CanvasHelperiOS::Update() {
  if (helpers.empty() || helpers.front() != this) return;
  if (engine::Screen::orientation() != lastOrientation) {
    lastOrientation = engine::Screen::orientation();
    // Also stored here so that a rotation that swaps width and height isn't raised a second time
    // by the size check below.
    lastResolution = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    Raise();
  }
  const engine::Rect safe = engine::Screen::safeArea();
  if (!(safe == lastSafeArea)) {
    lastSafeArea = safe;
    for (CanvasHelperiOS* h : std::vector<CanvasHelperiOS*>(helpers)) h->ApplySafeArea();
    engine::Trace::Event("safe_area", {{"x", safe.x}, {"y", safe.y}, {"w", safe.width}, {"h", safe.height}});
  }
  const engine::Vector2 size{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  if (size.x != lastResolution.x || size.y != lastResolution.y) {
    lastResolution = size;
    Raise();
  }
}
