#pragma once
// A path through points for path tweens: straight segments or a Catmull-Rom curve through every
// point. Positions along it go by length, so a linear ease moves at a constant speed.
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

class TweenPath final {
 public:
  TweenPath() = default;
  // `resolution` is the number of steps each curved segment is measured in (at least 1);
  // straight segments need none.
  TweenPath(std::vector<Vector3> points, PathType type, int resolution = 10);

  // The point at `fraction` (0..1) of the whole length; the first point for an empty length.
  Vector3 PointAt(float fraction) const;
  float Length() const { return length_; }
  const std::vector<Vector3>& Points() const { return points_; }
  PathType Type() const { return type_; }

  // The curve's point on segment `segment` (from point i to i + 1) at `u` (0..1).
  Vector3 SegmentPoint(int segment, float u) const;

 private:
  std::vector<Vector3> points_;
  PathType type_ = PathType::Linear;
  int resolution_ = 10;
  // Cumulative length at each sample; sample k lies on segment k / resolution (Catmull-Rom) or
  // at point k (linear).
  std::vector<float> lengths_;
  float length_ = 0.0f;
};

}  // namespace engine
