#pragma once
// The hero's travel through the pipes into and out of a secret area.
#include "platform/engine/Component.h"

class MapHidden final : public engine::Component {
 public:
  // The hero has left the secret area through its exit in this scene.
  bool exitMapHidden = false;
  // Set by the pipe markers while the hero stands over the entry or the exit pipe.
  bool isMoveMap = false;
  bool isExitMap = false;
  // Top of the entry pipe the hero stands on.
  float posYtrunk = 0.0f;
};
