#pragma once
// Keeps an object at its horizontal distance to the hero (decorations that seem far away).
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class FollowPlayer final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> player;
  engine::Vector3 offset;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void LateUpdate() override;
};
