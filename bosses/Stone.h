#pragma once
// The stone boss's boulder: it waits hidden at its start, rolls toward the hero when the boss
// sends it, is cut off two thirds of the way and goes back to wait for the next throw.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class SpriteRenderer;
}  // namespace engine
class BossStone;

class Stone final : public engine::Component {
 public:
  static constexpr float kRollDistance = 11.0f;
  static constexpr float kRollSeconds = 3.0f;
  // The roll is cut here and the boulder reset.
  static constexpr float kResetDelay = 2.0f;
  // From the reset to the boss's next throw.
  static constexpr float kNextThrowDelay = 0.5f;

  engine::Vector2 startPos;
  engine::Vector3 startRot;
  engine::Handle<engine::CircleCollider2D> circle;
  engine::Handle<engine::SpriteRenderer> sprite;
  engine::Handle<BossStone> boss;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void MoveStone();
  void SpawnStone();
  bool Rolling() const;

  void Fields(engine::FieldVisitor& f) override;
};
