#pragma once
// Finds objects for the follow camera to take in as extra targets: a ray straight down from the
// view's top-right corner sees them as they come into view, and each is let go again once the
// camera has passed it. Objects destroyed meanwhile are let go at once and never read again.
#include <vector>

#include "camera/BaseCamBehavior.h"
#include "camera/ITargetCamChanger.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"

class CameraDetectTarget final : public BaseCamBehavior, public ITargetCamChanger {
 public:
  bool DetectHorizontal = true;
  float HorizonThreshold = 0.5f;
  bool DetectVertical = true;
  float VerticalThreshold = 0.5f;
  engine::LayerMask listTargetDetect;

  // The view's top-right corner when the component sits on the camera.
  engine::Vector2 CameraTrackingPoint();
  void AdjustTargetCam() override;
  void onTargetDetect(engine::Transform* target);
  // True once the camera has passed the target, and for a target that no longer exists.
  bool ShoundRemoveTarget(const engine::Handle<engine::Transform>& target) const;
  const std::vector<engine::Handle<engine::Transform>>& targetCamera() const { return targetCamera_; }

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  bool LiesApart(const engine::Transform& a, const engine::Transform& b) const;

  engine::Vector3 _camConnerPoint;
  std::vector<engine::Handle<engine::Transform>> targetCamera_;
  std::vector<engine::Handle<engine::Transform>> dropped_;  // reused by each removal pass
  bool registered_ = false;
};
