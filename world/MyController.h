#pragma once
// A body turning at a set rate, moved by the physics so that what stands on it is pushed along.
#include "platform/engine/Component.h"
#include "world/PlatformRider.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace engine {
class Rigidbody2D;
}

class MyController final : public engine::Component {
 public:
  bool isStart = false;
  float speed = 0.0f;  // degrees per physics step's worth of frame

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void LateUpdate() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;

 private:
  engine::Handle<engine::Rigidbody2D> rb2D;
  PlatformRider rider_{"turning_bar"};
};
