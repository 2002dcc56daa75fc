#pragma once
// A hazard that runs laps round its waypoints from the first time the hero comes within 9 units,
// and stops at the end of the first lap that finds him more than 9 units past it.
#include <vector>

#include "platform/engine/Math.h"
#include "world/TrapPath.h"

class TrapMoveRectangle final : public TrapPath {
 public:
  bool meet = false;
  std::vector<engine::Vector3> temp;
  int total = 0;
  int laps = 0;

  void Start() override;
  void Update() override;

 private:
  void Lap();
};
