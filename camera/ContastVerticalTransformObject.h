#pragma once
// Keeps an object at the height it was created at, whatever moves it sideways.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class ContastVerticalTransformObject final : public engine::Component {
 public:
  void Awake() override;
  void FixedUpdate() override;

  // The position with the stored height.
  engine::Vector3 VectorConstantY(engine::Vector3 position);

 private:
  engine::Vector3 _verticalConstantPos;
};
