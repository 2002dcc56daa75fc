/*
 * Moves one car along the track in a single tween and hands its contacts to rider_, which carries
 * the hero. Ride uses finishDirect and minDistance, so Start must have run before it.
 */
#include "world/TrapTrain.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Collision2D.h"
#include "platform/tween/Tweens.h"
#include "world/Trap.h"

void TrapTrain::Fields(engine::FieldVisitor& f) {
  TrapPath::Fields(f);
  f("index", index);
  f("sound", sound);
}

void TrapTrain::Start() {
  StartPath(posDirect.size() > 1 ? posDirect.size() - 1 : 0);
  minDistance = 0.6f + HalfWidth(*this);
}

void TrapTrain::Ride() {
  if (rode_) return;
  const std::vector<engine::Vector3> points = Positions(posDirect);
  const int n = static_cast<int>(points.size());
  if (n < 3 || !(speedMove > 0.0f)) return;
  // Set after the check, so a refused call leaves the ride available.
  rode_ = true;
  vtDirect.assign(static_cast<std::size_t>(n - 1), {});
  distance = 0.0f;
  for (int k = 0; k < n - 2; ++k) {
    // Waypoint 0 is skipped, because the car sets out from where it already stands.
    vtDirect[static_cast<std::size_t>(k)] = points[static_cast<std::size_t>(k + 1)];
    distance += engine::Vector3::Distance(points[static_cast<std::size_t>(k)], points[static_cast<std::size_t>(k + 1)]);
  }
  // The cars keep their spacing at the end of the track.
  const engine::Vector3 u = finishDirect.normalized();
  // With minDistance 1.5, cars 1, 2 and 3 stop 3, 1.5 and 0 units before the last waypoint.
  const float back = index == 1 ? 2.0f * minDistance : index == 2 ? minDistance : 0.0f;
  vtDirect.back() = points.back() - u * back;
  engine::Tweens::Path(transform(), vtDirect, distance / speedMove).SetEase(engine::Ease::Linear);
  engine::Trace::Event("train_moving", {{"car", index}, {"x", transform()->position().x}});
  if (index == 1) Trap::Play(sound);
}

// A car that is switched off lets the hero go without waiting for the contact to end.
void TrapTrain::OnDisable() { rider_.Release(*this); }

void TrapTrain::OnCollisionEnter2D(engine::Collision2D& collision) {
  rider_.Touch(*this, collision.gameObject(), true);
}

void TrapTrain::OnCollisionExit2D(engine::Collision2D& collision) { rider_.Leave(*this, collision.gameObject()); }
