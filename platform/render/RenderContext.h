#pragma once
// What a component can draw with, in world units of the view being rendered (a camera, or a
// canvas in screen pixels). Positions are world points; the context maps them to the target.
// Other parts of the platform (particles, lines, skeleton clips) draw through this interface.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/render/Rect.h"

namespace engine {

class Camera;
struct SpriteInfo;

// One corner of a triangle. `uv` runs 0..1 over the sprite's own rectangle (0,0 bottom left).
struct DrawVertex {
  Vector3 position;
  Color color = Color::white();
  Vector2 uv;
};

struct TextStyle;

class RenderContext {
 public:
  virtual ~RenderContext() = default;

  // Draw through this camera from here on; nullptr draws in target pixels (screen canvases).
  virtual void SetView(const Camera* camera) { (void)camera; }
  // Target size in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // World point to target pixels (origin bottom left, y up).
  virtual Vector2 ToScreen(Vector3 world) const = 0;
  // Target pixels per world unit along y, for sizing text and lines.
  virtual float PixelsPerUnit() const = 0;

  // A sprite by name with its own size and pivot, placed by `localToWorld`. A missing sprite
  // draws a flat placeholder of `placeholderSize` (world units before the matrix), coloured from
  // its name. Grey scale draws the sprite's luminance.
  virtual void DrawSprite(std::string_view sprite, const Matrix4x4& localToWorld, Color tint, bool flipX = false,
                          bool flipY = false, Vector2 placeholderSize = {1, 1}, bool grayscale = false) = 0;
  // Triangles textured with a sprite (empty name: untextured). Three vertices per triangle.
  virtual void DrawTriangles(std::string_view sprite, std::span<const DrawVertex> vertices,
                             bool grayscale = false) = 0;
  // A flat quad through four world corners in order.
  void DrawQuad(const Vector3 (&corners)[4], Color color);
  // A polyline `width` world units wide.
  void DrawLine(std::span<const Vector3> points, float width, Color color, bool loop = false);
  // Text laid out in `box` (world units, on the plane of `localToWorld`).
  virtual void DrawText(const TextStyle& style, std::string_view text, Rect box, const Matrix4x4& localToWorld,
                        Color tint) = 0;

  // Clips what follows to a rectangle of target pixels (y up), inside the current clip.
  virtual void PushClip(Rect pixels) = 0;
  virtual void PopClip() = 0;
};

}  // namespace engine
