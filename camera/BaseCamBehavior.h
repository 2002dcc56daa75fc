#pragma once
// Common base of the camera's plug-ins: finds the follow camera once and borrows its axis table,
// so a plug-in reads H and V the same way the camera does.
#include <functional>

#include "camera/MovementAxis.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/render/Rect.h"

class CameraFollow;

class BaseCamBehavior : public engine::Component {
 public:
  // The follow camera: the cached one, else the one on this object, on the main camera, or any.
  CameraFollow* cameraFollow();
  void SetCameraFollow(CameraFollow* follow);

  void Awake() override;

 protected:
  // False when no follow camera was found at creation; the plug-in then does nothing.
  bool HasAxis() const { return axis_ != nullptr; }
  float Vector3H(engine::Vector3 v) const { return axis_->Vector3H(v); }
  float Vector3V(engine::Vector3 v) const { return axis_->Vector3V(v); }
  float Vector3D(engine::Vector3 v) const { return axis_->Vector3D(v); }
  engine::Vector3 VectorHV(float h, float v) const { return axis_->VectorHV(h, v); }
  engine::Vector3 VectorHVD(float h, float v, float d) const { return axis_->VectorHVD(h, v, d); }

  engine::Handle<engine::Transform> _transform;
  std::function<engine::Vector2(engine::Rect)> SizeRect;

 private:
  engine::Handle<CameraFollow> _camFollow;
  const AxisFunctions* axis_ = nullptr;
  engine::Vector2 _rectSize;
};
