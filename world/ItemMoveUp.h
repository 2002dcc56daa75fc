#pragma once
// On a child of a released item: lifts the item out of its block, then lets it bob.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class ItemMoveUp final : public engine::Component {
 public:
  engine::Vector3 vDes;
  int indexL = 0;
  std::vector<engine::Vector3> lstPosLeft;
  bool isMoveUp = false;

  void OnEnable() override;
  void Update() override;
};
