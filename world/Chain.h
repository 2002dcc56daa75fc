#pragma once
// A turning fire chain near the camera; touching it hurts the hero by the shared rule.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

class Chain final : public engine::Component {
 public:
  float speed = 20.0f;
  float x = 0.0f;
  float flipValue = 1.0f;
  bool checkChain2 = false;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Handle<engine::Transform> cam;
};
