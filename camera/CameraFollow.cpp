/*
 * A physics step turns TargetsList into a weighted mid-point, smooths the aim towards it and moves
 * the camera by the difference; plug-ins may edit the targets before and the move after. Awake
 * claims the single instance, sizes the view and only then places the border boxes by it, and
 * Start seeds the smoothing state that later steps build on. MoveCameraInstantlyToPosition
 * rewrites that state as well as the position, so the next step does not glide back. Boss framing
 * and portals raise `stop`, which holds the physics step off while the camera is moved by other
 * means.
 */
#include "camera/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "hero/PlayerDie.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "camera/UtilsCamera.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// Serves two guards: time steps below it are skipped, and weight sums at or below it are not
// divided by.
constexpr float kMinStep = 0.0001f;
// The full and half height of the zoomed-out arena view. The first must stay twice the second,
// because camWidth is worked out from one and the camera is zoomed to the other.
constexpr float kArenaViewHeight = 9.6f;
constexpr float kArenaHalfHeight = 4.8f;
// Width over height: 4:3 gives 1.33 and counts as narrow, 16:9 gives 1.78 and does not.
constexpr float kNarrowScreenLimit = 1.5f;
constexpr float kLeftBorderGap = 0.5f;
constexpr float kRightBorderGap = 0.2f;
constexpr int kHiddenMapKind = 8;
}  // namespace

// The splitting functions undo the joining ones: on XZ, VectorHVD(1, 2, 3) gives (1, 3, 2), from
// which Vector3H, Vector3V and Vector3D read 1, 2 and 3 again. The tables are function statics, so
// the reference, which Awake keeps as a pointer, stays valid while the game runs. A value outside
// the enum ends up at XY.
const AxisFunctions& AxisFunctions::For(MovementAxis axis) {
  static const AxisFunctions xy{[](Vector3 v) { return v.x; }, [](Vector3 v) { return v.y; },
                                [](Vector3 v) { return v.z; }, [](float h, float v) { return Vector3(h, v, 0.0f); },
                                [](float h, float v, float d) { return Vector3(h, v, d); }};
  static const AxisFunctions xz{[](Vector3 v) { return v.x; }, [](Vector3 v) { return v.z; },
                                [](Vector3 v) { return v.y; }, [](float h, float v) { return Vector3(h, 0.0f, v); },
                                [](float h, float v, float d) { return Vector3(h, d, v); }};
  static const AxisFunctions yz{[](Vector3 v) { return v.z; }, [](Vector3 v) { return v.y; },
                                [](Vector3 v) { return v.x; }, [](float h, float v) { return Vector3(0.0f, v, h); },
                                [](float h, float v, float d) { return Vector3(d, v, h); }};
  switch (axis) {
    case MovementAxis::XZ: return xz;
    case MovementAxis::YZ: return yz;
    case MovementAxis::XY: break;
  }
  return xy;
}

void CameraFollow::Fields(engine::FieldVisitor& f) {
  // The strings are the keys of the scene data, so renaming one cuts it off from values saved
  // under the old name.
  f("maxCamHeight", maxCamHeight);
  f("minCamHeight", minCamHeight);
  f("TargetsList", TargetsList);
  f("CenterTargetOnStart", CenterTargetOnStart);
  f("Axis", Axis);
  f("HorizontalFollowSmoothness", HorizontalFollowSmoothness);
  f("VerticalFollowSmoothness", VerticalFollowSmoothness);
  f("OffsetX", OffsetX);
  f("OffsetY", OffsetY);
  f("IsRelativeOffset", IsRelativeOffset);
  f("IgnoreTimeScale", IgnoreTimeScale);
  f("boxLeft", boxLeft);
  f("boxRight", boxRight);
  f("player", player);
}

// ------------------------------------------------------------------ life cycle

void CameraFollow::Awake() {
  if (Instance && Instance.Get() != this) {
    // A second camera would move the first one's border boxes and hear the hero too.
    Destroy(gameObject());
    return;
  }
  Instance = this;
  // CalculateScreenSize reads both axis_ and GameCamera, and PlaceBorders measures the view at the
  // zoom CalculateScreenSize has set, so these steps must keep their order.
  axis_ = &AxisFunctions::For(Axis);
  firstPos = transform()->localPosition;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) cam = GetComponent<engine::Camera>();
  GameCamera = cam;
  CalculateScreenSize();
  PlaceBorders();
  if (engine::Transform* p = player.Get()) brumoPlayerController = p->gameObject()->GetComponent<BrumoPlayerController>();
  if (BrumoPlayerController* hero = brumoPlayerController.Get()) {
    hero->AddIPlayerAction(this);
  } else {
    engine::Debug::LogWarning("CameraFollow: no hero on 'player'; the camera will not follow");
  }
}

