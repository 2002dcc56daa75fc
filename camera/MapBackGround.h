#pragma once
// The secret area's backdrop object: shown when the hero arrives there.
#include "platform/engine/Component.h"

class MapBackGround final : public engine::Component {
 public:
  // Shows the under-water or hidden-area picture by the level's secret-area kind.
  void ShowBgHiddenMap();
  // Shows the sky picture in a level whose secret area is the sky.
  void ShowBgSkyMap();
};
