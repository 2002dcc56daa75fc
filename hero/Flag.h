#pragma once
// The flag on the finish pole: it rises when the level is won.
#include <any>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class Flag final : public engine::Component {
 public:
  float raisedY = 0.66f;
  float raiseSeconds = 1.0f;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnWin(const std::any& param);
};
