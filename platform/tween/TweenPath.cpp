/*
 * Turns a list of points into a path that is read by distance. The constructor walks the path once
 * in small steps and stores the running length at each one; PointAt looks a distance up in that
 * table, and SegmentPoint turns the segment and position found into a point. Both walks use the
 * same step count, so a table index is enough to tell the segment.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : type_(type), resolution_(std::max(1, resolution)) {
  // Repeated points would make a curve kink on the spot; they add no length either way.
  for (const Vector3& p : points) {
    // The limit is on the squared distance, so a point within about 1e-6 units of the last one
    // kept is dropped.
    if (points_.empty() || (p - points_.back()).sqrMagnitude() > 1e-12f) points_.push_back(p);
  }
  if (points_.size() < 2) {
    lengths_.assign(1, 0.0f);
    return;
  }
  const int segments = static_cast<int>(points_.size()) - 1;
  const int steps = type_ == PathType::Linear ? 1 : resolution_;
  lengths_.reserve(static_cast<std::size_t>(segments * steps + 1));
  lengths_.push_back(0.0f);
  Vector3 previous = points_.front();
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= steps; ++k) {
      Vector3 p = SegmentPoint(s, static_cast<float>(k) / static_cast<float>(steps));
      lengths_.push_back(lengths_.back() + Vector3::Distance(previous, p));
      previous = p;
    }
  }
  length_ = lengths_.back();
}

Vector3 TweenPath::SegmentPoint(int segment, float u) const {
  const int n = static_cast<int>(points_.size());
  if (n == 0) return {};
  if (n == 1) return points_.front();
  segment = std::clamp(segment, 0, n - 2);
  const Vector3 p1 = points_[static_cast<std::size_t>(segment)];
  const Vector3 p2 = points_[static_cast<std::size_t>(segment + 1)];
  if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
  // The ends are continued by mirroring their neighbour, so the curve leaves the first point
  // heading at the second and arrives at the last from the one before.
  const Vector3 p0 = segment > 0 ? points_[static_cast<std::size_t>(segment - 1)] : p1 * 2.0f - p2;
  const Vector3 p3 = segment + 2 < n ? points_[static_cast<std::size_t>(segment + 2)] : p2 * 2.0f - p1;
  const float u2 = u * u;
  const float u3 = u2 * u;
  // At u = 0 this leaves p1 and at u = 1 it leaves p2, so neighbouring segments meet at their
  // shared point.
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

Vector3 TweenPath::PointAt(float fraction) const {
  if (points_.empty()) return {};
  if (points_.size() < 2 || length_ <= 0.0f) return points_.front();
  if (fraction <= 0.0f) return points_.front();
  if (fraction >= 1.0f) return points_.back();
  const float target = fraction * length_;
  // Linear points at x = 0, 3 and 4 give lengths 0, 3, 4. Fraction 0.875 is distance 3.5, which
  // finds entry 2: local is 0.5 on segment 1, so x is 3.5.
  auto it = std::lower_bound(lengths_.begin(), lengths_.end(), target);
  // A tiny fraction may find entry 0; starting at 1 keeps lengths_[k - 1] in range.
  std::size_t k = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - lengths_.begin()));
  k = std::min(k, lengths_.size() - 1);
  const float a = lengths_[k - 1];
  const float b = lengths_[k];
  const float local = b > a ? (target - a) / (b - a) : 0.0f;
  const int steps = type_ == PathType::Linear ? 1 : resolution_;
  const int sample = static_cast<int>(k - 1);
  const int segment = sample / steps;
  const float u = (static_cast<float>(sample % steps) + local) / static_cast<float>(steps);
  return SegmentPoint(segment, u);
}

}  // namespace engine
