#pragma once
// The shell enemy of the newer levels. Its walk and shell cycle grow in their own work; here it
// can be recognised, scored and knocked off by a fire bomb or a falling block.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {
class Rigidbody2D;
}

class SnailNew final : public engine::Component {
 public:
  enum class STATE { RUNNING = 0, BOOST = 1, IDLE = 2, DIE = 3 };

  STATE snailState = STATE::RUNNING;
  std::vector<engine::Handle<engine::Transform>> childsTransform;
  int score = 0;
  engine::Handle<engine::Rigidbody2D> rig;

  // Knocked off once: flips over, falls out of the level and scores.
  void DieByBullet();

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
};
