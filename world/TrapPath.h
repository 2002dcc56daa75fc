#pragma once
// What the level's path movers (the moving rectangle, the saw blade and the train cars) share:
// their waypoints and speed from the template, the points the current run follows, the length
// along them, and when the hero has left them behind.
#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class TrapPath : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Transform>> posDirect;
  float speedMove = 2.0f;
  std::vector<engine::Vector3> vtDirect;
  float distance = 0.0f;
  int lenght = 0;
  engine::Vector3 finishDirect;

  void Fields(engine::FieldVisitor& f) override;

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

 protected:
  // At the first frame: the number of waypoints, the last segment, and `slots` points to follow.
  void StartPath(std::size_t slots);
  // A mover that runs laps: every waypoint in order, the whole length, and a copy in `temp`;
  // `total` is the last index.
  void BuildLaps(std::vector<engine::Vector3>& temp, int& total);
};