void CameraFollow::OnDestroy() {
  // Awake leaves a rejected second camera before the hero is looked up, so that one has no
  // observer to remove.
  if (BrumoPlayerController* hero = brumoPlayerController.Get()) hero->RemoveIPlayerAction(this);
}

void CameraFollow::Start() {
  checkMap_ = GameData::typeUnderMap == 2 || GameData::typeUnderMap == 3;
  hidden = GameData::typeUnderMap == kHiddenMapKind;
  targetsMidPoint_ = GetTargetsWeightedMidPoint();
  deltaTime_ = IgnoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  if (CenterTargetOnStart && !TargetsList.empty()) {
    const Vector3 local = LocalPosition();
    const float h = followHorizontal_ ? axis_->Vector3H(targetsMidPoint_) : axis_->Vector3H(local);
    const float v = followVertical_ ? axis_->Vector3V(targetsMidPoint_) : axis_->Vector3V(local);
    MoveCameraInstantlyToPosition({h + GetOffsetX(), v + GetOffsetY()});
  } else {
    // Without centring, the smoothing starts where the camera stands; left at its initial values
    // it would pull the camera towards them in the first step.
    cameraTargetPosition_ = transform()->position();
    CameraTargetPositionSmoothed = {axis_->Vector3H(cameraTargetPosition_), axis_->Vector3V(cameraTargetPosition_)};
    _previousCameraTargetPositionSmoothed = CameraTargetPositionSmoothed;
  }
}

void CameraFollow::FixedUpdate() {
  if (stop) return;
  BrumoPlayerController* hero = brumoPlayerController.Get();
  if (!hero || hero->isAutoMove) return;
  if (PlayerDie* death = hero->playerDie.Get(); death && death->die) return;
  // Forward only: once the centre has reached the hero, the camera waits for him to pass it.
  followHorizontal_ = hero->transform()->position().x > transform()->position().x;
  MoveCameraPos(engine::Time::fixedDeltaTime());
}

// ------------------------------------------------------------------ follow

CameraTarget& CameraFollow::AddCameraTarget(engine::Transform* targetTransform, float targetInfluenceH,
                                            float targetInfluenceV, Vector2 targetOffset) {
  CameraTarget t;
  t.TargetTransform = targetTransform;
  t.TargetInfluenceH = targetInfluenceH;
  t.TargetInfluenceV = targetInfluenceV;
  t.TargetOffset = targetOffset;
  // Duplicates are not filtered: a transform added twice pulls twice. A record with an empty
  // handle is erased when the mid-point is next taken.
  TargetsList.push_back(t);
  return TargetsList.back();
}

void CameraFollow::RemoveCameraTarget(const engine::Transform* targetTransform) {
  std::erase_if(TargetsList, [targetTransform](const CameraTarget& t) { return t.TargetTransform.Get() == targetTransform; });
}

// Changers are held as bare pointers, so each must be removed before it is destroyed, as
// CameraWindow does in its OnDestroy. They run in the order they were added.
void CameraFollow::AddTargetCamChanger(ITargetCamChanger* changer) { _targetCamChangers.push_back(changer); }
void CameraFollow::RemoveTargetCamChanger(ITargetCamChanger* changer) { std::erase(_targetCamChangers, changer); }
void CameraFollow::AddPositionDeltaChanger(IPositionDeltaChanger* changer) {
  _positionDeltaChangers.push_back(changer);
}
void CameraFollow::RemovePositionDeltaChanger(IPositionDeltaChanger* changer) {
  std::erase(_positionDeltaChangers, changer);
}

