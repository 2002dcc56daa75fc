#pragma once
// The hero's balloon ride into the sky area.
#include "platform/engine/Component.h"

class CloundMap final : public engine::Component {
 public:
  // The balloon has brought the hero high enough: he goes over into the sky area.
  void MoveToSecretMap();
};
