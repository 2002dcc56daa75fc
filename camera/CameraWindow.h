#pragma once
// A dead zone for the follow camera: the camera (on whose object the window sits) moves only by
// how far the smoothed aim point has left a window round its centre.
#include "camera/BaseCamBehavior.h"
#include "camera/IPositionDeltaChanger.h"
#include "platform/engine/Fields.h"
#include "platform/render/Rect.h"

class CameraWindow final : public BaseCamBehavior, public IPositionDeltaChanger {
 public:
  // Offset of the window's centre and its size; fractions of the screen when relative.
  engine::Rect CameraWindowRect{0.0f, 0.0f, 0.3f, 0.3f};
  bool IsRelativeSizeAndPosition = true;

  engine::Vector3 AdjustDelta(float deltaTime, engine::Vector3 originalDelta) override;
  engine::Rect CameraWindowRectInWorldCoords() const { return _cameraWindowRectInWorldCoords; }

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Rect _cameraWindowRectInWorldCoords;
  bool registered_ = false;
};

// A rectangle in data: [x, y, width, height].
template <>
struct engine::FieldCodec<engine::Rect> {
  static bool Read(const nlohmann::json& j, engine::Rect& value, LoadContext& ctx);
  static nlohmann::json Write(const engine::Rect& value, WriteContext& ctx);
};