void CameraFollow::MoveCameraPos(float deltaTime) {
  // Recorded before the early return, so a step too short to be taken leaves IsMoving false.
  _previousCameraPosition = LocalPosition();
  deltaTime_ = deltaTime;
  if (deltaTime < kMinStep) return;

  // Runs before the mid-point so that targets added or dropped here count in this very step. Going
  // by index allows a changer to register another one: the vector may then reallocate, which would
  // invalidate iterators.
  for (std::size_t i = 0; i < _targetCamChangers.size(); ++i) _targetCamChangers[i]->AdjustTargetCam();

  _previousTargetsMidPoint = targetsMidPoint_;
  targetsMidPoint_ = GetTargetsWeightedMidPoint();

  const Vector3 local = LocalPosition();
  const float h = followHorizontal_ ? axis_->Vector3H(targetsMidPoint_) : axis_->Vector3H(local);
  const float v = followVertical_ ? axis_->Vector3V(targetsMidPoint_) : axis_->Vector3V(local);
  cameraTargetPosition_ = axis_->VectorHV(h, v);

  float ox = 0.0f;
  float oy = 0.0f;
  // The offset is left out on an axis that is not followed. The aim there is the camera's own
  // position, and an offset added to it would push the camera on again at every step.
  if (followHorizontal_) ox = IsRelativeOffset ? OffsetX * screenSizeInWorldCoordinates_.x * 0.5f : OffsetX;
  if (followVertical_) oy = IsRelativeOffset ? OffsetY * screenSizeInWorldCoordinates_.y * 0.5f : OffsetY;
  cameraTargetPosition_ += axis_->VectorHV(ox, oy);

  // The smoothed values live apart from the camera, so a clamp that holds the camera back does
  // not reset the approach.
  const float sH = UtilsCamera::SmoothApproach(CameraTargetPositionSmoothed.x, _previousCameraTargetPositionSmoothed.x,
                                               axis_->Vector3H(cameraTargetPosition_),
                                               1.0f / HorizontalFollowSmoothness, deltaTime_);
  // The smoothness fields are divisors and must not be zero; the default 0.15 becomes a rate of
  // about 6.67.
  CameraTargetPositionSmoothed.x = sH;
  _previousCameraTargetPositionSmoothed.x = sH;
  const float sV = UtilsCamera::SmoothApproach(CameraTargetPositionSmoothed.y, _previousCameraTargetPositionSmoothed.y,
                                               axis_->Vector3V(cameraTargetPosition_), 1.0f / VerticalFollowSmoothness,
                                               deltaTime_);
  CameraTargetPositionSmoothed.y = sV;
  _previousCameraTargetPositionSmoothed.y = sV;

  // The move is measured from the camera's actual place to the smoothed aim, so it also makes up
  // any distance a clamp held back earlier.
  Vector3 delta = axis_->VectorHV(sH - axis_->Vector3H(local), sV - axis_->Vector3V(local));
  for (std::size_t i = 0; i < _positionDeltaChangers.size(); ++i) {
    // Each changer receives the result of the one before it, so the order of registration matters.
    delta = _positionDeltaChangers[i]->AdjustDelta(deltaTime, delta);
  }
  const Vector3 p = local + delta;
  // The depth is read from the camera again, so a changer cannot shift it along that axis.
  SetLocalPosition(axis_->VectorHVD(axis_->Vector3H(p), axis_->Vector3V(p), axis_->Vector3D(LocalPosition())));
}

