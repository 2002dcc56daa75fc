/*
 * Replaces the follow camera's smoothed move with one that keeps the aim point inside a window.
 * Awake registers the window with the camera, which then calls AdjustDelta in each step it takes,
 * and OnDestroy takes it out again. The codec stores the window as four numbers.
 */
#include "camera/CameraWindow.h"

#include "camera/CameraFollow.h"

using engine::Vector2;
using engine::Vector3;

bool engine::FieldCodec<engine::Rect>::Read(const nlohmann::json& j, engine::Rect& value, LoadContext& ctx) {
  if (!j.is_array() || j.size() != 4) {
    ctx.Error("expected a rectangle [x, y, width, height]");
    return false;
  }
  for (const auto& n : j) {
    // Checked before the conversion below, since get<float> throws on a value such as a string.
    if (!n.is_number()) {
      ctx.Error("expected a rectangle [x, y, width, height]");
      return false;
    }
  }
  value = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
  return true;
}

nlohmann::json engine::FieldCodec<engine::Rect>::Write(const engine::Rect& value, WriteContext& /*ctx*/) {
  return nlohmann::json::array({value.x, value.y, value.width, value.height});
}

void CameraWindow::Fields(engine::FieldVisitor& f) {
  f("CameraWindowRect", CameraWindowRect);
  f("IsRelativeSizeAndPosition", IsRelativeSizeAndPosition);
}

void CameraWindow::Awake() {
  // Must come first, as the base class finds the follow camera used below.
  BaseCamBehavior::Awake();
  if (CameraFollow* follow = cameraFollow()) {
    follow->AddPositionDeltaChanger(this);
    registered_ = true;
  }
}

void CameraWindow::OnDestroy() {
  if (!registered_) return;
  if (CameraFollow* follow = cameraFollow()) follow->RemovePositionDeltaChanger(this);
  registered_ = false;
}

Vector3 CameraWindow::AdjustDelta(float /*deltaTime*/, Vector3 originalDelta) {
  CameraFollow* follow = cameraFollow();
  if (!enabled() || !follow || !HasAxis()) return originalDelta;
  const Vector2 s = IsRelativeSizeAndPosition ? follow->ScreenSizeInWorldCoordinates() : Vector2(1.0f, 1.0f);
  const float w = CameraWindowRect.width * s.x;
  const float h = CameraWindowRect.height * s.y;
  const Vector3 own = transform()->localPosition;
  // The rectangle's x and y shift the window's centre, not its corner: a camera at 0, a width of 3
  // and no shift give edges at -1.5 and 1.5.
  const float left = Vector3H(own) - w / 2.0f + CameraWindowRect.x * s.x;
  const float bottom = Vector3V(own) - h / 2.0f + CameraWindowRect.y * s.y;
  _cameraWindowRectInWorldCoords = {left, bottom, w, h};

  // The move so far is dropped: only the aim's overshoot past the window's edges moves the camera.
  const Vector2 a = follow->CameraTargetPositionSmoothed;
  float dx = 0.0f;
  // With the right edge at 1.5, an aim at 2 moves the camera by 0.5; an aim on the edge moves it
  // by 0.
  if (a.x >= left + w) {
    dx = a.x - (left + w);
  } else if (a.x <= left) {
    dx = a.x - left;
  }
  float dy = 0.0f;
  if (a.y >= bottom + h) {
    dy = a.y - (bottom + h);
  } else if (a.y <= bottom) {
    dy = a.y - bottom;
  }
  return VectorHV(dx, dy);
}
