#pragma once
// The orthographic camera. It looks along its transform's forward (+z) from its position;
// orthographicSize is half the view height in world units. Screen points are pixels with the origin
// at the bottom left and y up; viewport points run 0..1 over the camera's rectangle; the z of a
// screen or viewport point is the distance in front of the camera.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/render/Rect.h"

namespace engine {

class Camera final : public Component {
 public:
  enum class ClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };

  float orthographicSize = 3.5f;
  bool orthographic = true;  // the only projection drawn
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Cameras draw in increasing depth; later ones on top.
  float depth = -1.0f;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 1.0f};
  ClearFlags clearFlags = ClearFlags::SolidColor;
  LayerMask cullingMask = -1;
  Rect rect{0, 0, 1, 1};  // normalized viewport rectangle on the screen

  // Width / height; follows the screen unless set.
  float aspect() const;
  void SetAspect(float a) { aspect_ = a; }
  void ResetAspect() { aspect_ = 0.0f; }
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // Strictly inside the view (0 < x < 1, 0 < y < 1) and in front of the camera.
  bool IsVisible(Vector3 world) const;
  // The world rectangle in view at the camera's depth plane.
  Rect WorldRect() const;

  // The first enabled camera tagged "MainCamera" on an active object, or nullptr.
  static Camera* main();
  // Enabled cameras on active objects, in drawing order.
  static std::vector<Camera*> allCameras();

  void Fields(FieldVisitor& f) override;

 private:
  float aspect_ = 0.0f;
};

}  // namespace engine
