/*
 * Adds objects ahead of the camera to its targets and drops them again later. Awake registers this
 * plug-in with the follow camera. AdjustTargetCam casts a ray from the view's upper corner, passes
 * a hit to onTargetDetect, and then lets go of the targets that ShoundRemoveTarget picks.
 * `targetCamera_` holds what this plug-in added itself, so targets added to the camera by others
 * are not dropped here.
 */
#include "camera/CameraDetectTarget.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraFollow.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Physics2D.h"

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

void CameraDetectTarget::Fields(engine::FieldVisitor& f) {
  f("DetectHorizontal", DetectHorizontal);
  f("HorizonThreshold", HorizonThreshold);
  f("DetectVertical", DetectVertical);
  f("VerticalThreshold", VerticalThreshold);
  f("listTargetDetect", listTargetDetect);
}

void CameraDetectTarget::Awake() {
  BaseCamBehavior::Awake();
  if (CameraFollow* follow = cameraFollow()) {
    follow->AddTargetCamChanger(this);
    registered_ = true;
  }
}

void CameraDetectTarget::OnDestroy() {
  // With no registration there is nothing to undo, and the search for a camera is skipped.
  if (!registered_) return;
  if (CameraFollow* follow = cameraFollow()) follow->RemoveTargetCamChanger(this);
  registered_ = false;
}

Vector2 CameraDetectTarget::CameraTrackingPoint() {
  CameraFollow* follow = cameraFollow();
  if (!follow || !HasAxis()) return {0.0f, 0.0f};
  const Vector3 own = transform()->position();
  // Half the view is added on each axis: a camera at (10, 5) with a 16 by 9 view gives (18, 9.5).
  _camConnerPoint = VectorHV(Vector3H(own) + follow->camWidth / 2.0f, Vector3V(own) + follow->camHeight / 2.0f);
  return {Vector3H(_camConnerPoint), Vector3V(_camConnerPoint)};
}

void CameraDetectTarget::AdjustTargetCam() {
  CameraFollow* follow = cameraFollow();
  if (!follow || !HasAxis()) return;
  const Vector2 corner = CameraTrackingPoint();
  // No layers to look at: no cast at all, only the letting go of what was found before.
  if (listTargetDetect.value != 0) {
    // The ray starts at that corner and runs down one camera height, along the leading edge of the
    // view.
    if (const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(corner, {0.0f, -1.0f}, follow->camHeight, listTargetDetect.value)) {
      onTargetDetect(hit.transform());
    }
  }

  // Targets to drop are collected first, because erasing from `targetCamera_` while looping over
  // it would break the loop.
  dropped_.clear();
  for (const auto& t : targetCamera_) {
    if (ShoundRemoveTarget(t)) dropped_.push_back(t);
  }
  for (const auto& t : dropped_) {
    // A destroyed object has already left the camera's list; only the live ones are removed there.
    if (Transform* live = t.Get()) follow->RemoveCameraTarget(live);
    std::erase(targetCamera_, t);
    engine::Trace::Event("camera_target_changed",
                         {{"change", "removed"}, {"gone", t.Get() == nullptr}, {"targets", follow->TargetsList.size()}});
  }
}

// The distance has to exceed the threshold, and with both directions on it must do so in both.
// With thresholds 5 and 3, objects at (0, 0) and (8, 1) are apart horizontally but not vertically,
// so they count as apart when DetectHorizontal is on alone and not when both are on.
bool CameraDetectTarget::LiesApart(const Transform& a, const Transform& b) const {
  const Vector3 pa = a.position();
  const Vector3 pb = b.position();
  const bool apartH = std::fabs(Vector3H(pa) - Vector3H(pb)) > HorizonThreshold;
  const bool apartV = std::fabs(Vector3V(pa) - Vector3V(pb)) > VerticalThreshold;
  if (DetectHorizontal && DetectVertical) return apartH && apartV;
  if (DetectHorizontal) return apartH;
  if (DetectVertical) return apartV;
  return false;
}

void CameraDetectTarget::onTargetDetect(Transform* target) {
  CameraFollow* follow = cameraFollow();
  if (!target || !follow || !HasAxis()) return;
  const auto same = [target](const engine::Handle<Transform>& t) { return t.Get() == target; };
  // The ray can hit the same object again on later runs; it is added once.
  if (std::any_of(targetCamera_.begin(), targetCamera_.end(), same)) return;
  // Only live objects count: a destroyed one has no position to compare with.
  bool anyLive = false;
  bool apart = false;
  for (const auto& t : targetCamera_) {
    const Transform* live = t.Get();
    if (!live) continue;
    anyLive = true;
    if (LiesApart(*live, *target)) {
      apart = true;
      break;
    }
  }
  // The first target is taken without a distance test. A later one needs to lie apart from at
  // least one live target, not from all of them.
  if (anyLive && !apart) return;
  engine::Debug::Log("Add: " + target->gameObject()->tag + " name " + target->gameObject()->name);
  targetCamera_.emplace_back(target);
  follow->AddCameraTarget(target, 1.0f, 1.0f, {0.0f, 0.0f});
  engine::Trace::Event("camera_target_changed", {{"change", "added"},
                                                 {"name", target->gameObject()->name},
                                                 {"x", target->position().x},
                                                 {"targets", follow->TargetsList.size()}});
}

// A destroyed target is always dropped. DetectVertical is tested first, so with both directions on
// only H decides: a camera at H 12 drops a target at 10 and keeps one at 14. With neither on, live
// targets stay.
bool CameraDetectTarget::ShoundRemoveTarget(const engine::Handle<Transform>& target) const {
  const Transform* live = target.Get();
  if (!live) return true;
  const Vector3 own = transform()->position();
  const Vector3 p = live->position();
  if (DetectVertical) return Vector3H(own) > Vector3H(p);
  if (DetectHorizontal) return Vector3V(own) > Vector3V(p);
  return false;
}
