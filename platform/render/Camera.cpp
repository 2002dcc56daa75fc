/*
 * Converts points between world, viewport and screen space and finds the cameras to draw with.
 * World and screen points pass through viewport space in both directions, so pixelRect, aspect and
 * orthographicSize together define every conversion. Nothing is cached: a change to the screen,
 * the transform or the rectangle shows in the next call.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"

namespace engine {

template <>
struct EnumNames<Camera::ClearFlags> {
  static const std::vector<std::pair<std::string_view, Camera::ClearFlags>>& Table() {
    static const std::vector<std::pair<std::string_view, Camera::ClearFlags>> t{
        {"SolidColor", Camera::ClearFlags::SolidColor},
        {"Depth", Camera::ClearFlags::Depth},
        {"Nothing", Camera::ClearFlags::Nothing}};
    return t;
  }
};

// Clamps the edges rather than the size, so the part of the rectangle off the screen is cut away.
// A rectangle at x -0.5 with width 1 on an 800 pixel screen becomes 0 to 400.
Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  const float x1 = Mathf::Clamp01(rect.xMax()), y1 = Mathf::Clamp01(rect.yMax());
  return Rect(x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h);
}

// Rounds to the nearest pixel and stays at least 1, even for an empty rectangle.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(pixelRect().width + 0.5f)); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(pixelRect().height + 0.5f)); }

float Camera::aspect() const {
  // Zero or less means no override, which is how ResetAspect returns to following the screen.
  if (aspect_ > 0.0f) return aspect_;
  const Rect r = pixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform* t = transform();
  // Undoing the camera's rotation leaves the offset along its own right, up and forward axes, so z
  // becomes the distance ahead.
  const Vector3 d = Quaternion::Inverse(t->rotation()) * (world - t->position());
  // The floor keeps the divisions below finite when the size is zero or negative.
  const float halfH = std::max(orthographicSize, 1e-6f);
  const float halfW = halfH * aspect();
  // With size 3.5 and aspect 2 the half width is 7, so a point 3.5 to the right lands at 3.5 / 14
  // + 0.5 = 0.75.
  return {d.x / (2.0f * halfW) + 0.5f, d.y / (2.0f * halfH) + 0.5f, d.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  const Transform* t = transform();
  const float halfH = orthographicSize;
  const float halfW = halfH * aspect();
  const Vector3 local((v.x - 0.5f) * 2.0f * halfW, (v.y - 0.5f) * 2.0f * halfH, v.z);
  return t->position() + t->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  const Rect r = pixelRect();
  // An empty rectangle gives 0 on that axis instead of dividing by zero.
  return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

bool Camera::IsVisible(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > 0.0f;
}

Rect Camera::WorldRect() const {
  const Vector3 p = transform()->position();
  const float halfH = orthographicSize, halfW = halfH * aspect();
  return Rect(p.x - halfW, p.y - halfH, 2.0f * halfW, 2.0f * halfH);
}

Camera* Camera::main() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  for (Camera* c : e->FindObjectsOfType<Camera>()) {
    if (c->enabled() && c->gameObject()->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  Engine* e = Engine::Current();
  if (!e) return out;
  for (Camera* c : e->FindObjectsOfType<Camera>()) {
    if (c->enabled()) out.push_back(c);
  }
  // The stable sort keeps cameras of equal depth in the order they were found.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

void Camera::Fields(FieldVisitor& f) {
  f("orthographicSize", orthographicSize);
  f("orthographic", orthographic);
  f("nearClipPlane", nearClipPlane);
  f("farClipPlane", farClipPlane);
  f("depth", depth);
  f("backgroundColor", backgroundColor);
  f("clearFlags", clearFlags);
  f("cullingMask", cullingMask);
  // The rectangle is visited as two vectors held in locals, so it must be rebuilt from them when
  // reading; without that step loaded values would be lost.
  Vector2 rectPos = rect.position(), rectSize = rect.size();
  f("rectPosition", rectPos);
  f("rectSize", rectSize);
  if (f.reading()) rect = Rect(rectPos.x, rectPos.y, rectSize.x, rectSize.y);
}

}  // namespace engine
