#pragma once
// Lifts the on-screen control panel on screens no wider than 3:2, where it would sit too low.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class PanelBottomControlerScaler final : public engine::Component {
 public:
  float HeightPushUp = 0.0f;

  // Whether a screen of this size gets the lift.
  static bool ShouldLift(int width, int height);

  void Fields(engine::FieldVisitor& f) override { f("HeightPushUp", HeightPushUp); }
  void Start() override;
};
