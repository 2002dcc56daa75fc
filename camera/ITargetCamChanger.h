#pragma once
// Plugs into the follow camera's step: adjusts the target list before the mid-point is taken.
class ITargetCamChanger {
 public:
  virtual ~ITargetCamChanger() = default;
  virtual void AdjustTargetCam() = 0;
};
