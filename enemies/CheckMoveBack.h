#pragma once
// Marks the "checkMoveBack" child that the classic enemy's ledge probe aims at.
#include "platform/engine/Component.h"
#include "platform/physics/Physics2D.h"

class CheckMoveBack final : public engine::Component {
 public:
  engine::RaycastHit2D hit;
};
