#pragma once
// A three-armed chain turning near the camera; its arms carry whatever hurts the hero.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

class ThreeChain final : public engine::Component {
 public:
  float speed = 60.0f;
  float x = 0.0f;  // degrees, kept in [0, 360)

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

 private:
  engine::Handle<engine::Transform> cam;
};
