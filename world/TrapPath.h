#pragma once
// What the level's path movers (the moving rectangle, the saw blade and the train cars) share:
// their waypoints as positions, the length along them, and when the hero has left them behind.
#include <cstddef>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

class TrapPath final {
 public:
  static std::vector<engine::Vector3> Positions(const std::vector<engine::Handle<engine::Transform>>& points);
  // The length from point 0 through point `last` (clamped to the list).
  static float Length(const std::vector<engine::Vector3>& points, std::size_t last);
  // From the second-to-last point to the last; zero for fewer than two.
  static engine::Vector3 FinishDirect(const std::vector<engine::Vector3>& points);
  // The hero is more than `limit` units past the mover, to its right. The difference is signed:
  // a mover at a negative x is left behind the same way as one at a positive x.
  static bool HeroPast(const engine::Component& mover, float limit);
  // Half the width of the object's sprite (0 without one).
  static float HalfWidth(const engine::Component& on);
};
