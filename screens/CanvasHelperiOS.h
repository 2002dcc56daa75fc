#pragma once
// Fits a canvas's "SafeArea" child to the screen's safe area (the part without a notch). The
// oldest live fitter watches the screen each frame; a changed safe area refits every fitter, a
// changed size or orientation raises OnResolutionOrOrientationChanged.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Rect.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

class CanvasHelperiOS final : public engine::Component {
 public:
  static inline std::vector<CanvasHelperiOS*> helpers;
  static inline std::vector<std::function<void()>> OnResolutionOrOrientationChanged;
  static inline bool screenChangeVarsInitialized = false;
  static inline engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::LandscapeLeft;
  static inline engine::Vector2 lastResolution{0, 0};
  static inline engine::Rect lastSafeArea{};

  // The anchors of the safe area inside a canvas of `pixelWidth` x `pixelHeight`; false (the
  // child left alone) for a canvas without size.
  static bool SafeAnchors(const engine::Rect& safe, float pixelWidth, float pixelHeight, engine::Vector2& min,
                          engine::Vector2& max);
  static void ResetStatics();

  void ApplySafeArea();
  bool HasSafeArea() const { return static_cast<bool>(safeAreaTransform); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void Raise();
  engine::Handle<engine::RectTransform> safeAreaTransform;
};
