#pragma once
// The hero's travel through the pipes into and out of a secret area.
#include "platform/engine/Component.h"

class MapHidden final : public engine::Component {
 public:
  // The hero has left the secret area through its exit in this scene.
  bool exitMapHidden = false;
  // A pipe journey is under way; the swim step waits for it.
  bool check = false;
  // The hero is sinking into or rising out of a pipe; the controls leave him alone meanwhile.
  bool checkSitSDowmTrunk = false;
  bool notDieSitDownTrunk = false;  // sitting in a secret-area pipe: enemy shots leave him alone

  // The down button over a pipe mouth; the pipe journeys themselves come later.
  void SitDown();
  // Set by the pipe markers while the hero stands over the entry or the exit pipe.
  bool isMoveMap = false;
  bool isExitMap = false;
  // Top of the entry pipe the hero stands on.
  float posYtrunk = 0.0f;
};
