#pragma once
// The follow camera of the play scene: it follows its targets (the hero) forward only, one axis
// smoothed at a time, keeps its height between two limits and its border boxes at the view's
// edges, and answers the hero's respawns and secret-area travel.
#include <vector>

#include "camera/CameraTarget.h"
#include "camera/IPositionDeltaChanger.h"
#include "camera/ITargetCamChanger.h"
#include "camera/MovementAxis.h"
#include "hero/IPlayerAction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {
class BoxCollider2D;
class Camera;
}  // namespace engine
class BrumoPlayerController;

class CameraFollow final : public engine::Component, public IPlayerAction {
 public:
  static inline engine::Handle<CameraFollow> Instance;
  static constexpr float kViewHalfHeight = 3.5f;
  static constexpr int kObserverOrder = 1000;

  // Scene data.
  float maxCamHeight = -1.54f;
  float minCamHeight = -3.54f;
  std::vector<CameraTarget> TargetsList;
  bool CenterTargetOnStart = false;
  MovementAxis Axis = MovementAxis::XY;
  float HorizontalFollowSmoothness = 0.15f;
  float VerticalFollowSmoothness = 0.15f;
  float OffsetX = 0.0f;
  float OffsetY = 0.0f;
  bool IsRelativeOffset = true;
  bool IgnoreTimeScale = false;
  engine::Handle<engine::Transform> boxLeft;
  engine::Handle<engine::Transform> boxRight;
  engine::Handle<engine::Transform> player;

  // Run state others read or set.
  engine::Vector2 CameraTargetPositionSmoothed;
  engine::Vector2 velocity;
  float camWidth = 0.0f;
  float camHeight = 0.0f;
  bool stop = false;
  // The level's secret area has a marked centre ("posCenterHiddenMap"); set at the first frame.
  bool hidden = false;
  engine::Handle<BrumoPlayerController> brumoPlayerController;
  engine::Handle<engine::BoxCollider2D> boxR;
  engine::Handle<engine::Camera> GameCamera;
  engine::Vector3 firstPos;

  // --- follow ---
  // The record stays valid until the list changes again.
  CameraTarget& AddCameraTarget(engine::Transform* targetTransform, float targetInfluenceH = 1.0f,
                                float targetInfluenceV = 1.0f, engine::Vector2 targetOffset = {0.0f, 0.0f});
  void RemoveCameraTarget(const engine::Transform* targetTransform);
  void AddTargetCamChanger(ITargetCamChanger* changer);
  void RemoveTargetCamChanger(ITargetCamChanger* changer);
  void AddPositionDeltaChanger(IPositionDeltaChanger* changer);
  void RemovePositionDeltaChanger(IPositionDeltaChanger* changer);
  // One follow step.
  void MoveCameraPos(float deltaTime);
  void MoveCameraInstantlyToPosition(engine::Vector2 cameraPos);
  // Forgets the smoothing history: the next step smooths from where the camera stands.
  void ResetMovement();
  void CalculateScreenSize();

  // The camera's local position; setting it applies the height clamp.
  engine::Vector3 LocalPosition() const;
  void SetLocalPosition(engine::Vector3 value);
  float GetOffsetX() const;
  float GetOffsetY() const;
  bool IsMoving() const;
  bool IsHidden() const;
  bool FollowHorizontal() const { return followHorizontal_; }
  bool FollowVertical() const { return followVertical_; }
  engine::Vector3 TargetsMidPoint() const { return targetsMidPoint_; }
  engine::Vector3 CameraTargetPosition() const { return cameraTargetPosition_; }
  float DeltaTime() const { return deltaTime_; }
  engine::Vector2 ScreenSizeInWorldCoordinates() const { return screenSizeInWorldCoordinates_; }
  engine::Vector2 StartScreenSizeInWorldCoordinates() const { return {0.0f, 0.0f}; }

  // --- moves on game events ---
  // Frames the boss arena whose trigger stands at `pos`; following ends for the level.
  void SetCamMeetBoss(engine::Vector2 pos);
  // Moves the camera sideways to the secret-area view; y and z stay (within the height limits).
  void SetCameraHiddenMap();
  // A shake routine; the caller runs it on its own component.
  engine::Coroutine Shake(float duration, float magnitude);
  // Jumps onto the targets.
  void RessetCameraToTarget();
  void SetCamFinish() {}

  // --- hero observer ---
  int pOrder() override { return kObserverOrder; }
  void onReSpawn() override { RessetCameraToTarget(); }
  void onMoveForward() override {}
  void onMoveBackward() override {}
  void onSitDown() override {}
  void onStartJump() override {}
  void onStartSwim() override {}
  void onEnterTeleportPortal() override { stop = true; }
  void onExitTeleportPortal() override;
  void onDie() override {}

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Vector3 GetTargetsWeightedMidPoint();
  void PlaceBorders();
  void CloseArenaRight();

  const AxisFunctions* axis_ = &AxisFunctions::For(MovementAxis::XY);
  bool followHorizontal_ = true;
  bool followVertical_ = true;
  bool checkMap_ = false;
  engine::Vector2 _previousCameraTargetPositionSmoothed;
  engine::Vector3 _previousTargetsMidPoint;
  engine::Vector3 targetsMidPoint_;
  engine::Vector3 _previousCameraPosition;
  engine::Vector3 cameraTargetPosition_;
  float deltaTime_ = 0.0f;
  engine::Vector2 screenSizeInWorldCoordinates_;
  std::vector<IPositionDeltaChanger*> _positionDeltaChangers;
  std::vector<ITargetCamChanger*> _targetCamChangers;
};
