#pragma once
// A hazard that runs laps round its waypoints from the first time the hero comes within 9 units,
// and stops at the end of the first lap that finds him more than 9 units past it.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class TrapMoveRectangle final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Transform>> posDirect;
  float speedMove = 2.0f;
  std::vector<engine::Vector3> vtDirect;
  float distance = 0.0f;
  int lenght = 0;
  engine::Vector3 finishDirect;
  bool meet = false;
  std::vector<engine::Vector3> temp;
  int total = 0;
  int laps = 0;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

 private:
  void Lap();
};
