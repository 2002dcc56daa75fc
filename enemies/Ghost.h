#pragma once
// A ghost: the hero's shielded touch and stomp kill it once.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine

class Ghost final : public engine::Component {
 public:
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Rigidbody2D> rb;
  int score = 0;
  bool isDie = false;

  // Scores, plays "die", stops and falls with gravity 4; once.
  void DieGhost();

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
};
