#pragma once
// A line through points, with a width and a colour that run from its start to its end.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
 public:
  std::vector<Vector3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;  // else the points are in the object's own space
  bool loop = false;          // closes the line back to its first point

  int positionCount() const { return static_cast<int>(positions.size()); }
  // New points start at the origin; old ones beyond the count go.
  void SetPositionCount(int count);
  // Out of range: logged and ignored (the origin is read).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
  void SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }
  void SetColors(Color start, Color end) {
    startColor = start;
    endColor = end;
  }
  // The points in the world.
  std::vector<Vector3> WorldPoints() const;

  Bounds bounds() const override;
  void Render(RenderContext& context) override;
  void Fields(FieldVisitor& f) override;
};

}  // namespace engine
