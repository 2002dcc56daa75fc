#pragma once
// One icicle of the snow king's arena: it hangs until the boss raises its fall flag, then falls;
// on the ground it clears the flag, leaves a snowman where it landed when it was picked for one,
// and goes back up, hidden and switched off, until its set is shown again.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class SpriteRenderer;
class Rigidbody2D;
}  // namespace engine

class SnowKing;

class TrapIceBoss final : public engine::Component {
 public:
  engine::TemplateRef snowMan;
  engine::Vector2 posStart;
  engine::Handle<engine::SpriteRenderer> sprite;
  engine::Handle<engine::Rigidbody2D> rb;
  bool spawn = false;
  int id = 0;  // 1: leaves a snowman where it lands
  engine::Handle<SnowKing> snowKing;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
