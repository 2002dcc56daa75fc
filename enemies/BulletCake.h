#pragma once
// The thrown cake: launched at the hero on its first frame, a higher arc for a farther hero; it
// goes at a boss's death. Its other components hurt the hero and end it on the ground.
#include <any>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {
class Rigidbody2D;
}

class BulletCake final : public engine::Component {
 public:
  float high = 3.5f;
  float speed = 0.0f;
  engine::Handle<engine::Rigidbody2D> rb;
  engine::Vector2 vtHight;
  float x = 0.0f;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBossDie(const std::any& param);
  bool listening_ = false;
};
