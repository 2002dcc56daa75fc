#pragma once
// The level's backdrop layers. Until the parallax layers exist it only answers the pipe travel.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class BackGroundManager final : public engine::Component {
 public:
  static inline engine::Handle<BackGroundManager> Instance;

  void Awake() override;
  void OnDestroy() override;

  // The hero went down a pipe into the secret area: the second parallax layer goes away.
  void HideParralaxBg();
  // The hero is back on the main map: the second parallax layer comes back under the camera.
  void ShowParralaxBg();
};
