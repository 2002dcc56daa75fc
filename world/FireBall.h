#pragma once
// A lava ball that jumps from where it starts up to height -1 and falls back, upside down on the
// way down, while the level's hero is within 7 units. Touching it hurts the hero.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

class FireBall final : public engine::Component {
 public:
  float speed = 4.0f;
  engine::Vector3 vCurrentPos;
  bool isMoveUp = true;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void Move(float dir);
};