Vector3 CameraFollow::GetTargetsWeightedMidPoint() {
  if (TargetsList.empty()) return LocalPosition();
  float sumH = 0.0f;
  float sumV = 0.0f;
  float wH = 0.0f;
  float wV = 0.0f;
  int nH = 0;
  int nV = 0;
  for (std::size_t i = 0; i < TargetsList.size();) {
    CameraTarget& t = TargetsList[i];
    if (!t.TargetTransform) {
      // The erase moves the next record into slot i, so i is not advanced.
      TargetsList.erase(TargetsList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const Vector3 p = t.TargetPosition();
    // Influences are relative to each other: targets at 10 and 20 with influences 1 and 0.5 give
    // (10 + 10) / 1.5, about 13.3. The offset is added before weighting and so is scaled along
    // with the position.
    sumH += (axis_->Vector3H(p) + t.TargetOffset.x) * t.TargetInfluenceH;
    sumV += (axis_->Vector3V(p) + t.TargetOffset.y) * t.TargetInfluenceV;
    wH += t.TargetInfluenceH;
    wV += t.TargetInfluenceV;
    if (t.TargetInfluenceH > 0.0f) ++nH;
    if (t.TargetInfluenceV > 0.0f) ++nV;
    ++i;
  }
  // With a single target the influence would cancel out in the division. Raising the sum to 1
  // keeps its effect: a target at 10 with influence 0.5 gives 5 / 1 = 5, not 5 / 0.5 = 10.
  if (nH == 1 && wH < 1.0f) wH = 1.0f;
  if (nV == 1 && wV < 1.0f) wV = 1.0f;
  const float h = wH > kMinStep ? sumH / wH : sumH;
  const float v = wV > kMinStep ? sumV / wV : sumV;
  return axis_->VectorHV(h, v);
}

void CameraFollow::MoveCameraInstantlyToPosition(Vector2 cameraPos) {
  SetLocalPosition(axis_->VectorHVD(cameraPos.x, cameraPos.y, axis_->Vector3D(LocalPosition())));
  // Must come after the move, because it copies the clamped position and not the one asked for.
  ResetMovement();
}

void CameraFollow::ResetMovement() {
  const Vector3 local = LocalPosition();
  cameraTargetPosition_ = local;
  targetsMidPoint_ = local;
  _previousTargetsMidPoint = local;
  // With the smoothed point on the camera itself, the next move starts from a difference of zero.
  CameraTargetPositionSmoothed = {axis_->Vector3H(local), axis_->Vector3V(local)};
  _previousCameraTargetPositionSmoothed = CameraTargetPositionSmoothed;
}

void CameraFollow::CalculateScreenSize() {
  engine::Camera* cam = GameCamera.Get();
  if (!cam) {
    engine::Debug::LogWarning("CameraFollow: no main camera; the view size stays unknown");
    return;
  }
  // The zoom is set before it is measured: 3.5 gives a height of 7 and, at 16:9, a width of about
  // 12.4.
  cam->orthographicSize = kViewHalfHeight;
  screenSizeInWorldCoordinates_ =
      UtilsCamera::GetScreenSizeInWorldCoords(cam, std::fabs(axis_->Vector3D(LocalPosition())));
  camHeight = cam->orthographicSize * 2.0f;
  cam->ResetAspect();
  camWidth = camHeight * cam->aspect();
}

Vector3 CameraFollow::LocalPosition() const { return transform()->localPosition; }

void CameraFollow::SetLocalPosition(Vector3 value) {
  // With the default limits a y of -1 becomes -1.54 and a y of -5 becomes -3.54. Shake and the
  // tweens work on the transform directly, so this clamp does not apply to them.
  if (value.y < minCamHeight) value.y = minCamHeight;
  if (value.y > maxCamHeight) value.y = maxCamHeight;
  transform()->localPosition = value;
}

float CameraFollow::GetOffsetX() const {
  // A relative offset is a fraction of half the view: 0.5 on a view 12 units wide gives 0.5 * 12 *
  // 0.5 = 3 units, halfway to the edge.
  return IsRelativeOffset ? OffsetX * screenSizeInWorldCoordinates_.x * 0.5f : OffsetX;
}
float CameraFollow::GetOffsetY() const {
  return IsRelativeOffset ? OffsetY * screenSizeInWorldCoordinates_.y * 0.5f : OffsetY;
}

bool CameraFollow::IsMoving() const {
  // Compares with the position at the start of the last step, exactly and without a tolerance; a
  // change in depth alone does not count.
  const Vector3 local = LocalPosition();
  return axis_->Vector3H(local) != axis_->Vector3H(_previousCameraPosition) ||
         axis_->Vector3V(local) != axis_->Vector3V(_previousCameraPosition);
}

bool CameraFollow::IsHidden() const { return hidden && GameData::inSecretMap; }

void CameraFollow::PlaceBorders() {
  engine::Camera* cam = GameCamera.Get();
  if (!cam) return;
  const float w = static_cast<float>(engine::Screen::width());
  const float hgt = static_cast<float>(engine::Screen::height());
  const Vector3 topLeft = cam->ScreenToWorldPoint({0.0f, hgt, 0.0f});
  const Vector3 topRight = cam->ScreenToWorldPoint({w, hgt, 0.0f});
  // The boxes stand just outside the view: with its edges at -6 and 6 they go to -6.5 and 6.2.
  if (engine::Transform* left = boxLeft.Get()) left->SetPosition({topLeft.x - kLeftBorderGap, topLeft.y, 0.0f});
  if (engine::Transform* right = boxRight.Get()) {
    right->SetPosition({topRight.x + kRightBorderGap, topRight.y, 0.0f});
    boxR = right->gameObject()->GetComponent<engine::BoxCollider2D>();
  }
}

// ------------------------------------------------------------------ moves on game events

void CameraFollow::SetCamMeetBoss(Vector2 pos) {
  // The right border is off while the view pans; CloseArenaRight brings it back at the new edge.
  if (engine::BoxCollider2D* right = boxR.Get()) right->SetEnabled(false);
  // Keeps FixedUpdate from pulling the camera away while the tweens move it.
  stop = true;
  engine::Camera* cam = GameCamera.Get();
  const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  if (ratio <= kNarrowScreenLimit) {
    // Narrow screens see too little of the arena: zoom out as well.
    camHeight = kArenaViewHeight;
    // At 4:3 this is 1.33 * 9.6 = 12.8, so the centre moves to pos.x + 6.4 and the view's left
    // edge ends up at `pos`.
    camWidth = (cam ? cam->aspect() : ratio) * kArenaViewHeight;
    if (cam) {
      const Vector3 top = cam->ScreenToWorldPoint(
          {static_cast<float>(engine::Screen::width() / 2), static_cast<float>(engine::Screen::height()), 0.0f});
      if (engine::Transform* left = boxLeft.Get()) {
        left->SetPosition({top.x - kLeftBorderGap - camWidth / 2.0f, top.y, 0.0f});
      }
    }
    engine::Tweens::MoveX(transform(), pos.x + camWidth / 2.0f, 1.0f);
    // Slightly shorter than the moves, so the zoom is done by the time CloseArenaRight measures
    // the right edge.
    if (cam) engine::Tweens::OrthoSize(cam, kArenaHalfHeight, 0.95f);
  } else {
    engine::Tweens::MoveX(transform(), pos.x + camWidth / 2.0f, 1.0f);
  }
  engine::Handle<CameraFollow> self(this);
  // The camera may be destroyed before the tween ends, so the callback holds a handle and not
  // `this`.
  engine::Tweens::MoveY(transform(), firstPos.y, 1.0f).OnComplete([self] {
    if (CameraFollow* c = self.Get()) c->CloseArenaRight();
  });
}

void CameraFollow::CloseArenaRight() {
  engine::Camera* cam = GameCamera.Get();
  engine::Transform* right = boxRight.Get();
  if (cam && right) {
    const Vector3 topRight = cam->ScreenToWorldPoint(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0.0f});
    right->SetPosition({topRight.x + kRightBorderGap, right->position().y, 0.0f});
  }
  if (engine::BoxCollider2D* box = boxR.Get()) {
    box->SetEnabled(true);
    box->isTrigger = false;  // solid: the hero cannot leave the arena to the right
  }
}

void CameraFollow::SetCameraHiddenMap() {
  float x = 0.0f;
  if (hidden) {
    engine::GameObject* centre = engine::GameObject::FindWithTag("posCenterHiddenMap");
    if (!centre) return;
    x = centre->transform()->position().x;
  } else {
    // A fallDownPos.x of 10 puts the centre at 14, which leaves that point left of the middle.
    x = GameData::fallDownPos.x + 4.0f;
  }
  const Vector3 world = transform()->position();
  SetLocalPosition({x, world.y, world.z});
}

void CameraFollow::RessetCameraToTarget() {
  // The stored mid-point may date from before the hero was moved, so it is taken afresh.
  targetsMidPoint_ = GetTargetsWeightedMidPoint();
  const Vector3 local = LocalPosition();
  const float h = followHorizontal_ ? axis_->Vector3H(targetsMidPoint_) : axis_->Vector3H(local);
  const float v = followVertical_ ? axis_->Vector3V(targetsMidPoint_) : axis_->Vector3V(local);
  MoveCameraInstantlyToPosition({h + GetOffsetX(), v + GetOffsetY()});
}

void CameraFollow::onExitTeleportPortal() {
  SetCameraHiddenMap();
  if (BrumoPlayerController* hero = brumoPlayerController.Get()) {
    const Vector3 p = hero->transform()->position();
    // This resets the smoothing history too, so following resumes from the hero and not from the
    // place he left.
    MoveCameraInstantlyToPosition({p.x, p.y});
  }
  stop = false;
}

engine::Coroutine CameraFollow::Shake(float duration, float magnitude) {
  // The routine may run on another component than the camera; the camera may go first.
  engine::Handle<CameraFollow> self(this);
  // Each turn displaces the camera from where the last one left it, so the offsets add up. Going
  // back to this saved position at the end undoes them, along with any other move made meanwhile.
  const Vector3 start = transform()->position();
  float elapsed = 0.0f;
  while (elapsed < duration) {
    CameraFollow* cam = self.Get();
    if (!cam) co_return;
    const Vector3 p = cam->transform()->position();
    const float a = engine::Random::Range(-0.09f, 0.08f);
    const float b = engine::Random::Range(-0.15f, 0.1f);
    cam->transform()->localPosition = {p.x + a * magnitude, p.y + b * magnitude, start.z};
    // Counts a fixed 0.02 per frame, not measured time: a duration of 0.3 takes about 15 frames at
    // any frame rate.
    elapsed += 0.02f;
    co_await engine::NextFrame{};
  }
  if (CameraFollow* cam = self.Get()) cam->transform()->SetPosition(start);
}
