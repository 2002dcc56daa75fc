#pragma once
// A spring pad: senses the hero standing on it, shows the pressed animation, and the animation's
// bounce moment throws the hero up.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

class Trampoline final : public engine::Component {
 public:
  engine::LayerMask lmPlayer = 1 << 8;

  // Called by the bounce animation.
  void PlayerJumpHeight();
  bool pressed() const { return isMid || isRight || isLeft || isRight1 || isLeft1; }

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Transform> cam;
  bool isMid = false, isRight = false, isLeft = false, isRight1 = false, isLeft1 = false;
};
