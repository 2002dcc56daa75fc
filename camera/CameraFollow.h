#pragma once
// The follow camera of the play scene.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class CameraFollow final : public engine::Component {
 public:
  static inline engine::Handle<CameraFollow> Instance;

  // The level's secret area has a marked centre ("posCenterHiddenMap") to look at.
  bool hidden = false;

  // Moves the camera sideways to the secret-area view; y and z stay.
  void SetCameraHiddenMap();

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
};
