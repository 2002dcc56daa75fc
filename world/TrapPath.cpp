/*
 * Turns waypoint handles into points and lengths for the movers built on it. StartPath prepares
 * the fields at the start; BuildLaps reads the waypoints afresh, so their positions when the laps
 * begin are the ones that count.
 */
#include "world/TrapPath.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "world/Trap.h"

void TrapPath::Fields(engine::FieldVisitor& f) {
  f("posDirect", posDirect);
  f("speedMove", speedMove);
}

void TrapPath::StartPath(std::size_t slots) {
  lenght = static_cast<int>(posDirect.size());
  vtDirect.assign(slots, {});
  finishDirect = FinishDirect(Positions(posDirect));
}

void TrapPath::BuildLaps(std::vector<engine::Vector3>& temp, int& total) {
  vtDirect = Positions(posDirect);
  temp = vtDirect;
  lenght = static_cast<int>(vtDirect.size());
  distance = Length(vtDirect, vtDirect.size());
  total = lenght - 1;
}

std::vector<engine::Vector3> TrapPath::Positions(const std::vector<engine::Handle<engine::Transform>>& points) {
  std::vector<engine::Vector3> out;
  out.reserve(points.size());
  for (const auto& point : points) {
    // A waypoint that is gone is left out, so the result can be shorter than the list and later
    // indexes shift.
    if (const engine::Transform* t = point.Get()) out.push_back(t->position());
  }
  return out;
}

float TrapPath::Length(const std::vector<engine::Vector3>& points, std::size_t last) {
  float length = 0.0f;
  // There is one segment fewer than points: 3 points with last = 3 give end = 2. The empty case is
  // split off because size() - 1 would wrap round to a huge number.
  const std::size_t end = std::min(last, points.empty() ? 0 : points.size() - 1);
  for (std::size_t i = 0; i < end; ++i) length += engine::Vector3::Distance(points[i], points[i + 1]);
  return length;
}

engine::Vector3 TrapPath::FinishDirect(const std::vector<engine::Vector3>& points) {
  if (points.size() < 2) return {};
  return points[points.size() - 1] - points[points.size() - 2];
}

bool TrapPath::HeroPast(const engine::Component& mover, float limit) {
  const std::optional<float> dx = Trap::HeroDx(mover);
  // Without a hero the answer is false, so a mover keeps going.
  return dx && *dx > limit;
}

float TrapPath::HalfWidth(const engine::Component& on) {
  const engine::SpriteRenderer* sprite = on.GetComponent<engine::SpriteRenderer>();
  return sprite ? sprite->bounds().extents.x : 0.0f;
}
