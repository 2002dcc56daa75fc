#pragma once
// A figure on the loading screen walking back and forth, turning about each time it sets off.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

class LoadingEnemy final : public engine::Component {
 public:
  static constexpr float kSpeed = 80.0f;

  float posX = 0.0f;
  float curPosX = 0.0f;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 vCurrentPos;
  std::vector<engine::Vector3> lstPosLeft;
  int indexL = 0;
};
