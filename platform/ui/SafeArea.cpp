/*
 * Turns the screen's safe area into stretch anchors with no size added, so the element covers that
 * area; enabling and disabling just ask for a new layout. An element on a canvas outside screen
 * space is left as it is.
 */
#include "platform/ui/SafeArea.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void SafeArea::Fit() {
  RectTransform* rt = RectOf(this);
  if (!rt) return;
  const Canvas* canvas = rt->canvas();
  // The canvas's pixel rectangle is the screen for screen canvases.
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if ((canvas && !canvas->IsScreenSpace()) || w <= 0 || h <= 0) return;
  const Rect s = Screen::safeArea();
  // A safe area from 50 to 950 on a screen 1000 wide gives anchors 0.05 and 0.95.
  rt->anchorMin = {s.xMin() / w, s.yMin() / h};
  rt->anchorMax = {s.xMax() / w, s.yMax() / h};
  rt->sizeDelta = {0, 0};
  rt->SetAnchoredPosition({0, 0});
}

void SafeArea::Fields(FieldVisitor&) {}

void SafeArea::OnEnable() { RectTransform::MarkLayoutChanged(); }

void SafeArea::OnDisable() { RectTransform::MarkLayoutChanged(); }

}  // namespace engine
