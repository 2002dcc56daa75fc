/*
 * Keeps a line between the beam's object and a moving end point. In each frame Update casts from
 * the object to the end as the last frame left it, hurts the hero on a hit, pulls the end back to
 * the map where the cast met it, draws, and only then creeps on. Awake must find the end point
 * first; without it Update and ResetPos do nothing and Reach gives 0.
 */
#include "world/LaserBeam.h"

#include "hero/BrumoPlayerController.h"
#include "hero/HazardHurt.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/render/LineRenderer.h"
#include "world/Trap.h"

void LaserBeam::Fields(engine::FieldVisitor& f) {
  f("speed", speed);
  f("lmMap", lmMap);
  f("lmPlayer", lmPlayer);
  f("trVFXEnd", trVFXEnd);
  f("sound", sound);
}

void LaserBeam::Awake() {
  if (transform()->childCount() == 0) {
    engine::Debug::LogError("{}: a laser beam needs a child for its end point", gameObject()->name);
    return;
  }
  trEndPoint = transform()->GetChild(0);
  // Kept in world coordinates, so ResetPos returns to this spot even if the beam object has moved
  // since.
  startEndPoint = trEndPoint->position();
}

void LaserBeam::Start() {
  _lineRenderer = GetComponent<engine::LineRenderer>();
  if (engine::LineRenderer* line = _lineRenderer.Get()) {
    line->SetPositionCount(2);
    line->SetWidth(0.5f, 0.5f);
  }
}

void LaserBeam::OnEnable() {
  engine::Trace::Event("laser_on", {{"x", transform()->position().x}});
  Trap::Play(sound);
}

// Reach is measured as the beam goes off, so a ResetPos made before the switch-off would log the
// starting length instead.
void LaserBeam::OnDisable() { engine::Trace::Event("laser_off", {{"x", transform()->position().x}, {"reach", Reach()}}); }

void LaserBeam::Update() {
  engine::Transform* end = trEndPoint.Get();
  engine::LineRenderer* line = _lineRenderer.Get();
  if (!end) return;
  const engine::Vector3 origin = transform()->position();
  if (line) line->SetPosition(0, origin);

  hitPlayer = engine::Physics2D::Linecast(origin, end->position(), lmPlayer);
  hitMap = engine::Physics2D::Linecast(origin, end->position(), lmMap);

  if (hitPlayer.collider) {
    HurtHeroRule rule;
    rule.shieldTest = false;  // the star gives no cover from the beam
    HurtHeroByHazard(BrumoPlayerController::Instance.Get(), "laser", rule);
  }
  if (hitMap.collider) {
    const engine::Vector3 at = end->position();
    // Only x and y come from the hit; the end point keeps its own depth.
    end->SetPosition({hitMap.point.x, hitMap.point.y, at.z});
  }
  // Drawn after the pull back and before the creep, so a beam held by the map shows its end on the
  // hit point although the end moves a little past it every frame.
  if (line) line->SetPosition(1, end->position());
  if (engine::Transform* fx = trVFXEnd.Get()) fx->SetPosition(end->position());

  const engine::Vector3 at = end->position();
  // The target is set anew 3 units to the left each frame, so it only gives the direction and caps
  // one step. At speed 3.5 and a frame of 0.02 s the end moves 0.07.
  end->SetPosition(engine::Vector3::MoveTowards(at, {at.x - 3.0f, at.y, at.z}, speed * engine::Time::deltaTime()));
}

void LaserBeam::ResetPos() {
  engine::Transform* end = trEndPoint.Get();
  if (!end) return;
  end->SetPosition(startEndPoint);
  if (engine::LineRenderer* line = _lineRenderer.Get()) {
    // ResetPos may come before Start has given the line its two points, and index 1 needs both.
    if (line->positionCount() < 2) line->SetPositionCount(2);
    line->SetPosition(1, startEndPoint);
  }
}

float LaserBeam::Reach() const {
  const engine::Transform* end = trEndPoint.Get();
  return end ? engine::Vector3::Distance(transform()->position(), end->position()) : 0.0f;
}
