#pragma once
// A stretch of water in a test level: while the hero is inside it he counts as being in an
// under-water secret area, so he swims. Real levels reach the water through their pipes.
#include "platform/engine/Component.h"

namespace engine {
class Collider2D;
}

class WaterZone final : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};
