/*
 * Finds the follow camera for a plug-in and, in Awake, borrows the axis table that the header's H
 * and V helpers read through.
 */
#include "camera/BaseCamBehavior.h"

#include "camera/CameraFollow.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"

CameraFollow* BaseCamBehavior::cameraFollow() {
  if (CameraFollow* cached = _camFollow.Get()) return cached;
  CameraFollow* found = GetComponent<CameraFollow>();
  if (!found) {
    if (engine::Camera* main = engine::Camera::main()) found = main->GetComponent<CameraFollow>();
  }
  if (!found) found = engine::FindObjectOfType<CameraFollow>();
  _camFollow = found;
  return found;
}

// Changes the cached camera alone; `axis_` is filled in Awake, so a camera set later does not
// supply it.
void BaseCamBehavior::SetCameraFollow(CameraFollow* follow) { _camFollow = follow; }

void BaseCamBehavior::Awake() {
  _transform = transform();
  if (axis_) return;
  CameraFollow* follow = cameraFollow();
  if (!follow) return;
  axis_ = &AxisFunctions::For(follow->Axis);
  SizeRect = [this](engine::Rect r) {
    _rectSize = {r.width, r.height};
    return _rectSize;
  };
}
