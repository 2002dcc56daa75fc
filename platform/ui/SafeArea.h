#pragma once
// Keeps its element inside the screen's safe area: the anchors follow the safe area as a part of
// its canvas's pixel rectangle, and the offsets are zero. Refitted whenever the screen changes.
#include "platform/engine/Component.h"

namespace engine {

class SafeArea final : public Component {
 public:
  void Fit();
  void Fields(FieldVisitor& f) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
