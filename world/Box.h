#pragma once
// A platform that rests 2 s at its start, goes up or down by a set distance and comes back.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "world/PlatformRider.h"

class Box final : public engine::Component {
 public:
  enum class Direction { UP = 0, DOWN = 1 };

  Direction dir = Direction::UP;
  float distance = 0.0f;
  float speed = 0.0f;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;

 private:
  engine::Vector3 vCurPos;
  engine::Vector3 vDesPos;
  bool isDes1 = true;
  bool isDes2 = true;
  float time2Change = 0.0f;
  PlatformRider rider_{"box"};
};
