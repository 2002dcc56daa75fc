#pragma once
// A canvas: the root of a tree of interface elements, drawn after the world. Canvases draw in
// increasing sortingOrder (then creation order); the one on top takes the pointer first. A screen
// canvas covers the screen: its rectangle is the screen size divided by the scale factor, and the
// world position of its elements is in screen pixels. A world canvas sits in the world and is
// drawn and hit through the main camera.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Rect.h"

namespace engine {

class Camera;

class Canvas final : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  // A canvas inside another draws with the outer one unless it overrides the sorting.
  bool overrideSorting = false;

  float scaleFactor() const;
  void SetScaleFactor(float s) { scaleFactor_ = s > 0.0f ? s : 1.0f; }
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The order it draws in: its own when root or overriding, else its root's.
  int EffectiveSortingOrder() const;
  bool IsScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
  Camera* worldCamera() const;

  // Screen pixels to this canvas's world space (a screen canvas's world is the screen itself).
  bool ScreenToWorld(Vector2 screen, Vector3& world) const;
  Vector2 WorldToScreen(Vector3 world) const;

  // Sizes and places a root screen canvas on the screen; the interface runs it every frame.
  void UpdateRoot();

  // Enabled canvases on active objects that draw on their own (roots and overrides), bottom first.
  static std::vector<Canvas*> SortedCanvases();

  void Awake() override;
  void Fields(FieldVisitor& f) override;

 private:
  float scaleFactor_ = 1.0f;
};

// Sets its canvas's scale factor from the screen size: constant, or matching a reference
// resolution by width (0), height (1) or between, on a log scale.
class CanvasScaler final : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;
  Vector2 referenceResolution{800.0f, 600.0f};
  float matchWidthOrHeight = 0.0f;

  float ComputeScaleFactor(float screenWidth, float screenHeight) const;
  void Apply();

  void Fields(FieldVisitor& f) override;
};

}  // namespace engine
