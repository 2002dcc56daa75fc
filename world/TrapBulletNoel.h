#pragma once
// A turret's bullet: flies along its own up direction while `attack`, its box switched on 0.5 s
// into the flight; it goes out after 8 s, above height 0, or on the view's edge or a trap.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class TrapBulletNoel final : public engine::Component {
 public:
  float speed = 4.0f;
  bool attack = false;
  float timer = 0.0f;
  engine::Handle<engine::BoxCollider2D> box;
  engine::Handle<engine::SpriteRenderer> sprite;

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void Move();
  void Hide();
  void ArmBox();
  bool boxTimed_ = false;
};
