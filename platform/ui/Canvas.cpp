/*
 * Works out how big a canvas is, where it sits and in what order it draws. For a root screen
 * canvas UpdateRoot lets the scaler set the scale factor, then derives the rectangle and transform
 * from it and the current screen size. Nested canvases defer to the outermost one for coordinate
 * mode and, unless they override it, sorting. SortedCanvases gives the list that drawing and hit
 * testing walk in opposite directions.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace engine {

template <>
struct EnumNames<Canvas::RenderMode> {
  static const std::vector<std::pair<std::string_view, Canvas::RenderMode>>& Table() {
    static const std::vector<std::pair<std::string_view, Canvas::RenderMode>> t{
        {"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera},
        {"WorldSpace", Canvas::RenderMode::WorldSpace}};
    return t;
  }
};

template <>
struct EnumNames<CanvasScaler::ScaleMode> {
  static const std::vector<std::pair<std::string_view, CanvasScaler::ScaleMode>>& Table() {
    static const std::vector<std::pair<std::string_view, CanvasScaler::ScaleMode>> t{
        {"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}};
    return t;
  }
};

float Canvas::scaleFactor() const { return scaleFactor_; }

// Keeps walking after the first match, so the outermost canvas wins, even a disabled one. The
// result is this canvas itself when no ancestor has one, so it isn't null.
Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (const Transform* t = transform()->parent(); t; t = t->parent()) {
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  }
  return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

int Canvas::EffectiveSortingOrder() const {
  if (isRootCanvas() || overrideSorting) return sortingOrder;
  return rootCanvas()->sortingOrder;
}

Camera* Canvas::worldCamera() const { return Camera::main(); }

// The root's mode decides, not this canvas's own. Fails only for a world canvas without a main
// camera, and then leaves `world` untouched.
bool Canvas::ScreenToWorld(Vector2 screen, Vector3& world) const {
  const Canvas* root = rootCanvas();
  if (root->renderMode != RenderMode::WorldSpace) {
    world = {screen.x, screen.y, 0.0f};
    return true;
  }
  Camera* cam = worldCamera();
  if (!cam) return false;
  world = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  return true;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
  const Canvas* root = rootCanvas();
  if (root->renderMode != RenderMode::WorldSpace) return {world.x, world.y};
  Camera* cam = worldCamera();
  if (!cam) return {world.x, world.y};
  const Vector3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

void Canvas::UpdateRoot() {
  if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  // The scaler goes first because scaleFactor_ is read below; applied later, the size would lag a
  // frame behind a resize.
  if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Apply();
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject()->AddComponent<RectTransform>();
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float s = scaleFactor_;
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0.5f, 0.5f};
  // At 1920 by 1080 with a scale of 2 the rectangle is 960 by 540 units, and the local scale of 2
  // stretches it back over 1920 by 1080 pixels.
  rt->sizeDelta = {w / s, h / s};
  Transform* t = transform();
  t->localRotation = Quaternion::identity();
  t->localScale = {s, s, 1.0f};
  // Its world space is the screen's pixels, whatever object it hangs under.
  t->SetPosition({w * 0.5f, h * 0.5f, 0.0f});
  rt->Sync();
}

std::vector<Canvas*> Canvas::SortedCanvases() {
  std::vector<Canvas*> out;
  Engine* e = Engine::Current();
  if (!e) return out;
  for (Canvas* c : e->FindObjectsOfType<Canvas>()) {
    if (c->enabled() && (c->isRootCanvas() || c->overrideSorting)) out.push_back(c);
  }
  // Stable, so canvases of equal order keep the order in which they were found.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->EffectiveSortingOrder() < b->EffectiveSortingOrder(); });
  return out;
}

void Canvas::Awake() {
  Engine::Get().Service<UiSystem>();  // canvases are drawn and hit by it
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
  UpdateRoot();
}

void Canvas::Fields(FieldVisitor& f) {
  f("renderMode", renderMode);
  f("sortingOrder", sortingOrder);
  f("overrideSorting", overrideSorting);
  f("scaleFactor", scaleFactor_);
  // Written as a negated test so that NaN also falls back to 1.
  if (f.reading() && !(scaleFactor_ > 0.0f)) scaleFactor_ = 1.0f;
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  // A zero or negative size has no usable logarithm, so the scale stays at 1.
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0.0f || screenHeight <= 0.0f) {
    return 1.0f;
  }
  // Interpolated on a log scale so that halving and doubling weigh the same.
  const float logW = std::log2(screenWidth / referenceResolution.x);
  const float logH = std::log2(screenHeight / referenceResolution.y);
  const float m = Mathf::Clamp01(matchWidthOrHeight);
  // A 1600 by 600 screen against 800 by 600 gives logW 1 and logH 0; a match of 0.5 yields 2^0.5,
  // about 1.41.
  return std::pow(2.0f, logW + (logH - logW) * m);
}

void CanvasScaler::Apply() {
  if (Canvas* c = GetComponent<Canvas>()) {
    c->SetScaleFactor(ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
  }
}

void CanvasScaler::Fields(FieldVisitor& f) {
  f("uiScaleMode", uiScaleMode);
  f("scaleFactor", scaleFactor);
  f("referenceResolution", referenceResolution);
  f("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace engine
