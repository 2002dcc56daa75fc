#pragma once
// The debug view's shapes: colliders, triggers and casts drawn over the frame when the render
// system's debug view is on (a key in the window). Shapes queued with the calls below last one
// drawn frame; sources (the physics world's colliders) are asked for theirs each time the view
// is drawn.
#include <functional>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class RenderContext;

class DebugDraw final {
 public:
  static constexpr Color kCollider{0.2f, 1.0f, 0.3f, 0.9f};
  static constexpr Color kTrigger{1.0f, 0.85f, 0.1f, 0.9f};
  static constexpr Color kCast{1.0f, 0.3f, 0.3f, 0.9f};

  // True while the debug view is on, so callers can skip building shapes.
  static bool IsEnabled();
  static void SetEnabled(bool on);

  static void Line(Vector3 a, Vector3 b, Color color = kCast);
  static void Ray(Vector3 origin, Vector3 direction, Color color = kCast);
  // A box turned by `angleDegrees` about z.
  static void Box(Vector2 center, Vector2 size, float angleDegrees, Color color = kCollider);
  static void Circle(Vector2 center, float radius, Color color = kCollider);
  static void Polygon(const std::vector<Vector2>& points, Color color = kCollider, bool closed = true);

  // Called each time the view is drawn, to queue shapes with the calls above. Returns an id.
  static int AddSource(std::function<void()> source);
  static void RemoveSource(int id);

  // The render system's side: draws what is queued (through the main camera), then forgets it.
  static void Render(RenderContext& context);
  static void EndFrame();
  static void Reset();
};

}  // namespace engine
