#pragma once
// A thrown stone: flies straight on a kinematic body (or under gravity after the thrower's
// impulse), spins, hurts the hero it passes and breaks on blocks and ground.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {
class Rigidbody2D;
}

class EStoneFly final : public engine::Component {
 public:
  float speed = 0.0f;
  bool isMoveForward = true;
  engine::Vector2 vDir{-1.0f, 0.0f};
  int dir = 0;
  engine::Handle<engine::Rigidbody2D> rig;
  float hopHeight = 1.55f;
  bool hopping = false;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
