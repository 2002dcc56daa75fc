#pragma once
// On the hero's animated body: collects the coins and diamonds that touch the body, and carries
// the operation that the grow animation calls at its end.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {
class Collider2D;
}
class PlayerAnimatiorController;

class PlayerAnim final : public engine::Component {
 public:
  engine::Handle<PlayerAnimatiorController> playerAnim;

  // Animation event at the end of the grow animation.
  void ResumeGame();

  void Fields(engine::FieldVisitor& f) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
